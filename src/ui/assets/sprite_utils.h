// Which atlas holds the picture of each kind of thing, and under what name. A picture that is missing gives null, and
// for most kinds an error in the log; a missing atlas throws ContentError.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/tables/quest_tables.h"

namespace Hearth::Engine {
class Image;
}

namespace Game::Scripts {

namespace UI {
enum class ButtonEventType { Ranking = 0, EventQuest = 1, AlbumPuzzle = 2, NextEvent = 3 };
}

namespace Utilities::SpriteUtils {

// With `validateData`, an avatar or a frame that the player may not use shows as locked.
const Sprite* GetResourceSprite(int resourceType, int resourceId, bool validateData = false);
inline const Sprite* GetResourceSprite(const Resource& resource, bool validateData = false) {
  return GetResourceSprite(resource.resourceType, resource.resourceId, validateData);
}
const Sprite* GetAvatarSprite(int avatarId, bool validateData);
const Sprite* GetBuildingSprite(int buildingType);
const Sprite* GetPlantSprite(int plantId, int state);
const Sprite* GetIconIsland(int mapId);
const Sprite* GetIconRawPack(int moneyType, int packId);
const Sprite* GetDynamiteSprite(int resourceId);
const Sprite* GetCharacterEmotion(int character, int emotion);
const Sprite* GetCharacterAvatarSprite(int characterId);
const Sprite* GetObstacleSprite(int obstacleId);
const Sprite* GetBasketSprite(int basketId);
// A level quest has no icon.
const Sprite* GetSpriteQuestTarget(int questType, const Csv::QuestData::EntryTarget& target);
const Sprite* GetEventButtonIcon(UI::ButtonEventType buttonType, int eventType);
const Sprite* GetPackButtonIcon(int buttonGroupId);
const Sprite* GetIconCupRanking(int rank);
const Sprite* GetIconMail(int mailType);
const Sprite* GetSpriteMiniGame2048(int value);
const Sprite* GetIconMiniGame(int gameType);
const Sprite* GetIconLanguageName(const std::string& language);

// Shows the avatar at its own size times `scale`, with its own pivot on the image's anchor.
void SetAvatarToImage(Image& image, const Sprite* avatar, float scale);

}  // namespace Utilities::SpriteUtils

namespace SpriteUtils = Utilities::SpriteUtils;

}  // namespace Game::Scripts
