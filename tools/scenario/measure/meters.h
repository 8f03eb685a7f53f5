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
// The peak of resident memory so far, without what the scenario's own shots of a window took (see SetShotApart).
double PeakResidentMiB();
// Around a shot of a window, whose pictures the step before it drew: the shot's picture and its file's encoding are the
// scenario's, no part of the game's memory, so the peak before it is kept, and once it is let go of the peak goes on
// from what is held then.
void BeginShotApart();
void EndShotApart();
// The peak with the shots.
double PeakWithShotsMiB();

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
