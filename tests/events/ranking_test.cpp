/*
 * Follows event points from spending to a shared board, and from there to the reward and the
 * competitive tier. A typical test earns a place with ten gems, lets the game run so that the
 * score is uploaded, and compares the reply to a board request with the stored documents. Uploads
 * are spaced by a gate and boards are kept for a while, so the amounts of time in Run and Skip
 * decide what a test sees. Backend failures are injected with Switches, and TakeErrors collects
 * the errors they cause.
 */
#include "event_fixture.h"
#include "events/domain/ranking/ranking_id_service.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/state/player_auth.h"
#include "platform/local/local_sign_in.h"
#include "production/domain/boost_up/messages.h"
#include "services/domain/profile/profile_service.h"
#include "services/domain/state/player_tracking.h"

namespace Hearth::Testing {
namespace {

using Platform::Service;

class RankingTest : public EventFixture {
 protected:
  // The first event is open from the start until hour 24 and the second from hour 25, so Skip(26h)
  // lands after the first has ended and inside the second.
  void SetUp() override {
    ScheduleEvent(Parrot, 1, Now(), Now() + 24h);
    ScheduleEvent(Bear, 2, Now() + 25h, Now() + 48h);
    Start();
  }
  static void EarnPlace() {
    // Ten gems at three points make 30, exactly the minimum for a place on the board.
    Spend(Gems(10));
    Run(1);
  }
};

TEST(RankingOrderTest, PointsComeFirstThenWhoWasEarlierThenTheName) {
  const DateTime time = ZeroDateTime;
  Ranking::ServerRanking board;
  board.Rankings = {{"low", {"low", "A", 80, 0, 0, time}},
                    {"late", {"late", "A", 120, 0, 0, time + 1s}},
                    {"small", {"small", "a", 120, 0, 0, time}},
                    {"capital", {"capital", "Z", 120, 0, 0, time}}};
  int position = 0;
  // Positions count from 1. Three entries share 120 points: "Z" precedes "a" because capitals have
  // lower codes, "late" follows them by one second, and "low" comes last in spite of its early
  // time.
  for (const char* id : {"capital", "small", "late", "low"}) EXPECT_EQ(board.GetPosition(id), ++position) << id;
}

// Names tie-break in UTF-16 code units, as other peers sort them: a character beyond U+FFFF comes before U+FF21.
TEST(RankingOrderTest, NamesAtEqualPointsAndTimesCompareAsUtf16CodeUnits) {
  const DateTime time = ZeroDateTime;
  Ranking::ServerRanking board;
  // Comparing the UTF-8 bytes would put EF BC A1 before F0 9F 8C B8. In UTF-16 the emoji starts
  // with the unit D83C, which is below FF21 and above 0E01; the empty name precedes them all.
  board.Rankings = {{"wide", {"wide", "\xEF\xBC\xA1", 50, 0, 0, time}},        // U+FF21, fullwidth A
                    {"emoji", {"emoji", "\xF0\x9F\x8C\xB8", 50, 0, 0, time}},  // U+1F338, two surrogates
                    {"thai", {"thai", "\xE0\xB8\x81", 50, 0, 0, time}},        // U+0E01
                    {"prefix", {"prefix", "", 50, 0, 0, time}}};
  int position = 0;
  for (const char* id : {"prefix", "thai", "emoji", "wide"}) EXPECT_EQ(board.GetPosition(id), ++position) << id;
}

TEST_F(RankingTest, GemsAlwaysEarnPointsAndEnergyOnlyWhenClearing) {
  Spend(Gems(2), SpendSource::MerchantOrderChange);
  Spend(Energy(5), SpendSource::MerchantOrderChange);
  Spend(Energy(4), SpendSource::ObstacleExploit);
  Run(1);
  // 2 gems x 3 + 4 energy x 1 = 10. The 5 energy for the merchant order earn nothing, and 10 is
  // below the 30 needed for a place.
  EXPECT_EQ(MoneyOf(ParrotPoint), 10);
  EXPECT_EQ(Uploaded("16_1"), -1);
  EXPECT_EQ(Board(Parrot, 1).ResultCode, LogicCode::RANKING_POINT_NOT_ENOUGH);
}

TEST_F(RankingTest, ARunningChampionBoostUpRaisesThePointsRoundingUp) {
  GivenTable<Csv::BoostUpData>(
      "boostUpType,cost,durationInSecond,cooldownInSecond,percentAfterDiscount,levelRequirement\n3,,600,0,150,");
  ASSERT_EQ(Send<BoostUp::BoostUpActiveOutbound>(BoostUp::BoostUpActiveInbound()).ResultCode, LogicCode::SUCCESS);
  Spend(Gems(1));
  Run(1);
  // 3 points at 150 percent are 4.5, rounded up to 5.
  EXPECT_EQ(MoneyOf(ParrotPoint), 5);
}

TEST_F(RankingTest, AScoreHeldBackByTheGateShowsAtOnceAndIsUploadedWhenItOpens) {
  EarnPlace();
  EXPECT_EQ(Board(Parrot, 1).RankingEntries.at(0).Point, 30);
  Spend(Gems(1));
  Run(10);
  // The second score is still held back here, so the stored board says 30 while the player's own
  // view already adds the new 3 points.
  EXPECT_EQ(Uploaded("16_1"), 30);
  EXPECT_EQ(Board(Parrot, 1).RankingEntries.at(0).Point, 33);
  Run(11);
  EXPECT_EQ(Uploaded("16_1"), 33);
}

// The game's clock is set back when it is corrected to the server's; the gate counts the time that passes.
TEST_F(RankingTest, TheGateBetweenUploadsIsNotLengthenedByACorrectionOfTheClock) {
  // Keeps the corrected clock inside the event, which opened at the fixture's start; an hour back
  // from there would fall before it.
  Skip(2h);
  EarnPlace();
  Spend(Gems(1));
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  Run(21);
  EXPECT_EQ(Uploaded("16_1"), 33);
}

// The board shows a new name and avatar without a new score, and they keep the place that the score took among equal
// points.
TEST_F(RankingTest, ANewNameAndAvatarReachTheBoardWithoutANewScore) {
  EarnPlace();
  const Value placed = UploadedEntry("16_1").value();
  // Fetches the board before the change, so the next reply has to show the new name over a board
  // that was read with the old one.
  Board(Parrot, 1);
  ASSERT_TRUE(Send<Profile::ChangeNameOutbound>(Profile::ChangeNameInbound{.Name = "Marigold"}).IsSuccess());
  Player::Auth().AvatarId = 3;
  const auto own = Board(Parrot, 1).RankingEntries.at(0);
  EXPECT_EQ(own.PlayerName, "Marigold") << "on the player's own screen at once";
  EXPECT_EQ(own.AvatarId, 3);
  Run(10);
  EXPECT_EQ(UploadedEntry("16_1")->At("player_name").AsText(), placed.At("player_name").AsText()) << "within the gate";
  Run(11);
  const Value renamed = UploadedEntry("16_1").value();
  EXPECT_EQ(renamed.At("player_name").AsText(), "Marigold");
  EXPECT_EQ(renamed.At("avatar_id").AsInteger(), 3);
  EXPECT_EQ(renamed.At("point").AsInteger(), 30);
  // The time breaks ties between equal points, so renewing it with the name would cost the player
  // their place.
  EXPECT_EQ(renamed.At("created_time"), placed.At("created_time"));
}

TEST_F(RankingTest, AScoreEarnedOfflineIsUploadedLater) {
  _services->Switches.IsOffline = true;
  EarnPlace();
  _services->Switches.IsOffline = false;
  // This is shorter than the gate, so the failed attempt must not have closed it.
  Run(1);
  EXPECT_EQ(Uploaded("16_1"), 30);
}

TEST_F(RankingTest, AFailedBoardFetchIsNotRemembered) {
  Spend(Gems(10));
  _services->Switches.FailNext(Service::Backend);
  EXPECT_EQ(Board(Parrot, 1).ResultCode, LogicCode::RANKING_NOT_FOUND);
  EXPECT_EQ(TakeErrors().size(), 1);
  // Only one call was set to fail. An immediate success shows that the failure was not kept as the
  // answer.
  EXPECT_TRUE(Board(Parrot, 1).IsSuccess());
}

TEST_F(RankingTest, AShownBoardIsReadAgainAfterHalfAMinuteAlsoWhenTheClockIsCorrectedBack) {
  Skip(2h);
  EarnPlace();
  ASSERT_TRUE(Board(Parrot, 1).IsSuccess());
  const std::string id = Stored("player_ranking").At("rankingIdMap").At("16_1").At("rankingId").AsText();
  // A kept copy would still answer with success, so RANKING_NOT_FOUND proves that the document was
  // read again.
  _services->Documents.Put({"server_ranking", id}, Platform::Value::Map{{"createdTime", "soon"}});
  // By the game's clock the board now seems to have been read in the future, yet after 31 seconds
  // it must still count as old.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  Skip(31s);
  EXPECT_EQ(Board(Parrot, 1).ResultCode, LogicCode::RANKING_NOT_FOUND) << "read again, and found unreadable";
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RankingTest, AWinRaisesTheTierByOneHoweverLongTheBackendIsAway) {
  EarnPlace();
  Skip(26h);
  ASSERT_EQ(AskForReward().Position, 1);
  _services->Switches.FailNext(Service::Backend, 6);
  Spend(Gems(10));
  Run(1);
  EXPECT_EQ(Player::Money().RankingCompetitiveTier, 1);
  Run(3);
  EXPECT_EQ(TakeErrors().size(), 6);
  // The win counts once, however many attempts failed before it: tier 1 becomes 2, and six errors
  // do not add six tiers.
  EXPECT_EQ(Player::Money().RankingCompetitiveTier, 2);
}

TEST_F(RankingTest, TheTierFollowsTheLastPaidPosition) {
  EarnPlace();
  Skip(26h);
  AskForReward();
  const auto tier = [] { return Await(Singleton::Of<Ranking::RankingCompetitiveService>().GetCompetitiveTier()); };
  PlayerMoneyInventory& money = Player::Money();
  // Each case holds the stored tier, the last position and the tier expected. From tier 3, place 3
  // gives 4, place 4 gives 1 and place 8 gives 2; tier 5 does not rise and tier 1 does not fall.
  for (const auto [stored, position, next] :
       {std::array{3, 3, 4}, {5, 1, 5}, {3, 4, 1}, {3, 8, 2}, {1, 8, 1}, {2, 1, 3}}) {
    money.RankingCompetitiveTier = stored;
    // Rewrites the position recorded by the reward request above, without which there would be no
    // key to replace.
    money.RankingRewards.Replace(money.RankingRewards.Keys().at(0), position);
    EXPECT_EQ(tier(), next) << stored << " " << position;
  }
  // After three more days the last position no longer counts and the tier is 1, until a recorded
  // purchase makes it 5.
  Skip(72h);
  EXPECT_EQ(tier(), 1);
  Player::Tracking().IAPCount = 1;
  EXPECT_EQ(tier(), 5);
}

TEST_F(RankingTest, OverlappingLookupsShareOneRequest) {
  _services->Switches.FailNext(Service::Backend);
  auto& placements = Singleton::Of<Ranking::RankingIdService>();
  const auto first = placements.FetchRankingId(Parrot, 1);
  // Asked while the first lookup is unanswered. Only one failure is set, so a request of its own
  // would have succeeded; two empty ids and one error show that both shared it.
  EXPECT_EQ(Await(placements.FetchRankingId(Parrot, 1)), "");
  EXPECT_EQ(Await(first), "");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RankingTest, OverlappingRequestsPayALateJoinersRewardOnce) {
  // Joining half an hour before the end falls under the last-hour row, which pays 1 ticket instead
  // of 7.
  Skip(23h + 30min);
  EarnPlace();
  EXPECT_EQ(AskForReward().ResultCode, LogicCode::RANKING_PLAYER_NOT_JOIN);
  Skip(1h);
  // Published without waiting for the answer, so that the next request overlaps it; just one of
  // the two may pay.
  VodeMessenger::PublishInbound(Ranking::RankingRewardGetInbound{});
  EXPECT_EQ(AskForReward().ResultCode, LogicCode::RANKING_REWARD_ALREADY_RECEIVED);
  EXPECT_EQ(MoneyOf(MoneyType::MINI_GAME_TICKET), 1);
}

TEST_F(RankingTest, AnotherPlayerInheritsNoGroupBoardOrUpload) {
  EarnPlace();
  Board(Parrot, 1);
  // Another player of the folder, for whom its key speaks as well.
  Player::Auth().PlayerId = Platform::LocalSignIn::OtherPlayerId;
  // Too short for the first player's gate to open, so the upload below shows that the second
  // player does not wait behind it.
  Run(1);
  EXPECT_EQ(Uploaded("16_1"), 30);
  EXPECT_THAT(Board(Parrot, 1).RankingEntries,
              testing::ElementsAre(
                  testing::Field(&Ranking::ServerRankingEntry::PlayerId, Platform::LocalSignIn::OtherPlayerId)));
}

TEST_F(RankingTest, AnUnreadableBoardIsNotFoundAndPaysNothing) {
  EarnPlace();
  const std::string id = Stored("player_ranking").At("rankingIdMap").At("16_1").At("rankingId").AsText();
  _services->Documents.Put({"server_ranking", id}, Platform::Value::Map{{"createdTime", "soon"}});
  EXPECT_EQ(Board(Parrot, 1).ResultCode, LogicCode::RANKING_NOT_FOUND);
  // An event is still open at its exact end, hence the extra second.
  Skip(24h + 1s);
  EXPECT_EQ(AskForReward().ResultCode, LogicCode::RANKING_NOT_FOUND);
  EXPECT_EQ(TakeErrors().size(), 2);
  EXPECT_TRUE(Player::Money().RankingRewards.empty());
}

TEST_F(RankingTest, DamagedPlacementsAreAnsweredAsNoneAndPayNothing) {
  using Map = Platform::Value::Map;
  EarnPlace();
  const std::string id = Player::Id();
  // The first has a season entry without a rankingId, the second a number where the map of seasons
  // belongs.
  const Platform::Value damages[] = {
      Map{{"playerId", id}, {"rankingIdMap", Map{{"16_1", Map{{"rankingIdtedTime", 3}}}}}},
      Map{{"playerId", id}, {"rankingIdMap", 3}},
  };
  for (const Platform::Value& damaged : damages) {
    _services->Documents.Put({"player_ranking", id}, damaged);
    // Makes the player load the damaged document instead of going on with placements from before.
    Restart();
    EXPECT_NE(Board(Parrot, 1).ResultCode, LogicCode::SUCCESS);
    Skip(24h + 1s);
    EXPECT_NE(AskForReward().ResultCode, LogicCode::SUCCESS);
    EXPECT_FALSE(TakeErrors().empty());
    // Returns to the time when the event is open, so the next damage meets the same conditions.
    Skip(-24h - 1s);
  }
  EXPECT_TRUE(Player::Money().RankingRewards.empty());
}

}  // namespace
}  // namespace Hearth::Testing
