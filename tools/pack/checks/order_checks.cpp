#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/order_tables.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

constexpr int HardOrder = 2;
// An order of each level has at most this many more requirements than its level's number.
constexpr int RequirementsAboveLevel = 2;
// An order asks for goods by their time value, which is twice their worth. The worth is written to a tenth, the time
// value to a hundredth.
constexpr float TimeValuePerWorth = 2;
constexpr float TimeValueRounding = 0.25f;

void HasTheTimeValueOfItsWorth(const Subject& subject, int type, float timeValue) {
  const auto* item = subject.Names<ItemData>(type);
  const float expected = item ? TimeValuePerWorth * item->energyValue : timeValue;
  subject.Require(std::abs(timeValue - expected) <= TimeValueRounding,
                  "{} has the time value {}, but twice its worth is {}", type, timeValue, expected);
}

// The choice of items only grows, so the first level at which the building can be owned is the one to check.
int FirstLevelWith(const Subject& subject, int buildingId) {
  const auto* building = subject.Names<BuildingData>(buildingId);
  return building ? std::max(building->levelRequirement.levelNumber, 1) : 1;
}

int GreatestOrderPoints() {
  std::vector<float> factors;
  for (const auto& [type, item] : RowsOf<OrderBoardItemData>()) factors.push_back(item.factor);
  std::ranges::sort(factors, std::greater());
  int greatest = 0;
  for (const auto& [level, row] : VodeLoader::GetCsv<OrderBoardConfig>().config.levels) {
    const auto count = std::clamp<ptrdiff_t>(level + RequirementsAboveLevel, 0, std::ssize(factors));
    const float sum = std::accumulate(factors.begin(), factors.begin() + count, 0.0f);
    greatest = std::max(greatest, CeilToInt(sum * static_cast<float>(row.levelFactor)));
  }
  return greatest;
}

void CheckBoard(Report& report) {
  const Subject config = report.Row<OrderBoardConfig>();
  const int level = FirstLevelWith(config, VodeLoader::GetCsv<OrderBoardConfig>().config.buildingId);
  const auto items = VodeLoader::GetCsv<OrderBoardItemData>().GetItems(level, {}, HardOrder);
  config.Require(std::ssize(items) >= HardOrder + RequirementsAboveLevel, "too few items for a hard order at level {}",
                 level);
  report.Each<OrderBoardItemData>([](const Subject& subject, const auto& item) {
    subject.Names<ItemBuyCostData>(item.type);
    HasTheTimeValueOfItsWorth(subject, item.type, item.timeValue);
  });

  // A delivery pays at most one milestone.
  report.Each<OrderBoardMilestoneData>([points = GreatestOrderPoints()](const Subject& subject, const auto& milestone) {
    if (milestone.id == 1) return;
    const auto* previous = subject.Names<OrderBoardMilestoneData>(milestone.id - 1);
    subject.Require(!previous || milestone.targetPoint - previous->targetPoint >= points,
                    "one order of {} points could pass two milestones", points);
  });
}

void CheckMilestones(const Subject& subject, int merchantType) {
  const auto* milestones = subject.Names<MerchantRewardMilestoneData>(merchantType);
  const auto* pool = subject.Names<MerchantRewardData>(merchantType);
  if (!milestones || !pool) return;
  std::vector<int> fixed;
  std::map<int, size_t> draws;
  for (const auto& [milestone, row] : milestones->data) {
    for (const Resource& reward : row.rewards) fixed.push_back(reward.resourceId);
    for (const int tier : row.rewardTier) ++draws[tier];
  }
  for (const auto& [tier, count] : draws) {
    std::set<int> items;
    for (const auto& reward : pool->GetEntries(tier, fixed)) items.insert(reward.itemType);
    subject.Require(items.size() >= count, "tier {} has too few different rewards", tier);
  }
  for (const auto& [id, reward] : pool->data) subject.Names<ItemData>(reward.itemType);
}

void CheckMerchant(const Subject& subject, const MerchantConfig::Entry& merchant) {
  CheckMilestones(subject, merchant.merchantType);
  const auto* goods = subject.Names<MerchantItemData>(merchant.merchantType);
  if (!goods) return;
  for (const auto& [type, item] : goods->data) subject.Names<ItemBuyCostData>(type);
  const int level = FirstLevelWith(subject, merchant.buildingId);
  const auto items = VodeLoader::GetCsv<MerchantItemData>().GetMerchantItems(merchant.merchantType, level, {});
  subject.Require(std::ssize(items) > merchant.orderLimit, "at level {} it needs one item more than it has slots",
                  level);
}

}  // namespace

void CheckOrders(Report& report) {
  CheckBoard(report);
  report.Each<MerchantConfig>(CheckMerchant);
  report.Each<MerchantItemData>([&report](const Subject&, const auto& goods) {
    for (const auto& [type, item] : goods.data)
      HasTheTimeValueOfItsWorth(report.Row<MerchantItemData>(type), type, item.timeValue);
  });
}

}  // namespace Hearth::Pack
