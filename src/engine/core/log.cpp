/*
 * Each line goes to a console logger, to a log file while one is open, and to each registered
 * capture. All three hang off one lazily created singleton that is fetched anew by each function,
 * so no setup call is needed. The sinks are the kind without locks, so calls must not overlap
 * across threads.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/singleton.h"
#include "engine/core/type_name.h"

namespace Hearth::Engine {
namespace {

// 1,048,576 bytes in the current file, with one older file kept beside it, so the log takes about
// 2 MiB at most.
constexpr size_t MaxFileBytes = 1 << 20;
constexpr size_t KeptFiles = 1;

// The array follows the order of LogLevel, so a level added or moved there must be matched here.
spdlog::level::level_enum ToSinkLevel(LogLevel level) {
  constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  return levels[static_cast<size_t>(level)];
}

struct LogOutputs {
  // Reset skips this instance, so the levels, the open file and the registered captures carry over
  // into the next run.
  static constexpr bool OutlivesReset = true;

  LogOutputs() {
    Console.set_pattern("%^[%l]%$ %v");
    Console.set_level(spdlog::level::err);
  }

  spdlog::logger Console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::optional<spdlog::logger> File;
  std::vector<LogCapture*> Captures;
};

LogOutputs& Outputs() { return Singleton::Of<LogOutputs>(); }

}  // namespace

// typeid on the reference gives the thrown type, not std::exception, and the message is passed as
// an argument, so braces in it are not read as a format.
void Log::Exception(const std::exception& exception) { Error("{}: {}", TypeName(typeid(exception)), exception.what()); }

void Log::Write(LogLevel level, const std::string& text) {
  auto& outputs = Outputs();
  outputs.Console.log(ToSinkLevel(level), text);
  if (outputs.File) outputs.File->log(ToSinkLevel(level), text);
  for (LogCapture* capture : outputs.Captures) {
    capture->Lines.push_back(text);
    if (level == LogLevel::Error) capture->Errors.push_back(text);
  }
}

void Log::SetConsoleLevel(LogLevel level) { Outputs().Console.set_level(ToSinkLevel(level)); }

void Log::SetFile(const std::filesystem::path& path) {
  auto& file = Outputs().File;
  // Closed before any check, so the warnings below cannot reach the old file, and a refused path
  // leaves no file open.
  file.reset();
  if (path.empty()) return;
  // Opened to append, a pipe would keep the game waiting for a reader. A link is not followed: whatever it leads to is
  // no file of the game's, to be written to and closed to others.
  std::error_code error;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
    Warning("Playing without a log file: {} is a link, which the game does not follow", path.string());
    return;
  }
  // A failed query yields neither of these two types, so a path that cannot be examined is refused
  // as well.
  if (const auto type = std::filesystem::status(path, error).type();
      type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    Warning("Playing without a log file: {} is not a file", path.string());
    return;
  }
  try {
    file.emplace("file", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, KeptFiles));
    file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
    file->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& failure) {
    Warning("Playing without a log file: {}", failure.what());
  }
}

LogCapture::LogCapture() { Outputs().Captures.push_back(this); }

// The list holds bare pointers, so a capture must leave it before its memory goes.
LogCapture::~LogCapture() { std::erase(Outputs().Captures, this); }

}  // namespace Hearth::Engine
