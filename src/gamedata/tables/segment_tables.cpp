/*
 * Turns sheets of thresholds into sorted entries and tests a player's statistics against them.
 * Convert asks the subclass for its column name and fills data; IsFit then compares the subclass's
 * Measure with the threshold of the entry that GetEntry picks.
 */
#include "gamedata/tables/segment_tables.h"

#include "engine/core/math.h"
#include "foundation/json/fields.h"
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

// The tables differ only in what they call the threshold.
struct SegmentRow : SegmentTable::Entry {
  std::string_view ThresholdColumn;

  void Describe(Columns& column) {
    column(tagId, "tagId");
    column(threshold, ThresholdColumn);
  }
};

}  // namespace

void SegmentTag::Describe(Fields& field) { field(segmentTag, "0"); }

void SegmentTable::Convert(Sheet& sheet) {
  // Rows are stored as plain Entry values, so the column name that Describe needs stays out of
  // data.
  sheet.ForEach([&](const Entry& row, const Place&) { data.push_back(row); }, SegmentRow{{}, ThresholdColumn()});
  // GetEntry relies on this order: back() has to be the highest threshold.
  std::ranges::stable_sort(data, {}, &Entry::threshold);
}

bool SegmentTable::IsFit(SegmentTag tag, const SegmentFacts& player) const {
  return Measure(player) >= GetEntry(tag.segmentTag).threshold;
}

const SegmentTable::Entry& SegmentTable::GetEntry(int tagValue) const {
  if (data.empty()) throw TableError(fmt::format("The segment table of {} has no rows", ThresholdColumn()));
  const Entry* entry = FindRow(data, [&](const Entry& row) { return row.tagId == tagValue; });
  return entry ? *entry : data.back();
}

double SegmentAdsCountByAge::Measure(const SegmentFacts& player) const {
  // Avoids a division by zero on day 0. Later, 10 adverts in 3 days give 3.33, rounded to 3, which
  // misses a threshold of 4.
  if (player.AgeInGame < 1) return player.AdCountDaily;
  return RoundToInt(static_cast<float>(player.AdCount) / static_cast<float>(player.AgeInGame));
}

double SegmentPayRevenueAverage::Measure(const SegmentFacts& player) const {
  return player.IAPCount < 1 ? 0 : RoundToInt(player.IAPRevenue / player.IAPCount);
}

}  // namespace Com::Orvan::Vode::Csv
