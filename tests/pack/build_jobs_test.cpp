// How the packer tells the jobs of the build that runs it, since ninja passes its -j on to nothing that it runs.
#include "jobs/build_jobs.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Hearth::Pack {
namespace {

using Arguments = std::vector<std::string>;

TEST(BuildJobs, AreReadFromTheBuildToolsCommandLineAndMakesFlags) {
  const std::pair<Arguments, std::optional<std::size_t>> commands[] = {
      {{"ninja", "-j", "3", "content"}, 3},
      {{"/usr/bin/ninja", "-j3"}, 3},
      {{"ninja", "-C", "build/dev", "-j", "5", "-j2"}, 2},
      {{"make", "--jobs=4"}, 4},
      {{"make", "--jobs", "6", "all"}, 6},
      // Ninja's own count, for each core and two more, is not one that the command names.
      {{"ninja", "content"}, std::nullopt},
      // Any number.
      {{"make", "-j"}, std::nullopt},
      {{"ninja", "-j0"}, std::nullopt},
      {{"ninja", "-j", "0", "content"}, std::nullopt},
      {{"ninja", "-j", "99999999999999999999"}, std::nullopt},
      {{"make", "-j", "all"}, std::nullopt},
      // Not a count of jobs.
      {{"ninja", "-jx"}, std::nullopt},
      {{"make", "--jobserver-auth=3,4"}, std::nullopt},
      {{"ninja", "--", "-j3"}, std::nullopt},
      // A limit of the load, not of the jobs.
      {{"make", "-l4", "-j", "2", "-l", "4"}, 2},
  };
  for (const auto& [command, jobs] : commands) {
    EXPECT_EQ(JobsOfCommand(command), jobs) << testing::PrintToString(command);
  }
  EXPECT_EQ(JobsOfMakeFlags("-j3 --jobserver-auth=3,4"), 3);
  EXPECT_EQ(JobsOfMakeFlags("ks -j 2 --jobserver-fds=3,4 -j"), std::nullopt);
  EXPECT_EQ(JobsOfMakeFlags(" --no-print-directory"), std::nullopt);
}

// Run again by the test below, the program only tells the jobs that it finds, and ends.
const bool IsToldOnly = [] {
  if (!std::getenv("HEARTH_TELL_BUILD_JOBS")) return false;
  std::printf("%zu\n", BuildJobs(0));
  std::exit(0);
}();

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output.push_back(static_cast<char>(c));
  pclose(pipe);
  return output;
}

// As `cmake --build -j3` runs ninja, which runs the packer through a shell, and names the jobs to nothing else.
TEST(BuildJobs, FollowTheNinjaThatRunsThePackerThroughAShell) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // A shell that calls itself ninja, or make, with the tool's arguments after the ones that it runs.
  const auto runBy = [&](const char* tool, const std::string& arguments, const std::string& environment) {
    return Output(fmt::format(R"(env -u CMAKE_BUILD_PARALLEL_LEVEL -u MAKEFLAGS {} HEARTH_TELL_BUILD_JOBS=1 )"
                              R"(bash -c 'exec -a {} bash -c "sh -c \"\$0\"; :" "$@"' - {} {})",
                              environment, tool, self, arguments));
  };
  const auto under = [&](const std::string& arguments, const std::string& environment = "") {
    return runBy("ninja", arguments, environment);
  };
  const auto told = [&](std::size_t jobs) { return fmt::format("{}\n", std::min(jobs, cores)); };
  EXPECT_EQ(under("-j 3 content"), told(3));
  EXPECT_EQ(under("-C build/dev -j2"), told(2));
  EXPECT_EQ(under("content"), told(cores));
  EXPECT_EQ(under("-j 3", "CMAKE_BUILD_PARALLEL_LEVEL=4"), told(4));
  // The nearest tool tells: MAKEFLAGS that an outer make handed down to the ninja is not the ninja's, and a make
  // hands on its own jobs in it, whatever its command line names.
  EXPECT_EQ(under("-j 3", "MAKEFLAGS=-j5"), told(3));
  EXPECT_EQ(under("content", "MAKEFLAGS=-j5"), told(cores));
  EXPECT_EQ(runBy("make", "-j 3", "MAKEFLAGS=-j2"), told(2));
  EXPECT_EQ(runBy("make", "-j 3", "MAKEFLAGS=--no-print-directory"), told(3));
  // A build whose compiles run elsewhere names jobs by the hundred; the packer runs here, one picture a thread.
  EXPECT_EQ(under("-j 100000"), told(cores));
  EXPECT_EQ(under("-j 3", "CMAKE_BUILD_PARALLEL_LEVEL=4000000000"), told(cores));
  // Odd shapes, which name no count, pass on to the next that tells.
  EXPECT_EQ(under("-j 3", "CMAKE_BUILD_PARALLEL_LEVEL= MAKEFLAGS='-j -l4'"), told(3));
  EXPECT_EQ(under("-j 0", "MAKEFLAGS=--jobs="), told(cores));
  // Without a build tool above it, MAKEFLAGS where it names jobs, and every core where it does not.
  EXPECT_EQ(Output(fmt::format("env -u CMAKE_BUILD_PARALLEL_LEVEL -u MAKEFLAGS HEARTH_TELL_BUILD_JOBS=1 {}", self)),
            fmt::format("{}\n", cores));
  EXPECT_EQ(Output(fmt::format("env -u CMAKE_BUILD_PARALLEL_LEVEL MAKEFLAGS=-j2 HEARTH_TELL_BUILD_JOBS=1 {}", self)),
            told(2));
}

}  // namespace
}  // namespace Hearth::Pack
