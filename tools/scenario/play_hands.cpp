/*
 * Turns the test player's decisions into requests and view calls on the running game, and runs the
 * frames they need to take effect. Placing and clearing go through Conclude, which throws unless
 * the game answered with success, then books the action in the ledger and runs a frame. Sailing
 * sends no request from here, so it books its action itself. The map is looked up again in each
 * call and not kept, since sailing or restarting may replace it.
 */
#include "play_hands.h"

#include "buildings/domain/messages.h"
#include "buildings/view/building.h"
#include "commands.h"
#include "engine/ui/event_system.h"
#include "kernel/domain/state/player.h"
#include "obstacles/domain/messages.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/ui_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_generator.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;
using Reason = std::optional<std::string>;
using Vode::Building::ConstructionSource;

constexpr double MomentSeconds = 0.25;
// The game looks at its timers once a second.
constexpr double TickSeconds = 1.1;
constexpr double FuseSeconds = 4;

// The fog is kept in two sets of cells, and being in either is enough.
bool IsFogged(Cell cell) {
  const auto island = Map::CurrentIsland::State();
  return island->FogOnTop.contains(cell) || island->FogInBetween.contains(cell);
}

// One clear cell is enough: a 2 by 2 object with three cells under the fog still counts as seen.
void ExpectInSight(int type, Cell position) {
  if (std::ranges::all_of(Map::MapUtils::GetSpace(type, position), IsFogged)) {
    throw Failure(fmt::format("{} at {} is under the fog", type, position));
  }
}

}  // namespace

// The condition is read once and tested before every frame. At most one popup is closed per test,
// and its name is then given as the reason to go on, so another frame runs and the stacks are
// looked at again. That also catches a popup that opens because another closed. The upper stack is
// emptied first.
void PlayHands::Settle() {
  Words ready("ready");
  _runner.Until([whyNotReady = _runner.ReadCondition(ready)]() -> Reason {
    if (const Reason reason = whyNotReady()) return reason;
    const UiManager& ui = UiManager::Instance();
    Modal* modal = ui.AboveModals().Top() ? ui.AboveModals().Top() : ui.Modals().Top();
    if (!modal) return std::nullopt;
    // The key is copied before the popup is popped, because the popup may not outlive that.
    const std::string key = modal->Key;
    modal->Container().Pop(modal).Forget();
    return key + " is open";
  });
}

void PlayHands::Watch() { _runner.Wait(MomentSeconds); }

bool PlayHands::FollowTutorial() {
  if (!Player::IsLoaded() || MapManager::IsDestroy()) _runner.Execute("until ready");
  // Called for its side effect: it makes the row of the present level, so that the level's time
  // starts here and not at the first action. It reads the player, hence the wait above.
  _ledger.Current();
  // Both are needed: a completed tutorial may still have a step on the screen, which must be
  // followed to its end.
  if (TutorialManager::IsCompleted() && !TutorialManager::IsShowing()) return false;
  _runner.Execute("follow for 1s");
  return true;
}

// Finding the touch point serves as the test. If that fails, the quest is quietly left alone, but
// a failure of the tap itself reaches the caller.
void PlayHands::OpenQuest(int questId) {
  const std::string cell = fmt::format("quest_{}", questId);
  try {
    TouchPointOf(cell);
  } catch (const Failure&) {
    return;
  }
  _runner.Execute("tap " + cell);
}

// An empty code means that no answer came while the request was being published or triggered,
// since no frame runs between that and this call. Nothing is booked as an action unless the code
// is SUCCESS.
void PlayHands::Conclude(std::optional<int> code) {
  if (!code) throw Failure("a request was not answered");
  if (*code != LogicCode::SUCCESS) throw Failure(fmt::format("a request was refused with code {}", *code));
  _ledger.Act();
  _runner.Step();
}

void PlayHands::Clear(Cell position) {
  const auto obstacle = ObstaclesInMap::Of(*MapManager::Instance()).GetObject(position);
  if (!obstacle) throw Failure(fmt::format("the obstacle at {} is not shown", position));
  ExpectInSight(obstacle->Id, position);
  // The search for a way is a task that may take several frames, so frames run until it is done;
  // its result may be read only then.
  const auto reach = MapManager::Instance()->characterMgr->CheckReachObstacleAbility(obstacle, true);
  _runner.Until([&] { return reach.IsCompleted() ? std::nullopt : Reason("the family is looking for a way"); });
  if (!reach.Result().reachable) throw Failure(fmt::format("nobody strong enough can get to {}", position));

  std::optional<int> code;
  // The subscription has to exist before the obstacle is triggered, or the answer would be missed.
  // It ends with this method, as it writes to a local variable.
  SubscriptionBag answer;
  answer.On<Map::ObstacleExploitOutbound>([&](const Map::ObstacleExploitOutbound& result) {
    code = result.ResultCode;
    // The ledger counts only energy; a cost in another currency is passed over.
    if (result.Cost.IsMoney(MoneyType::ENERGY)) _ledger.Current().EnergySpent += result.Cost.resourceNumber;
  });
  obstacle->TriggerCollectObstacleMaterials();
  Conclude(code);
  // Reached only after a successful answer, so a refused request does not wait for an obstacle
  // that stays.
  const Task<> vanishing = obstacle->OnFinishJobState();
  _runner.Until([&] { return vanishing.IsCompleted() ? std::nullopt : Reason("the obstacle is still there"); });
}

void PlayHands::Build(int type, Cell position) {
  using namespace Vode::Building;
  ExpectInSight(type, position);
  // This only puts the building into the view. The request below is what asks the game to
  // construct it.
  MapManager::Instance()->mapGenerator->GenBuildingFromStore(type, position, ConstructionSource::BuildingInShop);
  _runner.Step();
  Ask<BuildingConstructOutbound>(BuildingConstructInbound{.Type = type, .Position = position});
  Watch();
  CancelPlacing();
}

// After a field the game offers the next one.
void PlayHands::CancelPlacing() {
  for (auto* building : MapManager::Instance()->GetNode().GetAllInChildren<Buildings::Building>()) {
    if (building->State == Buildings::BuildingState::DRAGGING) building->StopDragging();
  }
}

void PlayHands::Blast(int dynamiteType, Cell position) {
  using namespace Vode::Item;
  ExpectInSight(dynamiteType, position);
  MapManager::Instance()->mapGenerator->GenBuildingFromStore(dynamiteType, position,
                                                             ConstructionSource::DynamiteInShop);
  _runner.Step();
  Ask<DynamiteShopBuyOutbound>(DynamiteShopBuyInbound{.Type = dynamiteType, .PlacePosition = position});
  // Conclude has run just one frame, so the fuse still has to burn down before the caller looks at
  // the island again.
  _runner.Wait(FuseSeconds);
}

void PlayHands::Sail(int mapId) {
  if (!Map::MapUtils::IsMapUnlocked(mapId)) throw Failure(fmt::format("island {} is locked", mapId));
  // Booked before the journey, so that the time it takes no longer belongs to the idle stretch
  // before it.
  _ledger.Act();
  _runner.Execute(fmt::format("sail {}", mapId));
}

// The clock jumps without running frames, so skipping an hour costs no more than skipping a
// minute. The frames after it last a little over one tick, which gives the timers a chance to
// notice the jump.
void PlayHands::Skip(int64_t seconds) {
  WallClock::Advance(std::chrono::seconds(seconds));
  _runner.Wait(TickSeconds);
}

void PlayHands::ComeBack() { _runner.Execute("restart"); }

Cell PlayHands::Whereabouts() {
  const auto dad = MapManager::Instance()->characterMgr->FindCharacter(Character::Dad);
  // The character may stand on a cell that is not walkable, so the nearest walkable one is taken.
  // With none on the island, value() throws.
  return Map::CurrentIsland::Graph().NearestWalkable(dad->Position()).value();
}

}  // namespace Hearth::Scenario
