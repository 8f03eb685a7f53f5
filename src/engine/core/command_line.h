// The command line of every program, read as a desktop program reads its own: --help and --version print on standard
// output and end the program with 0, and a usage error is told on standard error as "PROGRAM: what is wrong", with
// where to read more, and ends it with 2.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include <CLI/CLI.hpp>

namespace Hearth::Engine {

constexpr int UsageErrorStatus = 2;

// Parses the arguments into the command's options. Returns the status to end the program with where it has nothing
// more to do, and nothing where it goes on.
inline std::optional<int> ParseCommandLine(CLI::App& command, int argc, const char* const* argv) {
  try {
    command.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& told) {
    return command.exit(told);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{0}: {1}\nTry '{0} --help' for more information.\n", command.get_name(), error.what());
    return UsageErrorStatus;
  }
}

}  // namespace Hearth::Engine
