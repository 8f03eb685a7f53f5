/*
 * Turns ids into an atlas and a picture name, then looks the picture up through Find. Lookups that
 * go through Expect log an error when the picture is missing, while those that call Find directly
 * mostly return null without a word. GetResourceSprite and GetSpriteQuestTarget choose by type and
 * hand over to the narrower functions, so a change to one of those also shows in resource and
 * quest icons.
 */
#include "ui/assets/sprite_utils.h"

#include "engine/core/content.h"
#include "engine/ui/image.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/vode_loader.h"
#include "services/domain/profile/profile_service.h"
#include "ui/assets/asset_loader.h"

namespace Game::Scripts::Utilities::SpriteUtils {
namespace {

// Each of these ranges of moneys shares the picture named after its first id.
constexpr int EventPoints = 10000, EventTickets = 20000;
// Added to the last three digits of an id in GetDynamiteSprite to make the picture's name.
constexpr int DynamiteItems = 34001000;
// The highest cup number that has a picture of its own; later ranks share it.
constexpr int PlainCup = 3;

// An unknown atlas throws, but an unknown name in a known atlas only gives null, which callers
// have to expect.
const Sprite* Find(const std::string& atlas, std::string_view name) {
  const auto* loaded = Singleton::Of<AssetLoader::AssetLoader>().Load<SpriteAtlas>(atlas);
  if (!loaded) throw ContentError(fmt::format("unknown atlas \"{}\"", atlas));
  return loaded->Find(name);
}

std::string Numbered(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

// Logs "<subject> is not found" when the picture is missing.
template <class... Args>
const Sprite* Expect(const std::string& atlas, std::string_view name, fmt::format_string<Args...> subject,
                     Args&&... args) {
  // The subject is formatted only on failure, so a successful lookup does not pay for building the
  // message.
  const Sprite* sprite = Find(atlas, name);
  if (!sprite) Log::Error("{} is not found", fmt::format(subject, std::forward<Args>(args)...));
  return sprite;
}

}  // namespace

const Sprite* GetResourceSprite(int resourceType, int resourceId, bool validateData) {
  // Puts the type and id into the log line, since the picture's name alone would not tell which
  // resource asked for it.
  const auto expect = [&](const std::string& atlas, const std::string& name) {
    return Expect(atlas, name, "[type:{}, id:{}] {}", resourceType, resourceId, name);
  };
  switch (resourceType) {
    case ResourceType::MONEY:
      // Ids below 10000 keep their own picture, 10000 to 19999 use "10000", and the rest use
      // "20000". So 15000 gives min(15000, 10000) = 10000, and 20001 gives 20000.
      return expect("atlas_money",
                    std::to_string(resourceId >= EventTickets ? EventTickets : std::min(resourceId, EventPoints)));
    case ResourceType::VIDEO: return expect("atlas_icon_iap", Numbered("video_reward_", resourceId));
    case ResourceType::AVATAR:
    // The only branch where validateData matters; the other types ignore it.
    case ResourceType::FRAME: return GetAvatarSprite(resourceId, validateData);
    case ResourceType::BUILDING_IN_MAP:
    case ResourceType::BUILDING_IN_STORAGE:
    // For these three types the resource id is used as the building type.
    case ResourceType::DECORATION: return GetBuildingSprite(resourceId);
    // Any type not listed above lands here too, so a new type without a case is looked up among
    // the items by its bare id.
    default: return expect("atlas_item", std::to_string(resourceId));
  }
}

const Sprite* GetAvatarSprite(int avatarId, bool validateData) {
  using namespace Profile;
  // The profile type decides only whether the lock picture is shown; the id itself decides between
  // frame and avatar. A locked frame gives "frame_lock", and an open avatar 12 gives "avatar_12".
  // The log holds the id even when the lock picture is the missing one.
  const int type = ProfileUtils::GetProfileType(avatarId, validateData);
  const bool isLocked = type == ProfileType::AVATAR_LOCK || type == ProfileType::FRAME_LOCK;
  const char* prefix = ProfileUtils::IsFrame(avatarId) ? "frame_" : "avatar_";
  return Expect("atlas_avatar", isLocked ? std::string(prefix) + "lock" : Numbered(prefix, avatarId), "[AVATAR] {}",
                avatarId);
}

const Sprite* GetBuildingSprite(int buildingType) {
  // The visual table supplies both the atlas and the name, so buildings may be spread over several
  // atlases. The log line names the atlas for that reason.
  const auto [atlas, name] = VodeLoader::Load<Csv::BuildingVisualData>().GetBuildingVisualInfo(buildingType);
  const Sprite* sprite = Find(atlas, name);
  if (!sprite) Log::Error("[Building {} Sprite Name: {} is not found in atlas: {}", buildingType, name, atlas);
  return sprite;
}

const Sprite* GetPlantSprite(int plantId, int state) {
  // Each state of a plant is a picture of its own: plant 12 in state 3 is "12_3".
  const std::string name = fmt::format("{}_{}", plantId, state);
  return Expect("atlas_plant", name, "[PLANT] {}", name);
}

const Sprite* GetIconIsland(int mapId) {
  return Expect("atlas_icon_island", Numbered("icon_island_", mapId), "[ISLAND ICON] {}", mapId);
}

const Sprite* GetIconRawPack(int moneyType, int packId) {
  switch (moneyType) {
    case MoneyType::ENERGY: return Find("atlas_icon_iap", Numbered("raw_energy_", packId));
    case MoneyType::GEM: return Find("atlas_icon_iap", Numbered("raw_gem_", packId));
    case MoneyType::VIDEO: return Find("atlas_icon_iap", Numbered("video_item_", packId));
    // Other moneys have no pack picture and give null without an error.
    default: return nullptr;
  }
}

const Sprite* GetDynamiteSprite(int resourceId) {
  // Takes a short id or a full one: 5 and 34001005 both leave 5 after the remainder, and both give
  // "34001005".
  const std::string name = std::to_string(DynamiteItems + resourceId % 1000);
  return Expect("atlas_item", name, "[DYNAMITE] {}", name);
}

const Sprite* GetCharacterEmotion(int character, int emotion) {
  const std::string name = fmt::format("char_{}_{}", character, emotion);
  // The atlas depends on both the character and the emotion, so it comes from the table, while the
  // name always has the form "char_4_2".
  return Expect(VodeLoader::Load<Csv::EmotionVisualData>().GetEmotionAtlas(character, emotion), name, "[CHARACTER] {}",
                name);
}

const Sprite* GetCharacterAvatarSprite(int characterId) {
  return Expect("atlas_avatar", Numbered("avatar_", characterId), "[CHARACTER AVATAR] {}", characterId);
}

const Sprite* GetObstacleSprite(int obstacleId) {
  return Expect("atlas_map_obstacle", Numbered("om_", obstacleId), "[OBSTACLE] {}", obstacleId);
}

const Sprite* GetBasketSprite(int basketId) {
  return Expect("atlas_map_obstacle", std::to_string(basketId), "[BASKET] {}", basketId);
}

const Sprite* GetSpriteQuestTarget(int questType, const Csv::QuestData::EntryTarget& target) {
  // For most quests the first requirement is the id of the thing to show. The resource quests
  // differ: there it is the resource type, and the second requirement is the id.
  const int id = target.requirement1;
  switch (questType) {
    case QuestType::MAP_OPEN: return GetIconIsland(id);
    case QuestType::RESOURCE_EARN:
    case QuestType::RESOURCE_OWN:
    // Validation is on, so an avatar or frame that the player may not use appears locked in the
    // quest too.
    case QuestType::RESOURCE_SPEND: return GetResourceSprite(target.requirement1, target.requirement2, true);
    case QuestType::OBSTACLE_EXPLOIT: return GetObstacleSprite(id);
    case QuestType::BUILDING_CONSTRUCT:
    case QuestType::DECORATION_COLLECT:
    case QuestType::BUILDING_START_UPGRADE: return GetBuildingSprite(id);
    case QuestType::DYNAMITE_USE: return GetDynamiteSprite(id);
    case QuestType::PLANT_START:
    case QuestType::PLANT_CLAIM:
    case QuestType::FOOD_COOK:
    case QuestType::CRAFT_START: return GetResourceSprite(ResourceType::ITEM, id);
    case QuestType::CHARACTER_UNLOCK: return GetCharacterAvatarSprite(id);
    case QuestType::MERCHANT_ORDER_COMPLETE:
    case QuestType::MERCHANT_COMPLETE:
      // Zero stands for the ship, and any other id for the butler, whatever its value.
      return GetBuildingSprite(id != 0 ? BuildingConstant::MERCHANT_BUTLER_ID : BuildingConstant::MERCHANT_SHIP_ID);
    case QuestType::MINI_GAME_WIN: return GetIconMiniGame(id);
    // The target is not used here: each exchange quest shows the player experience icon.
    case QuestType::ITEM_EXCHANGE: return GetResourceSprite(ResourceType::MONEY, MoneyType::PLAYER_EXP);
    case QuestType::ORDER_BOARD_COMPLETE: return GetBuildingSprite(BuildingConstant::ORDER_BOARD_ID);
    // Kept apart from the default so that a level quest gives null without logging an error.
    case QuestType::PLAYER_LEVEL_REACH: return nullptr;
    default: Log::Error("[QUEST] {} is not found", questType); return nullptr;
  }
}

const Sprite* GetEventButtonIcon(UI::ButtonEventType buttonType, int eventType) {
  using enum UI::ButtonEventType;
  // Rankings and albums have one fixed icon each, whatever the event type, and a missing one is
  // not logged.
  if (buttonType == Ranking) return Find("atlas_ui", "icon_rank");
  if (buttonType == AlbumPuzzle) return Find("atlas_ui", "icon_album");
  // A running quest event and the next event share a picture: event type 7 gives "icon_quest_7"
  // for both.
  const std::string name =
      Numbered(buttonType == EventQuest || buttonType == NextEvent ? "icon_quest_" : "", eventType);
  return Expect("atlas_ui", name, "[SPRITE] {}", name);
}

const Sprite* GetPackButtonIcon(int buttonGroupId) {
  const std::string name = Numbered("icon_pack_vode_", buttonGroupId);
  return Expect("atlas_ui", name, "[SPRITE] {}", name);
}

const Sprite* GetIconCupRanking(int rank) {
  // Ranks 1 and 2 have their own cups, and rank 10 gives min(10, 3) = 3. There is no lower limit,
  // so rank 0 asks for "icon_cup_0".
  return Find("atlas_icon_cup_ranking", Numbered("icon_cup_", std::min(rank, PlainCup)));
}

const Sprite* GetIconMail(int mailType) { return Find("atlas_icon_mail", Numbered("icon_mail_", mailType)); }

const Sprite* GetSpriteMiniGame2048(int value) { return Find("atlas_mini_game", Numbered("item_2048_value_", value)); }

const Sprite* GetIconMiniGame(int gameType) { return Find("atlas_mini_game", Numbered("icon_game_", gameType)); }

const Sprite* GetIconLanguageName(const std::string& language) { return Find("atlas_language_name", language); }

void SetAvatarToImage(Image& image, const Sprite* avatar, float scale) {
  image.SetSprite(avatar);
  // With no avatar the image loses its sprite but keeps its earlier size, pivot and scale.
  if (!avatar) return;
  Rect& rect = image.GetRect();
  // The sprite's pivot is in pixels and the rect's is a fraction of its size: (50, 20) on a
  // 100x100 sprite becomes (0.5, 0.2).
  rect.EditPlacement().Pivot = avatar->Pivot / avatar->Size;
  rect.SetSize(avatar->Size);
  rect.SetOffset(Vec2(0));
  image.GetNode().SetLocalScale(scale);
}

}  // namespace Game::Scripts::Utilities::SpriteUtils
