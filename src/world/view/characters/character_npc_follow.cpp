/*
 * Makes a character wander around a randomly chosen member of the family instead of a fixed spot.
 */
#include "world/view/characters/character_npc_follow.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "foundation/signals.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/characters/state_machine.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Character {

Vec2 CharacterNPCFollow::WanderCenter() const {
  // Only owned characters qualify, busy ones included; with none on the map it wanders around its
  // own position.
  const auto leader = MapManager::Instance()->characterMgr->GetRandomControlAbleCharacter(true);
  return leader ? leader->Position() : Position();
}

}  // namespace Game::Scripts::Character
