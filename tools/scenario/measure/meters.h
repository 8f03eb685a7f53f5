// What the process has used so far, and what a draw list would cost to fill in.
#pragma once

#include <string_view>
#include <vector>

namespace Hearth::Engine {
class DrawList;
}

namespace Hearth::Scenario {

// Milliseconds since the launch: of processor time in all threads, and on the wall.
double CpuMs();
double WallMs();
double PeakResidentMiB();

template <class Work>
double CpuMsOf(Work work) {
  const double start = CpuMs();
  work();
  return CpuMs() - start;
}

// `share` runs from 0, the smallest sample, to 1, the largest.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

// Pixels drawn over pixels shown.
double Overdraw(const Engine::DrawList& list);

void PrintFigure(std::string_view name, double value);

}  // namespace Hearth::Scenario
