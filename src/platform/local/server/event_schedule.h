// The event schedule, computed from the clock alone: the event types take turns, three days each from midnight UTC.
#pragma once

#include <chrono>

#include "platform/documents/value.h"

namespace Hearth::Platform {

inline constexpr auto ScheduleDocumentId = "event";
inline constexpr std::chrono::days EventLength{3};

// One entry for each type: its running or next occurrence. The season is the number of the turn, so it is the same
// whenever it is asked for and never comes again.
Value ScheduleAt(Engine::DateTime now);

}  // namespace Hearth::Platform
