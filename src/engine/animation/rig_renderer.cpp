/*
 * Plays the clips of one rig and draws its parts with the sprites of a skin. SetRig must come
 * before Play, since clips are looked up in the rig. Update advances _time, but Draw poses the
 * figure at _shownTime, which follows only on frames chosen by how far the figure moves on screen.
 * When a clip's time runs out, a queued clip starts and the finish callback runs.
 */
#include "engine/animation/rig_renderer.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/content.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// How far a clip may carry a part beyond the rest pose, in world units.
constexpr float Reach = 0.75f;

// Takes the first rig in the order of Names that has the skin, loading rigs until one fits.
const Rig& RigWithSkin(const std::string& skin) {
  for (const std::string& name : Rig::Names()) {
    if (Rig::Get(name).Skins.contains(skin)) return Rig::Get(name);
  }
  throw ContentError(fmt::format("No rig has the skin \"{}\"", skin));
}

}  // namespace

void RigRenderer::Read(const Attributes& read) {
  Drawable::Read(read);
  read(Color, "color");
  read(FlipX, "flip-x");
  std::string skin;
  // Without a skin the rig and clip are left alone, and code has to call SetRig and Play.
  if (!read(skin, "skin")) return;
  std::string rig;
  SetRig(read(rig, "rig") ? Rig::Get(rig) : RigWithSkin(skin), skin);
  Play(read.Get<std::string>("clip", "idle"), true);
}

void RigRenderer::SetRig(const Rig& rig, std::string_view skinName) {
  const auto skin = rig.Skins.find(skinName);
  if (skin == rig.Skins.end()) throw ContentError(fmt::format("The rig has no skin \"{}\"", skinName));

  // Built in locals first, so a sprite that throws leaves the previous rig and skin in place.
  std::vector<const Sprite*> sprites;
  Bounds rest;
  const std::vector<Affine> pose = rig.Pose({}, 0);
  for (const Rig::Part& part : rig.Parts) {
    sprites.push_back(&Sprites::Get(skin->second.SpriteOf(part)));
    // Parts hidden by default do not widen the bounds, even if some clip shows them.
    if (!part.IsHidden) rest = rest.Union(pose[part.BoneIndex].Apply(sprites.back()->PixelBounds()));
  }
  _rig = &rig;
  // The old clip belongs to the previous rig; until Play is called, Update and Draw do nothing.
  _clip = nullptr;
  _sprites = std::move(sprites);
  _scale = skin->second.Scale / PixelsPerUnit;
  _restBounds = {rest.Min * _scale, rest.Max * _scale};
  Changed();
}

void RigRenderer::Play(std::string_view clip, bool isLoop, std::function<void()> onFinish) {
  // Throws on an unknown clip before the queue and the callback are touched.
  Start({std::string(clip), isLoop});
  _queue.clear();
  // A loop has no end to report, so its callback is dropped; Update would otherwise call it at the
  // first wrap.
  _onFinish = isLoop ? nullptr : std::move(onFinish);
}

void RigRenderer::Start(Request request) {
  if (!HasClip(request.Name)) throw ContentError(fmt::format("The rig has no clip \"{}\"", request.Name));
  _clip = &_rig->Clips.at(request.Name);
  _playing = std::move(request);
  _time = 0;
  _shownTime = 0;
}

void RigRenderer::Update() {
  if (!_clip) return;
  _time += FrameClock::DeltaTime();
  if (_time < _clip->Length) {
    // The clock runs on every frame, but the visible pose changes only on step frames, so skipped
    // frames lose no time.
    if (FrameClock::IsStep(FrameClock::StepFrames(PixelsPerFrame(_time)))) _shownTime = _time;
    return;
  }

  // For a clip of length 2, a time of 2.1 becomes 0.1 in a loop; otherwise the clip holds its last
  // pose at 2.
  _time = _playing.IsLoop ? std::fmod(_time, _clip->Length) : _clip->Length;
  _shownTime = _time;
  // Taken out of the member first, so it runs once and may itself call Play with a new callback.
  const auto onFinish = std::exchange(_onFinish, nullptr);
  // Looping clips pass here too, so a queued clip replaces a loop at the end of its current round.
  if (!_queue.empty()) {
    Request next = std::move(_queue.front());
    _queue.pop_front();
    Start(std::move(next));
  }
  // Runs last, so a clip that the callback plays is not overwritten by the queued one.
  if (onFinish) onFinish();
}

void RigRenderer::Draw(DrawList& list) {
  if (!_clip) return;
  // A negative x scale mirrors the whole figure about its own origin.
  const Affine figure = list.Current.Transform * Affine::From(Vec2(0), 0, {FlipX ? -_scale : _scale, _scale});
  const std::vector<Affine> pose = _rig->Pose(*_clip, _shownTime);
  for (size_t part = 0; part < _sprites.size(); ++part) {
    if (!_clip->IsShown[part]) continue;
    list.Current.Transform = figure * pose[_rig->Parts[part].BoneIndex];
    list.DrawSprite(*_sprites[part], _sprites[part]->PixelBounds(), Color);
  }
}

// Gives the longest way, in screen pixels, that a corner of a shown part travels from `time` to
// one frame later. Update derives the step rate from it.
double RigRenderer::PixelsPerFrame(float time) const {
  // Through the world's camera: every rig stands in the world (the figures, the animals and the ship). One drawn under
  // a canvas on the screen would be placed by that canvas (`Canvas::WorldToScreen`), not by the camera, and its steps
  // would be worked out wrong until it is taken from there.
  const Affine figure =
      ViewCamera::Main().View() * GetNode().WorldTransform() * Affine::From(Vec2(0), 0, {_scale, _scale});
  const std::vector<Affine> now = _rig->Pose(*_clip, time);
  const std::vector<Affine> next = _rig->Pose(*_clip, time + FrameClock::DeltaTime());
  double farthest = 0;
  for (size_t part = 0; part < _sprites.size(); ++part) {
    if (!_clip->IsShown[part]) continue;
    const int bone = _rig->Parts[part].BoneIndex;
    const Affine move = figure * now[bone], moved = figure * next[bone];
    const Bounds box = _sprites[part]->PixelBounds();
    // The corners suffice: under an affine move no point inside the box travels farther than the
    // farthest corner.
    for (const Vec2 corner : {box.Min, Vec2(box.Max.x, box.Min.y), box.Max, Vec2(box.Min.x, box.Max.y)}) {
      farthest = std::max<double>(farthest, glm::length(moved.Apply(corner) - move.Apply(corner)));
    }
  }
  return farthest * Screen::PixelScale();
}

std::optional<Bounds> RigRenderer::LocalBounds() const {
  // These bounds do not follow the clip. A rest pose from -0.5 to 0.5 gives -1.25 to 1.25, and a
  // clip that carries a part farther needs a larger Reach.
  return Bounds{_restBounds.Min - Reach, _restBounds.Max + Reach};
}

}  // namespace Hearth::Engine
