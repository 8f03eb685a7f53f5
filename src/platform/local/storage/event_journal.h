// analytics.jsonl: one line for everything that would be sent to a reporting service.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "platform/analytics.h"

namespace spdlog {
class logger;
}

namespace Hearth::Platform {

struct JournalEntry {
  Engine::DateTime Time;
  std::string Service;
  std::string Kind;
  std::string Name;
  AnalyticsParameters Parameters;
};

class EventJournal {
 public:
  // With an empty path the entries are kept in `Entries` instead. Where the file cannot be opened, they are dropped.
  explicit EventJournal(const std::filesystem::path& path);
  ~EventJournal();

  void Add(std::string service, std::string kind, std::string name, AnalyticsParameters parameters = {});

  // The kept entries of one service and kind, oldest first.
  std::vector<JournalEntry> Select(const std::string& service, const std::string& kind = "event") const;

  std::vector<JournalEntry> Entries;

 private:
  std::unique_ptr<spdlog::logger> _file;
  bool _isLost = false;
};

}  // namespace Hearth::Platform
