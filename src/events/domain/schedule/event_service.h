// Gives each season a clean slate: what earlier ones left behind is cleared once, when the player first joins it. A
// season that begins at most a month before one the player has joined is the clock set back: it is joined, and nothing
// is cleared.
#pragma once

#include <functional>

#include "events/domain/schedule/event_time_service.h"

namespace Com::Orvan::Vode::Map {
class PlayerMapObject;
}

namespace Com::Orvan::Vode::Event {

// What the quests do for a season: set up those of its islands when the player first joins it, and drop them with the
// event's data. The quests' handler sets both when the game starts.
struct EventQuests {
  std::function<void()> InitQuestForEvent = [] {};
  std::function<void()> RemoveEventQuest = [] {};
};

class EventService {
 public:
  EventService();

  // Joins the open season. With none open it clears the event data, every time, unless the clock reads earlier than
  // the start of a season that the player has joined.
  void Init();
  // For a season that begins during play: the first call also sets up its quests and starts the ranking's uploads.
  void JoinEvent(const EventTime& event);
  // The island on screen outlives its reset until the player has sailed away.
  bool IsOnClearedIsland() const;

 private:
  // Returns whether this was the first join.
  bool StartSeason(const EventTime& event);
  void ResetEventData();
  void ResetMoney(const std::optional<EventTime>& eventTime);
  void RemoveIslands();
  void RemoveClearedIsland();

  int _clearedMapId = 0;
  Shared<Map::PlayerMapObject> _clearedIsland;
};

}  // namespace Com::Orvan::Vode::Event
