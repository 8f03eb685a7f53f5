/*
 * Carries a play from its first budget of moves to the handing in of the board, while the derived
 * class supplies the model. Init comes first, then StartGame; each move runs between BeginMove and
 * EndMove, which picks the next state. A win is claimed at once, while a loss may first offer an
 * advert for more moves.
 */
#include "minigames/view/games/mini_game_controller.h"

#include "minigames/domain/games/mini_game_service.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace MiniGame;

void MiniGameController::Bind(Binder& bind) { bind(mainBoard, "board"); }

void MiniGameController::Init(std::function<void(int)> onMove) {
  _onMove = std::move(onMove);
  // The model must exist before ReportMoves reads its budget.
  GenerateData();
  ReportMoves();
}

void MiniGameController::StartGame() {
  GenerateLevel();
  EndMove();
}

void MiniGameController::ClaimReward(bool isCancel) {
  // Several paths can end a play, but only the first sends the result.
  if (std::exchange(_isClaimed, true)) return;
  VodeMessenger::PublishInbound(
      MiniGameCompleteInbound{.GameType = _gameType, .IsCancel = isCancel, .GameResult = Tally()});
}

void MiniGameController::AddMoveNumber(int number) {
  // A grant is ignored while moves remain.
  if (MovesLeft() > 0) return;
  MovesLeft() = number;
  ReportMoves();
  EndMove();
}

void MiniGameController::EndMove() {
  _state = IsLose() ? State::Lose : IsWin() ? State::Win : State::Inputing;
  if (_state == State::Lose) OnLose();
  if (_state == State::Win) OnWin();
}

Vec2 MiniGameController::GetAnchoredPosition(Cell gridSize, Cell cell, Vec2 step) {
  // Four columns with a step of 100 stand at -150, -50, 50 and 150.
  return (Vec2(cell.x, cell.y) - (Vec2(gridSize.x, gridSize.y) - 1.0f) / 2.0f) * step;
}

void MiniGameController::OnLose() {
  if (Singleton::Of<MiniGameService>().AdsBonusStack < 1 || IsLocked()) return ClaimReward(false);
  // The answer may come after the board is gone, so the callbacks check this reference first.
  const Ref<MiniGameController> self = this;
  const auto onClickYes = [self] {
    if (self) self->WatchAdvertForBonus();
  };
  const auto onClickNo = [self] {
    if (self) self->ClaimReward(false);
  };
  UiExtension::OpenModalWatchAds(
      std::nullopt, onClickYes, onClickNo, false, true,
      LocalizationUtils::GetGameUI("Ads_get_more_x_moves", _adsBonusMoves),
      LocalizationUtils::GetCommon("Plus_x_y", {_adsBonusMoves, LocalizationUtils::GetGameUI("Moves")}))
      .Forget();
}

void MiniGameController::WatchAdvertForBonus() {
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  const MiniGameAdsBonusInbound request{.PlacementId = _bonusPlacement, .GameType = _gameType};
  // The success handler holds only a copy of the request, so it needs no live controller.
  adverts.SetAdsListener([request](int) { VodeMessenger::PublishInbound(request); },
                         [self = Ref<MiniGameController>(this)](int code) {
                           ToastUtils::ShowLogicCode(code);
                           if (self) self->ClaimReward(false);
                         });
  adverts.ShowAds(_bonusPlacement, EarnSource::AdsMiniGameBonus, _gameType);
}

}  // namespace Game::Scripts::UI
