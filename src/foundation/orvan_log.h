// Writes any value to the log as it stands, with no prefix and no pattern.
#pragma once

#include "engine/core/log.h"

namespace OrvanLog {

void Log(const auto& content) { Hearth::Engine::Log::Info("{}", content); }
void LogWarning(const auto& content) { Hearth::Engine::Log::Warning("{}", content); }
void LogError(const auto& content) { Hearth::Engine::Log::Error("{}", content); }

}  // namespace OrvanLog
