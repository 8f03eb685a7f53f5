/*
 * Drives the mini games through their requests: pay a ticket to play, take advert tickets and
 * bonuses, and complete a play for prizes. The small tables given in the constructor set every
 * price, limit and prize, so the expected numbers follow from them. A play has to be paid before
 * its bonus or its completion is accepted, and the tests send requests in and out of that order.
 * Prize calculation is also called directly, with no play behind it.
 */
#include "minigames/domain/games/mini_game_service.h"

#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "quests/domain/gameplay_result.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace std::chrono_literals;
using namespace MiniGame;
using namespace MiniGameType;

constexpr int Ticket = MoneyType::MINI_GAME_TICKET;
constexpr int Wood = 31001001;

class MiniGameTest : public GameFixture {
 protected:
  MiniGameTest() {
    GivenTable<Csv::ItemData>("type,inventorySlot\n31001001,1");
    // One advert ticket a day, and a daily top-up to two tickets; money 5 is the ticket that each
    // play costs.
    GivenTable<Csv::MiniGameConfig>("maxAdsStack,freeDaily\n1,money 5 2");
    GivenTable<Csv::MiniGameData>("gameType,adsBonusStack,cost\n1000,1,money 5 1\n2000,2,money 5 1");
    GivenTable<Csv::MiniGameAdsReward>("reward_1\nmoney 5 1");
    GivenTable<Csv::MiniGame2048Config>("winPoint,moveBonus\n64,20");
    GivenTable<Csv::MiniGame2048RewardData>("point,reward\n8,gem 2\n16,item 31001001 1\n64,gem 10");
    GivenTable<Csv::MiniGameFlipCardConfig>("pairNumber,flipBonusNumber\n6,4");
    // Five pairs reach the first row: 5 exp, and 5 x 3 for the pairs, make 20. Six pairs take the
    // gems of the second row in place of the 5 exp, yet still earn 3 a pair, which makes 18,
    // although that row says 1.
    GivenTable<Csv::MiniGameFlipCardRewardData>("numberOpenPairBonus,rewardBonus,expEachPair\n2,exp 5,3\n6,gem 9,1");
  }

  static int Play(int game) { return Send<MiniGamePlayOutbound>(MiniGamePlayInbound{.GameType = game}).ResultCode; }
  static int WatchForTicket() { return Send<MiniGameAdsTicketOutbound>(MiniGameAdsTicketInbound{}).ResultCode; }
  static auto Bonus(int game) { return Send<MiniGameAdsBonusOutbound>(MiniGameAdsBonusInbound{.GameType = game}); }
  static MiniGameCompleteOutbound Complete(int game, BoardTally tally) {
    return Send<MiniGameCompleteOutbound>(MiniGameCompleteInbound{.GameType = game, .GameResult = std::move(tally)});
  }
};

TEST_F(MiniGameTest, TicketsAreToppedUpOnceADay) {
  Skip(1s);
  // The refused game takes no ticket, since both free ones are still there for the next two plays.
  EXPECT_EQ(Play(3000), LogicCode::INVALID_MINI_GAME_TYPE);
  EXPECT_EQ(Play(GAME_2048), LogicCode::SUCCESS);
  EXPECT_EQ(Play(GAME_FLIP_CARD), LogicCode::SUCCESS);
  EXPECT_EQ(Play(GAME_2048), LogicCode::MINI_GAME_LACK_TICKET);
  EXPECT_EQ(WatchForTicket(), LogicCode::SUCCESS);
  Restart();
  EXPECT_EQ(WatchForTicket(), LogicCode::MINI_GAME_OUT_ADS_STACK);
  EXPECT_EQ(MoneyOf(Ticket), 1);

  Skip(72h);
  EXPECT_EQ(WatchForTicket(), LogicCode::SUCCESS);
  // The top-up goes up to two and does not add two for each day missed: 1 becomes 2, and the
  // advert makes 3.
  EXPECT_EQ(MoneyOf(Ticket), 3);
  Skip(24h);
  EXPECT_EQ(WatchForTicket(), LogicCode::SUCCESS);
  // Three is already above the daily two, so the top-up neither adds nor takes away, and only the
  // advert counts.
  EXPECT_EQ(MoneyOf(Ticket), 4);
}

TEST_F(MiniGameTest, EachPlayHasItsOwnAdvertBonuses) {
  EXPECT_EQ(Bonus(GAME_2048).ResultCode, LogicCode::MINI_GAME_OUT_ADS_STACK);
  Play(GAME_2048);
  EXPECT_EQ(Bonus(3000).ResultCode, LogicCode::INVALID_MINI_GAME_TYPE);
  EXPECT_EQ(Bonus(GAME_2048).BonusNumber, 20);
  EXPECT_EQ(Bonus(GAME_2048).ResultCode, LogicCode::MINI_GAME_OUT_ADS_STACK);
  Play(GAME_FLIP_CARD);
  EXPECT_EQ(Bonus(GAME_FLIP_CARD).BonusNumber, 4);
}

TEST_F(MiniGameTest, PrizesFollowTheBoard) {
  // Block prizes are paid per block: three 8s give 6 gems and the 64 gives 10, while the 2s have
  // no row. A lone 128 is no win when the goal is 64, and a pair count under any key but the pair
  // tag earns nothing.
  const struct {
    int game;
    BoardTally tally;
    std::vector<Resource> prizes;
    bool isWin;
  } cases[] = {{GAME_2048, {{8, 3}, {2, 5}, {64, 1}}, {Gems(16)}, true},
               {GAME_2048, {{128, 1}}, {}, false},
               {GAME_FLIP_CARD, {{"pair_match", 0}}, {}, false},
               {GAME_FLIP_CARD, {{"pair_match", 5}}, {Exp(20)}, false},
               {GAME_FLIP_CARD, {{"pair_match", 6}}, {Gems(9), Exp(18)}, true},
               {GAME_FLIP_CARD, {{6, 6}}, {}, false}};
  for (const auto& [game, tally, prizes, isWin] : cases) {
    const auto outcome = MiniGameService::GetGameResult({.GameType = game, .GameResult = tally});
    EXPECT_THAT(outcome.prizes, AreResources(prizes));
    EXPECT_EQ(outcome.isWin, isWin);
  }
}

TEST_F(MiniGameTest, APaidPlayIsCompletedOnceEvenWithAFullStorage) {
  SetItem(Wood, 100);
  EXPECT_EQ(Complete(GAME_2048, {{16, 2}}).ResultCode, 1);
  Play(GAME_2048);
  // Completing the wrong game is refused without using up the paid play, so the right one still
  // succeeds below.
  EXPECT_EQ(Complete(GAME_FLIP_CARD, {{"pair_match", 6}}).ResultCode, 1);
  EXPECT_TRUE(Complete(GAME_2048, {{16, 2}}).IsSuccess());
  EXPECT_EQ(Complete(GAME_2048, {{16, 2}}).ResultCode, 1);
  // Two 16 blocks bring two pieces of wood, which are added on top of the full 100.
  EXPECT_EQ(ItemsOf(Wood), 102);
}

TEST_F(MiniGameTest, OnlyAWinCountsForQuests) {
  // The handler holds its own share of the list, so the list lives as long as either of them does.
  const auto wins = std::make_shared<std::vector<int>>();
  Quest::GameplayResult::Subscribe([wins](const Quest::GameplayResult& result) {
    for (const Quest::Deed& deed : result.Deeds) {
      if (deed.QuestType == QuestType::MINI_GAME_WIN) wins->push_back(*deed.Facts[0]);
    }
  });
  Play(GAME_2048);
  Complete(GAME_2048, {{8, 1}});
  Play(GAME_FLIP_CARD);
  Complete(GAME_FLIP_CARD, {{"pair_match", 6}});
  EXPECT_THAT(*wins, testing::ElementsAre(GAME_FLIP_CARD));
}

}  // namespace
}  // namespace Hearth::Testing
