#include "build_jobs.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace Hearth::Pack {
namespace {

// A count of 0 runs any number, as a count that names none does.
std::optional<std::size_t> Count(std::string_view text) {
  std::size_t jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return error == std::errc() && end == text.data() + text.size() && jobs > 0 ? std::optional(jobs) : std::nullopt;
}

// The command line of a process, an argument for each NUL; empty where it has gone.
std::vector<std::string> CommandOf(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

// The process that started `process`; 0 where it cannot be told. The name before it may hold any character, so the
// fields are read after its last parenthesis.
pid_t ParentOf(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat(std::istreambuf_iterator<char>(file), {});
  const std::size_t end = stat.rfind(')');
  if (end == std::string::npos) return 0;
  std::istringstream fields(stat.substr(end + 1));
  std::string state;
  pid_t parent = 0;
  fields >> state >> parent;
  return fields ? parent : 0;
}

bool IsMake(const std::string& program) {
  const std::string name = std::filesystem::path(program).filename().string();
  return name == "make" || name == "gmake";
}

bool IsBuildTool(const std::string& program) {
  const std::string name = std::filesystem::path(program).filename().string();
  return name == "ninja" || name == "ninja-build" || name == "samu" || IsMake(program);
}

}  // namespace

std::optional<std::size_t> JobsOfCommand(const std::vector<std::string>& arguments) {
  std::optional<std::size_t> jobs;
  // The last one counts, as it does for the tools.
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--") break;
    const bool isLong = argument.starts_with("--jobs");
    if (!isLong && !(argument.starts_with("-j") && !argument.starts_with("--"))) continue;
    std::string_view value = argument.substr(isLong ? 6 : 2);
    if (isLong && value.starts_with('=')) {
      value.remove_prefix(1);
    } else if (isLong && !value.empty()) {
      continue;
    }
    if (value.empty() && index + 1 < arguments.size() && Count(arguments[index + 1])) value = arguments[++index];
    jobs = Count(value);
  }
  return jobs;
}

std::optional<std::size_t> JobsOfMakeFlags(std::string_view flags) {
  std::vector<std::string> arguments{"make"};
  std::istringstream words{std::string(flags)};
  for (std::string word; words >> word;) arguments.push_back(word);
  return JobsOfCommand(arguments);
}

std::size_t BuildJobs(std::size_t fallback) {
  // The packer works alone, each thread on a whole picture in memory: a -j beyond the cores, as for a build whose
  // compiles run elsewhere, would only hold more pictures at once, and more threads than the system gives.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const auto fitted = [&](std::size_t jobs) { return std::min(jobs, cores); };
  if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL")) {
    if (const auto jobs = Count(level)) return fitted(*jobs);
  }
  const auto makeFlagsJobs = [] {
    const char* flags = std::getenv("MAKEFLAGS");
    return flags ? JobsOfMakeFlags(flags) : std::nullopt;
  };
  // Only so far up: the build tool is the packer's parent or close above it, through a shell. The nearest one runs the
  // packer: MAKEFLAGS is a make's, and one that a make above a ninja handed down tells nothing of that ninja's -j.
  pid_t process = getppid();
  for (int level = 0; level < 8 && process > 1; ++level, process = ParentOf(process)) {
    const std::vector<std::string> command = CommandOf(process);
    if (command.empty() || !IsBuildTool(command.front())) continue;
    if (IsMake(command.front())) {
      // A make hands its jobs on in MAKEFLAGS, whether its command names them or a make above it handed them down.
      if (const auto jobs = makeFlagsJobs()) return fitted(*jobs);
    }
    if (const auto jobs = JobsOfCommand(command)) return fitted(*jobs);
    return fallback > 0 ? fitted(fallback) : cores;
  }
  // No build tool in sight, as one further up than the packer looks: MAKEFLAGS is all that tells.
  if (const auto jobs = makeFlagsJobs()) return fitted(*jobs);
  return fallback > 0 ? fitted(fallback) : cores;
}

}  // namespace Hearth::Pack
