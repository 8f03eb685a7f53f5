/*
 * Plays a swipe on a list of blocks: CalculateDirection turns it into a step, and Move sends each
 * block through Trace and applies its slide before the next is traced. SpawnBlocks is a separate
 * call, which Move does not make. The list is the only record of the board, so a cell without a
 * block counts as 0.
 */
#include "minigames/domain/games/merge_board.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Com::Orvan::Vode::MiniGame {
namespace {

bool IsOnBoard(Cell cell) {
  return cell.x >= 0 && cell.x < MergeBoard::WIDTH && cell.y >= 0 && cell.y < MergeBoard::HEIGHT;
}

}  // namespace

std::optional<Cell> MergeBoard::CalculateDirection(Vec2 swipe) {
  const Vec2 length = glm::abs(swipe);
  if (length.x < 1 && length.y < 1) return std::nullopt;
  if (length.x > length.y) return swipe.x < 0 ? Left : Right;
  return swipe.y < 0 ? Down : Up;
}

int MergeBoard::ValueAt(Cell cell) const {
  const auto block = std::ranges::find(_blocks, cell, &Block::Position);
  return block == _blocks.end() ? 0 : block->Value;
}

std::vector<Cell> MergeBoard::SpawnBlocks(int amount) {
  std::vector<Cell> cells;
  for (int x = 0; x < WIDTH; ++x) {
    for (int y = 0; y < HEIGHT; ++y) {
      if (ValueAt({x, y}) == 0) cells.push_back({x, y});
    }
  }
  Random::Shuffle(cells);
  // With fewer free cells than asked for, each of them gets a block.
  if (std::ssize(cells) > amount) cells.resize(amount);
  for (const Cell cell : cells) Place(cell, SmallestValue);
  return cells;
}

std::vector<MergeBoard::Slide> MergeBoard::Move(Cell direction) {
  // Within each line, the block nearest the wall goes first.
  std::vector<Block> order = _blocks;
  std::ranges::sort(order, {}, &Block::Position);
  if (direction == Right || direction == Up) std::ranges::reverse(order);

  std::vector<Slide> slides;
  for (const Block& block : order) {
    // A slide sees the board as the earlier ones left it, so a gap they opened is closed in the
    // same swipe.
    const Slide slide = Trace(block, direction, slides);
    if (slide.To == slide.From) continue;
    slides.push_back(slide);
    if (slide.Merges) {
      // Remove drops whatever is in the cell, so both old blocks go before the doubled one is
      // placed.
      Remove(slide.From);
      Remove(slide.To);
      Place(slide.To, 2 * block.Value);
    } else {
      std::ranges::find(_blocks, slide.From, &Block::Position)->Position = slide.To;
    }
  }
  if (!slides.empty()) --MovesLeft;
  return slides;
}

MergeBoard::Slide MergeBoard::Trace(const Block& block, Cell direction, const std::vector<Slide>& earlier) const {
  Cell rest = block.Position;
  while (IsOnBoard(rest + direction) && ValueAt(rest + direction) == 0) rest = rest + direction;
  const Cell next = rest + direction;
  // A merged block rests for the remainder of the swipe: 2 2 4 moved left gives 4 4 and not 8.
  const bool hasJustMerged =
      std::ranges::any_of(earlier, [next](const Slide& slide) { return slide.Merges && slide.To == next; });
  const bool merges = ValueAt(next) == block.Value && block.Value < LargestValue && !hasJustMerged;
  return {block.Position, merges ? next : rest, merges};
}

// Each direction is tried on a copy, since Move changes the blocks and MovesLeft.
bool MergeBoard::IsLocked() const {
  return _blocks.size() == size_t{WIDTH} * HEIGHT &&
         std::ranges::all_of(Directions, [this](Cell direction) { return MergeBoard(*this).Move(direction).empty(); });
}

BoardTally MergeBoard::Tally() const {
  BoardTally tally;
  for (const Block& block : _blocks) ++tally[block.Value];
  return tally;
}

bool MergeBoard::HasWinningBlock() const {
  return std::ranges::find(_blocks, _winPoint, &Block::Value) != _blocks.end();
}

void MergeBoard::Remove(Cell cell) {
  std::erase_if(_blocks, [cell](const Block& block) { return block.Position == cell; });
}

}  // namespace Com::Orvan::Vode::MiniGame
