/*
 * Keeps the saved state of one placed building and moves its two clocks, the craft queue and the
 * resource stacks, forward from stored times. Queue operations change jobs first and then repeat
 * passes over the queue until it settles. Resource operations mostly refresh and then act on
 * PlayerBuildingResource, which works from a table row chosen by Type. Type is thus shared by both
 * halves, and completing a construction must set it before either is updated.
 */
#include "buildings/domain/state/player_building_in_map.h"

#include "foundation/json/fields.h"
#include "gamedata/ads_speed_up_times.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Building {

using Craft::CraftState;

// The time starts a day back, so a new record does not look as if an advert had just been watched.
PlayerBuildingInMap::PlayerBuildingInMap() : LastWatchAds(TimeManager::Time() - std::chrono::days(1)) {}

PlayerBuildingInMap::PlayerBuildingInMap(int type, Cell position) : PlayerBuildingInMap() {
  Type = type;
  SetPosition(position);
}

void PlayerBuildingInMap::Describe(Fields& field) {
  field(Type, "type", "0");
  field(State, "state", "1");
  field(PosX, "x", "2");
  field(PosY, "y", "3");
  field(StartTime, "start", "4");
  field(CostSlots, "cost", "5");
  field(Crafts, "craft", "6");
  field(BuildingResource, "resource", "7");
  field(NumberCraft, "number_craft", "8");
  field(NumberSlot, "number_slot", "9");
  field(LastWatchAds, "watch_ads", "10");
  // Far beyond any island, where the arithmetic of a footprint would overflow.
  constexpr int FarthestCell = 1'000'000'000;
  // The check follows the fields so that it sees values just read. Testing the larger and the
  // smaller coordinate covers both: (5, -2000000000) fails on the smaller.
  if (std::max(PosX, PosY) > FarthestCell || std::min(PosX, PosY) < -FarthestCell) {
    throw ValueError(fmt::format("a building cannot stand at ({}, {})", PosX, PosY));
  }
}

void PlayerBuildingInMap::SetPosition(Cell position) {
  PosX = position.x;
  PosY = position.y;
}

// Type is set before the slot number and the resource are renewed, since both look up their rows
// by it. The paid flags are cleared for the next upgrade, but their number stays.
void PlayerBuildingInMap::OnConstructCompleted(int newType) {
  State = BuildingState::IDLE;
  Type = newType;
  StartTime = TimeManager::Time();
  SetCraftingSlotNumber();
  CostSlots.assign(CostSlots.size(), false);
  FixBuildingResource();
}

void PlayerBuildingInMap::SetCostSlotPaid(size_t slot) {
  // New flags start as false: paying slot 4 of a list of three makes five flags, and slot 3 stays
  // unpaid.
  if (slot >= CostSlots.size()) CostSlots.resize(slot + 1);
  CostSlots[slot] = true;
}

void PlayerBuildingInMap::SetCraftingSlotNumber() {
  const auto* row =
      VodeLoader::GetCsv<Csv::CraftingSlotBuyingData>().data.Find(BuildingUtils::GetBuildingOriginId(Type));
  if (!row) {
    NumberSlot = BuildingConstant::DEFAULT_CRAFTING_SLOT;
    return;
  }
  // Slots above the free number are kept up to the row's size. With 2 free and 5 in the row, 0
  // becomes 2, 3 stays, and 7 becomes 5. The free number must not exceed the row's size, or the
  // clamp is undefined.
  NumberSlot = std::clamp(NumberSlot, row->GetFreeNumber(), static_cast<int>(row->slots.size()));
  // A queue saved under a more generous table keeps all of its jobs.
  NumberSlot = std::max(NumberSlot, static_cast<int>(Crafts.size()));
}

PlayerBuildingInMap::Job PlayerBuildingInMap::StartCrafting(int craftingId, const Csv::IDurationHolder& data) {
  // Passing the queue's size searches all of it, before the new job is added. The new job waits
  // only if the last job that is not waiting is still running.
  const Job previous = GetPreviousCraft(static_cast<int>(Crafts.size()));
  const bool mustWait = previous && previous->State == CraftState::CRAFTING;
  const Job job = MakeShared<Craft::PlayerBuildingCraft>(Craft::PlayerBuildingCraft{
      .CraftingId = craftingId,
      .StartTime = TimeManager::Time(),
      .State = mustWait ? CraftState::WAITING : CraftState::CRAFTING,
  });
  Crafts.push_back(job);
  RefreshCraft(data);
  return job;
}

// The job is taken by value because the erase shifts the elements of Crafts, and a reference to
// one of them would change while it is being compared.
void PlayerBuildingInMap::CancelCraft(Job craft, const Csv::IDurationHolder& data) {
  std::erase(Crafts, craft);
  RefreshCraft(data);
}

void PlayerBuildingInMap::SpeedUpCraft(const Job& craft, const Csv::IDurationHolder& data) {
  craft->State = CraftState::COMPLETED;
  // The search may begin at the job's own index, as that job is now completed and cannot match.
  // The next job starts from the present moment, not from when the finished one would have ended.
  if (const Job next = GetNextWaitingCraft(GetCraftIndex(craft))) {
    next->State = CraftState::CRAFTING;
    next->StartTime = TimeManager::Time();
  }
  RefreshCraft(data);
}

void PlayerBuildingInMap::WatchAdsSpeedUpCraft(const Job& craft, const Csv::IDurationHolder& data) {
  const int interval = BuildingUtils::GetCraftingInterval(Type, craft->CraftingId, data);
  const int64_t left = TimeManager::GetCountDownTime(craft->StartTime, interval);
  // The start moves back by no more than the time left, so the job ends now at the earliest. With
  // 40 seconds left and a longer cut, it moves by 40.
  craft->StartTime -= std::chrono::seconds(std::min<int64_t>(left, AdsSpeedUpConfig::CRAFTING_SPEED_UP_TIME));
  LastWatchAds = TimeManager::Time();
  RefreshCraft(data);
}

// One job's change can allow another's, so passes repeat until one changes nothing. The loop ends
// only because a job reports true solely for a real change.
void PlayerBuildingInMap::RefreshCraft(const Csv::IDurationHolder& data) {
  while (UpdateCraft(data)) {
  }
}

// Jobs are taken from front to back, so a waiting job sees the state that an earlier one reached
// in this same pass.
bool PlayerBuildingInMap::UpdateCraft(const Csv::IDurationHolder& data) {
  bool hasChanged = false;
  for (int index = 0; index < std::ssize(Crafts); ++index) {
    auto& job = *Crafts[index];
    if (job.State == CraftState::CRAFTING) {
      hasChanged |= job.UpdateStateCrafting(Type, data);
    } else if (job.State == CraftState::WAITING) {
      hasChanged |= job.UpdateStateWaiting(Type, GetPreviousCraft(index), data);
    }
  }
  return hasChanged;
}

// Sorts a copy, as the order of Crafts decides who runs next. The order of states is that of the
// CraftState values, and jobs equal in both keys keep their queue order.
std::vector<PlayerBuildingInMap::Job> PlayerBuildingInMap::GetSortedCraft() const {
  auto sorted = Crafts;
  std::ranges::stable_sort(sorted, {}, [](const Job& job) { return std::pair(job->State, job->StartTime); });
  return sorted;
}

int PlayerBuildingInMap::GetCraftIndex(const Job& craft) const {
  const auto place = std::ranges::find(Crafts, craft);
  return place == Crafts.end() ? -1 : static_cast<int>(place - Crafts.begin());
}

PlayerBuildingInMap::Job PlayerBuildingInMap::GetCraftByState(CraftState state) const {
  for (const Job& job : Crafts) {
    if (job->State == state) return job;
  }
  return nullptr;
}

// The index itself is included, and a negative one, such as the -1 of GetCraftIndex, searches from
// the front.
PlayerBuildingInMap::Job PlayerBuildingInMap::GetNextWaitingCraft(int queueIndex) const {
  for (int index = std::max(queueIndex, 0); index < std::ssize(Crafts); ++index) {
    if (Crafts[index]->State == CraftState::WAITING) return Crafts[index];
  }
  return nullptr;
}

// For completed, running, waiting, waiting, index 3 gives the running job at 1. Index 0 gives
// null.
PlayerBuildingInMap::Job PlayerBuildingInMap::GetPreviousCraft(int queueIndex) const {
  for (int index = queueIndex - 1; index >= 0; --index) {
    if (Crafts[index]->State != CraftState::WAITING) return Crafts[index];
  }
  return nullptr;
}

void PlayerBuildingInMap::RefreshBuildingResource() {
  // InitData must come first, as it loads the row that IsBroken reads. It returns true only when
  // it takes the row, so a break is turned into a new Type here once per load and not on later
  // refreshes.
  if (BuildingResource.InitData(Type) && BuildingResource.IsBroken()) Type = BuildingResource.Data.typeAfterBroken;
  BuildingResource.ResetIfNewDay();
  BuildingResource.UpdateBuildingResource();
}

void PlayerBuildingInMap::ClaimBuildingResource() {
  RefreshBuildingResource();
  BuildingResource.Claim();
}

void PlayerBuildingInMap::SpeedUpBuildingResource() {
  RefreshBuildingResource();
  BuildingResource.SpeedUp();
}

// Unlike the others, this moves the clock first and refreshes afterwards, so that the time gained
// becomes stacks at once.
void PlayerBuildingInMap::WatchAdsBuildingResource() {
  LastWatchAds = TimeManager::Time();
  BuildingResource.WatchAds();
  RefreshBuildingResource();
}

void PlayerBuildingInMap::ToBrokenBuildingResource() {
  RefreshBuildingResource();
  Type = BuildingResource.Data.typeAfterBroken;
}

void PlayerBuildingInMap::FixBuildingResource() {
  // Taking the row first keeps the refresh from reading a just-loaded record's used-up counts as a fresh break.
  BuildingResource.InitData(Type);
  RefreshBuildingResource();
  // Fix takes the row again, because Type may have changed since the first was taken, as it does
  // after an upgrade.
  BuildingResource.Fix(Type);
}

bool PlayerBuildingInMap::IsCanClaimBuildingResource() {
  RefreshBuildingResource();
  return BuildingResource.IsCanClaim();
}

bool PlayerBuildingInMap::IsBrokenBuildingResource() {
  RefreshBuildingResource();
  return BuildingResource.IsBroken();
}

}  // namespace Com::Orvan::Vode::Building
