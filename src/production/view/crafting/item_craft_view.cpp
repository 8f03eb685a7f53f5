/*
 * Lists a workshop's recipes and takes a chosen one as far as the OnChose signal; the slot row
 * sends the actual start request. Choosing a selected cell asks the row for room, then checks the
 * player's level and then the ingredients. If the cost check does not succeed, the cell offers to
 * buy what is lacking for gems and publishes OnChose only after the purchase succeeds. Both the
 * question and the purchase listen through local subscriptions, so their answers must arrive
 * before the publish returns.
 */
#include "production/view/crafting/item_craft_view.h"

#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/crafting_signals.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Craft {
namespace {

// What the tutorial has the player cook and craft.
constexpr int FirstDish = 31003026;
constexpr int FirstCraftedItem = 31002005;

// With 3 held of the 5 needed, the result has an entry for 2. Ingredients held in full are left
// out.
std::vector<Resource> MissingOf(const std::vector<Resource>& costs) {
  std::vector<Resource> missing;
  for (const Resource& cost : costs) {
    const int64_t lack = cost.resourceNumber - PlayerResourceUtils::GetResourceNumber(cost);
    if (lack > 0) missing.push_back(cost.WithNumber(lack));
  }
  return missing;
}

// Adds the unit price times the number: 2 missing at a price of 10 add 20.
int64_t FullPriceOf(const std::vector<Resource>& items) {
  const auto& prices = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data;
  int64_t price = 0;
  for (const Resource& item : items) price += prices.at(item.resourceId).reward.resourceNumber * item.resourceNumber;
  return price;
}

// It listens only for its own purchase, so that no later one can start the recipe.
void BuyAndStart(const std::vector<Resource>& missing, const Csv::CraftingItemData::Entry& recipe) {
  SubscriptionBag onBuyItemOutbound;
  // The bag ends with this function, so the result has to arrive during PublishInbound, while
  // `recipe` is still alive.
  onBuyItemOutbound.On<Item::ItemBuyOutbound>([&recipe](const Item::ItemBuyOutbound& result) {
    if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
    VodeMessenger::Publish(CraftingSignals::OnChose, recipe);
  });
  VodeMessenger::PublishInbound(Item::ItemBuyInbound{.BuyResources = missing});
}

}  // namespace

ItemCraftViewData::ItemCraftViewData(const Csv::CraftingItemData::Entry& recipe) : Data(recipe) {
  ItemType = recipe.itemType;
  RequiredLevel = VodeLoader::GetCsv<Csv::ItemData>().data.GetOrDefault(ItemType).levelRequirement.levelNumber;
}

void ItemCraftView::OnEnable() {
  _onItemDataUpdate.On(Signals::DataItemUpdated, [this](const Resource& item) {
    // An update may come before the cell has been given a row, hence the null test.
    if (data && item.resourceId == data->ItemType) ShowQuantity();
  });
}

void ItemCraftView::SetupUI() {
  ProductCell::SetupUI();
  SetupButtonTutorial();
}

void ItemCraftView::SetupButtonTutorial() {
  // While no tutorial is showing, each food cell defines the common food button. During one, only
  // the two fixed items define a button, under keys of their own.
  if (!TutorialManager::IsShowing()) {
    if (ItemUtils::IsFood(data->ItemType)) TutorialManager::DefineButton(TutorialKey::BUTTON_FOOD_ITEM, GetRect());
  } else if (data->ItemType == FirstDish) {
    TutorialManager::DefineButton(TutorialKey::BUTTON_FRIED_POTATO, GetRect());
  } else if (data->ItemType == FirstCraftedItem) {
    TutorialManager::DefineButton(TutorialKey::BUTTON_CRAFT_STRING, GetRect());
  }
}

void ItemCraftView::ShowQuantity() { Card().SetQuantity(Player::Item().GetItem(data->ItemType)); }

void ItemCraftView::OnSelect() {
  if (HasContent()) IsSelected() ? OnChoseClick() : ProductCell::OnSelect();
}

void ItemCraftView::OnChoseClick() {
  // Stays false when no row answers, so nothing starts without one. The row replies within the
  // publish, before this variable and the bag go out of scope.
  bool hasRoom = false;
  SubscriptionBag onHasAvailableSlot;
  onHasAvailableSlot.On(CraftingSignals::IsHasAvailableSlot, [&hasRoom](bool answer) { hasRoom = answer; });
  VodeMessenger::Publish(CraftingSignals::CheckHasAvailableSlot, true);
  if (hasRoom) OnItemStartCraft();
}

void ItemCraftView::OnItemStartCraft() {
  // Level comes before cost, so the player is not offered ingredients for a recipe that is still
  // locked.
  if (!data->IsEnoughLevel()) return ToastUtils::ShowLogicCode(LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  if (Singleton::Of<CostService>().ValidateCost(data->Data.costs, SpendSource::CraftStart) != LogicCode::SUCCESS) {
    return AskUseGem();
  }
  VodeMessenger::Publish(CraftingSignals::OnChose, data->Data);
}

void ItemCraftView::AskUseGem() {
  BeginnerHand::Hide();
  const auto& recipe = data->Data;
  if (!ResourceUtils::IsCanBuy(recipe.costs)) return ToastUtils::ShowLogicCode(LogicCode::NOT_ENOUGH_RESOURCES);
  // The confirm callback below holds copies of this list and of the recipe, because the cell may
  // show another recipe by the time the player answers.
  const std::vector<Resource> missing = MissingOf(recipe.costs);
  // Blur kept on close: the crafting modal stays open beneath, and the island's controls must not return over it.
  UiExtension::OpenModalConfirmGem(
      ResourceUtils::GetGemPrice(recipe.costs), FullPriceOf(missing), ConfirmSpendGem::BuyItem,
      [missing, recipe] { BuyAndStart(missing, recipe); }, data->OnTutorialBeginner, /*disableBlurOnClose=*/false,
      /*disablePlayerInfo=*/false, /*isAskAgain=*/false)
      .Forget();
}

ItemCraftTab::ItemCraftTab(IScrollController& controller, int buildingId, Callback onTutorialBeginner,
                           std::string cellTemplate)
    : ProductTab(controller, std::move(cellTemplate)),
      _buildingId(buildingId),
      _onTutorialBeginner(std::move(onTutorialBeginner)) {}

void ItemCraftTab::ReloadData() {
  for (const int craftingId : VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.at(_buildingId).craftingIds) {
    const auto* recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().data.Find(craftingId);
    // Skipped ids leave no gap, so a row's index can differ from its place in `craftingIds`.
    if (!recipe || !VodeLoader::GetCsv<Csv::ItemData>().data.contains(recipe->itemType)) continue;
    const auto row = MakeShared<ItemCraftViewData>(*recipe);
    row->OnTutorialBeginner = _onTutorialBeginner;
    AddRow(row);
  }
}

int ItemCraftTab::FindCraftingIdByItem(const Resource& resource) const {
  const auto row = GetItemDataByIndex(GetCellsIndex(resource.resourceId));
  // The index alone does not prove a match, so the row found is compared with the wanted item.
  return row && row->ItemType == resource.resourceId ? row->Data.craftingId : -1;
}

}  // namespace Game::Scripts::Craft
