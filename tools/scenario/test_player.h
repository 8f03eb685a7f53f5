// A player who follows the story with no cheat, gem or advert. It keeps no plan: each turn it works back from the
// quest in hand to one thing that it can do now, so it can take over any saved game. test_player.cpp has the quests
// and the buildings, and test_player_goods.cpp the ways to come by items and energy.
#pragma once

#include "gamedata/tables/quest_tables.h"
#include "play_hands.h"

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Hearth::Scenario {

class TestPlayer {
 public:
  explicit TestPlayer(Runner& runner) : _hands(runner, _ledger) {}

  // Throws Failure at a dead end, and when the story ends first.
  void PlayUntil(const Check& whyNot);
  const PlayLedger& Ledger() const { return _ledger; }

 private:
  // What came of pursuing an aim. After an action the turn is over; while one aim waits, another may be pursued.
  enum class Aim { Met, Acted, Waiting };
  enum class Wait { Work, Energy, Regrowth };
  using Building = Vode::Building::PlayerBuildingInMap;
  using QuestRow = Vode::Csv::QuestData::Entry;
  using Target = Vode::Csv::QuestData::EntryTarget;
  using Resource = Vode::Resource;

  // All that is forgotten between turns.
  struct Turn {
    int QuestIsland = 0;
    std::optional<Routes> Survey;
    std::map<Wait, int64_t> ShortestWaits;
    // The items being sought, each for the one before it.
    std::vector<int> Sought;
  };

  void TakeTurn(const QuestRow& quest);
  void PassTime();
  const Routes& Survey();
  Aim WaitUntil(Engine::DateTime time, Wait reason = Wait::Work);
  template <class Result, class Request>
  Aim Ask(const Request& request) {
    _hands.Ask<Result>(request);
    return Aim::Acted;
  }
  // Tries each in order until one acts.
  static Aim All(const std::vector<std::function<Aim()>>& aims);
  // Goes on to the next only when one is met.
  static Aim InOrder(std::initializer_list<std::function<Aim()>> aims);

  Aim Pursue(const QuestRow& quest);
  Aim Pursue(const QuestRow& quest, const Target& target, int64_t missing);
  Aim BeOn(int mapId);
  Aim BeAtHome();
  Aim Open(const Route& way);
  Aim Approach(Vode::Map::MapObject object);
  Aim Approach(const Building& building);
  Aim Clear(Cell position);
  Aim ClearReachable(Cell position);
  Aim ClearTarget(const Target& target);
  Aim Blast(int dynamiteType);
  Aim StoreDecoration(Cell position);
  Aim Explore();
  Aim ReachLevel(int level);
  Aim Place(int type);
  // Met when it stands idle with at least that id.
  Aim Raise(int type, int mapId, std::optional<Cell> position = {});
  Aim Upgrade(const Building& building, int mapId);
  static Engine::Shared<Building> FindBuilding(int type, int mapId);
  Aim FillOrder();
  Aim Trade(int merchantType);

  Aim Have(const std::vector<Resource>& costs);
  Aim Have(const Resource& cost);
  Aim HaveEnergy(int64_t energy);
  Aim HaveRoom();
  Aim Exchange();
  Aim Eat();
  Aim Cook();
  // These bring in so many more, whatever is held already.
  Aim Obtain(int item, int64_t number);
  Aim Gather(int item);
  Aim Farm(int crop, int64_t number);
  Aim Sow(int crop);
  Aim Tend(int animalType);
  // Unless it `wantsProduct`, starting the jobs is enough.
  Aim Craft(int item, int64_t number, bool wantsProduct);
  Aim Collect(Building& workshop);

  PlayLedger _ledger;
  PlayHands _hands;
  Turn _turn;
};

}  // namespace Hearth::Scenario
