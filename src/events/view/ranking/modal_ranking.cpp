#include "events/view/ranking/modal_ranking.h"

#include "events/view/ranking/ranking_challenge_item_view.h"
#include "events/view/ranking/ranking_item_view.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/resource_view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts::UI {
namespace {

constexpr float ChallengeOpenSeconds = 0.25f, ChallengeStaySeconds = 3, ChallengeCloseSeconds = 0.15f;

}  // namespace

void ModalRanking::Bind(Binder& bind) {
  bind(_textTitle, "title");
  bind(_timer, "timer");
  bind(_textInfo, "not_joined");
  bind(_ownPoints, "not_joined/price");
  bind(_challengeFrame, "challenges");
  bind(_buttonChallenges, "button_challenges");
  bind(_scroller, "board");
}

void ModalRanking::Initialize(const Arguments& args) {
  AddListener(_buttonChallenges, this, &ModalRanking::OnClickChallenge);
  if (args.IsEmpty()) return;
  _eventTime = args.Get<Vode::Event::EventTime>(0);
  _timer->StartTimer(_eventTime.EndTime, [this] { CloseThen({}).Forget(); });
  if (const auto* config = VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(_eventTime.Type)) SetupUI(*config);

  const auto* conversion = VodeLoader::GetCsv<Csv::EventPointConvertData>().data.Find(_eventTime.Type);
  if (!conversion) return;
  for (const auto& [source, rate] : conversion->rates) {
    RentView<RankingChallengeItemView>(RankingChallengeItemView::Address, *_challengeFrame).SetupUI(rate);
  }
}

void ModalRanking::SetupUI(const Csv::EventConfig::Entry& config) {
  _textTitle->SetText(LocalizationUtils::GetGameUI(fmt::format("Event_ranking_title_{}", config.eventType)));
  _moneyTypeForPoint = config.moneyTypeForPoint;
  const int64_t points = Player::Money().GetMoney(_moneyTypeForPoint);
  if (points < config.rankingMinPoint) {
    _textInfo->SetActive(true);
    _ownPoints->Set(Resource::Money(_moneyTypeForPoint, points), fmt::format("{}/{}", points, config.rankingMinPoint));
    return;
  }
  _scroller->DragBegan.Add(*this, [] { VodeMessenger::Publish(Signals::CloseRewardPanel, true); });
  _subscriptions.On<Ranking::RankingGetOutbound>(this, &ModalRanking::OnRankingGetOutbound);
  VodeMessenger::PublishInbound(
      Ranking::RankingGetInbound{.EventType = _eventTime.Type, .EventSeason = _eventTime.Season});
}

void ModalRanking::OnRankingGetOutbound(const Ranking::RankingGetOutbound& result) {
  if (!result.IsSuccess()) return;
  GenerateData(result.RankingEntries);
  _scroller->Show<RankingItemView>(RankingItemView::Address, _data.size(), [this](RankingItemView& cell, int row) {
    cell.SetupUI(_data[row], _moneyTypeForPoint);
  });
}

void ModalRanking::GenerateData(const std::vector<Ranking::ServerRankingEntry>& entries) {
  _data.clear();
  const auto* prizes = VodeLoader::GetCsv<Csv::EventRewardData>().data.Find(_eventTime.Type);
  if (!prizes) return;
  int position = 0;
  for (const auto& entry : entries) {
    ++position;
    const auto* byTime = prizes->GetReward(entry.DeltaTimeToEndOfEvent);
    const auto* byRank = byTime ? byTime->GetReward(position) : nullptr;
    if (byRank) _data.push_back({position, entry, byRank->rewards});
  }
}

void ModalRanking::OnClickChallenge() {
  if (_challengeFrame->IsActiveSelf()) return CloseChallenges();
  _challengeFrame->SetActive(true);
  _challengeMotion = Tween::Scale(*_challengeFrame, 1, ChallengeOpenSeconds).Eased(Ease::OutBounce);
  After(ChallengeOpenSeconds + ChallengeStaySeconds, [this] { CloseChallenges(); });
}

void ModalRanking::CloseChallenges() {
  CancelDelayedCalls();
  _challengeMotion.Kill();
  _challengeMotion = Tween::Scale(*_challengeFrame, 0, ChallengeCloseSeconds).OnComplete([this] {
    _challengeFrame->SetActive(false);
  });
}

}  // namespace Game::Scripts::UI
