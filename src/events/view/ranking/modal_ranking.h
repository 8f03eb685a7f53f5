// The board of the player's ranking group, or how many points it takes to get on it. It closes when the event ends.
#pragma once

#include "events/domain/messages.h"
#include "events/domain/schedule/event_time_service.h"
#include "events/view/ranking/ranking_item_views.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {
class TextTimerCountdown;
}

namespace Game::Scripts::UI {

class ModalRanking : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void SetupUI(const Csv::EventConfig::Entry& config);
  void OnRankingGetOutbound(const Ranking::RankingGetOutbound& result);
  // A place that wins nothing gets no row.
  void GenerateData(const std::vector<Ranking::ServerRankingEntry>& entries);
  void OnClickChallenge();
  void CloseChallenges();

  Ref<Label> _textTitle;
  Ref<TextTimerCountdown> _timer;
  Ref<Node> _textInfo, _challengeFrame;
  Ref<ResourceView> _ownPoints;
  Ref<Button> _buttonChallenges;
  Ref<RecyclingList> _scroller;
  Vode::Event::EventTime _eventTime;
  int _moneyTypeForPoint = 0;
  std::vector<RankingItemData> _data;
  Tween _challengeMotion;
};

}  // namespace Game::Scripts::UI
