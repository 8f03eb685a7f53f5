#include "shop/view/placing_tabs.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "player/domain/player.h"
#include "player/domain/player_requirements.h"
#include "player/domain/state/player_money_inventory.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/shop_card.h"
#include "shop/view/storage_item_view.h"
#include "ui/view.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Building::PlayerBuildingCountExtension;
using LocalizationUtils::GetCommon;

BuildingItemData RowOf(const Csv::BuildingData::Entry& building, int limit, int owned) {
  return {building.type, building.levelRequirement, building.questRequirement, limit, std::max(limit - owned, 0)};
}

// What has reached its limit leaves the list, so every unlocked row can be placed.
template <class Row>
std::vector<Row> Listed(std::vector<Row> rows) {
  std::erase_if(rows, [](const Row& row) { return row.IsUnlock() && row.remainingBuilt == 0; });
  std::stable_sort(rows.begin(), rows.end());
  return rows;
}

void ShowBuilding(ShopCard& card, std::string_view kind, int type) {
  card.Show(fmt::format("{}_{}", kind, type), LocalizationUtils::GetBuilding(type),
            SpriteUtils::GetBuildingSprite(type));
  if (!TutorialManager::IsShowing()) return;
  const auto key = TutorialKey::WithId(TutorialKey::BUTTON_SELECT_BUILDING, BuildingUtils::GetBuildingOriginId(type));
  TutorialManager::DefineButton(key, card.Choice());
}

void ShowLimitOrLock(ShopCard& card, const BuildingItemData& row) {
  if (!row.IsUnlockByLevel()) return card.SetLock(GetCommon("Level_x", row.levelRequirement.levelNumber));
  if (!row.IsUnlockByQuestRequirement()) return card.SetLock(GetCommon("Require_quest_complete"));
  card.SetNote(fmt::format("{}/{}", row.remainingBuilt, row.max));
}

// Toasts why it may not.
bool MaySelect(const BuildingItemData& row) {
  if (!row.IsUnlockByLevel()) {
    ToastUtils::Show(GetCommon("Require_level_x", row.levelRequirement.levelNumber));
  } else if (!row.IsUnlockByQuestRequirement()) {
    ToastUtils::Show(GetCommon("Require_quest_complete"));
  } else if (row.remainingBuilt < 1) {
    ToastUtils::ShowLogicCode(LogicCode::BUILDING_LIMIT_REACHED);
  }
  return row.IsUnlock() && row.remainingBuilt > 0;
}

}  // namespace

bool BuildingItemData::IsUnlockByLevel() const {
  return PlayerRequirementUtils::IsLevelEnough(levelRequirement.levelNumber);
}

bool BuildingItemData::IsUnlockByQuestRequirement() const {
  return PlayerRequirementUtils::IsQuestDone(questRequirement.questId);
}

bool BuildingItemData::operator<(const BuildingItemData& other) const {
  const auto rank = [](const BuildingItemData& row) {
    return row.IsUnlock() ? std::tuple(0, 0, 0, row.type)
                          : std::tuple(1, row.levelRequirement.levelNumber, row.questRequirement.questId, row.type);
  };
  return rank(*this) < rank(other);
}

BuildingTab::Rows BuildingTab::BuildRows() const {
  Rows rows;
  for (const auto& [origin, building] : VodeLoader::GetCsv<Csv::BuildingData>().dataForDisplay) {
    if (!building.displayable || BuildingUtils::IsDecoratorBuilding(building.type)) continue;
    rows.push_back(RowOf(building, GetBuildingLimit(building.type), CountBuildingInHome(building.type)));
  }
  return Listed(std::move(rows));
}

int BuildingTab::SelectItemById(int itemId) {
  return IndexOf(BuildingUtils::GetBuildingIdWithLevel(itemId, 1), &BuildingItemData::type);
}

void BuildingItemView::SetupUI() {
  ShowBuilding(Card(), "building", data.type);
  ShowLimitOrLock(Card(), data);
}

void BuildingItemView::OnSelect() {
  if (MaySelect(data)) ShopItemView::OnSelect();
}

void BuildingItemView::OnChoice() {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickSelectBuildingInShop, true);
  Card().StartPlacing(data.type, ConstructionSource::BuildingInShop);
}

DecoratorTab::Rows DecoratorTab::BuildRows() const {
  const int level = Player::Money().Level;
  Rows rows;
  for (const auto& [type, offer] : VodeLoader::GetCsv<Csv::DecorationShopData>().data) {
    const auto* building = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
    if (!building || offer.costs.empty()) continue;
    const int owned = CountDecoration(type);
    const bool isFree = owned < offer.GetFreeLimit(level);
    const int limit = isFree ? offer.GetFreeLimit(level) : offer.GetLimit(level);
    rows.push_back({RowOf(*building, limit, owned), isFree, offer.costs.front()});
  }
  return Listed(std::move(rows));
}

void DecorationBuildingItemView::SetupUI() {
  ShowBuilding(Card(), "decoration", data.type);
  ShowLimitOrLock(Card(), data);
  data.IsFree ? Card().SetPrice(GetCommon("Free")) : Card().SetPrice(data.Cost);
}

void DecorationBuildingItemView::OnSelect() {
  if (MaySelect(data)) ShopItemView::OnSelect();
}

void DecorationBuildingItemView::OnChoice() {
  if (data.IsFree || ShopCard::CanAfford(data.Cost))
    Card().StartPlacing(data.type, ConstructionSource::DecorationInShop);
}

DecoratorStorageTab::Rows DecoratorStorageTab::BuildRows() const {
  Rows rows;
  for (const auto& [type, stored] : Player::Building().BuildingInStorage) {
    if (BuildingUtils::IsDecoratorBuilding(type) && stored.Number > 0) rows.push_back({type, stored.Number});
  }
  std::ranges::sort(rows, {}, &StorageItemData::Type);
  return rows;
}

int DecoratorStorageTab::SelectItemById(int itemId) {
  return IndexOf(BuildingUtils::GetBuildingIdWithLevel(itemId, 1), &StorageItemData::Type);
}

void StorageItemView::SetupUI() {
  ShowBuilding(Card(), "stored", data.Type);
  Card().SetNote(std::to_string(data.Number));
}

void StorageItemView::OnChoice() {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickSelectBuildingInShop, true);
  Card().StartPlacing(data.Type, ConstructionSource::Storage);
}

PackTab::Rows PackTab::BuildRows() const {
  Rows rows;
  for (const auto& [type, pack] : VodeLoader::GetCsv<Csv::ItemPackData>().data) {
    const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(type);
    if (!item || pack.rewards.empty() || !PlayerRequirementUtils::IsMet(pack)) continue;
    rows.push_back({type, item->basketType, pack.rewards, pack.cost});
  }
  return rows;
}

}  // namespace Game::Scripts::UI
