/*
 * Answers a tap on an obstacle that cannot be cleared with a bounce and a message showing its
 * name.
 */
#include "obstacles/view/obstacle_block_interactable.h"

#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/state/player_requirements.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character.h"
#include "world/view/characters/character_hint.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/fog.h"
#include "world/view/hint_quest.h"
#include "world/view/map_generator.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {

using State = ObstacleState;

// The base method is not called, so the state stays Free and no selection, timer or work begins.
// The name is looked up by Id because this kind loads no table row, and whether a character can
// reach it makes no difference.
void ObstacleBlockInteractable::OnSelected(bool, const Ref<Character::Character>&) {
  ShowScaleEffect();
  ToastUtils::Show(LocalizationUtils::ObstacleName(Id));
}

}  // namespace Game::Scripts::Obstacles
