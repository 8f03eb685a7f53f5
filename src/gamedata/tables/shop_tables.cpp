/*
 * Reads the shop's sheets into maps and answers lookups over them. Apart from two tables, Convert
 * names the key member, Describe binds the fields of a row to its columns, and the rows land in
 * data under that key. The remove-ads table keeps a single row instead, and the limited offers
 * fill a second map by product. Validate methods report a row that breaks a rule through its
 * Place. The product id ties the catalogue, the segment variants and the grants together.
 */
#include "gamedata/tables/shop_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

// The underscore may stand anywhere in the id: "pack_1" passes, while "pack1" is reported.
void ValidateProductId(const std::string& id, const Place& place) {
  if (id.find('_') == std::string::npos) place.Fail("Vode product id must have character underscore (_), type = " + id);
}

}  // namespace

void EnergyBuyCostData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(reward, "reward");
  column(cost, "cost");
}

void EnergyBuyCostData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

// Only the reward is held to energy; this check puts no limit on the cost.
void EnergyBuyCostData::Entry::Validate(const Place& place) const {
  if (reward.IsMoney(MoneyType::ENERGY)) return;
  place.Fail(fmt::format("Energy buy rewards can't have any other reward except energy, id = {0}", id));
}

void IAPProduct::Entry::Describe(Columns& column) {
  column(vodeProductId, "vodeProductId");
  column(storeId, "storeId");
  column(price, "price");
  column(productType, "productType");
  column(buttonGroupId, "buttonGroupId");
}

void IAPProduct::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

void IAPProduct::Entry::Validate(const Place& place) const { ValidateProductId(vodeProductId, place); }

void IAPProductSegment::SegmentEntry::Describe(Columns& column) {
  column(segmentId, "segmentId");
  column(segmentProductId, "segmentProductId");
}

void IAPProductSegment::Entry::Describe(Columns& column) {
  column(vodeProductId, "vodeProductId");
  // Variants are keyed within their own base product, so the same segment id can recur under
  // another product.
  column.Keyed(segmentData, &SegmentEntry::segmentId);
}

void IAPProductSegment::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

void IAPProductSegment::Entry::Validate(const Place& place) const { ValidateProductId(vodeProductId, place); }

// Finds the base product first and then the segment within it. A miss at either step leaves the
// variant null, so a product with no variant for segment 3 comes back under its own id.
std::string IAPProductSegment::GetSegmentVodeProductId(const std::string& vodeProductId, int segmentId) const {
  const Entry* product = data.Find(vodeProductId);
  const SegmentEntry* variant = product ? product->segmentData.Find(segmentId) : nullptr;
  return variant ? variant->segmentProductId : vodeProductId;
}

// Reverses GetSegmentVodeProductId. With "pack_b" listed as a variant of "pack_a", asking for
// "pack_b" gives "pack_a". Asking for "pack_a", which is nobody's variant, gives "pack_a" again,
// so a caller need not know which kind of id it holds.
std::string IAPProductSegment::GetOriginVodeProductId(const std::string& segmentProductId) const {
  const auto isAsked = [&](const SegmentEntry& variant) { return variant.segmentProductId == segmentProductId; };
  // The maps are keyed by base id and by segment, not by variant, so this has to search the rows
  // and the variants inside them.
  const Entry* base = FindRow(data, [&](const Entry& row) { return FindRow(row.segmentData, isAsked) != nullptr; });
  return base ? base->vodeProductId : segmentProductId;
}

void IAPRawPack::Entry::Describe(Columns& column) {
  // The kind goes along with the id, so a pack table has to name the IAPProductType whose grants
  // it holds. A new pack table needs its own constant here.
  column.Product(vodeProductId, "vodeProductId", IAPProductType::RAW_PACK);
  column(rewards, "reward_{0}");
}

void IAPRawPack::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

void IAPOneTimePack::Entry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::ONE_TIME_PACK);
  column(rewards, "reward_{0}");
  column(intervalBetweenBought, "intervalBetweenBought");
  column(intervalBetweenNotBought, "intervalBetweenNotBought");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void IAPOneTimePack::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

void IAPPiggyBank::Entry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::PIGGY_BANK);
  column(moneyType, "moneyType");
  column(moneyAmount, "moneyAmount");
  column(duration, "duration");
  column(offerDuration, "offerDuration");
  column(convertRate, "convertRate");
  column(levelRequirement, "levelRequirement");
}

void IAPPiggyBank::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

// Sorts a copy, so data keeps its own order. The comparison is by characters and not by number:
// "bank_10" comes before "bank_2", so numbered ids need leading zeros to follow one another as
// counted.
std::vector<IAPPiggyBank::Entry> IAPPiggyBank::GetSortedPiggyBank() const {
  std::vector<Entry> banks = data.Values();
  std::ranges::stable_sort(banks, {}, &Entry::vodeProductId);
  return banks;
}

void IAPEventPack::Entry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::EVENT_PACK);
  column(rewards, "reward_{0}");
  column(group, "group");
  column(timeInSecondToEnd, "timeInSecondToEnd");
  column(buyLimit, "buyLimit");
  column(displayLimit, "displayLimit");
  column(questRequirement, "questRequirement");
}

void IAPEventPack::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

// The keys are product ids because Convert keys the rows by vodeProductId; the result can be
// passed on to the other product tables.
std::vector<std::string> IAPEventPack::GetProductByGroup(int groupId) const {
  return KeysWhere(data, [&](const Entry& row) { return row.group == groupId; });
}

void IAPSelectionPack::Entry::Describe(Columns& column) {
  column(type, "type");
  column.Product(vodeProductIds, "vodeProductIds", IAPProductType::SELECTION_PACK);
  column(intervalInSeconds, "intervalInSeconds");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

// Keyed by offer type, since one offer spans several products. That is why GetSelectionPackType
// has to search the rows for a product.
void IAPSelectionPack::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::type); }

std::string IAPSelectionPack::GetSelectionPackType(const std::string& productId) const {
  const Entry* offer = FindRow(data, [&](const Entry& row) { return Contains(row.vodeProductIds, productId); });
  return offer ? offer->type : std::string();
}

void IAPSelectionPackReward::Entry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::SELECTION_PACK);
  column(rewards, "reward_{0}");
}

// Keyed by product, unlike IAPSelectionPack, so the grant of the chosen product is found without
// knowing which offer it came from.
void IAPSelectionPackReward::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::vodeProductId); }

void IAPRemoveAdsData::Entry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::REMOVE_ADS_PACK);
  column(rewards, "reward_{0}");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

// The sheet describes a single offer: only its first row is taken, and further rows have no
// effect.
void IAPRemoveAdsData::Convert(Sheet& sheet) { entry = sheet.First<Entry>(); }

void TriggerConditionData::Describe(Columns& column) {
  column(triggerType, "triggerType");
  column(triggerNumber, "triggerNumber");
  column(triggerResourceType, "triggerResourceType");
  column(triggerResourceId, "triggerResourceId");
}

void IAPLimitedOfferData::LimitedOfferEntry::Describe(Columns& column) {
  column.Product(vodeProductId, "vodeProductId", IAPProductType::LIMITED_PACK);
  column(rewards, "reward_{0}");
  column(tags, "tags");
  column(buyLimit, "buyLimit");
}

void IAPLimitedOfferData::LimitedOfferGroup::Describe(Columns& column) {
  column(group, "group");
  column(interval, "interval");
  column(countDown, "countDown");
  column(questRequirement, "questRequirement");
  column(groupBuyLimit, "groupBuyLimit");
  // Offers and trigger conditions are two separate lists of the same group. The position of a
  // condition says nothing about which offer it belongs to; it counts for the group.
  column.Rows(entries);
  column.Rows(conditions);
}

void IAPLimitedOfferData::Convert(Sheet& sheet) {
  for (const LimitedOfferGroup& row : sheet.Rows<LimitedOfferGroup>()) {
    data.Replace(row.group, row);
    // Stores the offer a second time, by product, so that it can be found without its group. The
    // key is the product alone, so a product listed in two groups still has just one mapping.
    for (const LimitedOfferEntry& entry : row.entries) offerMappings.Replace(entry.vodeProductId, entry);
  }
}

}  // namespace Com::Orvan::Vode::Csv
