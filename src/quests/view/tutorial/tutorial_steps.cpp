/*
 * Lays out the script: an ordered list of steps, each tied to a quest and made of small sub-steps
 * that are added in playing order. Steps about a building share BuildingStep, which supplies the
 * purchase and upgrade sequences. What the player owns and can pay is read while the sub-steps are
 * being added, and decides which searches are needed. IsAvailable tells the manager whether a step
 * still makes sense when its turn comes.
 */
#include "quests/view/tutorial/tutorial_steps.h"

#include "buildings/domain/state/player_building_in_map.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/tutorial/crafting_sub_steps.h"

namespace Game::Scripts::Tutorial {

namespace {

// The key of the find button of the first cost that the player cannot pay; empty when nothing is missing.
template <class Row>
std::string FirstMissing(const Row* row, const char* keyPrefix) {
  // A missing row gives the same empty key as a cost fully covered, so callers then skip the
  // search.
  if (!row) return {};
  for (const Resource& cost : row->costs) {
    // Having exactly enough counts as paid. With costs of 5 and 3 and a stock of 5 and 2, the
    // first passes and the key is built from the second cost's id. Further shortages are not
    // reported.
    if (PlayerResourceUtils::GetResourceNumber(cost) < cost.resourceNumber) {
      return TutorialKey::WithId(keyPrefix, cost.resourceId);
    }
  }
  return {};
}

class TutorialStep_ExploitObstacle final : public TutorialStepController {
 public:
  struct Options {
    // The player presses the find button; otherwise the search starts by itself.
    bool IsCanFind = false;
    // Handed to both the conversation and the target search, so the two agree on whether the
    // target gets a focus.
    bool IsFocus = false;
  };

  TutorialStep_ExploitObstacle(TutorialManager& manager, int questId, Options options)
      : TutorialStepController(manager, questId), _options(options) {}

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>(_options.IsCanFind, _options.IsFocus);
    // The opposite of the flag given to the conversation: either the player starts the search
    // there or this sub-step does, not both.
    Add<TutorialSubStep_AutoFindObstacle>(!_options.IsCanFind);
    Add<TutorialSubStep_FindQuestTarget>(_options.IsFocus);
    Add<TutorialSubStep_ExploitObstacle>();
  }

  // Clearing steps for other quests reveal nothing. The two ids are the same ones that IsShowUITop
  // and IsShowUIBottom compare with, so the events and those checks must change together.
  void OnFinish() override {
    if (QuestId() == QuestBeforePlayerInfo)
      TutorialManager::PublishTutorial(TutorialEvent::ShowElementPlayerInfo, true);
    if (QuestId() == QuestBeforeGamePlay) TutorialManager::PublishTutorial(TutorialEvent::ShowElementGamePlay, true);
  }

  Options _options;
};

class BuildingStep : public TutorialStepController {
 public:
  BuildingStep(TutorialManager& manager, int questId, int buildingID)
      : TutorialStepController(manager, questId), _buildingID(buildingID) {}

 protected:
  // `isLast` tells the confirmation whether the step ends with it. It is false where an upgrade
  // follows the purchase.
  void AddPurchase(bool isLast) {
    Add<TutorialSubStep_PointToShop>(_buildingID);
    Add<TutorialSubStep_PointToSelectBuilding>(_buildingID);
    Add<TutorialSubStep_ConfirmBuilding>(_buildingID, isLast);
  }

  // With a resource missing, the player selects the building, searches, clears the obstacle,
  // selects the building again and upgrades. With nothing missing, the key is empty and isCanSkip
  // is passed to the clearing and the second selection.
  void AddUpgrade(bool isCanSpeedUp) {
    // Looked up in the table by id, so the building need not stand on the map yet when the
    // sub-steps are added.
    const auto* upgrade = VodeLoader::GetCsv<Csv::BuildingConstructionData>().GetNextUpgrade(_buildingID);
    const std::string buttonKey = FirstMissing(upgrade, TutorialKey::BUTTON_FIND_UPGRADE_RESOURCE);
    const bool isCanSkip = buttonKey.empty();
    Add<TutorialSubStep_SelectBuildingOnMap>(_buildingID);
    Add<TutorialSubStep_FindUpgradeResource>(buttonKey);
    Add<TutorialSubStep_OnExploitSuccess>(isCanSkip);
    Add<TutorialSubStep_SelectBuildingOnMap>(_buildingID, isCanSkip);
    Add<TutorialSubStep_SelectUpgradeBuilding>(_buildingID, isCanSpeedUp);
  }

  int _buildingID;
};

class TutorialStep_SelectBuildingInShop final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

  // It waits out a claim that a restart has put off. The later quests are locked until then, and would all be skipped.
  bool IsAvailable() const override {
    const auto quest = Player::Quest().Quests.GetOrDefault(QuestId());
    const bool awaitsClaim = quest && quest->State == Vode::Quest::QuestState::DONE_NOT_CLAIM;
    // A player who owns the building and has claimed the quest skips this step. One who owns it
    // with the claim still open gets the step, and one who does not own it gets it if the base
    // check passes too.
    return BuildingStep::IsAvailable() && (!OwnsBuilding(_buildingID) || awaitsClaim);
  }

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    AddPurchase(true);
  }
};

class TutorialStep_UpgradeBuilding final : public BuildingStep {
 public:
  TutorialStep_UpgradeBuilding(TutorialManager& manager, int questId, int buildingID, bool isCanSpeedUp = false)
      : BuildingStep(manager, questId, buildingID), _isCanSpeedUp(isCanSpeedUp) {}

  // Nothing in this step buys the building, so without it the step would have nothing to select.
  bool IsAvailable() const override { return BuildingStep::IsAvailable() && OwnsBuilding(_buildingID); }

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    // The upgrade may already be under way when the step starts, for instance after a restart.
    // Selecting and paying are then left out and only the speed-up remains.
    if (!CheckIsConstructing()) AddUpgrade(_isCanSpeedUp);
    Add<TutorialSubStep_SpeedUpUpgradeBuilding>(_buildingID, _isCanSpeedUp);
  }

  bool CheckIsConstructing() const {
    const auto building = TutorialBuildings::Get().Find(_buildingID);
    // A building that is not found counts as not under construction.
    return building && building->Record->State == Vode::Building::BuildingState::CONSTRUCTING;
  }

  bool _isCanSpeedUp;
};

// Buys and upgrades within one quest, so the purchase is not marked as the last part.
class TutorialStep_SelectAndUpgrade final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    AddPurchase(false);
    AddUpgrade(false);
  }
};

class TutorialStep_CraftFood final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

 private:
  // The recipe whose costs decide whether a search is needed. The drag below is tied to its button
  // by a separate key, so the two have to be changed together.
  static constexpr int CRAFTING_ID = 110;

  void SetupTutorial() override {
    const auto* recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().data.Find(CRAFTING_ID);
    const std::string buttonKey = FirstMissing(recipe, TutorialKey::BUTTON_FIND_CRAFTING_RESOURCE);
    const bool isCanSkip = buttonKey.empty();
    // True when an ingredient is missing, so that the conversation leads into a search, as it does
    // for clearing steps with a find button.
    Add<TutorialSubStep_ShowConversation>(!isCanSkip);
    Add<TutorialSubStep_FindCraftingResource>(buttonKey);
    Add<TutorialSubStep_OnExploitSuccess>(isCanSkip);
    Add<TutorialSubStep_SelectBuildingOnMap>(_buildingID);
    Add<TutorialSubStep_DragCraftingItem>(TutorialKey::BUTTON_FRIED_POTATO);
  }
};

class TutorialStep_ClaimItem final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    // The item has to be finished before it can be claimed, so the speed-up comes first.
    Add<TutorialSubStep_SpeedUpCrafting>(_buildingID);
    Add<TutorialSubStep_ClaimCraftingItem>(_buildingID);
  }
};

class TutorialStep_UseFood final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    Add<TutorialSubStep_SelectBuildingOnMap>(_buildingID);
    Add<TutorialSubStep_DragFoodItem>();
    Add<TutorialSubStep_EatFood>();
  }
};

// Unlike the food step, this one does not compare costs with the stock, and goes straight from the
// conversation to the building.
class TutorialStep_CraftItem final : public BuildingStep {
 public:
  using BuildingStep::BuildingStep;

 private:
  void SetupTutorial() override {
    Add<TutorialSubStep_ShowConversation>();
    Add<TutorialSubStep_SelectBuildingOnMap>(_buildingID);
    Add<TutorialSubStep_DragCraftingItem>(TutorialKey::BUTTON_CRAFT_STRING);
  }
};

// A Site id and its plain counterpart are separate ids for steps on either side of an upgrade:
// TableSite is upgraded by quest 100100700, and Table is used by 100100900.
constexpr int HouseSite = 21000001;
constexpr int House = 21000010;
constexpr int CookingHearth = 21201010;
constexpr int TableSite = 21100001;
constexpr int Table = 21100010;
constexpr int WeaverSite = 21204001;
constexpr int Weaver = 21204010;

}  // namespace

// Because the saved step is a position, inserting or removing an entry shifts players who are
// midway. A saved 5 means the food step; with one more entry before it, 5 would mean buying the
// hearth again. Ids must also keep rising, since the manager compares them to decide which parts
// of the main screen to show.
std::vector<std::shared_ptr<TutorialStepController>> CreateTutorialSteps(TutorialManager& manager) {
  using std::make_shared;
  using Clearing = TutorialStep_ExploitObstacle::Options;
  return {
      make_shared<TutorialStep_ExploitObstacle>(manager, 100100100, Clearing{.IsCanFind = true, .IsFocus = true}),
      make_shared<TutorialStep_ExploitObstacle>(manager, 100100200, Clearing{.IsFocus = true}),
      make_shared<TutorialStep_SelectBuildingInShop>(manager, 100100300, HouseSite),
      make_shared<TutorialStep_UpgradeBuilding>(manager, 100100400, HouseSite),
      make_shared<TutorialStep_SelectBuildingInShop>(manager, 100100500, CookingHearth),
      make_shared<TutorialStep_CraftFood>(manager, 100100600, CookingHearth),
      make_shared<TutorialStep_UpgradeBuilding>(manager, 100100700, TableSite),
      make_shared<TutorialStep_ClaimItem>(manager, 100100800, CookingHearth),
      make_shared<TutorialStep_UseFood>(manager, 100100900, Table),
      make_shared<TutorialStep_ExploitObstacle>(manager, 100101000, Clearing{}),
      make_shared<TutorialStep_UpgradeBuilding>(manager, 100101200, House, /*isCanSpeedUp=*/true),
      make_shared<TutorialStep_SelectAndUpgrade>(manager, 100101300, WeaverSite),
      make_shared<TutorialStep_CraftItem>(manager, 100101400, Weaver),
  };
}

}  // namespace Game::Scripts::Tutorial
