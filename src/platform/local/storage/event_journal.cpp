#include "platform/local/storage/event_journal.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"

namespace Hearth::Platform {
namespace {

constexpr std::size_t MaxFileBytes = 4 << 20;
constexpr std::size_t KeptFiles = 1;

Value ToValue(std::monostate) { return {}; }
Value ToValue(const auto& value) { return value; }

std::string ToLine(const JournalEntry& entry) {
  Value::Map parameters;
  for (const auto& [name, value] : entry.Parameters) {
    parameters.push_back({name, std::visit([](const auto& held) { return ToValue(held); }, value)});
  }
  return Com::Orvan::Vode::Adapter::JsonConverter::JsonService::ToText(Value::Map{{"time", entry.Time},
                                                                                  {"service", entry.Service},
                                                                                  {"kind", entry.Kind},
                                                                                  {"name", entry.Name},
                                                                                  {"parameters", parameters}});
}

}  // namespace

EventJournal::EventJournal(const std::filesystem::path& path) {
  if (path.empty()) return;
  try {
    _file = std::make_unique<spdlog::logger>(
        "analytics", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, KeptFiles));
  } catch (const spdlog::spdlog_ex& failure) {
    // What would be reported is no part of the save, so the game goes on without it.
    Engine::Log::Warning("Playing without {}: {}", path.filename().string(), failure.what());
    _isLost = true;
    return;
  }
  _file->set_pattern("%v");
  _file->flush_on(spdlog::level::info);
}

EventJournal::~EventJournal() = default;

void EventJournal::Add(std::string service, std::string kind, std::string name, AnalyticsParameters parameters) {
  JournalEntry entry{Engine::WallClock::Now(), std::move(service), std::move(kind), std::move(name),
                     std::move(parameters)};
  if (_file) {
    _file->log(spdlog::level::info, ToLine(entry));
  } else if (!_isLost) {
    Entries.push_back(std::move(entry));
  }
}

std::vector<JournalEntry> EventJournal::Select(const std::string& service, const std::string& kind) const {
  std::vector<JournalEntry> selected;
  std::ranges::copy_if(Entries, std::back_inserter(selected),
                       [&](const JournalEntry& entry) { return entry.Service == service && entry.Kind == kind; });
  return selected;
}

}  // namespace Hearth::Platform
