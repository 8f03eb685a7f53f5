/*
 * Checks that events can be run and rewarded with the content at hand. CheckEvents first follows
 * each configured event to its islands, rewards, point conversion, icon and photo, then goes
 * through the reward tables themselves. CheckRankingRewards makes sure that the time bands cover
 * the whole event and that no reachable rank goes without a reward.
 */
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "platform/local/server/event_schedule.h"
#include "platform/local/server/simulated_players.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

constexpr int CheckInCycleDays = 30;

void CheckRankingRewards(const Subject& subject, const EventRewardData::Entry& event) {
  int longer = INT_MAX;
  for (const auto& band : event.rewards) {
    // The exchange stores this band's time and gives back the one before, so each band is compared
    // with its predecessor. Times of 7200, 3600 and 3600 fail at the third, as equal bands do not
    // fall.
    subject.Require(band.timeInSecondToEnd < std::exchange(longer, band.timeInSecondToEnd), "the time bands must fall");
    // With MaxRivals rivals the player can still come one place after them. The first missing rank
    // ends the loop, since the next line reads the reward.
    for (int rank = 1; rank <= Platform::MaxRivals + 1; ++rank) {
      if (!subject.Require(band.GetReward(rank), "rank {} has no reward", rank)) break;
      subject.NamesResources(band.GetReward(rank)->rewards);
    }
  }
  // The test for emptiness comes first because front() needs an element.
  subject.Require(!event.rewards.empty() && Seconds(event.rewards.front().timeInSecondToEnd) > Platform::EventLength,
                  "the first time band must be longer than the event");
}

}  // namespace

void CheckEvents(Report& report) {
  for (const auto& [type, event] : VodeLoader::GetCsv<EventConfig>().configs) {
    const Subject subject = report.Row<EventConfig>(type);
    for (const int mapId : event.mapList) subject.NamesIsland(mapId);
    subject.Names<EventRewardData>(type);
    subject.Names<EventPointConvertData>(type);
    subject.HasPicture("atlas_ui", fmt::format("icon_quest_{}", type));
    subject.Require(VodeLoader::GetCsv<PuzzleConfig>().GetPuzzle(type), "the event has no album photo");
  }
  report.Each<EventRewardData>(CheckRankingRewards);
  report.Each<ItemEventData>([](const Subject& subject, const auto& row) {
    for (const int item : row.itemTypes) subject.Names<ItemData>(item);
  });
  report.Each<PuzzleConfig>(
      [](const Subject& subject, const auto& row) { subject.Names<PuzzleMilestoneRewardData>(row.id); });
  report.EachPlain<DailyTaskQuestReward, DailyTaskQuestMilestoneReward, DailyCheckInMilestoneData>();

  report.Row<DailyCheckInMilestoneData>().Require(
      VodeLoader::GetCsv<DailyCheckInMilestoneData>().highestDay == CheckInCycleDays, "the highest milestone is day {}",
      CheckInCycleDays);
  report.Row<MiniGame2048Config>().Names<MiniGame2048RewardData>(
      VodeLoader::GetCsv<MiniGame2048Config>().config.winPoint);
}

}  // namespace Hearth::Pack
