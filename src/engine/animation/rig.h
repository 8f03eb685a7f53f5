// A cut-out figure as content/rigs/<name>.xml describes it: pictures on bones, and the clips that move them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace Hearth::Engine {

// Lengths are pixels, with y up.
struct Rig {
  enum class Channel { X, Y, Angle, ScaleX, ScaleY };

  struct Bone {
    std::string Name;
    // An earlier bone, or -1.
    int Parent = -1;
    Vec2 Position{0};
  };

  struct Part {
    std::string Name;
    int BoneIndex = 0;
    // Empty when the skin supplies the picture.
    std::string SpriteAddress;
    bool IsHidden = false;
  };

  struct Skin {
    std::string SpriteOf(const Part& part) const {
      return part.SpriteAddress.empty() ? Prefix + part.Name : part.SpriteAddress;
    }

    std::string Prefix;
    float Scale = 1;
  };

  struct Track {
    struct Key {
      float Time;
      float Value;
    };

    float Sample(float time) const;

    int BoneIndex = 0;
    Channel Moves = Channel::X;
    std::vector<Key> Keys;
  };

  struct Clip {
    float Length = 0;
    // One for each part.
    std::vector<bool> IsShown;
    std::vector<Track> Tracks;
  };

  // Both throw ContentError. Get reads each rig of the content once.
  static Rig Load(const std::filesystem::path& file);
  static const Rig& Get(std::string_view name);
  // The names of the content's rigs.
  static std::vector<std::string> Names();

  // Each bone's place in the figure.
  std::vector<Affine> Pose(const Clip& clip, float time) const;

  std::vector<Bone> Bones;
  std::vector<Part> Parts;
  std::map<std::string, Skin, std::less<>> Skins;
  std::map<std::string, Clip, std::less<>> Clips;
};

}  // namespace Hearth::Engine
