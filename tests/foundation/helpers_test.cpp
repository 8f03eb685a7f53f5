#include <gtest/gtest.h>

#include "foundation/bucket_rate.h"
#include "foundation/math_utils.h"

namespace Game::Scripts::Utilities {
namespace {

struct Prize {
  float GetRate() const { return Rate; }

  char Name;
  float Rate;
};

TEST(BucketRateTest, ADrawPicksByCumulativeShare) {
  using Prizes = Adapter::Bucket::BucketRate<Prize>;
  const Prizes prizes({{'a', 1}, {'b', 1}, {'c', 2}});
  for (const auto [draw, name] : {std::pair{0.25f, 'a'}, {0.26f, 'b'}, {1.0f, 'c'}}) {
    EXPECT_EQ(prizes.BucketAt(draw)->Name, name) << draw;
  }
  // A rate of 0 is never drawn, not even by a draw of exactly 0, unless no rate is above 0.
  EXPECT_EQ(Prizes({{'a', 0}, {'b', 5}}).BucketAt(0)->Name, 'b');
  EXPECT_EQ(Prizes({{'a', 0}, {'b', 0}}).BucketAt(0.9f)->Name, 'a');
  EXPECT_FALSE(Prizes(std::vector<Prize>{}).RandomBucket());
}

TEST(MathUtilsTest, RoundsWithADeadBand) {
  for (const auto [number, rounded] :
       {std::pair{0.0f, 0.0f}, {-0.5f, -0.5f}, {2.5f, 0.5f}, {3.25f, 3.0f}, {3.75f, 4.0f}, {-2.875f, -3.0f}}) {
    EXPECT_EQ(MathUtils::RoundFloatToInt(number, 0.25f, 0.75f, 0.5f), rounded) << number;
  }
}

}  // namespace
}  // namespace Game::Scripts::Utilities
