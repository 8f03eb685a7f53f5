/*
 * Reads what the process has used from the system's clocks and from /proc, and works out a draw
 * list's fill cost by geometry alone. For the cost, each triangle is cut to its batch's visible
 * box and the remaining areas are added up. The memory figures share two saved peaks.
 * BeginShotApart has to come before a shot and EndShotApart after it, because the second call
 * resets the system's own peak.
 */
#include "meters.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Hearth::Scenario {
namespace {

using namespace Engine;
using Polygon = std::vector<Vec2>;

double ReadClockMs(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The part of `polygon` whose `axis` coordinate is above `limit` for a `side` of 1, and below it for -1.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // The edge crosses the limit, so the crossing point is added. Depths of 2 and -6 put it 2 / 8,
    // a quarter of the way along. The signs differ here, so the divisor is never zero.
    if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

double AreaWithin(Polygon polygon, const Bounds& box) {
  // Four cuts, one for each side of the box. A triangle wholly outside ends up empty, and its area
  // comes out as 0.
  for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, box.Min[axis], 1), axis, box.Max[axis], -1);
  double doubled = 0;
  for (size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i - 1] - polygon[0], b = polygon[i] - polygon[0];
    doubled += a.x * b.y - a.y * b.x;
  }
  // Triangles wound either way count alike, because the sign is dropped.
  return std::abs(doubled) / 2;
}

}  // namespace

double CpuMs() { return ReadClockMs(CLOCK_PROCESS_CPUTIME_ID); }

double WallMs() {
  constexpr int StartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < StartTimeField; ++i) stat >> field;
  // The start time is in clock ticks since boot, hence the boot clock. At 100 ticks a second, 250
  // ticks are 2500 ms.
  return ReadClockMs(CLOCK_BOOTTIME) - std::stod(field) * 1e3 / sysconf(_SC_CLK_TCK);
}

namespace {

// The peak before the last shot taken apart, and the peak with the shots.
double PeakBeforeShots = 0, PeakWithShots = 0;

double SystemsPeakMiB() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw std::runtime_error("the system does not tell the peak of resident memory");
}

}  // namespace

double PeakResidentMiB() { return std::max(PeakBeforeShots, SystemsPeakMiB()); }

void BeginShotApart() { PeakBeforeShots = PeakResidentMiB(); }

double PeakWithShotsMiB() { return std::max(PeakWithShots, SystemsPeakMiB()); }

void EndShotApart() {
  // This must come before the reset below, which discards the system's record of the shot.
  PeakWithShots = PeakWithShotsMiB();
  // Sets the system's peak to what is resident now.
  std::ofstream("/proc/self/clear_refs") << "5";
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Takes the nearest rank without interpolating: a share of 0.5 over five samples reads index 2.
  // With no samples, at() throws.
  return samples.at(RoundToInt(share * (std::ssize(samples) - 1)));
}

double Overdraw(const DrawList& list) {
  double drawn = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Bounds clip = batch.Clip.value_or(Screen::Area()).Intersection(Screen::Area());
    const auto corner = [&](size_t i) {
      // Indices count from the batch's own first vertex.
      return list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i]].Position;
    };
    for (size_t i = 0; i < batch.IndexCount; i += 3) {
      drawn += AreaWithin({corner(i), corner(i + 1), corner(i + 2)}, clip);
    }
  }
  // Overlaps count each time, so 2 means that the triangles cover twice the screen's area.
  return drawn / (Screen::Size().x * Screen::Size().y);
}

void PrintFigure(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

}  // namespace Hearth::Scenario
