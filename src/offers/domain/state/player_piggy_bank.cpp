/*
 * Runs one bank as a state machine driven by three calls: Refresh for level and time, Accumulate
 * for spending, and OnBuyPiggyBank for a purchase. They share State, and the limits and durations
 * come from the table row that VodeProductId names.
 */
#include "offers/domain/state/player_piggy_bank.h"

#include "foundation/json/fields.h"
#include "foundation/signals.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::PiggyBank {

using namespace PiggyBankState;

// CreatedTime copies OfferTime, which works because OfferTime is declared first and so is
// initialised first.
PlayerPiggyBank::PlayerPiggyBank() : OfferTime(TimeManager::Time()), CreatedTime(OfferTime) {}

void PlayerPiggyBank::Describe(Fields& field) {
  field(VodeProductId, "vode_product_id", "0");
  field(AmountAccumulated, "accumulated_amount", "1");
  field(State, "state", "2");
  field(OfferTime, "offer_time", "3");
  field(CreatedTime, "created_time", "4");
}

// Assigning a fresh object also resets the amount, the times and the state, so the bank starts in
// LOCK.
void PlayerPiggyBank::SetPiggyBankData(const Csv::IAPPiggyBank::Entry& entry) {
  *this = {};
  VodeProductId = entry.vodeProductId;
}

const Csv::IAPPiggyBank::Entry* PlayerPiggyBank::Row() const {
  return VodeLoader::GetCsv<Csv::IAPPiggyBank>().data.Find(VodeProductId);
}

bool PlayerPiggyBank::IsFilledBy(const Resource& cost) const {
  return State == ACCUMULATION && Row() && cost.IsMoney(Row()->moneyType);
}

DateTime PlayerPiggyBank::GetEndTime() const {
  if (!IsOpen() || !Row()) return TimeManager::Time();
  return State == OFFER ? OfferTime + Seconds(Row()->offerDuration) : CreatedTime + Seconds(Row()->duration);
}

void PlayerPiggyBank::Refresh() {
  const auto* row = Row();
  if (!row) return;
  if (State == LOCK && PlayerRequirementUtils::IsLevelEnough(row->levelRequirement.levelNumber)) Unlock();
  const DateTime now = TimeManager::Time();
  // Unlock has just set CreatedTime, so a bank that unlocks in this call starts its full duration.
  // Checking the series before the sale keeps an expired series from going back to accumulation.
  if (State != LOCK && now - CreatedTime >= Seconds(row->duration)) State = NOT_PURCHASED;
  if (State == OFFER && now - OfferTime >= Seconds(row->offerDuration)) OpenAccumulation();
}

void PlayerPiggyBank::Accumulate(const Resource& cost) {
  if (!IsFilledBy(cost)) return;
  // At a rate of 0.5 a cost of 25 gives 12.5, kept as 12. With 95 saved of 100, the cap then makes
  // it 100 and the sale opens, after which IsFilledBy refuses further costs.
  const auto share = static_cast<int64_t>(Row()->convertRate * static_cast<float>(cost.resourceNumber));
  AmountAccumulated = std::min(Row()->moneyAmount, AmountAccumulated + share);
  if (AmountAccumulated >= Row()->moneyAmount) OpenOffer();
}

void PlayerPiggyBank::OnBuyPiggyBank(const std::string& productId) {
  if (!IsOpen() || productId != VodeProductId) return;
  const auto series = VodeLoader::GetCsv<Csv::IAPPiggyBank>().GetSortedPiggyBank();
  // The search relies on the series being sorted by vodeProductId, and finds the first bank after
  // the bought one.
  const auto next = std::ranges::upper_bound(series, productId, {}, &Csv::IAPPiggyBank::Entry::vodeProductId);
  if (next == series.end()) {
    State = ALL_PURCHASED;
  } else {
    VodeProductId = next->vodeProductId;
    OpenAccumulation();
  }
}

void PlayerPiggyBank::Unlock() {
  State = ACCUMULATION;
  CreatedTime = TimeManager::Time();
  VodeMessenger::Publish(Signals::TriggerModalPiggyBank, true);
}

// Leaves CreatedTime alone, so a bought or unsold bank does not extend the series.
void PlayerPiggyBank::OpenAccumulation() {
  State = ACCUMULATION;
  AmountAccumulated = 0;
}

void PlayerPiggyBank::OpenOffer() {
  State = OFFER;
  OfferTime = TimeManager::Time();
  VodeMessenger::Publish(Signals::TriggerModalPiggyBank, true);
}

}  // namespace Com::Orvan::Vode::PiggyBank
