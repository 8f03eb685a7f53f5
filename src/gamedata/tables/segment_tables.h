// The six tables of thresholds that decide whether a player fits a segment tag.
#pragma once

#include <string_view>

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct SegmentTag {
  int segmentTag = 0;

  // Selects the table: 1 to 6, in the order in which they are declared below.
  int GetSegmentTagType() const { return segmentTag / 100; }
  void Describe(Fields& field);
};

// The player's statistics that the thresholds are compared with.
struct SegmentFacts {
  int AgeInGame = 0;  // Days.
  int AdCount = 0;
  int AdCountDaily = 0;
  int IAPCount = 0;
  double IAPRevenue = 0;
};

class ISegmentChecker {
 public:
  virtual ~ISegmentChecker() = default;

  virtual bool IsFit(SegmentTag tag, const SegmentFacts& player) const = 0;
};

// A player fits a tag by reaching its threshold.
class SegmentTable : public ISegmentChecker {
 public:
  struct Entry {
    int tagId = 0;
    int threshold = 0;
  };

  void Convert(Sheet& sheet);
  bool IsFit(SegmentTag tag, const SegmentFacts& player) const override;
  // For a tag without a row, the row of the highest threshold. Throws when there is none.
  const Entry& GetEntry(int tagValue) const;

  std::vector<Entry> data;  // By rising threshold.

 private:
  virtual std::string_view ThresholdColumn() const = 0;
  virtual double Measure(const SegmentFacts& player) const = 0;
};

class SegmentAgeInGame : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "ageInGame"; }
  double Measure(const SegmentFacts& player) const override { return player.AgeInGame; }
};

class SegmentAdsCountTotal : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "totalAdsCount"; }
  double Measure(const SegmentFacts& player) const override { return player.AdCount; }
};

class SegmentAdsCountByAge : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "numberAdsCountByAge"; }
  double Measure(const SegmentFacts& player) const override;
};

class SegmentPayCount : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "payCount"; }
  double Measure(const SegmentFacts& player) const override { return player.IAPCount; }
};

class SegmentPayRevenue : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "payRevenue"; }
  double Measure(const SegmentFacts& player) const override { return player.IAPRevenue; }
};

class SegmentPayRevenueAverage : public SegmentTable {
  std::string_view ThresholdColumn() const override { return "payRevenueAverage"; }
  double Measure(const SegmentFacts& player) const override;
};

}  // namespace Com::Orvan::Vode::Csv
