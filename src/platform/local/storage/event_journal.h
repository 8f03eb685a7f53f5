// analytics.jsonl: one line for everything that would be sent to a reporting service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "platform/analytics.h"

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
  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;
  ~EventJournal();

  void Add(std::string service, std::string kind, std::string name, AnalyticsParameters parameters = {});

  // The kept entries of one service and kind, oldest first.
  std::vector<JournalEntry> Select(const std::string& service, const std::string& kind = "event") const;

  std::vector<JournalEntry> Entries;

 private:
  void WriteUnwritten();
  void Rotate();

  std::filesystem::path _path;
  int _handle = -1;
  // The bytes of whole lines in the file.
  std::uintmax_t _size = 0;
  // Lines that the disk has not taken yet, oldest first.
  std::string _unwritten;
  bool _isLost = false;
  // Each logged once, until the disk takes the lines again, or the file can be renamed.
  bool _isFailing = false;
  bool _isGrowing = false;
};

}  // namespace Hearth::Platform
