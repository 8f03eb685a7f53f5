/*
 * Loads the sheets of the order board and the merchants, and answers which rows are eligible for a
 * player, a merchant or a tier. The Describe methods pair fields with sheet columns, Convert uses
 * them to fill a table, and the getters read what Convert left, so it has to run first. GetItems
 * and GetMerchantItems share SortedCandidates, which filters and sorts. No random draw is made
 * here. The lists of rows are copies, so a caller may change them freely.
 */
#include "gamedata/tables/order_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

// Times no further apart than this count as equal, and the lower type then goes first.
constexpr double SameTimeValue = 0.01;
constexpr int EasyOrder = 0;

template <class Item>
bool IsQuicker(const Item& item, const Item& other) {
  return std::abs(item.timeValue - other.timeValue) > SameTimeValue ? item.timeValue < other.timeValue
                                                                    : item.type < other.type;
}

// Each item is inserted by hand: with its tolerance, IsQuicker is not an order that the standard sorts may be given.
template <class Item>
std::vector<Item> SortedCandidates(const OrderedMap<int, Item>& items, int playerLevel,
                                   const std::vector<int>& askedTypes) {
  std::vector<Item> sorted;
  for (const auto& [type, item] : items) {
    // A player exactly at the required level qualifies. Since asked types are dropped, an order
    // doesn't repeat a type as long as the caller passes those it already has.
    if (playerLevel < item.levelRequirement.levelNumber || Contains(askedTypes, type)) continue;
    // The item goes before the first one it beats, or at the end when it beats none. With circular
    // ties the order of the rows therefore decides the result.
    sorted.insert(std::ranges::find_if(sorted, [&](const Item& other) { return IsQuicker(item, other); }), item);
  }
  return sorted;
}

}  // namespace

void OrderBoardConfig::LevelEntry::Describe(Columns& column) {
  column(levelType, "levelType");
  column(levelFactor, "levelFactor");
  column(intervalInSeconds, "intervalInSeconds");
}

void OrderBoardConfig::Entry::Describe(Columns& column) {
  column(orderLimit, "orderLimit");
  column(buildingId, "buildingId");
  column.Unique(levels, &LevelEntry::levelType);
}

void OrderBoardConfig::Convert(Sheet& sheet) { config = sheet.First<Entry>(); }

void OrderBoardItemData::ItemEntry::Describe(Columns& column) {
  column(type, "type");
  column(factor, "factor");
  column(timeValue, "timeValue");
  column(levelRequirement, "levelRequirement");
}

void OrderBoardItemData::Convert(Sheet& sheet) { sheet.Keyed(data, &ItemEntry::type); }

std::vector<OrderBoardItemData::ItemEntry> OrderBoardItemData::GetItems(int playerLevel,
                                                                        const std::vector<int>& askedTypes,
                                                                        int orderLevel) const {
  std::vector<ItemEntry> items = SortedCandidates(data, playerLevel, askedTypes);
  // The odd one is kept: 5 candidates leave 3, and 1 leaves 1, so an easy order runs out only when
  // no candidate is left. The half is taken after filtering, so it moves: of six candidates the
  // quickest three stay, and once the first has been asked, five remain and the fourth comes in.
  if (orderLevel == EasyOrder) items.resize(items.size() - items.size() / 2);
  return items;
}

void OrderBoardMilestoneData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(targetPoint, "targetPoint");
  column.Unchecked(rewards, "reward_{0}");
}

void OrderBoardMilestoneData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

std::vector<OrderBoardMilestoneData::Entry> OrderBoardMilestoneData::GetMilestones() const {
  std::vector<Entry> milestones = data.Values();
  // Sorts the copy, because GetLastPoint depends on the row order in data. Rows with equal points
  // keep their sheet order.
  std::ranges::stable_sort(milestones, {}, &Entry::targetPoint);
  return milestones;
}

int OrderBoardMilestoneData::GetLastPoint() const {
  if (data.empty()) throw TableError("OrderBoardMilestoneData has no rows");
  return data.back().second.targetPoint;
}

void MerchantConfig::Entry::Describe(Columns& column) {
  column(merchantType, "merchantType");
  column(durationInSeconds, "durationInSeconds");
  column(cooldownInSeconds, "cooldownInSeconds");
  column(orderLimit, "orderLimit");
  column(orderDisplay, "orderDisplay");
  column.Unchecked(orderChangeCost, "orderChangeCost");
  column(buildingId, "buildingId");
}

void MerchantConfig::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::merchantType); }

void MerchantItemData::MerchantItem::Describe(Columns& column) {
  column(type, "type");
  column(timeValue, "timeValue");
  column(levelRequirement, "levelRequirement");
}

void MerchantItemData::EntryCollection::Describe(Columns& column) {
  column(merchantType, "merchantType");
  column.Keyed(data, &MerchantItem::type);
}

void MerchantItemData::Convert(Sheet& sheet) { sheet.Keyed(data, &EntryCollection::merchantType); }

std::vector<MerchantItemData::MerchantItem> MerchantItemData::GetMerchantItems(
    int merchantType, int playerLevel, const std::vector<int>& askedTypes) const {
  const EntryCollection* collection = GetEntryCollection(merchantType);
  // A missing merchant is an error, while a merchant whose items are all filtered out gives an
  // empty list.
  if (!collection) throw TableError(fmt::format("MerchantItemData has no row for merchant {}", merchantType));
  return SortedCandidates(collection->data, playerLevel, askedTypes);
}

void MerchantRewardData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(tier, "tier");
  column(itemType, "itemType");
  column(numberMin, "numberMin");
  column(numberMax, "numberMax");
  column(rate, "rate");
}

void MerchantRewardData::EntryCollection::Describe(Columns& column) {
  column(merchantType, "merchantType");
  column.Keyed(data, &Entry::id);
}

void MerchantRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &EntryCollection::merchantType); }

// Exclusion goes by itemType, not by id: if rows 1 and 2 both give item 7, excluding 7 removes
// both. The result is empty when nothing in the tier is left.
std::vector<MerchantRewardData::Entry> MerchantRewardData::EntryCollection::GetEntries(
    int tier, const std::vector<int>& excluded) const {
  std::vector<Entry> entries = data.Values();
  std::erase_if(entries, [&](const Entry& row) { return row.tier != tier || Contains(excluded, row.itemType); });
  return entries;
}

void MerchantRewardMilestoneData::Entry::Describe(Columns& column) {
  column(milestone, "milestone");
  column(rewardTier, "rewardTier");
  column(rewards, "reward_{0}");
}

void MerchantRewardMilestoneData::EntryCollection::Describe(Columns& column) {
  column(merchantType, "merchantType");
  column.Keyed(data, &Entry::milestone);
}

void MerchantRewardMilestoneData::Convert(Sheet& sheet) { sheet.Keyed(data, &EntryCollection::merchantType); }

// Scans all rows, so they may stand in any order. With milestones 5, 10 and 20, 12 orders give 10,
// exactly 20 give 20, and 4 give the lowest int.
int MerchantRewardMilestoneData::EntryCollection::GetHighestMilestone(int order) const {
  int highest = std::numeric_limits<int>::min();
  for (const auto& [milestone, row] : data) {
    if (milestone <= order) highest = std::max(highest, milestone);
  }
  return highest;
}

}  // namespace Com::Orvan::Vode::Csv
