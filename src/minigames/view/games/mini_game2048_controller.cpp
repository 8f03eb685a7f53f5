/*
 * Turns swipes into moves of the merge board and animates the result. The board changes first and
 * at once; its list of slides then drives the images, which catch up with it. After the slides,
 * SpawnBlocks adds a block and redraws each cell from the board, and EndMove decides whether play
 * goes on.
 */
#include "minigames/view/games/mini_game2048_controller.h"

#include "gamedata/tables/minigame_tables.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using MiniGame::MergeBoard;

namespace {

constexpr int FirstBlocks = 2;

// A new block grows to full size, and a merged one shrinks back to it.
constexpr float SpawnScale = 0.2f, MergeScale = 1.2f;

void Settle(Node& block, float fromScale) {
  block.SetLocalScale(fromScale);
  Tween::Scale(block, 1, MiniGame2048Controller::TRAVEL_TIME);
}

}  // namespace

MiniGame2048Controller::MiniGame2048Controller()
    : MiniGameController(MiniGame::MiniGameType::GAME_2048, AdsRewardPlacement::MINI_GAME_2048_BONUS_TURN) {}

void MiniGame2048Controller::Bind(Binder& bind) {
  MiniGameController::Bind(bind);
  bind(_swipeArea);
}

void MiniGame2048Controller::OnCreate() {
  _swipeArea->Pressed.Add(*this, [this](const Touch&) { _isSwiping = TakesInput(); });
  _swipeArea->Released.Add(*this, &MiniGame2048Controller::OnRelease);
}

void MiniGame2048Controller::GenerateData() {
  const auto& config = VodeLoader::GetCsv<Csv::MiniGame2048Config>().config;
  _board = MergeBoard(config.winPoint, config.maxMoveNumber);
  _adsBonusMoves = config.moveBonus;
}

void MiniGame2048Controller::GenerateLevel() {
  for (int x = 0; x < MergeBoard::WIDTH; ++x) {
    for (int y = 0; y < MergeBoard::HEIGHT; ++y) {
      // Goes behind its siblings, so the cell backgrounds stay under the blocks that slide across
      // them.
      AddAt("mini_game_2048_node", {x, y}).SetAsFirstSibling();
      _blocks[{x, y}] = AddAt("mini_game_2048_block", {x, y}).Get<Image>();
    }
  }
  SpawnBlocks(FirstBlocks);
}

void MiniGame2048Controller::OnRelease(const Touch& touch) {
  // A swipe counts only if input was open at both press and release. The exchange clears the flag
  // even when the swipe is dropped.
  if (!std::exchange(_isSwiping, false) || !TakesInput()) return;
  if (const auto direction = MergeBoard::CalculateDirection(touch.Position - touch.PressPosition)) {
    Move(*direction).Forget();
  }
}

Task<> MiniGame2048Controller::Move(Cell direction) {
  const std::vector<MergeBoard::Slide> slides = _board.Move(direction);
  // A swipe that shifts nothing spawns no block and leaves input open.
  if (slides.empty()) co_return;
  BeginMove();
  const Tween travel = Tween::Sequence(*this);
  for (const auto& slide : slides) {
    Rect& block = _blocks.at(slide.From)->GetRect();
    travel.Join(block.SlideTo(PositionOf(slide.To), TRAVEL_TIME).Eased(Ease::InQuad));
  }
  co_await travel;
  if (IsDestroyed()) co_return;

  ReportMoves();
  SpawnBlocks(1);
  for (const auto& slide : slides) {
    // Comes after SpawnBlocks, which has by then given the target cell its merged value.
    if (slide.Merges) Settle(_blocks.at(slide.To)->GetNode(), MergeScale);
  }
  EndMove();
}

void MiniGame2048Controller::SpawnBlocks(int amount) {
  for (const Cell cell : _board.SpawnBlocks(amount)) Settle(_blocks.at(cell)->GetNode(), SpawnScale);
  for (const auto& [cell, block] : _blocks) {
    const int value = _board.ValueAt(cell);
    block->SetActive(value > 0);
    // Brings a borrowed image home. After a slide from (1, 0) to (0, 0), the image of (1, 0)
    // returns to its own cell, and the image of (0, 0) takes over showing the moved value.
    block->GetRect().SetOffset(PositionOf(cell));
    if (value > 0) block->SetSprite(SpriteUtils::GetSpriteMiniGame2048(value));
  }
}

Vec2 MiniGame2048Controller::PositionOf(Cell cell) const {
  const Vec2 step = mainBoard->Get<Rect>()->Size() / Vec2(MergeBoard::WIDTH, MergeBoard::HEIGHT);
  return GetAnchoredPosition({MergeBoard::WIDTH, MergeBoard::HEIGHT}, cell, step);
}

Node& MiniGame2048Controller::AddAt(const char* address, Cell cell) {
  Rect& rect = Templates::Instantiate<Rect>(address, *mainBoard);
  rect.SetOffset(PositionOf(cell));
  return rect.GetNode();
}

}  // namespace Game::Scripts::UI
