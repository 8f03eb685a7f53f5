// What is on the island: the family, the fog, the weather and the camera.
#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "buildings/view/placement/building_confirm_action.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "commands.h"
#include "engine/camera/touch_camera.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/view.h"
#include "kernel/domain/state/player.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "world/domain/current_island.h"
#include "world/domain/graph_extension.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/finders/find_utils.h"
#include "world/view/fog.h"
#include "world/view/map_environment.h"
#include "world/view/map_generator.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;
using Reason = std::optional<std::string>;

// Braces make the two reads happen in the order written, which the parentheses of a call would not
// promise.
Cell ReadCell(Words& words) { return {words.Int(), words.Int()}; }

// An empty Reason means that the check holds; a text says what was found instead. The text is
// built before the call even when the check holds, so a caller must rule out a missing object
// first.
Reason Unless(bool holds, std::string actual) { return holds ? std::nullopt : Reason(std::move(actual)); }

// The checks call this when they run and keep no reference from when their line was read, so they
// look at whichever island is loaded by then.
MapManager& Island() {
  if (MapManager::IsDestroy()) throw Failure("no island is loaded");
  return *MapManager::Instance();
}

Character::Character& CharacterWith(int id) {
  const auto character = Island().characterMgr->FindCharacter(id);
  if (!character) throw Failure(fmt::format("character {} is not on this island", id));
  return *character;
}

// Reads the words at once and returns a function that looks at the game later. It captures only
// the id and the expected value, and finds the character anew when it runs.
Check ReadCharacterCheck(Words& words) {
  const int id = words.Int();
  if (words.Accept("at")) {
    return [id, wanted = ReadCell(words)] {
      const Cell cell = Map::MapUtils::WorldToCell(CharacterWith(id).Position());
      return Unless(cell == wanted, fmt::format("it is at {}", cell));
    };
  }
  return [id, wanted = words.Next("`at` or a clip")] {
    const std::string& clip = CharacterWith(id).Anima->Figure().CurrentClip();
    // A prefix is enough: `walk` would also accept a clip called `walk_left`.
    return Unless(clip.starts_with(wanted), "it plays " + clip);
  };
}

// The three numbers are x, y and zoom, judged by one distance over all of them: 0.03 off in both x
// and y gives about 0.042 and passes, 0.04 off in both gives about 0.057 and fails.
Check ReadCameraCheck(Words& words) {
  constexpr float Tolerance = 0.05f;
  return [wanted = Vec3{words.Number(), words.Number(), words.Number()}] {
    const Vec3 view(Island().touchCamera->Position(), Island().touchCamera->CamZoom());
    return Unless(glm::distance(view, wanted) < Tolerance, fmt::format("it is {} {} {}", view.x, view.y, view.z));
  };
}

// A cell, or else `type` and an id.
Check ReadSelectedCheck(Words& words) {
  const bool byType = words.Accept("type");
  // A type of 0 marks the cell form, and the comparison below picks its side by that alone. Only
  // one of the two is read from the line.
  return [type = byType ? words.Id(Named::Obstacle) : 0, wanted = byType ? Cell{} : ReadCell(words)]() -> Reason {
    for (const auto& [cell, obstacle] : ObstaclesInMap::Of(Island()).GetAllObjects()) {
      if (obstacle->ObstacleState != Obstacles::ObstacleState::Selected) continue;
      // The first selected obstacle decides; a second one would not be looked at.
      return Unless(type ? obstacle->Id == type : cell == wanted, fmt::format("{} at {} is", obstacle->Id, cell));
    }
    return "nothing is selected";
  };
}

Check ReadBuildingCheck(Words& words) {
  return [cell = ReadCell(words), id = words.Id(Named::Building)]() -> Reason {
    const auto building = BuildingsInMap::Of(Island()).GetObject(cell);
    if (!building) return "there is none";
    return Unless(building->Id == id, fmt::format("it is {}", building->Id));
  };
}

Check ReadFootprintCheck(Words& words) {
  return [cell = ReadCell(words), isValid = words.OneOf<bool>({{"valid", true}, {"invalid", false}})]() -> Reason {
    // Judges the first building found in the DRAGGING state. The cell and the verdict must both
    // match, and the reason names both, so a mismatch in either shows.
    for (const auto* building : Island().GetNode().GetAllInChildren<Buildings::Building>()) {
      if (building->State != Buildings::BuildingState::DRAGGING) continue;
      const Cell at = building->dragController->DragPos;
      const bool canConfirm = building->uiController->confirmAction->IsEnable;
      return Unless(at == cell && canConfirm == isValid,
                    fmt::format("it is {} at {}", canConfirm ? "valid" : "invalid", at));
    }
    return "nothing is being dragged";
  };
}

void AddConditions(Runner& runner) {
  runner.Conditions["building"] = ReadBuildingCheck;
  runner.Conditions["footprint"] = ReadFootprintCheck;
  runner.Conditions["character"] = ReadCharacterCheck;
  runner.Conditions["camera"] = ReadCameraCheck;
  runner.Conditions["fog"] = [](Words& words) -> Check {
    return [cell = ReadCell(words)] {
      // Fog lies in two collections, and a cell counts as fogged if either holds it.
      return Unless(Island().FogsOnTop.GetObject(cell) || Island().FogsInBetween.GetObject(cell), "the cell is clear");
    };
  };
  runner.Conditions["clouds"] = [](Words& words) -> Check {
    return Compare(
        "the share of the island's view in hundredths",
        [] {
          const TouchCamera& camera = *Island().touchCamera;
          const Vec2 screen = Engine::Screen::Size();
          // CamZoom serves as half the view's height, and the screen's shape gives the width: a
          // zoom of 9 on 1600 by 900 makes a half of (16, 9), so a view of 32 by 18. A share of
          // 0.256 then reads as 26.
          const Vec2 half{camera.CamZoom() * screen.x / screen.y, camera.CamZoom()};
          return std::lround(100 * Island().FogShareOf(Engine::Bounds::Around(camera.Position(), 2.0f * half)));
        },
        words);
  };
  runner.Conditions["obstacle"] = [](Words& words) -> Check {
    return [cell = ReadCell(words)] {
      return Unless(bool(ObstaclesInMap::Of(Island()).GetObject(cell)), "there is none");
    };
  };
  runner.Conditions["selected"] = ReadSelectedCheck;
  runner.Conditions["rain"] = [](Words&) -> Check {
    return [] {
      return Unless(Island().GetNode().Find("rain_overlay")->Get<ParticleEmitter>()->IsPlaying(), "it is dry");
    };
  };
}

void AddSetters(Runner& runner) {
  // Until the weather's own time for a change is up.
  runner.Setters["weather"] = [](Words& words) {
    using Weather = Manager::MapEnvironment::Weather;
    const Weather weather = words.OneOf<Weather>({{"dry", Weather::Sunny}, {"rain", Weather::Rain}});
    auto* environment = Island().GetNode().GetInChildren<Manager::MapEnvironment>();
    if (!environment) throw Failure("the island has no weather");
    environment->ChangeWeather(weather, 0);
  };
  runner.Setters["character"] = [](Words& words) {
    Character::Character& character = CharacterWith(words.Int());
    // The move comes before the save, so that the place saved is the new one.
    character.TeleportToWorldPosition(Map::MapUtils::CellToWorldPosition(ReadCell(words)));
    // Where the next start finds it.
    character.SaveLocationOnMap();
  };
  runner.Setters["obstacle"] = [](Words& words) {
    const Cell cell = ReadCell(words);
    const int type = words.Id(Named::Obstacle);
    // The state, the graph and the scene are each told separately; leaving one out would let what
    // is shown and what the island holds disagree.
    Map::CurrentIsland::State()->AddMapObject(type, cell);
    Map::GraphExtension::ExportAddedObstacle({type, cell});
    Island().mapGenerator->GenObstacleInMap(type, cell);
  };
  runner.Setters["building"] = [](Words& words) {
    const Cell cell = ReadCell(words);
    const int type = words.Id(Named::Building);
    const auto record = MakeShared<Building::PlayerBuildingInMap>(type, cell);
    // Buildings of the home map are held by the player, those of other islands by the current
    // island's state.
    if (Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id())) {
      Player::Building().AddBuildingToHome(cell, record);
    } else {
      Map::CurrentIsland::State()->Buildings.Replace(cell, record);
    }
    Map::GraphExtension::ExportAddedBuilding(type, cell);
    Island().mapGenerator->GenBuildingInMap(type, cell);
  };
  runner.Setters["upgraded"] = [](Words& words) {
    const Cell cell = ReadCell(words);
    const auto building = Building::PlayerBuildingExtension::GetBuilding(cell);
    if (!building) throw Failure("no building is anchored there");
    // Must come before the lines below: they read building->Type again, and so pass on the type
    // that the building has after completion.
    building->OnConstructCompleted(words.Id(Named::Building));
    Map::GraphExtension::ExportAddedBuilding(building->Type, cell);
    Island().mapGenerator->ReplaceBuildingInMap(building->Type, cell);
    Singleton::Of<Map::FogService>().OpenFog(cell, true);
  };
}

}  // namespace

void AddIslandCommands(Runner& runner) {
  AddConditions(runner);
  AddSetters(runner);
  runner.Commands["find"] = [](Words& words) {
    const int questType = words.Int();
    Csv::QuestData::EntryTarget target{.targetNumber = 1};
    // Fills the ids in order until the line ends: a single id sets requirement1 and leaves the
    // other two at their defaults.
    for (int* requirement : {&target.requirement1, &target.requirement2, &target.requirement3}) {
      if (!words.AtEnd()) *requirement = words.Id();
    }
    FindUtils::FindTargetByEntryTarget(questType, target);
  };
  runner.Places["character"] = [](Words& words) {
    const Character::Character& character = CharacterWith(words.Int());
    // Offsets the character's position by the centre of its rest bounds. The point is taken once,
    // as the line is read, so a character that walks on leaves it behind.
    return ViewCamera::Main().WorldToScreen(character.Position() + character.Anima->Figure().RestBounds().Center());
  };
}

}  // namespace Hearth::Scenario
