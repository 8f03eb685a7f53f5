/*
 * Applies costs and rewards of money, and keeps energy and the player's level in step with them.
 * RegenMoney() turns the time since a stored start into energy before an amount changes; after a
 * reward, banked experience is checked for new levels. Rewards for a level go out through
 * RewardService and can lead back into Add(), so levelling may nest. Balances, the level and the
 * regeneration start live in Player::Money(), while the services hold only callbacks.
 */
#include "kernel/domain/money/money_services.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/tracking/tracking_service.h"

namespace Com::Orvan::Vode::Money {

namespace {

void RestartEnergyInterval() { Player::Money().SetRegenTime(MoneyType::ENERGY, TimeManager::Time()); }

// The points that fell due before a reward or a cost of energy are added first, and announced: the energy counter
// counts only what it is told of, so that a reward's icons can land one by one, and would never show them otherwise.
void RegenBeforeChange(int moneyType) {
  // A refusal, such as a type that does not regenerate or an interval not yet over, is the common
  // case and is dropped silently.
  const MoneyRegenOutbound result = Singleton::Of<MoneyRegenService>().RegenMoney(moneyType);
  if (result.IsSuccess()) VodeMessenger::PublishOutbound(result);
}

}  // namespace

void MoneyResourceService::Add(const Resource& reward) {
  // Doing this after the reward could lose points. With a cap of 30, a balance of 20 and 5 points
  // due, a reward of 10 ends at 35; added first, it would fill the bar to 30 and the 5 would be
  // refused.
  RegenBeforeChange(reward.resourceId);
  if (reward.resourceId == MoneyType::PUZZLE_UNOPENED_PIECE && _addPieces) {
    _addPieces(reward.resourceNumber);
  } else {
    Player::Money().AddResource(reward.resourceId, reward.resourceNumber);
  }
  Singleton::Of<Tracking::TrackingService>().IncreaseMoneyEarned(reward);
  // Runs after any money reward, not just experience, and does nothing when the bank does not
  // reach the next level.
  Singleton::Of<PlayerLevelService>().TryAddExpToPlayer();
}

void MoneyResourceService::Remove(const Resource& cost) {
  auto& regen = Singleton::Of<MoneyRegenService>();
  regen.OnEnergyRemove(cost.resourceId, cost.resourceNumber);
  RegenBeforeChange(cost.resourceId);
  Player::Money().RemoveResource(cost.resourceId, cost.resourceNumber);
  Singleton::Of<Tracking::TrackingService>().IncreaseMoneySpent(cost);
}

MoneyRegenOutbound MoneyRegenService::RegenMoney(int moneyType) {
  MoneyRegenOutbound result{.MoneyType = moneyType};
  if (moneyType != MoneyType::ENERGY) return result.WithCode(LogicCode::MONEY_REGEN_TYPE_NOT_FOUND);
  PlayerMoneyInventory& money = Player::Money();
  const int64_t balance = money.GetMoney(moneyType);
  // Rewards may lift energy above the cap, so the room can be negative as well as zero.
  const int64_t room = Player::Building().GetEnergyLimit() - balance;
  if (room <= 0) return result.WithCode(LogicCode::MONEY_REGEN_ALREADY_MAX);
  const auto* row = VodeLoader::GetCsv<Csv::MoneyRegenData>().data.Find(moneyType);
  // An interval of zero would make the division below fail.
  if (!row || row->moneyRegenInterval <= 0) return result.WithCode(LogicCode::MONEY_REGEN_TYPE_NOT_FOUND);

  const std::chrono::seconds interval(row->moneyRegenInterval);
  const DateTime start = money.GetOrCreateRegenTime(moneyType);
  // Only whole intervals count: 700 seconds at 300 each give 2. A clock that has moved back gives
  // less than 1 and so is refused below.
  const int64_t due = (TimeManager::Time() - start) / interval;
  if (due < 1) return result.WithCode(LogicCode::MONEY_REGEN_INTERVAL_NOT_REACHED);

  // Time cannot push energy past the cap: with 28 of 30 and 5 due, 2 are added.
  result.AddedAmount = std::min(due, room);
  result.NewAmount = balance + result.AddedAmount;
  // The start moves by the intervals paid out, not to the present, so a part interval is kept. In
  // the case of 700 seconds with room for both points it moves by 600, and 100 count towards the
  // next.
  result.NewRegenTime = start + result.AddedAmount * interval;
  money.SetMoney(moneyType, result.NewAmount);
  money.SetRegenTime(moneyType, result.NewRegenTime);
  // Saved after both the amount and the start are set; an amount stored with the old start would
  // be granted again.
  Singleton::Of<SnapshotService>().Save();
  return result;
}

void MoneyRegenService::OnEnergyRemove(int moneyType, int64_t moneyAmountToRemove) {
  if (moneyType != MoneyType::ENERGY) return;
  const int64_t balance = Player::Money().GetMoney(moneyType);
  const int cap = Player::Building().GetEnergyLimit();
  // Must run while the balance is still the one before the spend. With a cap of 30, going from 32
  // to 27 restarts the interval, since time spent full must not count as due. Going from 35 to 32
  // needs no restart, and going from 20 to 15 keeps the progress made.
  if (balance >= cap && balance - moneyAmountToRemove < cap) RestartEnergyInterval();
}

void MoneyRegenService::OnEnergyMaxAdd(int type) {
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  // A type without a row or without an energy bonus leaves the interval running.
  if (row && row->buildingMaxEnergyBonus > 0) RestartEnergyInterval();
}

EnergyBuyOutbound EnergyBuyService::Buy(const EnergyBuyInbound& request) {
  const auto* row = VodeLoader::GetCsv<Csv::EnergyBuyCostData>().data.Find(request.Id);
  if (!row) return Refuse<EnergyBuyOutbound>(LogicCode::INVALID_INPUT_DATA);
  // The payment comes first, so a refused cost returns its code with no energy granted.
  if (const int code = Singleton::Of<CostService>().Remove(row->cost, SpendSource::EnergyBuy, request.Id)) {
    return Refuse<EnergyBuyOutbound>(code);
  }
  Singleton::Of<RewardService>().AddWithoutValidate(row->reward, EarnSource::EnergyBuy, request.Id);
  return {.Reward = row->reward};
}

void PlayerLevelService::TryAddExpToPlayer() {
  // The old level has to be taken before AddExpToPlayer() raises it.
  PlayerLevelUpOutbound notice{.OldLevel = Player::Money().Level};
  if (!AddExpToPlayer()) return;
  // Read now, because a level's reward may hold experience and so level the player up further.
  notice.NewLevel = Player::Money().Level;
  for (const auto& callback : _onLevelUp) callback();

  std::vector<Resource> granted;
  // Goes through each level passed: from 4 to 6 grants those of 5 and 6. If one of them holds
  // enough experience for level 7, the nested call starts from 6, grants 7 and announces it before
  // this notice goes out. No level is granted twice, because the level was raised before any
  // reward.
  for (int level = notice.OldLevel + 1; level <= notice.NewLevel; ++level) {
    const std::vector<Resource>& rewards = VodeLoader::GetCsv<Csv::PlayerLevelData>().data.at(level).rewards;
    granted.insert(granted.end(), rewards.begin(), rewards.end());
    Singleton::Of<RewardService>().AddWithoutValidate(rewards, EarnSource::PlayerLevelUp, level);
  }
  notice.Rewards = ResourceUtils::Combine(granted);
  VodeMessenger::PublishOutbound(std::move(notice));
}

bool PlayerLevelService::AddExpToPlayer() {
  const auto& levels = VodeLoader::GetCsv<Csv::PlayerLevelData>();
  PlayerMoneyInventory& money = Player::Money();
  const int oldLevel = money.Level;
  // Each requirement is for one level and is subtracted when met: 250 experience against 100 and
  // then 120 gives two levels and leaves 30. At the level cap, or where the next level has no row,
  // the rest stays banked.
  while (money.Level < levels.levelCap) {
    const auto* next = levels.data.Find(money.Level + 1);
    const int64_t experience = money.GetMoney(MoneyType::PLAYER_EXP);
    if (!next || experience < next->expRequired) break;
    ++money.Level;
    money.SetMoney(MoneyType::PLAYER_EXP, experience - next->expRequired);
  }
  return money.Level > oldLevel;
}

}  // namespace Com::Orvan::Vode::Money
