// What the tutorial and the other views tell each other: its signals, the keys of the buttons that it points at, and
// the hints that are shown once it is over.
#pragma once

#include <string>

#include "foundation/signals.h"
#include "ui/view_fwd.h"
#include "world/view/map_obstacle.h"

namespace Game::Scripts::Tutorial {

enum class TutorialScope {
  OnQuestCompleted = 0,
  OnClickShop = 1,
  DidOpenShop = 2,
  SelectBuildingInShop = 3,
  OnClickSelectBuildingInShop = 4,
  OnClickConfirmBuilding = 5,
  DidOpenBuildingModal = 6,
  OnClickUpgradeBuilding = 7,
  OnClickSpeedUpUpgrade = 8,
  OnCompleteUpgradeBuilding = 9,
  OnClickFindResource = 10,
  OnStartCrafting = 11,
  OnCompleteDragFood = 12,
  OnClickEatFood = 13,
  TriggerHiddenQuest = 14,
  SelectQuestView = 15,
  FinishExpandQuestView = 16,
  CloseExpandQuestView = 17,
  OnShowConversation = 18,
  FindOutObstacle = 19,
  ShowModalInTutorial = 20,
  ShowHandOnConfirmBuilding = 21,
  EnableRaycasterScreenGamePlay = 22,
  ShowElementPlayerInfo = 23,
  ShowElementGamePlay = 24,
  AutoSelectItemInShop = 25,
  CloseModal = 26,
};

enum class TutorialState { DidOpenUpgradeBuilding = 1001, DidOpenCrafting = 1002, DidOpenDiningTable = 1002 };

struct FoundObstacle {
  // What the hand points at.
  Ref<Node> Target;
  Ref<IMapObstacle> Obstacle;
};

struct ShopSelection {
  int Tab = 0;
  int BuildingId = 0;
};

struct DragHint {
  Ref<Rect> From, To;
};

// Sent with TutorialManager::PublishTutorial unless noted. A flag without a comment is always true.
namespace TutorialEvent {

// The frame of a claimed quest has closed. Also sent outside the tutorial.
inline constexpr Channel<bool> OnQuestCompleted{TutorialScope::OnQuestCompleted};
inline constexpr Channel<bool> OnClickShop{TutorialScope::OnClickShop};
inline constexpr Channel<bool> DidOpenShop{TutorialScope::DidOpenShop};
// The shop's answer to AutoSelectItemInShop.
inline constexpr Channel<bool> SelectBuildingInShop{TutorialScope::SelectBuildingInShop};
inline constexpr Channel<bool> OnClickSelectBuildingInShop{TutorialScope::OnClickSelectBuildingInShop};
inline constexpr Channel<bool> OnClickConfirmBuilding{TutorialScope::OnClickConfirmBuilding};
inline constexpr Channel<TutorialState> DidOpenBuildingModal{TutorialScope::DidOpenBuildingModal};
inline constexpr Channel<bool> OnClickUpgradeBuilding{TutorialScope::OnClickUpgradeBuilding};
inline constexpr Channel<bool> OnClickSpeedUpUpgrade{TutorialScope::OnClickSpeedUpUpgrade};
inline constexpr Channel<bool> OnCompleteUpgradeBuilding{TutorialScope::OnCompleteUpgradeBuilding};
inline constexpr Channel<bool> OnClickFindResource{TutorialScope::OnClickFindResource};
inline constexpr Channel<bool> OnStartCrafting{TutorialScope::OnStartCrafting};
inline constexpr Channel<bool> OnCompleteDragFood{TutorialScope::OnCompleteDragFood};
inline constexpr Channel<bool> OnClickEatFood{TutorialScope::OnClickEatFood};
// The quest id.
inline constexpr Channel<int> FinishExpandQuestView{TutorialScope::FinishExpandQuestView};
inline constexpr Channel<bool> CloseExpandQuestView{TutorialScope::CloseExpandQuestView};
inline constexpr Channel<FoundObstacle> FindOutObstacle{TutorialScope::FindOutObstacle};
// True as a modal that may interrupt the tutorial opens, false as it closes.
inline constexpr Channel<bool> ShowModalInTutorial{TutorialScope::ShowModalInTutorial};
// Whether a building's confirm controls are shown.
inline constexpr Channel<bool> ShowHandOnConfirmBuilding{TutorialScope::ShowHandOnConfirmBuilding};
// Whether the main screen takes touches. Also sent outside the tutorial.
inline constexpr Channel<bool> EnableRaycasterScreenGamePlay{TutorialScope::EnableRaycasterScreenGamePlay};
inline constexpr Channel<bool> ShowElementPlayerInfo{TutorialScope::ShowElementPlayerInfo};
inline constexpr Channel<bool> ShowElementGamePlay{TutorialScope::ShowElementGamePlay};
inline constexpr Channel<ShopSelection> AutoSelectItemInShop{TutorialScope::AutoSelectItemInShop};
inline constexpr Channel<bool> CloseModal{TutorialScope::CloseModal};

}  // namespace TutorialEvent

namespace TutorialKey {

inline constexpr auto BUTTON_SHOP = "button_shop";
inline constexpr auto BUTTON_UPGRADE_BUILDING = "button_upgrade";
inline constexpr auto BUTTON_FRIED_POTATO = "button_fried_potato";
inline constexpr auto BUTTON_SLOT_CRAFT = "button_slot_craft";
inline constexpr auto BUTTON_SLOT_FOOD = "button_slot_food";
inline constexpr auto BUTTON_EAT_FOOD = "button_find_quest";
inline constexpr auto BUTTON_CRAFT_STRING = "button_craft_string";
inline constexpr auto BUTTON_FOOD_ITEM = "button_food_item";
inline constexpr auto BUTTON_SETTING = "button_setting";
inline constexpr auto BUTTON_EXPAND_MENU = "button_expand_menu";
inline constexpr auto EXPAND_QUEST_VIEW = "expand_quest_view";

// These four are prefixes: of a building's origin, a resource id (twice) and a target's index.
inline constexpr auto BUTTON_SELECT_BUILDING = "button_select_building";
inline constexpr auto BUTTON_FIND_CRAFTING_RESOURCE = "button_find_crafting_resource";
inline constexpr auto BUTTON_FIND_UPGRADE_RESOURCE = "button_find_upgrade_resource";
inline constexpr auto BUTTON_FIND_QUEST = "button_find_quest";

inline std::string WithId(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace TutorialKey

}  // namespace Game::Scripts::Tutorial

namespace Game::Scripts {
namespace TutorialEvent = Tutorial::TutorialEvent;
namespace TutorialKey = Tutorial::TutorialKey;
using Tutorial::TutorialState;
}  // namespace Game::Scripts

// One hint shows at a time: until it is disabled, further ones are ignored.
namespace Com::Orvan::Vode::Signals {
inline constexpr Channel<Ref<Rect>> ShowHandAfterTutorial{MessageType::ShowHandAfterTutorial};
inline constexpr Channel<Game::Scripts::Tutorial::DragHint> ShowDragHandAfterTutorial{
    MessageType::ShowHandAfterTutorial};
inline constexpr Channel<bool> DisableHandAfterTutorial{MessageType::ShowHandAfterTutorial};
}  // namespace Com::Orvan::Vode::Signals
