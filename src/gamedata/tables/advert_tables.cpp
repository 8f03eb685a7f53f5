/*
 * Fills the advert tables from their sheets and answers the questions asked of them: how many
 * claims a day, which reward, what bonus, which revenue tier. Each Describe ties column names to
 * fields, and the matching Convert uses that binding to load rows by key, or takes just the first
 * row for the Config tables. Revenue tiers have two sources, the rows of the sheet and the rows
 * parsed from a backend's JSON answer. Both kinds share one Entry type and go through TierIn, with
 * the realtime rows asked first.
 */
#include "gamedata/tables/advert_tables.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "foundation/json/json_service.h"
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

using Adapter::JsonConverter::JsonService;

// The one shop item whose stack no segment group changes.
constexpr int FixedStackItem = 200;

struct GroupStack {
  int Group;
  int Stack;
};
// A segment group that is not listed here keeps the stack from the item's own row.
constexpr GroupStack GroupStacks[] = {{2, 4}, {3, 6}};

// Thresholds are tried from top10 to top50 and the first one reached decides, so they must fall
// from left to right. With 10, 8, 6, 4 and 2, a revenue of 7 misses 10 and 8, reaches 6 and gives
// tier 30. A revenue equal to a threshold reaches it. NoTier stands both for a country without a
// row and for a revenue below every threshold.
int TierIn(const OrderedMap<std::string, IAARevenueTier::Entry>& rows, double revenue, const std::string& country) {
  const IAARevenueTier::Entry* row = rows.Find(country);
  if (!row) return IAARevenueTier::NoTier;
  int tier = 10;
  for (const double threshold : {row->top10, row->top20, row->top30, row->top40, row->top50}) {
    if (revenue >= threshold) return tier;
    tier += 10;
  }
  return IAARevenueTier::NoTier;
}

// Empty for a member that is missing or null.
std::string TextOf(const Value& item, std::string_view name) {
  const Value* member = item.Find(name);
  if (!member || member->IsNull()) return {};
  // A JSON number becomes text here, so 1.5 and "1.5" take the same path through ThresholdOf.
  return member->GetKind() == Value::Kind::Text ? member->AsText() : JsonService::ToText(*member);
}

// A number or its text, in single precision.
double ThresholdOf(const Value& item, std::string_view name) {
  const std::string text = TextOf(item, name);
  const char* end = text.data() + text.size();
  float threshold = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, threshold);
  // Checking where the parse stopped refuses trailing characters: "1.5x" reads 1.5 but stops
  // early. Empty text is an error too, so a missing or null threshold throws instead of counting
  // as 0, which any revenue would reach.
  if (error != std::errc() || stop != end)
    throw ValueError(fmt::format("The revenue threshold {} is not a number", name));
  return threshold;
}

IAARevenueTier::Entry RealtimeRow(const Value& item, const std::string& country) {
  return {country,
          ThresholdOf(item, "top_10"),
          ThresholdOf(item, "top_20"),
          ThresholdOf(item, "top_30"),
          ThresholdOf(item, "top_40"),
          ThresholdOf(item, "top_50")};
}

}  // namespace

void AdsInShopData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(adsMaxStack, "adsMaxStack");
  column(freeMaxStack, "freeMaxStack");
  column(reward, "reward");
}

void AdsInShopData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

// Free claims ignore the segment group. For paid ones, group 2 gives 4 and group 3 gives 6
// whatever the row says, except for FixedStackItem, which keeps its adsMaxStack in every group.
int AdsInShopData::Entry::GetStack(bool isFree, int segmentGroup) const {
  if (isFree) return freeMaxStack;
  const auto* group = std::ranges::find(GroupStacks, segmentGroup, &GroupStack::Group);
  return id == FixedStackItem || group == std::end(GroupStacks) ? adsMaxStack : group->Stack;
}

void AdsDailyEntry::Describe(Columns& column) {
  column(id, "id");
  column(regenTime, "regenTime");
  column(rewards, "reward_{0}");
}

void AdsFlashRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

void AdsResourceLackRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

std::optional<int> AdsResourceLackRewardData::GetRewardIdExistResource(const Resource& resource) const {
  const Entry* entry = FindRow(data, [&](const Entry& row) { return Contains(row.rewards, resource); });
  return entry ? std::optional(entry->id) : std::nullopt;
}

void AdsFlashConfig::Entry::Describe(Columns& column) {
  column(intervalBetweenAds, "intervalBetweenAds");
  column(maxStack, "maxStack");
}

void AdsFlashConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void AdsResourceLackConfig::Entry::Describe(Columns& column) {
  column(intervalBetweenAds, "intervalBetweenAds");
  column(maxStack, "maxStack");
}

void AdsResourceLackConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void AdsDiningTableConfig::Entry::Describe(Columns& column) {
  column(maxStack, "maxStack");
  column(bonusPercent, "bonusPercent");
  column(maxBonusNumber, "maxBonusNumber");
}

void AdsDiningTableConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

// The cap is applied before rounding up. With a factor of 0.25, a meal of 10 earns 2.5, which
// becomes 3; with maxBonusNumber at 2 it earns 2.
int64_t AdsDiningTableConfig::Entry::GetBonusNumber(int64_t amount) const {
  return CeilToInt(std::min(bonusPercent * static_cast<float>(amount), static_cast<float>(maxBonusNumber)));
}

void IAARevenueTier::Entry::Describe(Columns& column) {
  column(country, "country");
  column(top10, "top10");
  column(top20, "top20");
  column(top30, "top30");
  column(top40, "top40");
  column(top50, "top50");
}

void IAARevenueTier::Convert(Sheet& sheet) {
  sheet.ForEach<Entry>([&](const Entry& row, const Place& place) {
    // A row without a country could not be looked up, so it is reported and skipped while the
    // other rows still load.
    if (row.country.empty()) return place.Report("the row has no country");
    data.Replace(row.country, row);
  });
}

void IAARevenueTier::SetRealtimeTierData(std::string_view rawTextData) const {
  const Value answer = JsonService::Parse(rawTextData);
  const Value* result = answer.Find("result");
  // An answer without a result leaves the earlier realtime rows in force.
  if (!result) return;

  // The array is taken before the old rows are cleared, so a result of the wrong kind does not
  // cost the rows already held.
  const Value::Array& items = result->AsArray();
  _realtimeData.clear();
  for (const Value& item : items) {
    std::string country = TextOf(item, "code");
    if (country.empty()) continue;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& letter : country) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Log::Guard([&] {
      // emplace keeps the first row of a country and the repeat is just logged. Codes are compared
      // after lowering, so "US" and "us" count as the same country.
      if (_realtimeData.emplace(country, RealtimeRow(item, country)).second) return;
      Log::Error("The revenue tiers of {} are repeated", country);
    });
  }
}

// The sheet is asked again not just for a country without a realtime row, but also when the
// revenue is below all its realtime thresholds. If the lowest realtime threshold is 5 and the
// sheet's top50 starts at 3 with top40 at 6, a revenue of 4 gets tier 50 from the sheet.
int IAARevenueTier::GetTier(double revenue, const std::string& countryCode) const {
  const int tier = TierIn(_realtimeData, revenue, countryCode);
  return tier != NoTier ? tier : TierIn(data, revenue, countryCode);
}

int IAARevenueTier::GetRevenueTier(double revenue, const std::string& countryCode) {
  return VodeLoader::GetCsv<IAARevenueTier>().GetTier(revenue, countryCode);
}

}  // namespace Com::Orvan::Vode::Csv
