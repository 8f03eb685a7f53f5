// The fixture of the rules' tests: a new guest, logged in on a small empty home island, with the local services in
// memory. The game starts in SetUp, so a derived constructor can give tables and lay out islands first. The caps are
// 50 energy and 100 storage; every other table is empty, and there is no event until one is scheduled.
#pragma once

#include <map>
#include <ostream>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "support/services_fixture.h"
#include "support/tables.h"
#include "world/domain/current_island.h"
#include "world/domain/scriptable_map_data.h"

namespace Com::Orvan::Vode {

inline void PrintTo(const Resource& resource, std::ostream* out) {
  *out << "{type " << resource.resourceType << ", id " << resource.resourceId << ", number " << resource.resourceNumber
       << "}";
}

}  // namespace Com::Orvan::Vode

namespace Hearth::Testing {

using namespace Com::Orvan::Vode;

inline constexpr int HomeIsland = Map::MapConstant::HOME_MAP_ID;

constexpr Resource Exp(int64_t number) { return Resource::Money(MoneyType::PLAYER_EXP, number); }
constexpr Resource Energy(int64_t number) { return Resource::Money(MoneyType::ENERGY, number); }
constexpr Resource Gems(int64_t number) { return Resource::Money(MoneyType::GEM, number); }

// These also compare the numbers, which Resource's own equality ignores.
testing::Matcher<const Resource&> IsResource(Resource expected);
testing::Matcher<const std::vector<Resource>&> AreResources(const std::vector<Resource>& expected);

// Ground that can be walked and built on, and nothing else.
Map::ScriptableMapData FlatIsland(CellBounds bounds = {{-8, -8}, {16, 16}});

// Collects the results of one type, or the payloads of one signal, that are published while it exists.
template <class Message>
class Heard : public std::vector<Message> {
 public:
  Heard() {
    _subscriptions.On<Message>([this](const Message& message) { this->push_back(message); });
  }
  explicit Heard(const Channel<Message>& channel) {
    _subscriptions.On(channel, [this](const Message& message) { this->push_back(message); });
  }

 private:
  SubscriptionBag _subscriptions;
};

// Whether a rule has named the component for saving since this was made. Save(), which marks everything, names none.
template <class Component>
class NamedForSaving {
 public:
  NamedForSaving() : _before(Times()) {}
  explicit operator bool() const { return Times() > _before; }

 private:
  static size_t Times() { return Singleton::Of<SnapshotService>().TimesNamed<Component>(); }

  size_t _before;
};

class GameFixture : public ServicesFixture {
 protected:
  GameFixture();
  void SetUp() override { Start(); }

  // Everything up to the login; then the automatic login, which returns its code and loads the selected island.
  void Boot();
  int LogIn();
  void Start();
  // Ends the run with the save of a clean quit or without it, leaving the services ready for the next.
  void Quit();
  void Crash();
  void Restart();

  // Publishes a request and returns its result, running frames if the answer takes any.
  template <class Result, class Request>
  static Result Send(const Request& request) {
    const Heard<Result> results;
    VodeMessenger::PublishInbound(request);
    for (int frame = 0; results.empty() && frame < LongestAnswerInFrames; ++frame) Scheduler::Step();
    if (results.empty()) throw std::runtime_error("The request was not answered");
    return results.back();
  }

  // Runs frames, with the ticker.
  static void Run(double seconds);
  // Moves the clock without running a frame.
  static void Skip(TimeSpan span);
  static DateTime Now() { return TimeManager::Time(); }

  // Set-up: none of these pays, rewards or announces anything.
  static void Hold(const Resource& resource);
  static void SetMoney(int type, int64_t number) { Player::Money().SetMoney(type, number); }
  static void SetItem(int type, int64_t number) { Player::Item().SetItem(type, number); }
  static void SetLevel(int level) { Player::Money().Level = level; }
  static void FinishQuest(int questId);
  static Shared<Building::PlayerBuildingInMap> OwnBuilding(int type, Cell position);
  // Adds an event to the stored schedule, which the game reads at once if it is running.
  void ScheduleEvent(int type, int64_t season, DateTime start, DateTime end);

  static int64_t MoneyOf(int type) { return Player::Money().GetMoney(type); }
  static int64_t ItemsOf(int type) { return Player::Item().GetItem(type); }
  // The current player's document as the cloud holds it; null when there is none.
  Platform::Value Stored(const std::string& collection) const;

  // The layouts that the next start serves, by id.
  std::map<int, Map::ScriptableMapData> _islands{{HomeIsland, FlatIsland()}};

 private:
  static constexpr int LongestAnswerInFrames = 3600;
};

}  // namespace Hearth::Testing
