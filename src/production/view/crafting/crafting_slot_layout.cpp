/*
 * Keeps a row of slot views in step with one building's craft queue. Results of craft requests,
 * adverts and slot purchases meet in OnResult, which adds missing slots and refills the row, while
 * a job that runs out asks for the same refill by signal. Each refill sets every slot anew from
 * the building's sorted jobs. The recipe list first asks for room and then names a recipe, which
 * becomes a start request. SetData must supply the building before any of these messages arrive.
 */
#include "production/view/crafting/crafting_slot_layout.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "production/domain/crafting/craft_service.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/crafting_signals.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Craft {
namespace {

using namespace Vode::Craft;

const Csv::CraftingItemData& Recipes() { return VodeLoader::GetCsv<Csv::CraftingItemData>(); }

}  // namespace

void CraftingSlotLayout::OnEnable() {
  _subscriptions.On<CraftStartOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On<CraftClaimOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On<CraftCancelOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On<CraftSpeedUpOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On<Vode::Building::CraftingSlotBuyOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On<CraftingWatchAdsOutbound>(this, &CraftingSlotLayout::OnResult);
  _subscriptions.On(CraftingSignals::RefillData, this, &CraftingSlotLayout::RefillSlot);
  _subscriptions.On(CraftingSignals::CheckHasAvailableSlot, this, &CraftingSlotLayout::CheckAvailableSlot);
  // Comes from a direct choice and also after a purchase of missing ingredients. The position is
  // read on arrival, so the job goes to the building then shown.
  _subscriptions.On(CraftingSignals::OnChose, [this](const Csv::CraftingItemData::Entry& recipe) {
    VodeMessenger::PublishInbound(
        CraftStartInbound{.CraftingId = recipe.craftingId, .Position = _building->GetPosition()});
  });
}

void CraftingSlotLayout::SetData(Shared<PlayerBuildingInMap> building, Callback onTutorialBeginner) {
  _building = std::move(building);
  _onTutorialBeginner = std::move(onTutorialBeginner);
  // On opening, the refresh precedes the sort in InitCraftingData, so the sort sees current
  // states; a later refill sorts first.
  _building->RefreshCraft(Recipes());
  // InitSlot only adds views, so those of a building with more slots must go first.
  _craftingSlots.Clear();
  InitSlot();
  RefillSlot();
}

// Adds the slots that are missing, and offers the next.
void CraftingSlotLayout::InitSlot() {
  // Taken out before slots are added and put back last, so that it stays behind them.
  _craftingSlotBuying.Clear();
  while (std::ssize(_craftingSlots) < _building->NumberSlot) _craftingSlots.Add(GetNode());
  if (!_craftingSlots.empty())
    TutorialManager::DefineButton(TutorialKey::BUTTON_SLOT_CRAFT, _craftingSlots[0].GetRect());
  InitSlotBuying();
}

void CraftingSlotLayout::InitSlotBuying() {
  const auto* row =
      VodeLoader::GetCsv<Csv::CraftingSlotBuyingData>().data.Find(BuildingUtils::GetBuildingOriginId(_building->Type));
  // The present number of slots is the key of the next one: a building with 3 looks up entry 3.
  // Without a row for the building or an entry for that number, nothing is offered.
  const auto* slot = row ? row->slots.Find(_building->NumberSlot) : nullptr;
  if (!slot) return;
  _craftingSlotBuying.Add(GetNode()).InitData(
      {.BuildingType = _building->Type, .Position = _building->GetPosition(), .SlotIndex = slot->slotIndex},
      slot->cost);
}

std::vector<CraftingSlot::CraftData> CraftingSlotLayout::InitCraftingData() const {
  // Sorted before the refresh, so that a job which has just finished keeps its place.
  const auto jobs = _building->GetSortedCraft();
  _building->RefreshCraft(Recipes());
  std::vector<CraftingSlot::CraftData> queue;
  for (const auto& job : jobs) {
    queue.push_back({.itemType = Recipes().data.at(job->CraftingId).itemType,
                     .state = job->State,
                     .interval = BuildingUtils::GetCraftingInterval(_building->Type, job->CraftingId, Recipes()),
                     .building = _building,
                     .craft = job,
                     .onTutorialBeginner = _onTutorialBeginner});
  }
  return queue;
}

void CraftingSlotLayout::RefillSlot() {
  BeginnerHand::Hide();
  const auto queue = InitCraftingData();
  for (size_t index = 0; index < _craftingSlots.size(); ++index) {
    // Jobs fill the slots in order: with 2 jobs and 4 slots, the first two are set and the last
    // two cleared.
    index < queue.size() ? _craftingSlots[index].SetData(queue[index]) : _craftingSlots[index].ClearData();
  }
  // Runs once all slots are set, because the modal's hint searches them for finished and running
  // jobs.
  if (_onTutorialBeginner) _onTutorialBeginner();
}

void CraftingSlotLayout::OnResult(const IVodeOutbound& result) {
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  // With 3 views and NumberSlot at 4, one view is added and the sale tile is replaced. Otherwise
  // the tile stays as it is.
  if (std::ssize(_craftingSlots) < _building->NumberSlot) InitSlot();
  RefillSlot();
}

// Gives the first match in row order, or null.
CraftingSlot* CraftingSlotLayout::FindSlot(bool (CraftingSlot::*test)() const) const {
  const auto found = std::ranges::find_if(_craftingSlots, [test](const auto& slot) { return (*slot.*test)(); });
  return found == _craftingSlots.end() ? nullptr : found->Get();
}

void CraftingSlotLayout::ShowAvailableSlot() {
  if (CraftingSlot* slot = FindSlot(&CraftingSlot::IsEmpty)) slot->Highlight(true);
}

void CraftingSlotLayout::CheckAvailableSlot() {
  const int code =
      FindSlot(&CraftingSlot::IsEmpty) ? LogicCode::SUCCESS : Singleton::Of<CraftService>().TryCleanUpQueue(_building);
  // Answered whether or not there is room, and within the asking cell's own publish, since the
  // cell reads the answer right after it. A full queue then leads to a speed-up offer rather than
  // an error message.
  VodeMessenger::Publish(CraftingSignals::IsHasAvailableSlot, code == LogicCode::SUCCESS);
  if (code == LogicCode::CRAFTING_QUEUE_LENGTH_LIMIT_REACHED) {
    SpeedUpFirstSlot();
  } else if (code != LogicCode::SUCCESS) {
    ToastUtils::ShowLogicCode(code);
  }
}

void CraftingSlotLayout::SpeedUpFirstSlot() {
  if (CraftingSlot* slot = FindSlot(&CraftingSlot::IsCrafting)) slot->OnClickSpeedUp();
}

bool CraftingSlotLayout::TryClaimFirstSlot() {
  CraftingSlot* slot = FindSlot(&CraftingSlot::IsCompleted);
  if (slot) slot->OnClickClaim();
  return slot;
}

void CraftingSlotLayout::ShowTutorialClaimCrafting() const {
  if (!BeginnerHand::IsBeginner()) return;
  const CraftingSlot* slot = FindSlot(&CraftingSlot::IsCompleted);
  slot ? slot->ShowTutorialClaim() : BeginnerHand::Hide();
}

void CraftingSlotLayout::ShowTutorialSpeedUpCrafting() const {
  if (!BeginnerHand::IsBeginner()) return;
  // Points only at a job that can be finished for nothing; when there is none, the hand is hidden.
  const CraftingSlot* slot = FindSlot(&CraftingSlot::IsFree);
  slot ? slot->ShowTutorialSpeedUp() : BeginnerHand::Hide();
}

}  // namespace Game::Scripts::Craft
