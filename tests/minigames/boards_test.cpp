/*
 * Tests the rules of the sliding-block board and the card board directly on the board objects,
 * without game requests. Each test builds a board with a goal or pair count and a number of moves,
 * acts on it, then reads the cells, the moves left and the win and lose answers. Blocks are placed
 * by hand and dealt cards are looked up by face, so that the results do not depend on chance.
 */
#include <gmock/gmock.h>

#include <map>

#include "minigames/domain/games/flip_card_board.h"
#include "minigames/domain/games/merge_board.h"
#include "support/runtime_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace Com::Orvan::Vode;
using namespace MiniGame;
using Line = std::array<int, 4>;
using BoardTest = RuntimeFixture;

// The cell that is `step` cells from the wall towards which `direction` points.
Cell FromWall(Cell direction, int step) {
  // Step 0 is the cell at the wall: x = 0 for {-1, 0}, x = 3 for {1, 0}. Lines written from the
  // wall outwards thus serve every direction.
  const int along = direction.x + direction.y < 0 ? step : 3 - step;
  return direction.x != 0 ? Cell{along, 1} : Cell{2, along};
}

MergeBoard Chequered(int even, int odd, int moves) {
  MergeBoard board(128, moves);
  // i + i / 4 is 5y + x, which has the parity of x + y, so neighbours always differ. With i alone,
  // each column would hold a single value.
  for (int i = 0; i < 16; ++i) board.Place({i % 4, i / 4}, (i + i / 4) % 2 ? odd : even);
  return board;
}

TEST_F(BoardTest, LinesSlideAndMergeOnceInEveryDirection) {
  // A merged block does not merge again in the same move, so {4, 2, 2, 0} gives 4, 4 and not 8.
  // The pair nearest the wall goes first, and two 256 blocks slide together but stay apart at a
  // goal of 128.
  const std::pair<Line, Line> cases[] = {{{2, 2, 2, 2}, {4, 4, 0, 0}},        {{2, 2, 4, 0}, {4, 4, 0, 0}},
                                         {{4, 2, 2, 0}, {4, 4, 0, 0}},        {{2, 0, 0, 2}, {4, 0, 0, 0}},
                                         {{0, 2, 2, 2}, {4, 2, 0, 0}},        {{2, 4, 2, 0}, {2, 4, 2, 0}},
                                         {{256, 0, 256, 0}, {256, 256, 0, 0}}};
  for (const Cell direction : MergeBoard::Directions) {
    for (const auto& [before, after] : cases) {
      SCOPED_TRACE(fmt::format("{} towards {}", testing::PrintToString(before), direction));
      MergeBoard board(128, 5);
      for (int step = 0; step < 4; ++step) {
        if (before[step] != 0) board.Place(FromWall(direction, step), before[step]);
      }
      EXPECT_EQ(board.Move(direction).empty(), before == after);
      for (int step = 0; step < 4; ++step) EXPECT_EQ(board.ValueAt(FromWall(direction, step)), after[step]);
      // A swipe that shifts nothing costs no move.
      EXPECT_EQ(board.MovesLeft, before == after ? 5 : 4);
    }
  }
}

TEST_F(BoardTest, ATapIsNoSwipeAndADiagonalIsVertical) {
  EXPECT_EQ(MergeBoard::CalculateDirection({0.9f, -0.9f}), std::nullopt);
  EXPECT_EQ(MergeBoard::CalculateDirection({-30, 29}), MergeBoard::Left);
  EXPECT_EQ(MergeBoard::CalculateDirection({30, -30}), MergeBoard::Down);
}

TEST_F(BoardTest, BlocksSpawnOnlyOnFreeCells) {
  MergeBoard board(128, 5);
  board.Place({1, 1}, 8);
  EXPECT_EQ(board.SpawnBlocks(2).size(), 2);
  EXPECT_EQ(board.SpawnBlocks(20).size(), 13);
  EXPECT_EQ(board.Tally(), (BoardTally{{8, 1}, {2, 15}}));
  EXPECT_FALSE(board.IsLocked());
}

TEST_F(BoardTest, TheMergeGameEndsWithItsMovesOrALockedBoard) {
  MergeBoard board(128, 1);
  board.Place({3, 0}, 64);
  MergeBoard losing = board;
  losing.Move(MergeBoard::Left);
  EXPECT_TRUE(losing.IsLose());
  board.Place({0, 3}, 128);
  // Holding the goal block is not yet a win while a move is left.
  EXPECT_FALSE(board.IsWin() || board.IsLose());
  board.Move(MergeBoard::Left);
  EXPECT_TRUE(board.IsWin() && !board.IsLose());

  EXPECT_TRUE(Chequered(2, 128, 9).IsLose());
  EXPECT_TRUE(Chequered(256, 256, 9).IsLose());
  EXPECT_FALSE(Chequered(4, 4, 9).IsLose());
}

TEST_F(BoardTest, EveryDealCanBeClearedAndTheLastFlipStillWins) {
  for (const auto [asked, pairs, columns] : {std::array{6, 6, 4}, {4, 4, 3}, {20, 12, 8}}) {
    FlipCardBoard board(asked, pairs);
    EXPECT_EQ(board.GetLevelSize().x, columns);
    // Sorting by face puts the two cards of a pair next to each other. EndFlip also runs after the
    // first of them, which must stay turned up.
    std::multimap<int, int> cardsByFace;
    for (int card = 0; card < board.CardCount(); ++card) cardsByFace.emplace(board.FaceOf(card), card);
    for (const auto& [face, card] : cardsByFace) {
      EXPECT_TRUE(board.TurnUp(card));
      board.EndFlip();
    }
    EXPECT_TRUE(board.IsWin() && !board.IsLose());
    EXPECT_EQ(board.MovesLeft, 0);
    EXPECT_EQ(board.Tally().at(MiniGameTag::PAIR_MATCH), pairs);
    EXPECT_FALSE(board.TurnUp(0));
  }
}

TEST_F(BoardTest, AFlipTakesTwoCardsAndAMismatchKeepsThem) {
  FlipCardBoard board(6, 1);
  // A face is on two cards only, so if card 1 matches card 0, card 2 cannot.
  const int other = board.FaceOf(1) == board.FaceOf(0) ? 2 : 1;
  EXPECT_TRUE(board.TurnUp(0));
  EXPECT_FALSE(board.TurnUp(0));
  EXPECT_TRUE(board.TurnUp(other));
  EXPECT_FALSE(board.TurnUp(5));
  board.EndFlip();
  EXPECT_TRUE(board.IsLose() && board.IsOnBoard(0) && board.Turned().empty());
}

}  // namespace
}  // namespace Hearth::Testing
