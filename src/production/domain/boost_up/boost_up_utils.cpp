/*
 * Works out what the running boost-up changes: a price in energy or gems, or the factor on ranking
 * points. Both go through RowIfRunning, so without a running boost-up of the right type prices
 * stay as they are and the factor is 1.
 */
#include "production/domain/boost_up/boost_up_utils.h"

#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::BoostUp::BoostUpUtils {

namespace {

constexpr float FullPercent = 100;

// Gems spent through a source that is not listed here are charged in full, so a new source has to
// be added to get the discount.
constexpr std::array DiscountedGemSources = {
    SpendSource::BuildingConstruct,   SpendSource::BuildingSpeedUp,
    SpendSource::CraftingSlotBuy,     SpendSource::ItemBuy,
    SpendSource::CraftStart,          SpendSource::CraftSpeedUp,
    SpendSource::PlantSpeedUp,        SpendSource::AnimalSpeedUp,
    SpendSource::DynamiteBuyInMap,    SpendSource::MerchantOrderQuickComplete,
    SpendSource::MerchantOrderChange, SpendSource::MerchantInvite,
};

// The row of the running boost-up, if it is of that type.
const Csv::BoostUpData::Entry* RowIfRunning(int type) {
  const auto running = Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp();
  // Also null when the type has no row in the table, so callers must test the result.
  return running && running->Type == type ? VodeLoader::GetCsv<Csv::BoostUpData>().data.Find(type) : nullptr;
}

}  // namespace

Resource GetCost(const Resource& cost, SpendSource spendSource) {
  if (!IsDiscountableSpendSource(cost, spendSource)) return cost;
  const auto* row = RowIfRunning(GetBoostUpType(cost));
  if (!row || row->cost != cost || !PlayerRequirementUtils::IsMet(*row)) return cost;
  // The percentage is the share still to be paid, and the result is rounded up: 15 gems at 70
  // percent come to 10.5 and cost 11, and a price of 1 stays 1.
  return cost.WithNumber(CeilToInt(static_cast<float>(cost.resourceNumber) * row->percentAfterDiscount / FullPercent));
}

int GetBoostUpType(const Resource& cost) {
  if (cost.IsMoney(MoneyType::ENERGY)) return BoostUpType::BOOST_UP_ENERGY;
  return cost.IsMoney(MoneyType::GEM) ? BoostUpType::BOOST_UP_GEM : BoostUpType::NONE;
}

bool IsDiscountableSpendSource(const Resource& cost, SpendSource spendSource) {
  if (cost.IsMoney(MoneyType::ENERGY)) return spendSource == SpendSource::ObstacleExploit;
  return cost.IsMoney(MoneyType::GEM) && std::ranges::count(DiscountedGemSources, spendSource) > 0;
}

float GetBoostUpRankingFactor() {
  const auto* row = RowIfRunning(BoostUpType::BOOST_UP_CHAMPION);
  // Here the same column acts as a multiplier, so a value of 150 gives a factor of 1.5.
  return row ? row->percentAfterDiscount / FullPercent : 1;
}

}  // namespace Com::Orvan::Vode::BoostUp::BoostUpUtils
