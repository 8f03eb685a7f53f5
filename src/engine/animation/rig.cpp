/*
 * Reads cut-out figures from XML and works out where their bones stand at a given time. Load turns
 * names into indices and refuses bad content while reading, so Pose and Sample can index without
 * checks. Get keeps each loaded rig for later calls. Pose samples a clip's tracks into per-bone
 * values and then chains each bone to its parent.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/core/xml_file.h"

namespace Hearth::Engine {
namespace {

// In the order of Rig::Channel.
constexpr std::array<std::string_view, 5> ChannelNames{"x", "y", "angle", "scale-x", "scale-y"};

// Map nodes do not move when others are added, so references handed out by Get stay valid as more
// rigs load.
struct RigCache {
  std::map<std::string, Rig, std::less<>> Rigs;
};

template <class T>
int IndexOf(const XmlFile& file, pugi::xml_node element, const std::vector<T>& items, const std::string& name) {
  // Finds only what has been read so far, so the order in which Load fills the lists decides which
  // names are known.
  const auto found = std::ranges::find(items, name, &T::Name);
  if (found == items.end()) file.Refuse(element, fmt::format("\"{}\" has not been defined", name));
  return static_cast<int>(found - items.begin());
}

Rig::Track ReadTrack(const XmlFile& file, pugi::xml_node element, const Rig& rig) {
  const auto channel = std::ranges::find(ChannelNames, file.Text(element, "channel"));
  if (channel == ChannelNames.end()) file.Refuse(element, "there is no such channel");
  // The position in ChannelNames becomes the enum value: "angle" is at 2, which is Channel::Angle.
  // The two lists must stay in step.
  Rig::Track track{IndexOf(file, element, rig.Bones, file.Text(element, "bone")),
                   static_cast<Rig::Channel>(channel - ChannelNames.begin())};

  std::istringstream keys(file.Text(element, "keys"));
  // The body runs at least once, so empty text is refused and a track has at least one key, which
  // Sample relies on. "0:0 0.5:10" gives two keys.
  do {
    Rig::Track::Key key{};
    char colon = 0;
    if (!(keys >> key.Time >> colon >> key.Value) || colon != ':') file.Refuse(element, "keys are time:value pairs");
    // Equal times are refused too; Sample would otherwise have to blend across an interval of zero
    // length.
    if (!track.Keys.empty() && key.Time <= track.Keys.back().Time) file.Refuse(element, "key times must rise");
    track.Keys.push_back(key);
  } while (!(keys >> std::ws).eof());
  return track;
}

Rig::Clip ReadClip(const XmlFile& file, pugi::xml_node element, const Rig& rig) {
  Rig::Clip clip{.Length = file.Number(element, "length")};
  // Written as a negation so that NaN is refused as well. The renderer takes the loop time modulo
  // this length.
  if (!(clip.Length > 0)) file.Refuse(element, "the length must be above 0");

  for (const Rig::Part& part : rig.Parts) clip.IsShown.push_back(!part.IsHidden);
  // "show" is applied before "hide", so a part named in both ends up hidden.
  for (const bool isShown : {true, false}) {
    std::istringstream names(element.attribute(isShown ? "show" : "hide").value());
    for (std::string name; names >> name;) clip.IsShown[IndexOf(file, element, rig.Parts, name)] = isShown;
  }
  for (const pugi::xml_node track : element.children("track")) clip.Tracks.push_back(ReadTrack(file, track, rig));
  return clip;
}

}  // namespace

// Holds the first value before the first key and the last value after the last, and eases between
// keys. With keys 0:0 and 1:10, time 0.25 gives a weight of 0.15625 and so 1.5625, not 2.5.
float Rig::Track::Sample(float time) const {
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& last = *std::prev(next);
  if (next == Keys.end()) return last.Value;
  return glm::mix(last.Value, next->Value, glm::smoothstep(last.Time, next->Time, time));
}

Rig Rig::Load(const std::filesystem::path& path) {
  const XmlFile file(path, "rig");
  Rig rig;
  for (const pugi::xml_node skin : file.Root().children("skin")) {
    rig.Skins[file.Text(skin, "name")] = {file.Text(skin, "prefix"), file.Number(skin, "scale", 1)};
  }
  for (const pugi::xml_node bone : file.Root().children("bone")) {
    // The bone itself is not in the list yet, so a parent has to be an earlier bone. Pose depends
    // on this.
    const int parent = bone.attribute("parent") ? IndexOf(file, bone, rig.Bones, file.Text(bone, "parent")) : -1;
    rig.Bones.push_back({file.Text(bone, "name"), parent, {file.Number(bone, "x", 0), file.Number(bone, "y", 0)}});
  }
  for (const pugi::xml_node part : file.Root().children("part")) {
    rig.Parts.push_back({file.Text(part, "name"), IndexOf(file, part, rig.Bones, file.Text(part, "bone")),
                         part.attribute("sprite").value(), part.attribute("hidden").as_bool()});
  }
  // Clips come last because they refer to bones and parts by name, and IsShown needs the complete
  // list of parts.
  for (const pugi::xml_node clip : file.Root().children("clip")) {
    rig.Clips[file.Text(clip, "name")] = ReadClip(file, clip, rig);
  }
  return rig;
}

const Rig& Rig::Get(std::string_view name) {
  auto& rigs = Singleton::Of<RigCache>().Rigs;
  if (const auto known = rigs.find(name); known != rigs.end()) return known->second;
  // Load runs before anything is inserted, so a rig that fails to load leaves no entry and is
  // tried again on the next call.
  return rigs.emplace(name, Load(Content::Root() / fmt::format("rigs/{}.xml", name))).first->second;
}

std::vector<std::string> Rig::Names() {
  std::vector<std::string> names;
  for (const auto& file : Content::List("rigs", ".xml")) names.push_back(file.stem().string());
  return names;
}

std::vector<Affine> Rig::Pose(const Clip& clip, float time) const {
  // The rest pose, by channel.
  std::vector<std::array<float, ChannelNames.size()>> values(Bones.size(), {0, 0, 0, 1, 1});
  // When two tracks move the same channel of a bone, the later one wins; they are not added. A
  // clip without tracks gives the rest pose.
  for (const Track& track : clip.Tracks) values[track.BoneIndex][static_cast<int>(track.Moves)] = track.Sample(time);

  std::vector<Affine> pose;
  pose.reserve(Bones.size());
  for (const Bone& bone : Bones) {
    // The number of finished poses is also the index of the bone at hand.
    const auto [x, y, angle, scaleX, scaleY] = values[pose.size()];
    // x and y are offsets from the bone's rest position, while angle and scale are used as they
    // are.
    const Affine local = Affine::From(bone.Position + Vec2(x, y), angle, {scaleX, scaleY});
    pose.push_back(bone.Parent < 0 ? local : pose[bone.Parent] * local);
  }
  return pose;
}

}  // namespace Hearth::Engine
