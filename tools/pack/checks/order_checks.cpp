#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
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
// A merchant's order asks for a share of the slowest item's time value, drawn between these.
constexpr float LeastOrderShare = 0.125f;
constexpr float GreatestOrderShare = 0.25f;
constexpr int OrderShareSteps = 64;
// A visit pays at least what its orders ask and at most this many times it.
constexpr float GreatestVisitGain = 2;

void HasTheTimeValueOfItsWorth(const Subject& subject, int type, float timeValue) {
  const auto* item = subject.Names<ItemData>(type);
  const float expected = item ? TimeValuePerWorth * item->energyValue : timeValue;
  subject.Require(std::abs(timeValue - expected) <= TimeValueRounding,
                  "{} has the time value {}, but twice its worth is {}", type, timeValue, expected);
}

bool Gives(const std::vector<Resource>& rewards, int itemType) {
  return std::ranges::any_of(rewards,
                             [itemType](const Resource& reward) { return reward.Is(ResourceType::ITEM, itemType); });
}

// The first level from which the home island makes the item again and again: an obstacle that grows back there, an
// animal, a crop or a recipe of a workshop. INT_MAX when nothing does.
int FirstLevelThatRenews(int itemType) {
  int first = INT_MAX;
  for (const auto& [type, regrowth] : RowsOf<ObstacleRegenData>()) {
    const auto* obstacle = RowsOf<ObstacleMaterialData>().Find(type);
    if (obstacle && Gives(obstacle->rewards, itemType)) first = std::min(first, regrowth.levelRequirement.levelNumber);
  }
  for (const auto& [level, animals] : RowsOf<AnimalLevelData>()) {
    const auto* animal = RowsOf<AnimalData>().Find(animals.animalType);
    if (animal && Gives(animal->rewards, itemType)) first = std::min(first, animals.level);
  }
  const int itemLevel = RowsOf<ItemData>().GetOrDefault(itemType).levelRequirement.levelNumber;
  if (RowsOf<PlantData>().contains(itemType)) first = std::min(first, itemLevel);
  for (const auto& [buildingType, workshop] : RowsOf<CraftingBuildingData>()) {
    const auto* building = RowsOf<BuildingData>().Find(buildingType);
    for (const int craftingId : workshop.craftingIds) {
      const auto* recipe = RowsOf<CraftingItemData>().Find(craftingId);
      if (building && recipe && recipe->itemType == itemType)
        first = std::min(first, std::max(building->levelRequirement.levelNumber, itemLevel));
    }
  }
  return std::max(first, 1);
}

// An order that keeps asking for an item needs a home that keeps making it.
void IsMadeAgainAtHome(const Subject& subject, int itemType, int level) {
  const int renewed = FirstLevelThatRenews(itemType);
  if (subject.Require(renewed != INT_MAX, "{} is asked for, but home never makes it again", itemType)) {
    subject.Require(renewed <= level, "{} is asked for from level {}, but home makes it again only from level {}",
                    itemType, level, renewed);
  }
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
  report.Each<OrderBoardItemData>([level](const Subject& subject, const auto& item) {
    subject.Names<ItemBuyCostData>(item.type);
    HasTheTimeValueOfItsWorth(subject, item.type, item.timeValue);
    IsMadeAgainAtHome(subject, item.type, std::max(item.levelRequirement.levelNumber, level));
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

// The mean worth of the goods that one order asks for, an easy item or a hard one at even chances, over the range of
// shares.
float MeanOrderWorth(const std::vector<MerchantItemData::MerchantItem>& items) {
  const float median = items.at(items.size() / 2).timeValue;
  std::vector<std::vector<MerchantItemData::MerchantItem>> sides(2);
  for (const auto& item : items) sides[item.timeValue > median].push_back(item);
  std::erase_if(sides, [](const auto& side) { return side.empty(); });
  double total = 0;
  for (int step = 0; step <= OrderShareSteps; ++step) {
    const float share = std::lerp(LeastOrderShare, GreatestOrderShare, static_cast<float>(step) / OrderShareSteps);
    for (const auto& side : sides) {
      double sideWorth = 0;
      for (const auto& item : side) {
        const int number = item.timeValue > 0 ? RoundToInt(share * items.back().timeValue / item.timeValue) : 0;
        sideWorth += WorthOf(item.type) * std::max(number, 1);
      }
      total += sideWorth / static_cast<double>(side.size() * sides.size());
    }
  }
  return static_cast<float>(total / (OrderShareSteps + 1));
}

// The mean worth of what a visit's milestones pay once all its orders are done.
float MeanVisitPay(int merchantType, int orderLimit) {
  const auto* milestones = RowsOf<MerchantRewardMilestoneData>().Find(merchantType);
  const auto* pool = RowsOf<MerchantRewardData>().Find(merchantType);
  if (!milestones || !pool) return 0;
  float pay = 0;
  std::vector<int> fixed;
  for (const auto& [milestone, row] : milestones->data) {
    if (milestone > orderLimit) continue;
    for (const Resource& reward : row.rewards) {
      fixed.push_back(reward.resourceId);
      const auto number = static_cast<float>(reward.resourceNumber);
      if (reward.IsItem()) pay += WorthOf(reward.resourceId) * number;
      if (reward.IsMoney(MoneyType::ENERGY)) pay += number;
      if (reward.IsMoney(MoneyType::GEM)) pay += WorthPerGem * number;
    }
  }
  for (const auto& [milestone, row] : milestones->data) {
    if (milestone > orderLimit) continue;
    for (const int tier : row.rewardTier) {
      float rates = 0, worth = 0;
      for (const auto& reward : pool->GetEntries(tier, fixed)) {
        rates += reward.rate;
        worth += reward.rate * WorthOf(reward.itemType) * static_cast<float>(reward.numberMin + reward.numberMax) / 2;
      }
      if (rates > 0) pay += worth / rates;
    }
  }
  return pay;
}

// A visit is a fair trade with a modest gain at every level from the one that can own the merchant's building.
void CheckVisitWorth(const Subject& subject, const MerchantConfig::Entry& merchant, int firstLevel) {
  const float pay = MeanVisitPay(merchant.merchantType, merchant.orderLimit);
  for (int level = firstLevel; level <= VodeLoader::GetCsv<PlayerLevelData>().levelCap; ++level) {
    const auto items = VodeLoader::GetCsv<MerchantItemData>().GetMerchantItems(merchant.merchantType, level, {});
    if (items.empty()) continue;
    const float asked = MeanOrderWorth(items) * static_cast<float>(merchant.orderLimit);
    if (!subject.Require(pay >= asked && pay <= GreatestVisitGain * asked,
                         "at level {} a visit asks for goods worth {:.0f} and pays {:.0f}", level, asked, pay))
      return;
  }
}

void CheckMerchant(const Subject& subject, const MerchantConfig::Entry& merchant) {
  CheckMilestones(subject, merchant.merchantType);
  const auto* goods = subject.Names<MerchantItemData>(merchant.merchantType);
  if (!goods) return;
  const int level = FirstLevelWith(subject, merchant.buildingId);
  for (const auto& [type, item] : goods->data) {
    subject.Names<ItemBuyCostData>(type);
    IsMadeAgainAtHome(subject, type, std::max(item.levelRequirement.levelNumber, level));
  }
  const auto items = VodeLoader::GetCsv<MerchantItemData>().GetMerchantItems(merchant.merchantType, level, {});
  subject.Require(std::ssize(items) > merchant.orderLimit, "at level {} it needs one item more than it has slots",
                  level);
  CheckVisitWorth(subject, merchant, level);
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
