#include "events/view/event_quests/modal_event_quest.h"

#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts::UI {

void ModalEventQuest::Bind(Binder& bind) {
  bind(_textTitle, "title");
  bind(_timer, "timer");
  bind(_scroller, "chains");
  bind(_milestoneView, "milestones");
  bind(_targetFlyingItem, "tickets/icon");
}

void ModalEventQuest::Initialize(const Arguments& args) {
  if (args.IsEmpty()) return;
  const auto event = args.Get<Vode::Event::EventTime>(0);
  if (args.Size() > 1) _targetReward = args.Get<Resource>(1);
  _timer->StartTimer(event.EndTime, [this] { CloseThen({}).Forget(); });

  const auto* config = VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event.Type);
  if (!config) return;
  _textTitle->SetText(LocalizationUtils::GetGameUI(fmt::format("Event_quest_title_{}", event.Type)));
  _milestoneView->Initialized(Resource::Money(config->moneyTypeForTicket, 0));
  _eventQuestData = EventQuestData::GenerateData(event.Type);
  _scroller->Show<EventQuestItemView>(
      EventQuestItemView::Address, _eventQuestData.size(), [this](EventQuestItemView& cell, int row) {
        cell.SetData(_eventQuestData[row], *this, std::bind_front(&ModalEventQuest::ShowFlyingItem, this));
      });
}

void ModalEventQuest::DidPushEnter() {
  _targetReward ? _milestoneView->ScrollToSpecificReward(*_targetReward) : _milestoneView->GoToFirstGiftCanBeClaimed();
}

void ModalEventQuest::ShowFlyingItem(const std::vector<Resource>& rewards, Vec2 start) {
  _milestoneView->AwaitLanding(rewards, LIMIT_FLYING_TICKETS);
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI,
                         {rewards, start, FlyingItemData::Direct, _targetFlyingItem, LIMIT_FLYING_TICKETS});
}

}  // namespace Game::Scripts::UI
