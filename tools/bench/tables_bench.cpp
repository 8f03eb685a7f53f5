// How long start-up spends reading, checking and indexing the shipped tables.
#include <benchmark/benchmark.h>

#include "support/tables.h"

namespace {

void LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    Hearth::Testing::UseShippedTables();
    if (!Com::Orvan::Vode::VodeLoader::PreLoadCsv("Loading")) state.SkipWithError("a table failed to load");
    Hearth::Engine::Singleton::Reset();
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
