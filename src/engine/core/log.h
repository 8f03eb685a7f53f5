// The diagnostic log. An error is something that normal play never causes: tests and scenarios fail on one.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Hearth::Engine {

enum class LogLevel { Info, Warning, Error, Off };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Exception(const std::exception& exception);
  static void Write(LogLevel level, const std::string& text);

  // Runs `action`; an exception from it is logged and goes no further.
  template <class Action>
  static void Guard(Action&& action) {
    try {
      action();
    } catch (const std::exception& exception) {
      Exception(exception);
    }
  }

  // The lowest level that reaches standard error; Error at first.
  static void SetConsoleLevel(LogLevel level);
  // Also writes every line to a file that is rotated at a fixed size. An empty path closes it.
  static void SetFile(const std::filesystem::path& path);
};

// Collects the lines written while it exists.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }

  std::vector<std::string> Lines;
  std::vector<std::string> Errors;
};

}  // namespace Hearth::Engine
