/*
 * Shows the ticket count and the list of games, and turns a tap on play into a request. The game
 * opens only when a successful reply arrives, so the modal never spends a ticket itself.
 * ShowTicket redraws everything that depends on tickets, at the start, after an advert's reward
 * and when the day changes; between those, the ticks only refresh the countdown.
 */
#include "minigames/view/games/modal_select_game.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/minigame_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "minigames/domain/games/mini_game_service.h"
#include "minigames/view/games/mini_game_item_view.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace MiniGame;

// Serves both as the key for counting tickets and as the resource offered in the advert modal.
constexpr Resource OneTicket = Resource::Money(MoneyType::MINI_GAME_TICKET, 1);

int64_t Tickets() { return PlayerResourceUtils::GetResourceNumber(OneTicket); }

bool CanWatchAds() { return Player::DailyReward().MiniGame.CanWatchAds(); }

void OnClickWatchAds() {
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  const MiniGameAdsTicketInbound request{.PlacementId = AdsRewardPlacement::MINI_GAME_TICKET};
  // The listener is set before the advert starts. It copies the request because it is called after
  // this function has returned.
  adverts.SetAdsListener([request](int) { VodeMessenger::PublishInbound(request); },
                         [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(request.PlacementId, EarnSource::AdsMiniGameTicket);
}

}  // namespace

void ModalSelectGame::Bind(Binder& bind) {
  bind(_parentRect, "games");
  bind(_buttonWatchAds, "button_ads");
  bind(_textAdsTicketReward, "button_ads/label");
  bind(title, "title");
  bind(textGameTicket, "ticket_name");
  bind(_textTicketNumber, "tickets");
  bind(_textNextFree, "next_free");
}

void ModalSelectGame::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  title->SetText(LocalizationUtils::GetBuilding(BuildingConstant::BUILDING_GAME_HOUSE));
  textGameTicket->SetText(LocalizationUtils::GetMoney(MoneyType::MINI_GAME_TICKET));
  AddListener(_buttonWatchAds, this, OnClickWatchAds);
  _subscriptions.On<MiniGamePlayOutbound>([this](const MiniGamePlayOutbound& result) {
    if (result.IsSuccess()) OpenGame(result.GameType);
  });
  _subscriptions.On<MiniGameAdsTicketOutbound>([this](const MiniGameAdsTicketOutbound& result) {
    if (result.IsSuccess()) ShowTicket();
  });
  ShowTicket();
  ReloadScroll();
  // Ticks begin once the labels are filled, and OnDisable ends them.
  TimeUpdateService::Register(*this);
}

void ModalSelectGame::ReloadScroll() {
  for (const auto& [gameType, row] : VodeLoader::GetCsv<Csv::MiniGameData>().data) {
    auto& cell = Templates::Instantiate<MiniGameItemView>("mini_game_item_view", *_parentRect);
    cell.SetData(
        gameType, row.cost, [this, gameType] { OnSelect(gameType); }, [this, gameType] { OnClickPlay(gameType); });
    _itemViews[gameType] = cell;
  }
}

void ModalSelectGame::OnSelect(int gameType) {
  // Tapping the selected game clears the choice: with 2 selected, another tap on 2 stores -1, and
  // every cell sinks back.
  _selectingGameType = gameType == _selectingGameType ? NoGame : gameType;
  for (const auto& [type, cell] : _itemViews) cell->ShowSelected(type == _selectingGameType);
}

void ModalSelectGame::ShowTicket() {
  // Comes first, because the numbers below are read from the player's state after it.
  Singleton::Of<MiniGameService>().Refresh();
  // Remembers which day is on display, so the ticks can tell when a later one has begun.
  _ticketsDay = TimeManager::GetMidnightTimeOfCurrent();
  _textTicketNumber->SetNumber(Tickets());
  _textNextFree->SetActive(Tickets() < 1);
  // The advert is offered only to a player with no ticket left who may still watch one.
  _buttonWatchAds->SetActive(Tickets() < 1 && CanWatchAds());
  for (const Resource& reward : VodeLoader::GetCsv<Csv::MiniGameAdsReward>().config.adsRewards) {
    if (reward == OneTicket) _textAdsTicketReward->SetText(fmt::format("+{}", reward.resourceNumber));
  }
  ShowNextFree();
}

Task<> ModalSelectGame::UpdateAtFixedInterval() {
  if (IsDestroyed()) return {};
  if (TimeManager::GetMidnightTimeOfCurrent() > _ticketsDay) {
    ShowTicket();
  } else {
    ShowNextFree();
  }
  return {};
}

void ModalSelectGame::ShowNextFree() {
  // The label is active only when there are no tickets, so there is nothing to count down
  // otherwise.
  if (!_textNextFree->IsActiveAndEnabled()) return;
  const DateTime now = TimeManager::Time();
  // Counts to the coming midnight: at 22:30:00 the result is 5400 seconds. The cast drops any
  // fraction of a second.
  const auto seconds = static_cast<int>(TotalSeconds(DateOf(now) + std::chrono::days(1) - now));
  const std::string left = TimeManager::GetTimeForDisplay(TimeManager::GetCountDownTime(now, seconds));
  _textNextFree->SetText(LocalizationUtils::GetGameUI("Next_free_ticket_in_x", left));
}

void ModalSelectGame::OnClickPlay(int gameType) {
  // With a ticket in hand the request is sent and nothing else happens here; the subscription in
  // Initialize opens the game.
  if (Tickets() != 0) return VodeMessenger::PublishInbound(MiniGamePlayInbound{.GameType = gameType});
  if (!CanWatchAds()) return ToastUtils::Show(LocalizationUtils::GetGameUI("Not_enough_tickets"));
  // Asks first, and the advert starts only if the player agrees.
  UiExtension::OpenModalWatchAds(OneTicket, OnClickWatchAds, {}, false, true).Forget();
}

void ModalSelectGame::OpenGame(int gameType) {
  // A type that matches neither test opens nothing and leaves this modal in place.
  if (gameType == MiniGameType::GAME_2048) UiExtension::PopThenPushModal(ModalKeys::MiniGame2048, this).Forget();
  if (gameType == MiniGameType::GAME_FLIP_CARD) {
    UiExtension::PopThenPushModal(ModalKeys::MiniGameFlipCard, this).Forget();
  }
}

}  // namespace Game::Scripts::UI
