/*
 * Deals the cards of the pair-matching board and plays each flip. A tap goes through SelectCard,
 * which asks the board to turn the card; once the flip is complete, ResolveFlip removes or turns
 * back its cards. Input stays closed from then until EndMove.
 */
#include "minigames/view/games/mini_game_flip_card_controller.h"

#include "gamedata/tables/minigame_tables.h"
#include "minigames/view/games/mini_game_flip_card_item.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using MiniGame::FlipCardBoard;

}  // namespace

MiniGameFlipCardController::MiniGameFlipCardController()
    : MiniGameController(MiniGame::MiniGameType::GAME_FLIP_CARD, AdsRewardPlacement::MINI_GAME_FLIP_CARD_BONUS_TURN) {}

void MiniGameFlipCardController::GenerateData() {
  const auto& config = VodeLoader::GetCsv<Csv::MiniGameFlipCardConfig>().data;
  _board = FlipCardBoard(config.pairNumber, config.flipNumber);
  _adsBonusMoves = config.flipBonusNumber;
}

void MiniGameFlipCardController::GenerateLevel() {
  const Cell grid = _board.GetLevelSize();
  Vec2 step{0};
  for (int card = 0; card < _board.CardCount(); ++card) {
    auto& view = Templates::Instantiate<MiniGameFlipCardItem>("mini_game_flip_card_item", *mainBoard);
    view.GetNode().Name = fmt::format("card_{}", card);
    view.Init(_board.FaceOf(card), [this, card] { SelectCard(card).Forget(); });
    step = view.GetRect().GetPlacement().FixedSize + SPACE;
    view.GetRect().SetOffset(GetAnchoredPosition(grid, FlipCardBoard::CellOf(card), step));
    _itemViews.emplace_back(view);
  }
  // A large deck shrinks to the width of the table.
  const float room = mainBoard->Get<Rect>()->GetPlacement().FixedSize.x;
  // The scale never exceeds 1: in a room of 800, a grid 1000 wide gives 0.8, and one 600 wide
  // gives 1.
  mainBoard->SetLocalScale(room / std::max(room, step.x * static_cast<float>(grid.x)));
}

Task<> MiniGameFlipCardController::SelectCard(int card) {
  if (!TakesInput() || !_board.TurnUp(card)) co_return;
  const Tween turn = _itemViews[card]->OnFaceUp();
  // Until the flip is complete the state stays open to input, so the next card can be tapped while
  // this one is still turning.
  if (!_board.IsFlipComplete()) co_return;
  BeginMove();
  co_await turn;
  co_await ResolveFlip();
}

Task<> MiniGameFlipCardController::ResolveFlip() {
  const Tween leaving = Tween::Sequence(*this);
  for (const int card : _board.Turned()) {
    // The turned cards and the match are read here, before EndFlip closes the flip.
    leaving.Join(_board.IsMatch() ? _itemViews[card]->OnScaleDown() : _itemViews[card]->OnFaceDown());
  }
  _board.EndFlip();
  // Follows EndFlip, so the listener hears the budget as the flip left it, without waiting for the
  // animation.
  ReportMoves();
  co_await leaving;
  if (!IsDestroyed()) EndMove();
}

}  // namespace Game::Scripts::UI
