#include "platform/local/server/event_schedule.h"

#include <algorithm>

#include "platform/local/server/server_content.h"

namespace Hearth::Platform {
namespace {

// Moving this would renumber the seasons that players have saved.
constexpr Engine::DateTime FirstTurnStart = Engine::MakeDateTime(2020, 1, 1);

}  // namespace

Value ScheduleAt(Engine::DateTime now) {
  const std::vector<int> rota = ServerContent::EventRota();
  const std::int64_t running = std::max<std::int64_t>(0, (now - FirstTurnStart) / EventLength);

  Value::Map events;
  for (std::int64_t turn = running; turn < running + std::ssize(rota); ++turn) {
    const int type = rota[turn % rota.size()];
    const Engine::DateTime start = FirstTurnStart + turn * EventLength;
    // Both ends belong to the event, so it ends one tick before the next begins.
    const Engine::DateTime end = start + EventLength - Engine::TimeSpan(1);
    events.push_back({std::to_string(type),
                      Value::Map{{"type", type}, {"start", start}, {"end", end}, {"season", turn + 1}, {"data", 0}}});
  }
  return Value::Map{{"event_list", std::move(events)}};
}

}  // namespace Hearth::Platform
