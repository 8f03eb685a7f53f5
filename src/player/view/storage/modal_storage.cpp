/*
 * Runs the storage modal: a tab of rows for each item category, a capacity bar, and a button that
 * leads to upgrading a storage building. Initialize makes the tabs and fills the rest; afterwards
 * item updates renew only the capacity through RefreshData. SetData finds the upgradable buildings
 * and keeps them for OnClickUpgrade, so the button works on the list as it was when the modal
 * opened.
 */
#include "player/view/storage/modal_storage.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "engine/core/random.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/item_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "player/view/storage/money_exchange_item_view.h"
#include "ui/assets/sprite_utils.h"
#include "ui/lists/button_tab.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/map_manager.h"

namespace Game::Scripts {
namespace {

constexpr int Home = Map::MapConstant::HOME_MAP_ID;
constexpr float NearlyFull = 0.9f;
constexpr float SelectDelaySeconds = 0.1f;
constexpr float FocusSeconds = 0.3f;
constexpr Color EnabledLettering = Color::Rgb(0x80543b), DisabledLettering = Color::Rgb(0xffffff);

// Lists one category. The rows are fetched anew at each ShowTab, and GetCellView then serves cells
// from that list by index.
class ItemTab : public ItemsTab<MoneyExchangeItemView> {
 public:
  ItemTab(ModalStorage& modal, int category)
      : ItemsTab(modal, MoneyExchangeItemView::Address), _modal(modal), _currentCategory(category) {}

  void ShowTab(int selectDataIndex) override {
    _items = GetStorageRows(_currentCategory);
    ReloadScroll(0);
    // An index outside the list, such as -1, means that no row is to be opened. A row also stays
    // closed if it cannot be exchanged or the player has none of it.
    if (selectDataIndex < 0 || selectDataIndex >= std::ssize(_items)) return;
    if (_items[selectDataIndex].canExchange && _items[selectDataIndex].Number() > 0) OpenRow(selectDataIndex).Forget();
  }

  ListCell* GetCellView(RecyclingList& scroller, int dataIndex) override {
    // Copied, because the find callback below keeps the row after this call, when _items may have
    // been replaced.
    const MoneyExchangeItemViewData row = _items.at(dataIndex);
    auto* cell = ShowCell<MoneyExchangeItemView>(scroller, dataIndex, row);
    cell->DisableScroll = [modal = _modal](bool isDisable) { modal->DisableScroll(isDisable); };
    cell->OnClickFind = [modal = _modal, row] {
      // An item the player lacks has the number 0, so at least one is asked for.
      modal->OnClickFind(Resource::Item(row.itemType, std::max<int64_t>(row.Number(), 1))).Forget();
    };
    return cell;
  }

 private:
  // Waits 0.1 s after the reload before it looks for the cell. The list may have no cell for that
  // index, and then the cast gives null and nothing is selected.
  Task<> OpenRow(int index) {
    co_await Delay(SelectDelaySeconds);
    if (auto* cell = dynamic_cast<SelectableCell*>(Controller().GetCellViewAtDataIndex(index))) cell->OnSelect();
  }

  Ref<ModalStorage> _modal;
  int _currentCategory;
};

}  // namespace

void ModalStorage::Bind(Binder& bind) {
  ModalMultiTabs::Bind(bind);
  bind(totalStorage, "capacity");
  bind(_fullness, "fullness");
  bind(_buttonUpgrade, "button_upgrade");
  bind(_textLevelRequired, "button_upgrade/label");
  bind(validUpgrade, "button_upgrade/valid");
  bind(invalidUpgrade, "button_upgrade/invalid");
}

void ModalStorage::Initialize(const Arguments& args) {
  // Counts through the category numbers, so the constants from BASIC to EVENT must be consecutive.
  // Each number serves as the tab's index and as the category its rows are filtered by.
  for (int category = ItemType::BASIC; category <= ItemType::EVENT; ++category)
    AddTab<ItemTab>(this, category, category);
  _subscriptions.On(Signals::DataItemUpdated, this, &ModalStorage::RefreshData);
  AddListener(_buttonUpgrade, this, &ModalStorage::OnClickUpgrade);
  // The event tab bears the mark of the event that is open, as its button on the main screen does.
  if (const auto open = Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(false)) {
    TabOf(ItemType::EVENT).SetIcon(SpriteUtils::GetEventButtonIcon(UI::ButtonEventType::EventQuest, open->Type));
  }
  // The capacity and the upgrade button are filled before the base class goes on with the
  // arguments.
  RefreshData();
  SetData();
  ModalMultiTabs::Initialize(args);
}

// The tab's index is part of the text key, so category 2 is looked up as item_tab_2.
void ModalStorage::SetTabName(ButtonTab& button) {
  button.SetName(LocalizationUtils::GetGameUI(fmt::format("item_tab_{}", button.tabIndex)));
}

std::string ModalStorage::TabName(int category) const {
  switch (category) {
    case ItemType::BASIC: return "tab_basic";
    case ItemType::CRAFTING: return "tab_crafting";
    case ItemType::FOOD: return "tab_food";
    case ItemType::RARE: return "tab_rare";
    case ItemType::EVENT: return "tab_event";
    default: return ModalMultiTabs::TabName(category);
  }
}

void ModalStorage::RefreshData() {
  const int64_t used = Player::Item().GetInventoryCapacity();
  const int64_t limit = Player::Building().GetInventoryLimit();
  totalStorage->SetText(LocalizationUtils::GetCommon(
      "Caption_number_x_y",
      {LocalizationUtils::GetCommon("Capacity"), TextUtils::GetTextLimitCap(used, limit, NearlyFull)}));
  // With 45 of 60 used the bar is three quarters full. The lower bound of 1 keeps a limit of 0
  // from dividing by zero.
  _fullness->SetFill(static_cast<float>(used) / std::max<int64_t>(limit, 1));
}

// The button looks enabled as soon as one of the buildings can be upgraded at the player's level.
// Otherwise the label adds the lowest level that any of them needs: with 12 and 9 it asks for 9.
void ModalStorage::SetData() {
  using namespace Vode::Building;
  _listUpgradeAbleStorage = PlayerBuildingGetExtension::GetUpgradableStorage(Home);
  // An upgrade names its building by a cell of the island that is shown.
  _buttonUpgrade->SetActive(!_listUpgradeAbleStorage.empty() && Map::CurrentIsland::Id() == Home);

  bool canUpgrade = false;
  // Starts at the largest int so that the first building replaces it. With no building it stays,
  // but the label is part of the button, which is hidden then.
  int requireLevel = std::numeric_limits<int>::max();
  for (const auto& store : _listUpgradeAbleStorage) {
    canUpgrade = canUpgrade || BuildingUtils::IsBuildingEnoughLevel(store->Type, Home, store->GetPosition());
    requireLevel = std::min(requireLevel, BuildingUtils::GetLevelToUpgrade(store->Type, Home, store->GetPosition()));
  }
  std::string label = LocalizationUtils::GetCommon("Upgrade");
  if (!canUpgrade) label += "\n<size=24>" + LocalizationUtils::GetCommon("Require_level_x", requireLevel) + "</size>";
  _textLevelRequired->SetText(label);
  _textLevelRequired->Color = canUpgrade ? EnabledLettering : DisabledLettering;
  validUpgrade->SetActive(canUpgrade);
  invalidUpgrade->SetActive(!canUpgrade);
}

// Closes the modal first, so that the island is in view when the focus moves to the building.
// Picking needs a list that is not empty, which holds because the button is shown only then.
Task<> ModalStorage::OnClickUpgrade() {
  co_await Close();
  const auto store = Random::Pick(_listUpgradeAbleStorage);
  // If the map has no view at that cell, the focus is skipped and the upgrade modal opens at once.
  if (const auto view = BuildingsInMap::Of(*MapManager::Instance()).GetObject(store->GetPosition())) {
    co_await view->Focus(FocusSeconds, false);
  }
  co_await UiExtension::OpenModal(ModalKeys::UpgradeBuilding, {_listUpgradeAbleStorage, store});
}

}  // namespace Game::Scripts
