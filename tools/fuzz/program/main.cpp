// hearth-fuzz TARGET CORPUS [libFuzzer's options]: puts the target's samples into the corpus, and fuzzes from there.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_targets.h"

// Hands one chosen target to libFuzzer's driver, which calls back with each input it makes. A
// crash inside Feed ends the run as a finding, and so does the abort on a refusal.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const uint8_t* data, size_t size));

int main(int argc, char** argv) {
  const auto& targets = Hearth::Testing::FuzzTargets();
  if (argc < 3 || !targets.contains(argv[1])) {
    fmt::print(stderr,
               "usage: hearth-fuzz "
               "saves|islands|replies|mails|schedules|boards|requests|batches|settings|placements|payments|accounts "
               "CORPUS "
               "[libFuzzer's options]\n");
    return 2;
  }
  // Static, so that the lambda below needs no capture and still converts to the driver's plain
  // function pointer.
  static const auto& target = targets.at(argv[1]);
  // A single file is an input to run again.
  if (const std::filesystem::path corpus = argv[2]; !is_regular_file(corpus)) {
    create_directories(corpus);
    // Counts from 1 on each run, so a rerun overwrites sample-1 and its followers instead of
    // adding copies.
    int number = 0;
    for (const std::string& sample : target.Samples())
      std::ofstream(corpus / fmt::format("sample-{}", ++number)) << sample;
  }

  // Drops the target's name: "hearth-fuzz saves corpus -runs=9" reaches the driver as "hearth-fuzz
  // corpus -runs=9".
  argv[1] = argv[0];
  --argc;
  ++argv;
  return LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
    if (!target.Feed(std::string(data, data + size)) && target.IsAlwaysAccepted) {
      fmt::print(stderr, "The game refused an input that it must accept\n");
      std::abort();
    }
    return 0;
  });
}
