/*
 * Works out the simulated rivals of a ranking board, and a set of peers for a player segment.
 * PlanRivals leaves a small plan in the board; AddRivals later derives the rivals from that plan,
 * the board's own fields, the design tables and the time. No rival's progress is saved, so the
 * same inputs must give the same rivals at each read. The dice are drawn in a fixed order: adding,
 * removing or moving a draw changes the rivals on boards already in play.
 */
#include "platform/local/server/simulated_players.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/core/math.h"
#include "platform/local/server/server_content.h"

namespace Hearth::Platform {
namespace {

using Engine::DateTime;
using namespace std::chrono_literals;

constexpr auto PlanField = "simulation";
// The points that the keenest rival of tier 0 gains in a whole event, and the share more with each tier.
constexpr double TopGain = 2400;
constexpr double GainPerTier = 0.35;
constexpr int HighestTier = 100;
// Rivals score in bursts, as players do.
constexpr auto ShortestBreak = 20min;
// Draws run from 0 to 159, so a break lasts from 20 to 179 minutes.
constexpr int BreakSpreadMinutes = 160;

constexpr int PeerCount = 20;
constexpr double PeerRevenueStep = 0.002;

// Must hold at least MaxRivals names: a rival takes one that no other on the board has, and the
// draw divides by the number left.
constexpr std::array RivalNames = {
    "Marigold", "Old Tobias", "Juniper",    "Haruto",     "Mali",   "Barnaby",      "Clementine", "Sakura",
    "Somchai",  "Wren",       "Fennel",     "Aunt Odile", "Pippin", "Noor",         "Mateo",      "Thistle",
    "Ingrid",   "Kofi",       "Bramble",    "Yuzu",       "Ploy",   "Captain Moss", "Hazel",      "Anselm",
    "Priya",    "Dandelion",  "Little Oat", "Rosalind",   "Emeka",  "Saffron",      "Linnea"};

// The same draws for the same board on every machine, and none taken from the game's own random source.
class BoardDice {
 public:
  explicit BoardDice(const std::string& boardId) {
    std::seed_seq seed(boardId.begin(), boardId.end());
    _engine.seed(seed);
  }

  // A plain remainder is used because the standard distributions may give different results from
  // one library to another, while the engine's own output is fixed.
  int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
  double Fraction() { return Below(1000) / 1000.0; }
  // An empty list takes no draw, so the draws after it shift.
  int Pick(const std::vector<int>& ids) { return ids.empty() ? 0 : ids[Below(ids.size())]; }

 private:
  std::mt19937 _engine;
};

struct Progress {
  double Share;  // Of the whole event.
  DateTime LastScored;
};

Progress ProgressAt(DateTime now, DateTime joined, DateTime end, Engine::TimeSpan pause) {
  // Time played is cut down to whole breaks. A rival who joined 100 minutes ago with a break of 30
  // has played 90 and last scored 10 minutes ago. Progress stops at the event's end, and the floor
  // of 1ms avoids a division by zero for one who joined right then.
  const Engine::TimeSpan played = std::max(std::min(now, end) - joined, 0ms) / pause * pause;
  return {Engine::TotalSeconds(played) / Engine::TotalSeconds(std::max(end - joined, 1ms)), joined + played};
}

}  // namespace

void PlanRivals(Value& board, const RivalPlan& plan) {
  board.Set(
      PlanField,
      Value::Map{{"tier", std::clamp(plan.Tier, 0, HighestTier)}, {"start", plan.EventStart}, {"end", plan.EventEnd}});
}

// A board without a plan is left as it is.
void AddRivals(Value& board, DateTime now) {
  const Value* plan = board.Find(PlanField);
  if (!plan) return;
  const DateTime start = plan->At("start").AsTimestamp();
  const DateTime end = plan->At("end").AsTimestamp();
  // Held within the event, so that the joining times drawn below fall between its start and the
  // board's creation.
  const DateTime created = std::max(start, std::min(board.At("createdTime").AsTimestamp(), end));
  // Checked before it scales a point, which becomes an integer: a tier of 1e308 would overflow it.
  const double storedTier = plan->At("tier").AsDouble();
  const double tier = std::isfinite(storedTier) ? std::clamp(storedTier, 0.0, double{HighestTier}) : 0.0;
  // Tier 2 gives 2400 * 1.7 = 4080 points.
  const double topGain = TopGain * (1 + GainPerTier * tier);
  const int eventType = static_cast<int>(board.At("eventType").AsInteger());
  const int lastRank = ServerContent::LastRewardedRank(eventType);
  // One fewer than the rewarded ranks, which leaves a place for a player; if only rank 1 is
  // rewarded there are no rivals.
  const int count = lastRank > 0 ? std::min(lastRank - 1, MaxRivals) : MaxRivals;
  const std::vector<int> avatars = ServerContent::AvatarIds();
  const std::vector<int> frames = ServerContent::FrameIds();

  BoardDice dice(board.At("id").AsText());
  std::vector<const char*> names(RivalNames.begin(), RivalNames.end());
  Value entries = board.At("eventRanking");
  for (int i = 0; i < count; ++i) {
    // Swaps in a name from those not yet taken, so none comes twice.
    std::swap(names[i], names[i + dice.Below(names.size() - i)]);
    const DateTime joined = created - Engine::Seconds(Engine::TotalSeconds(created - start) * dice.Fraction());
    const Progress progress = ProgressAt(now, joined, end, ShortestBreak + 1min * dice.Below(BreakSpreadMinutes));
    // Squared, so that a few rivals are keen and most are easy to pass. One who joined late has less time to gain.
    const double keenness = (i + 1 - dice.Fraction() / 2) / count;
    const double timeLeft = Engine::TotalSeconds(end - joined);
    // Of 10 rivals, the first has a keenness of 0.05 to 0.1 and the last of 0.95 to 1, so squared
    // they gain from about 0.25% to 100% of the top gain, less for joining late.
    const double gain = topGain * keenness * keenness * timeLeft / std::max(Engine::TotalSeconds(end - start), 1.0);

    const std::string id = fmt::format("rival-{:02}", i + 1);
    // Adding the index to the points keeps rivals from being level before they gain any: with a
    // minimum of 50 they begin at 50, 51, 52.
    entries.Set(id, Value::Map{{"player_id", id},
                               {"player_name", names[i]},
                               {"point", ServerContent::RankingMinPoint(eventType) + i +
                                             Engine::TruncateToInt<std::int64_t>(gain * progress.Share)},
                               {"avatar_id", dice.Pick(avatars)},
                               {"frame_id", dice.Pick(frames)},
                               {"created_time", progress.LastScored},
                               {"delta_time", Engine::TruncateToInt<std::int64_t>(timeLeft)}});
  }
  board.Set("eventRanking", std::move(entries));
}

// The peers differ only in id and revenue, which rises evenly from 0.002 to 0.04.
std::vector<DocumentSnapshot> SegmentPeers(const std::string& countryCode) {
  std::vector<DocumentSnapshot> peers;
  for (int i = 1; i <= PeerCount; ++i) {
    const std::string id = fmt::format("peer-{:02}", i);
    peers.push_back({id, true,
                     Value::Map{{"_id", id},
                                {"group", 0},
                                {"ad_ecpm", PeerRevenueStep * i},
                                {"last_force_ecpm_time", Engine::MakeDateTime(2020, 1, 1)},
                                {"country_code", countryCode}}});
  }
  return peers;
}

}  // namespace Hearth::Platform
