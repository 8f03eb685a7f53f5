/*
 * Runs whole lives of the game inside one test and sets up the player's state directly. Start is
 * Boot followed by LogIn; Quit and Crash both drop the singletons but keep the services object, so
 * what was stored there is what the next Start finds. Run advances the scheduler together with the
 * ticker, while Skip moves only the clock.
 */
#include "support/game_fixture.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/time/clocks.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tile_ids.h"
#include "kernel/domain/cloud/nimbrel_core.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/location_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "login/domain/vode_logic.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "startup/domain/messages.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {

testing::Matcher<const Resource&> IsResource(Resource expected) {
  return testing::AllOf(testing::Eq(expected),
                        testing::Field("number", &Resource::resourceNumber, expected.resourceNumber));
}

// Order and count matter: {Gems(5), Exp(2)} does not match {Exp(2), Gems(5)}.
testing::Matcher<const std::vector<Resource>&> AreResources(const std::vector<Resource>& expected) {
  std::vector<testing::Matcher<const Resource&>> elements;
  for (const Resource& resource : expected) elements.push_back(IsResource(resource));
  return testing::ElementsAreArray(elements);
}

Map::ScriptableMapData FlatIsland(CellBounds bounds) {
  Map::ScriptableMapData island{.ground = Tilemap(bounds)};
  for (const Cell cell : bounds.Cells()) island.ground.SetTile(cell, std::to_string(GroundType::WALKABLE_BUILDABLE));
  return island;
}

GameFixture::GameFixture() {
  _services->Documents.IsSimulating = false;
  GivenTable<Csv::DefaultAccountConfig>("defaultMaxEnergy,defaultMaxStorage\n50,100");
}

void GameFixture::Boot() {
  // Taking the errors puts the first one into the exception and clears the capture.
  if (!VodeLoader::PreLoadCsv("Loading")) throw std::runtime_error(TakeErrors().at(0));
  for (const auto& [id, island] : _islands) Map::ScriptableMapData::Provide(id, island);
  Singleton::Of<TimeManager>();
  Singleton::Of<LocationManager>();
  Singleton::Of<VodeLogic>();
  Await(Singleton::Of<NimbrelCore>().Init());
}

int GameFixture::LogIn() {
  const auto login = Send<Login::LoginOutbound>(Login::LoginInbound{.AuthMethod = Login::AuthMethod::LOGIN_AUTO});
  if (login.IsSuccess()) {
    // Reads the player's state, so it must follow a successful login. After a failed one neither
    // the island nor the ticker is started.
    Map::CurrentIsland::Load(Player::Map().MapSelectedId);
    Singleton::Of<TimeUpdateService>().StartUpdateTime();
  }
  return login.ResultCode;
}

void GameFixture::Start() {
  Boot();
  if (const int code = LogIn())
    throw std::runtime_error(fmt::format("Login gave {}: {}", code, fmt::join(TakeErrors(), "; ")));
}

void GameFixture::Quit() {
  // The save is not awaited, and Crash follows without running a frame.
  Singleton::Of<SnapshotService>().ForceSave().Forget();
  Crash();
}

void GameFixture::Crash() {
  Singleton::Reset();
  // Comes after the reset, so that the next run's singletons are offered the same services with
  // their contents.
  _services->Provide();
}

void GameFixture::Restart() {
  Quit();
  Start();
}

void GameFixture::Run(double seconds) {
  // Part of a frame counts as a whole one: a product of 2.1 runs 3 frames, and zero or less runs
  // none.
  for (int frames = CeilToInt(seconds * FrameClock::StepsPerSecond); frames > 0; --frames) {
    Scheduler::Step();
    Singleton::Of<TimeUpdateService>().Update();
  }
}

void GameFixture::Skip(TimeSpan span) { WallClock::Advance(span); }

void GameFixture::Hold(const Resource& resource) {
  (resource.IsItem() ? SetItem : SetMoney)(resource.resourceId, resource.resourceNumber);
}

void GameFixture::FinishQuest(int questId) {
  // Removed here as well as recorded below, so that the quest is not both running and finished.
  Player::Quest().Quests.erase(questId);
  Player::Quest().DeletedQuests.Replace(questId, Now());
}

Shared<Building::PlayerBuildingInMap> GameFixture::OwnBuilding(int type, Cell position) {
  const auto building = MakeShared<Building::PlayerBuildingInMap>(type, position);
  Player::Building().AddBuildingToHome(position, building);
  return building;
}

void GameFixture::ScheduleEvent(int type, int64_t season, DateTime start, DateTime end) {
  const Platform::DocumentPath path{CollectionName::SERVER_ADMIN, Event::EventConstant::DOCUMENT_EVENT_PRODUCTION};
  // Starts from the stored schedule, or an empty one, so events of other types stay; a second
  // event of the same type replaces the first.
  auto schedule =
      Fields::Read<Event::EventTimeCollection>(_services->Documents.Read(path).value_or(Value::Map()), Form::Cloud);
  schedule.EventTimes.Replace(type, {.Type = type, .StartTime = start, .EndTime = end, .Season = season});
  _services->Documents.Put(path, Fields::Write(schedule, Form::Cloud));
  if (Player::IsLoaded()) Await(Singleton::Of<Event::EventTimeService>().LoadEvent());
}

Platform::Value GameFixture::Stored(const std::string& collection) const {
  return _services->Documents.Read({collection, Player::Id()}).value_or(Value());
}

}  // namespace Hearth::Testing
