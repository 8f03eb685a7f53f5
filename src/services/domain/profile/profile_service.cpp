/*
 * Checks a requested name, or an avatar together with a frame, then writes it into Player::Auth()
 * and saves a snapshot. Both requests finish their checks before the first write, so a refusal
 * changes nothing and saves nothing. The checks return a LogicCode that the callers test as a
 * truth value, which relies on SUCCESS being zero.
 */
#include "services/domain/profile/profile_service.h"

#include "engine/core/words.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::Profile {

// Avatar ids run from DefaultAvatarId to just below DefaultFrameId; everything from there on is a
// frame.
bool ProfileUtils::IsAvatar(int id) { return id >= PlayerAuth::DefaultAvatarId && !IsFrame(id); }

bool ProfileUtils::IsFrame(int id) { return id >= PlayerAuth::DefaultFrameId; }

int ProfileUtils::ValidateAvatar(int id) {
  using namespace PlayerRequirementUtils;
  const auto* row = VodeLoader::GetCsv<Csv::ProfileData>().data.Find(id);
  if (!row) return LogicCode::INVALID_INPUT_DATA;
  // Ownership is looked up before the requirements, so an owned id passes whatever the player's
  // level or quests. After that the first unmet requirement decides the code.
  if ((IsFrame(id) ? Player::Money().Frames : Player::Money().Avatars).contains(id)) return LogicCode::SUCCESS;
  if (!IsLevelEnough(row->levelRequirement.levelNumber)) return LogicCode::PLAYER_LEVEL_NOT_ENOUGH;
  if (!IsQuestDone(row->questRequirement.questId)) return LogicCode::QUEST_REQUIREMENT_NOT_FULFILL;
  if (!IsCharacterUnlocked(row->characterRequirement.characterId)) return LogicCode::CHARACTER_NOT_UNLOCKED;
  return LogicCode::SUCCESS;
}

int ProfileUtils::GetProfileType(int id, bool validateData) {
  // An id of zero or less is never reported as locked, while a positive id without a table row is,
  // because ValidateAvatar refuses it.
  const bool isLocked = validateData && id > 0 && ValidateAvatar(id) != LogicCode::SUCCESS;
  if (IsFrame(id)) return isLocked ? ProfileType::FRAME_LOCK : ProfileType::FRAME;
  return isLocked ? ProfileType::AVATAR_LOCK : ProfileType::AVATAR;
}

ChangeNameOutbound ProfileService::ChangeName(const ChangeNameInbound& request) {
  ChangeNameOutbound result{.Name = request.Name};
  if (const int code = ValidateName(request.Name)) return result.WithCode(code);

  Player::Auth().PlayerName = request.Name;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

ChangeAvatarOutbound ProfileService::ChangeAvatar(const ChangeAvatarInbound& request) {
  ChangeAvatarOutbound result{.AvatarId = request.AvatarId, .FrameId = request.FrameId};
  if (const int code = ProfileUtils::ValidateAvatar(request.AvatarId)) return result.WithCode(code);
  if (const int code = ProfileUtils::ValidateAvatar(request.FrameId)) return result.WithCode(code);

  Player::Auth().AvatarId = request.AvatarId;
  Player::Auth().FrameId = request.FrameId;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

int ProfileService::ValidateName(const std::string& name) const {
  // Both bounds are inclusive. A character outside the basic plane takes two units, so two such
  // emoji already reach the minimum of 4.
  const int length = Hearth::Engine::Utf16Length(name);
  return length >= ShortestName && length <= LongestName ? LogicCode::SUCCESS : LogicCode::NAME_LENGTH_INVALID;
}

}  // namespace Com::Orvan::Vode::Profile
