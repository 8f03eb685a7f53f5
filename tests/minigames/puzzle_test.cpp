/*
 * Follows picture pieces from being earned to opening cells, claiming a milestone and completing
 * the picture. An event season must be open for pieces to fill cells; otherwise they remain money.
 * The tests restart the game between steps to see that cells, claims and completion were saved.
 */
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "minigames/domain/album/puzzle_services.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace std::chrono_literals;
using namespace Money;

// Both numbers tie the tests to the table rows: picture 1601 belongs to event type 16.
constexpr int Festival = 16, Photo = 1601;
constexpr int Piece = MoneyType::PUZZLE_UNOPENED_PIECE;
constexpr int Wood = 31001001;

class PuzzleTest : public GameFixture {
 protected:
  PuzzleTest() {
    GivenTable<Csv::ItemData>("type,inventorySlot\n31001001,1");
    GivenTable<Csv::PuzzleConfig>("id,eventType,complete_1\n1601,16,gem 40");
    GivenTable<Csv::PuzzleMilestoneRewardData>("id,numberPiece,reward_1\n1601,10,item 31001001 3");
  }

  // The window closes 24 hours from now, so a skip of 48 hours leaves the season behind.
  void OpenSeason(int season) { ScheduleEvent(Festival, season, Now() - 1h, Now() + 24h); }
  static void Earn(int pieces) {
    // Pieces go through the reward service instead of being set as money, because earning them is
    // what opens cells.
    Singleton::Of<RewardService>().Add(Resource::Money(Piece, pieces), EarnSource::MiniGamePlay);
  }
  // Looks the record up on each call, so it is current after a restart. It needs a record to
  // exist, so a season has to be opened first.
  static PlayerPuzzle& Record() { return *PuzzleUtils::FindRecord(Photo); }
  static int Display() { return Send<PuzzleDisplayOutbound>(PuzzleDisplayInbound{.PuzzleId = Photo}).ResultCode; }
  static int Complete() { return Send<PuzzleCompleteOutbound>(PuzzleCompleteInbound{.PuzzleId = Photo}).ResultCode; }
  static int Claim(int pieces) {
    return Send<PuzzleMilestoneClaimOutbound>(PuzzleMilestoneClaimInbound{.PuzzleId = Photo, .NumberPiece = pieces})
        .ResultCode;
  }
};

TEST_F(PuzzleTest, WithoutAPuzzleThePiecesAreMoney) {
  Earn(5);
  EXPECT_EQ(MoneyOf(Piece), 5);
  EXPECT_THAT((std::array{Display(), Claim(10), Complete()}), testing::Each(LogicCode::PUZZLE_NOT_FOUND));
}

TEST_F(PuzzleTest, PiecesOpenEveryCellOnceAndTheRestIsMoney) {
  OpenSeason(1);
  Earn(30);
  // These two entries must not count towards the 32 cells. With 30 cells open, two of the next
  // five pieces fill the grid and three become money; if the entries counted, all five would.
  Record().PiecesOpened.insert(Record().PiecesOpened.end(), {{4, 0}, {-1, 3}});
  Earn(5);
  EXPECT_EQ(MoneyOf(Piece), 3);
  Restart();
  // The cells are filled and saved, but they read as closed until the display request has been
  // sent.
  EXPECT_FALSE(Record().IsPieceOpened({0, 0}));
  EXPECT_EQ(Display(), LogicCode::SUCCESS);
  for (int index = 0; index < 32; ++index) EXPECT_TRUE(Record().IsPieceOpened(PlayerPuzzlePiece::AtIndex(index)));
}

TEST_F(PuzzleTest, AMilestonePaysOnceWhenItIsReachedAndThereIsRoom) {
  OpenSeason(1);
  Earn(9);
  EXPECT_EQ(Claim(10), LogicCode::PUZZLE_MILESTONE_NOT_REACHED);
  // Nine pieces are there, but 9 is no milestone of the table.
  EXPECT_EQ(Claim(9), LogicCode::PUZZLE_NOT_FOUND);
  Earn(1);
  Display();
  SetItem(Wood, 100);
  EXPECT_EQ(Claim(10), LogicCode::ITEM_INVENTORY_FULL);
  // The refused claim is not used up, so the milestone is still waiting.
  EXPECT_TRUE(PuzzleUtils::HasNews(Festival));
  SetItem(Wood, 0);
  EXPECT_EQ(Claim(10), LogicCode::SUCCESS);
  Restart();
  EXPECT_EQ(Claim(10), LogicCode::PUZZLE_MILESTONE_ALREADY_CLAIMED);
  EXPECT_EQ(ItemsOf(Wood), 3);
  EXPECT_FALSE(PuzzleUtils::HasNews(Festival));
}

TEST_F(PuzzleTest, ANewSeasonEmptiesTheCellsOnceAndKeepsTheCompletion) {
  OpenSeason(1);
  Earn(31);
  EXPECT_EQ(Complete(), LogicCode::PUZZLE_NOT_COMPLETED);
  Earn(1);
  Claim(10);
  EXPECT_EQ(Complete(), LogicCode::SUCCESS);
  EXPECT_EQ(Complete(), LogicCode::PUZZLE_ALREADY_COMPLETED);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 40);

  Skip(48h);
  OpenSeason(2);
  Earn(10);
  Restart();
  // The restart does not empty the cells a second time, which would leave 0.
  EXPECT_EQ(Record().OpenedCount(), 10);
  EXPECT_TRUE(Record().IsUnlocked());
  // Milestones can be claimed anew each season, unlike the completion.
  EXPECT_EQ(Claim(10), LogicCode::SUCCESS);
  // A full grid in a later season pays nothing more either.
  Earn(22);
  EXPECT_EQ(Complete(), LogicCode::PUZZLE_ALREADY_COMPLETED);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 40);
}

}  // namespace
}  // namespace Hearth::Testing
