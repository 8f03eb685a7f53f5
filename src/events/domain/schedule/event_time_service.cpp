/*
 * Keeps the event schedule read from the cloud and answers from it which event is open and when
 * one starts or ends. Asking for the open event can also join it, which makes some of these
 * questions change the player's data.
 */
#include "events/domain/schedule/event_time_service.h"

#include "events/domain/ranking/ranking_points.h"
#include "events/domain/schedule/event_service.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/analytics/event_log.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"

namespace Com::Orvan::Vode::Event {

namespace {

// Answers for an event that is not scheduled: a time already past, so that it reads as over.
DateTime DayAgo() { return TimeManager::Time() - std::chrono::days(1); }

const EventTime* FindScheduled(int eventType) {
  return Singleton::Of<EventTimeService>().EventTimeCollection.EventTimes.Find(eventType);
}

}  // namespace

EventTimeService::EventTimeService() {
  Singleton::Of<Manager::OpenEventLookup>().Use([]() -> std::optional<Manager::OpenEventFacts> {
    const auto open = Singleton::Of<EventTimeService>().GetOpenEvent(true);
    if (!open) return std::nullopt;
    return Manager::OpenEventFacts{
        .Type = open->Type, .Season = open->Season, .StartTime = open->StartTime, .EndTime = open->EndTime};
  });
}

std::optional<EventTime> EventTimeService::GetOpenEvent(bool isJoinEvent) const {
  auto open = EventTimeCollection.GetOpenEvent();
  // The steps of a first join ask for the open event themselves and may come back here; the inner
  // call finds the season recorded and stops.
  if (open && isJoinEvent) Singleton::Of<EventService>().JoinEvent(*open);
  return open;
}

Task<> EventTimeService::LoadEvent() {
  const auto snapshot = co_await Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot(
      CollectionName::SERVER_ADMIN, EventConstant::DOCUMENT_EVENT_PRODUCTION);
  if (!snapshot.Exists) co_return;
  EventTimeCollection = ConvertTo<Event::EventTimeCollection>(snapshot);
  // JoinEvent starts the uploads only on a first join, so a season joined in an earlier run needs
  // this start.
  if (GetOpenEvent(false)) Singleton::Of<Ranking::RankingUpdateService>().StartUpdate();
}

DateTime EventUtils::GetEventStartTime(int eventType) {
  const EventTime* event = FindScheduled(eventType);
  return event ? event->StartTime : DayAgo();
}

DateTime EventUtils::GetEventEndTime(int eventType) {
  const EventTime* event = FindScheduled(eventType);
  return event ? event->EndTime : DayAgo();
}

DateTime EventUtils::GetCurrentEventEndTime() {
  const auto event = Singleton::Of<EventTimeService>().GetOpenEvent(true);
  return event ? event->EndTime : DayAgo();
}

}  // namespace Com::Orvan::Vode::Event
