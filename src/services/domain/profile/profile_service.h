// The player's name, avatar and frame, and which avatars and frames they may use. The two share one range of ids.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Profile {

// The results echo what was asked for, also on a refusal.
struct ChangeNameInbound : IVodeInbound {
  std::string Name;
};
struct ChangeNameOutbound : Outbound<ChangeNameOutbound> {
  std::string Name;
};

struct ChangeAvatarInbound : IVodeInbound {
  int AvatarId = 0;
  int FrameId = 0;
};
struct ChangeAvatarOutbound : Outbound<ChangeAvatarOutbound> {
  int AvatarId = 0;
  int FrameId = 0;
};

namespace ProfileType {
inline constexpr int AVATAR = 1;
inline constexpr int AVATAR_LOCK = 2;
inline constexpr int FRAME = 3;
inline constexpr int FRAME_LOCK = 4;
}  // namespace ProfileType

namespace ProfileUtils {

bool IsAvatar(int id);
bool IsFrame(int id);
// A LogicCode, for an avatar or a frame. One that was won as a reward has no requirements.
int ValidateAvatar(int id);
// Only with `validateData` can it be locked.
int GetProfileType(int id, bool validateData);

}  // namespace ProfileUtils

class ProfileService {
 public:
  // A name's length, in UTF-16 units. The profile's field takes no more than the longest.
  static constexpr int ShortestName = 4, LongestName = 32;

  ChangeNameOutbound ChangeName(const ChangeNameInbound& request);
  ChangeAvatarOutbound ChangeAvatar(const ChangeAvatarInbound& request);
  int ValidateName(const std::string& name) const;
};

}  // namespace Com::Orvan::Vode::Profile
