/*
 * Claims the daily check-in through its request and reply, moves the game clock between claims,
 * and compares the replies and the money paid. The fixture gives day N of a 28-day cycle N gems
 * and puts gifts at the counts 7, 14, 22 and 30, so the day and the gift count wrap at different
 * lengths.
 */
#include "events/domain/messages.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace std::chrono_literals;

class CheckInTest : public GameFixture {
 protected:
  CheckInTest() {
    std::string days = "day,reward\n";
    for (int day = 1; day <= 28; ++day) days += fmt::format("{0},gem {0}\n", day);
    GivenTable<Csv::DailyCheckInData>(days);
    GivenTable<Csv::DailyCheckInMilestoneData>("day,reward_1\n7,money 5 1\n14,money 5 1\n22,money 5 1\n30,money 5 1");
  }

  static auto Claim() {
    return Send<DailyCheckIn::CheckInDailyClaimOutbound>(DailyCheckIn::CheckInDailyClaimInbound{});
  }
};

TEST_F(CheckInTest, PaysOnceADayAndAgainJustAfterMidnight) {
  Skip(TimeManager::GetMidnightTimeOfCurrent() + 24h - 1min - Now());
  EXPECT_THAT(Claim().Reward, IsResource(Gems(1)));
  Restart();
  EXPECT_EQ(Claim().ResultCode, LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  Skip(1min);
  EXPECT_EQ(Claim().Day, 2);
  // Day 1 paid 1 gem and day 2 paid 2; the refused claim in between added nothing.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 3);
}

TEST_F(CheckInTest, TheCycleAndTheGiftsWrapSeparatelyWhateverTheGaps) {
  std::vector<std::pair<int, int>> gifts;
  for (int claim = 1; claim <= 37; ++claim) {
    const auto result = Claim();
    if (result.MilestoneRewards) gifts.emplace_back(result.NumberClaimedDay, result.Day);
    // Waits 2, 3 and 1 days by turns, so missed days must not break the count.
    Skip(24h * (claim % 3 + 1));
  }
  // Claim 30 falls on day 30 - 28 = 2 and ends the gift count, so claim 37 is count 7 again but
  // day 9.
  EXPECT_EQ(gifts, (std::vector<std::pair<int, int>>{{7, 7}, {14, 14}, {22, 22}, {30, 2}, {7, 9}}));
  EXPECT_EQ(MoneyOf(MoneyType::MINI_GAME_TICKET), 5);
}

}  // namespace
}  // namespace Hearth::Testing
