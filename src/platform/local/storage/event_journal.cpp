#include "platform/local/storage/event_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "platform/local/storage/file_calls.h"

namespace Hearth::Platform {
namespace {

// Past it the file is renamed to analytics.1.jsonl, in place of the one before.
constexpr std::size_t MaxFileBytes = 4 << 20;

// Without a wait, as for a pipe with no reader. Anything but a file is then refused, and so is a link, which is not
// followed: whatever it leads to is no file of the game's.
int OpenToAppend(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, S_IRUSR | S_IWUSR);
}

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

EventJournal::EventJournal(const std::filesystem::path& path) : _path(path) {
  if (path.empty()) return;
  _handle = OpenToAppend(path);
  struct stat status{};
  std::string failure;
  if (_handle < 0 && errno == ELOOP) {
    failure = "it is a link, which the game does not follow";
  } else if (_handle < 0 || fstat(_handle, &status) != 0) {
    failure = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    failure = "it is not a file";
  }
  if (!failure.empty()) {
    // What would be reported is no part of the save, so the game goes on without it.
    Engine::Log::Warning("Playing without {}: {}", path.filename().string(), failure);
    if (_handle >= 0) close(_handle);
    _handle = -1;
    _isLost = true;
    return;
  }
  _size = static_cast<std::uintmax_t>(status.st_size);
}

EventJournal::~EventJournal() {
  if (_handle >= 0) FileCalls::Close(_handle, _path);
}

void EventJournal::Add(std::string service, std::string kind, std::string name, AnalyticsParameters parameters) {
  JournalEntry entry{Engine::WallClock::Now(), std::move(service), std::move(kind), std::move(name),
                     std::move(parameters)};
  if (_handle >= 0) {
    _unwritten += ToLine(entry) + '\n';
    WriteUnwritten();
  } else if (!_isLost) {
    Entries.push_back(std::move(entry));
  }
}

// A line is in the file whole or not at all: what a failing disk took of the lines is cut off again, and they wait
// for the next entry. Past a file's worth, the oldest are let go.
void EventJournal::WriteUnwritten() {
  if (_size > 0 && _size + _unwritten.size() > MaxFileBytes) Rotate();
  int error = _isFailing && ftruncate(_handle, static_cast<off_t>(_size)) != 0 ? errno : 0;
  for (std::size_t done = 0; !error && done < _unwritten.size();) {
    const ssize_t written = FileCalls::Write(_handle, _unwritten.data() + done, _unwritten.size() - done, _path);
    if (written < 0) {
      error = errno;
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  if (!error) {
    _size += _unwritten.size();
    _unwritten.clear();
    if (std::exchange(_isFailing, false)) Engine::Log::Info("{} is written again", _path.filename().string());
    return;
  }
  if (ftruncate(_handle, static_cast<off_t>(_size)) != 0) error = errno;
  if (!std::exchange(_isFailing, true)) {
    Engine::Log::Warning("{} cannot be written, and its lines wait for the disk: {}", _path.filename().string(),
                         std::strerror(error));
  }
  if (_unwritten.size() > MaxFileBytes) {
    const std::size_t kept = _unwritten.find('\n', _unwritten.size() - MaxFileBytes);
    _unwritten.erase(0, kept == std::string::npos ? _unwritten.size() : kept + 1);
  }
}

// A file that cannot be renamed is written on past its size rather than emptied.
void EventJournal::Rotate() {
  const std::filesystem::path rotated = std::filesystem::path(_path).replace_extension(".1.jsonl");
  if (FileCalls::Rename(_path, rotated) != 0) {
    if (!std::exchange(_isGrowing, true)) {
      Engine::Log::Warning("{} cannot be renamed to {}, and grows on: {}", _path.filename().string(),
                           rotated.filename().string(), std::strerror(errno));
    }
    return;
  }
  const int next = OpenToAppend(_path);
  if (next < 0) return;
  // Until then a power cut may bring back the full file in place of the new one, without the lines written since.
  if (FileCalls::SyncFolder(_path.parent_path()) != 0) {
    Engine::Log::Warning("{} is renamed to {}, but a power cut may still undo it: {}", _path.filename().string(),
                         rotated.filename().string(), std::strerror(errno));
  }
  FileCalls::Close(_handle, rotated);
  _handle = next;
  _size = 0;
  _isGrowing = false;
}

std::vector<JournalEntry> EventJournal::Select(const std::string& service, const std::string& kind) const {
  std::vector<JournalEntry> selected;
  std::ranges::copy_if(Entries, std::back_inserter(selected),
                       [&](const JournalEntry& entry) { return entry.Service == service && entry.Kind == kind; });
  return selected;
}

}  // namespace Hearth::Platform
