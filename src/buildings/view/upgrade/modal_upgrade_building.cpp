/*
 * Shows what a building's next upgrade needs and lets the player start it, pay for what is missing
 * with gems, search for an item, or step through a list of buildings. Initialize chooses the first
 * building and ShowUI fills the window for it. _selectedBuilding is the record the buttons act on,
 * while _currentIndex may already point at the next one during a camera move. Clicks only publish
 * requests; the window closes when a successful answer for the selected building arrives.
 */
#include "buildings/view/upgrade/modal_upgrade_building.h"

#include <algorithm>

#include "buildings/domain/building_requirements.h"
#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "buildings/view/upgrade/upgrade_texts.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "offers/view/pack_suggestions.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/lists/page_dot_view.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "world/domain/current_island.h"
#include "world/view/finders/find_utils.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;
using Map::CurrentIsland;

namespace {

// Up to this level a hand points at the find button of a missing item.
constexpr int LastHintedLevel = 4;

}  // namespace

void ModalUpgradeBuilding::Bind(Binder& bind) {
  bind(_buttonSpeedUp, "button_speed_up");
  bind(_buttonUpgrade, "button_upgrade");
  bind(_buttonNext, "button_next");
  bind(_buttonPrevious, "button_previous");
  bind(_textSpeedUpPrice, "button_speed_up/amount");
  bind(_boostUpIcon, "button_speed_up/boost_up");
  bind(_textNextLevel, "title");
  bind(_textBuildingName, "building_name");
  bind(_textInfo, "info");
  bind(_imageBuilding, "picture");
  bind(_requirements, "requirements");
  bind(_pageDotView, "pages");
}

void ModalUpgradeBuilding::Initialize(const Arguments& args) {
  _buildingInMaps = args.Find<std::vector<Record>>(0).value_or(std::vector<Record>());
  // A missing argument counts as an empty list. Everything below needs a selected building, so the
  // window closes before it subscribes to anything.
  if (_buildingInMaps.empty()) return Close().Forget();

  const Record first = args.Get<Record>(1, _buildingInMaps.front());
  // Records are compared by type and cell and not by reference, so another record object for the
  // same building is still found.
  const auto found = std::ranges::find_if(_buildingInMaps, [&](const Record& record) {
    return record->Type == first->Type && record->GetPosition() == first->GetPosition();
  });
  const bool isListed = found != _buildingInMaps.end();
  _currentIndex = isListed ? static_cast<int>(found - _buildingInMaps.begin()) : 0;
  // A first building that is not in the list is shown all the same, with the page dots standing at
  // index 0.
  _selectedBuilding = isListed ? *found : first;

  _pageDotView->SetupData(Count(), _currentIndex);
  _pageDotView->SetActive(Count() > 1);
  _buttonNext->SetActive(Count() > 1);
  _buttonPrevious->SetActive(Count() > 1);
  Subscribe();
  ShowUI();
}

void ModalUpgradeBuilding::DidPushEnter() { ShowTutorial(); }

void ModalUpgradeBuilding::Subscribe() {
  AddListener(_buttonSpeedUp, this, &ModalUpgradeBuilding::OnClickSpeedUp);
  AddListener(_buttonUpgrade, this, &ModalUpgradeBuilding::OnClickUpgrade);
  AddListener(_buttonNext, this, &ModalUpgradeBuilding::OnClickNext);
  AddListener(_buttonPrevious, this, &ModalUpgradeBuilding::OnClickPrevious);
  _subscriptions.On<BuildingUpgradeOutbound>(this, &ModalUpgradeBuilding::OnUpgradeBuilding);
  _subscriptions.On<BuildingAddResourceOutbound>(this, &ModalUpgradeBuilding::OnBuildingAddResource);
  _subscriptions.On(Signals::CloseModalForAutoPlay, [this](bool isClosing) {
    if (isClosing) Close().Forget();
  });
}

void ModalUpgradeBuilding::ShowUI() {
  SetupUIBuildingInfo();
  SetupUIRequireItems();
  // This has to come last: it reads _isLevelEnough, which the first call sets, and adds up the
  // views that the second one builds.
  UpdateTotalPrice();
}

void ModalUpgradeBuilding::SetupUIBuildingInfo() {
  const Cell cell = _selectedBuilding->GetPosition();
  const auto current = BuildingDataUtils::GetConstruction(_selectedBuilding->Type, CurrentIsland::Id(), cell);
  if (!current || !VodeLoader::GetCsv<Csv::BuildingData>().data.Find(current->typeAfterUpgrade)) return;

  const int after = current->typeAfterUpgrade;
  const UpgradeTexts texts = GetUpgradeTexts(_selectedBuilding->Type, after);
  const auto level = BuildingDataUtils::GetLevelRequirement(after, CurrentIsland::Id(), cell);
  // When the level is too low, the info text gives way to the required level, and UpdateTotalPrice
  // hides both buttons.
  _isLevelEnough = level.IsMet;
  _imageBuilding->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::BUILDING_IN_MAP, after));
  _textBuildingName->SetText(texts.Name);
  _textNextLevel->SetText(texts.NextLevel);
  _textInfo->SetText(level.IsMet ? texts.Info : LocalizationUtils::GetCommon("Require_level_x", level.Value));
}

void ModalUpgradeBuilding::SetupUIRequireItems() {
  const auto next = BuildingDataUtils::GetNextConstruction(*_selectedBuilding, CurrentIsland::Id());
  // Without a next construction the list is empty, so no requirement is shown and the total is 0.
  _costs = next ? next->costs : std::vector<Resource>();
  _requirementItemViews.Clear();
  for (int slot = 0; const Resource& cost : _costs) {
    // Index is the cost's place in _costs, the same number by which IsCostSlotPaid is asked, so
    // the order must not change. The find callback takes its own copy of the cost, because _costs
    // is replaced when another building is shown.
    _requirementItemViews.Add(*_requirements)
        .Initialize({.Index = slot++, .RequireItem = cost, .BuildingPosition = _selectedBuilding->GetPosition()},
                    {.OnClickFind = [this, cost] { OnClickFind(cost).Forget(); },
                     .OnUpdatePrice = [this] { UpdateTotalPrice(); },
                     .OnTutorialLack = [this] { ShowTutorialLackResource(); }});
  }
}

void ModalUpgradeBuilding::UpdateTotalPrice() {
  _originTotalPrice = _totalPrice = 0;
  for (const auto& view : _requirementItemViews) {
    _originTotalPrice += view->GetOriginTotalPrice();
    _totalPrice += view->GetTotalPrice();
  }
  _boostUpIcon->SetupUI(_originTotalPrice, _totalPrice);
  _textSpeedUpPrice->SetText(TextUtils::GetTextRequire(Player::Money().GetMoney(MoneyType::GEM), _totalPrice));
  // The total is the gem price of what is still missing. At 0 only the upgrade button shows, at 35
  // only the speed-up button, and with too low a level neither.
  _buttonUpgrade->SetActive(_isLevelEnough && _totalPrice < 1);
  _buttonSpeedUp->SetActive(_isLevelEnough && _totalPrice > 0);
}

void ModalUpgradeBuilding::ShowTutorial() {
  if (!TutorialManager::IsShowing()) return ShowTutorialLackResource();
  TutorialManager::DefineButton(TutorialKey::BUTTON_UPGRADE_BUILDING, _buttonUpgrade->GetRect());
  TutorialManager::PublishTutorial(TutorialEvent::DidOpenBuildingModal, TutorialState::DidOpenUpgradeBuilding);
}

void ModalUpgradeBuilding::ShowTutorialLackResource() {
  // A player at level 4 still gets the hand and one at level 5 does not. Only the first lacking
  // item is pointed at.
  if (Player::Money().Level > LastHintedLevel) return;
  for (const auto& view : _requirementItemViews) {
    if (view->IsLackResource()) return view->ShowTutorialLackResource();
  }
}

void ModalUpgradeBuilding::OnClickNext() {
  _currentIndex = (_currentIndex + 1) % Count();
  _pageDotView->MoveToNextDot(_currentIndex);
  ChangeBuilding().Forget();
}

void ModalUpgradeBuilding::OnClickPrevious() {
  // Count() is added before stepping back so that the value cannot go below zero: with 3
  // buildings, index 0 gives (0 + 3 - 1) % 3 = 2.
  _currentIndex = (_currentIndex + Count() - 1) % Count();
  _pageDotView->MoveToPrevDot(_currentIndex);
  ChangeBuilding().Forget();
}

// Until the camera has arrived the old building stays shown, and it is the one that the buttons act on.
Task<> ModalUpgradeBuilding::ChangeBuilding() {
  const Record record = _buildingInMaps[_currentIndex];
  const auto view = BuildingsInMap::Of(*MapManager::Instance()).GetObject(record->GetPosition());
  // The camera moves only if the building on that cell is still of the recorded type; otherwise
  // the window changes over without waiting.
  if (view && view->Id == record->Type) co_await view->Focus(BaseBuilding::FocusSeconds, false);
  // The window can be closed while the camera travels, and its widgets must not be touched after
  // that.
  if (IsDestroyed()) co_return;
  // The index is read again after the wait, because more clicks may have moved it on. After two
  // quick clicks from index 0 in a list of three, both calls end on building 2.
  _selectedBuilding = _buildingInMaps[_currentIndex];
  ShowUI();
  ShowTutorial();
}

void ModalUpgradeBuilding::OnClickUpgrade() {
  BuildingUtils::PublishUpgradeBuilding(_selectedBuilding->GetPosition(), false);
}

void ModalUpgradeBuilding::OnClickSpeedUp() {
  if (!ResourceUtils::IsCanBuy(_costs, _selectedBuilding->CostSlots)) {
    return ToastUtils::ShowLogicCode(LogicCode::ITEM_NOT_FOUND);
  }
  // The cell is copied into the callback, so a yes upgrades the building whose price was shown,
  // whatever is selected by then.
  const auto onYes = [cell = _selectedBuilding->GetPosition()] { BuildingUtils::PublishUpgradeBuilding(cell, false); };
  UiExtension::OpenModalConfirmGem(_totalPrice, _originTotalPrice, ConfirmSpendGem::BuyItem, onYes, {}, false).Forget();
}

Task<> ModalUpgradeBuilding::OnClickFind(Resource cost) {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickFindResource, true);
  VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  co_await Close();
  // When a pack suggestion takes over, neither the search for a target nor the tracking of missing
  // items is started.
  if (Purchase::PurchaseSuggestUtils::TriggerPackContainItem(cost, true, false, true)) co_return;
  FindUtils::FindTargetByResource(cost);
  ShowQuickFindTrack();
}

void ModalUpgradeBuilding::ShowQuickFindTrack() {
  DataFindItems missing{.purposeFind = PurposeFind::UpgradeBuilding, .building = _selectedBuilding};
  for (size_t slot = 0; slot < _costs.size(); ++slot) {
    // A cost whose slot the saved record lacks is still to be paid before the upgrade, so it is tracked too.
    if (!_selectedBuilding->IsCostSlotPaid(slot)) missing.listItem.push_back(_costs[slot]);
  }
  VodeMessenger::Publish(Signals::FindItems, std::move(missing));
}

void ModalUpgradeBuilding::OnBuildingAddResource(const BuildingAddResourceOutbound& result) {
  if (!result.IsSuccess()) return;
  for (const auto& view : _requirementItemViews) view->UpdateUI();
  UpdateTotalPrice();
  for (size_t slot = 0; slot < _costs.size(); ++slot) {
    // The first unpaid slot ends this. With three costs, paying the second returns at the third,
    // and the payment that fills the last open slot requests the upgrade without another click.
    if (!_selectedBuilding->IsCostSlotPaid(slot)) return;
  }
  OnClickUpgrade();
}

void ModalUpgradeBuilding::OnUpgradeBuilding(const BuildingUpgradeOutbound& result) {
  // A refused upgrade shows its reason and leaves the window open for another try.
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  // An upgrade of some other building must not close the window for this one.
  if (result.Position != _selectedBuilding->GetPosition()) return;
  TutorialManager::PublishTutorial(TutorialEvent::OnClickUpgradeBuilding, true);
  Close().Forget();
}

}  // namespace Game::Scripts::Buildings
