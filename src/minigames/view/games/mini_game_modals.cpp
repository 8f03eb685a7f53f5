/*
 * Runs the shared course of a paid play, from wiring the controller to the closing reward.
 * Quitting does not close the modal directly: it claims the reward, and the completion message
 * then leads to EndGame. A failed advert bonus takes the same road.
 */
#include "minigames/view/games/mini_game_modals.h"

#include "gamedata/tables/minigame_tables.h"
#include "minigames/view/games/mini_game_controller.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {
namespace {

using namespace MiniGame;

constexpr double GameOverSeconds = 2;

}  // namespace

void MiniGamePlayModal::Bind(Binder& bind) {
  bind(_controller);
  bind(_buttonClose, "button_close");
  bind(_rectRewards, "prizes");
  bind(_remainMove, "moves");
}

void MiniGamePlayModal::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  // The callback holds the label itself, not the modal.
  _controller->Init([label = _remainMove](int moves) { label->SetNumber(moves); });
  _subscriptions.On<MiniGameAdsBonusOutbound>(this, &MiniGamePlayModal::OnWatchAdsBonus);
  _subscriptions.On<MiniGameCompleteOutbound>([this](const MiniGameCompleteOutbound& result) {
    if (result.IsSuccess()) EndGame(result.Rewards).Forget();
  });
}

Node& MiniGamePlayModal::AddPrize(const char* address, const Resource& reward) {
  Node& row = Templates::Instantiate(address, *_rectRewards);
  row.GetInChildren<ResourceView>()->Set(reward);
  return row;
}

Task<> MiniGamePlayModal::AskToQuit() {
  using State = MiniGameController::State;
  // A second tap during the wait below returns here, so one wait leads to one question.
  if (std::exchange(_isAboutToAsk, true)) co_return;
  // The move under way may end the play. After it, the board stands still for as long as the question covers it.
  if (_controller->GetState() == State::Moving) {
    co_await WaitUntil([this] { return _controller->GetState() != State::Moving; });
  }
  _isAboutToAsk = false;
  // The move just waited for may have finished the play, and EndGame is then already closing the
  // modal.
  if (_isCompleted) co_return;
  // A board that the rules refused has nothing more to give.
  if (_controller->IsClaimed()) co_return co_await Close();
  if (_controller->GetState() != State::Inputing) co_return;

  // The answer comes later, so the controller is tested again before it is used.
  const auto quit = [controller = _controller] {
    if (controller) controller->ClaimReward(true);
  };
  UiExtension::OpenModalYesNo(LocalizationUtils::GetGameUI("Confirm_quit_mini_game"), quit, {}, false, true).Forget();
}

void MiniGamePlayModal::OnWatchAdsBonus(const MiniGameAdsBonusOutbound& result) {
  if (result.GameType != _controller->GameType()) return;
  result.IsSuccess() ? _controller->AddMoveNumber(result.BonusNumber) : _controller->ClaimReward(false);
}

// Takes the rewards by value because the coroutine outlives the message that carried them.
Task<> MiniGamePlayModal::EndGame(std::vector<Resource> rewards) {
  _isCompleted = true;
  _buttonClose->SetActive(false);
  ToastUtils::Show(LocalizationUtils::GetGameUI("Game_over"));
  co_await Delay(GameOverSeconds);
  // The modal may have been destroyed during the delay, and its members must not be touched then.
  if (IsDestroyed()) co_return;
  // With no rewards and the flag unset, the modal just closes.
  const bool showsReward = _showsEmptyReward || !rewards.empty();
  (showsReward ? UiExtension::OpenModalReward(*this, std::move(rewards), true, true) : CloseThen({})).Forget();
}

}  // namespace Game::Scripts::UI
