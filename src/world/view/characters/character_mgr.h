// Owns the family and the animals on the island: spawns and ticks them, answers who can reach what, and hands out the
// obstacles that the player has ordered cleared.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/path/grid_graph.h"
#include "foundation/signals.h"
#include "world/view/characters/character.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

// A character or an animal has been tapped.
struct PickCharacter {
  Ref<Node> character;
  bool isAnimal = false;
};

}  // namespace Com::Orvan::Vode::Adapter::Publisher

namespace Com::Orvan::Vode::Signals {
inline constexpr Channel<Adapter::Publisher::PickCharacter> PickCharacter{MessageType::PickCharacter};
}

namespace Game::Scripts::Character {

struct CheckReachAbilityData {
  bool reachable = false;
  // Who can reach it, or else one of those who cannot; empty when there was nobody to ask.
  Ref<Character> character;
  Cell objectPosition;
  // The cell beside the object that is nearest to that character by path.
  Cell nearestPosition;
};

// A human fits a weight that is below 1 or equal to its strength.
class CharacterMgr : public Component {
 public:
  using Characters = std::vector<Ref<Character>>;

  // Spawns everyone who belongs on the loaded island.
  void Init();
  void Destroy();
  void OnGameFocus(bool hasFocus) { _isPause = !hasFocus; }

  Ref<Character> FindCharacter(int characterId) const;
  // An animal of that type that can be fed now, or else the last of its type.
  Ref<Character> FindAnimalCanFeed(int type) const;
  // These choose among the controllable humans; unless `ignoreState`, among those who are free to move.
  Characters GetFitWeightCharacters(int weightRequire, bool ignoreState) const;
  Ref<Character> FindNearestCharacter(Vec2 fromPosition, int weightRequire, bool ignoreState) const;
  Ref<Character> GetRandomControlAbleCharacter(bool requireOwn) const;
  static int GetCharacterStrength(int characterId);
  void CheckUnlockCharacter();

  // Whether one of the candidates, by default any controllable human, can walk to a cell beside the object. The answer
  // comes on the next frame unless no search is needed, and the task is cancelled if the island is left before that.
  Task<CheckReachAbilityData> CheckReachAbility(int type, Cell tileMapPos, Characters listCheckCharacter = {});
  // Asks those who fit the obstacle's weight, and stores where to stand as its PositionToTouch.
  Task<CheckReachAbilityData> CheckReachObstacleAbility(Ref<WorkTarget> obstacle, bool ignoreState);

  // Select the next thing for the player, so that clearing goes on with single taps.
  Task<> AutoSelectNearbyObstacle(Cell fromPosition, bool skipCurrentPosition);
  void AutoSelectNearbyBasket(Cell fromPosition, bool skipCurrentPosition);

 protected:
  void OnCreate() override;

 private:
  void Update() override;

  void Subscribe();
  void SpawnCharacters();
  void SpawnCharacter(int characterId);
  void SpawnAnimals();
  void SpawnAnimal(int animalId, int animalType);
  void PlaceCharacterOnMap(int key, Character& character, Cell cell);
  bool IsUnlocked(int characterId) const;

  void OnClickOnMap(const ClickOnMap& click);
  void OnPickCharacter(const PickCharacter& pick);
  void CheckFinishMoveBuilding();
  void OnUpdateCharacterPosition(int id);

  const Flood& FloodFrom(const Character& character);
  void OrderExploitObstacle(const Ref<WorkTarget>& obstacle);
  Task<> Dispatch(Ref<WorkTarget> obstacle);
  void OnCharacterFinishJob(int characterId);
  bool IsQueued(const Ref<WorkTarget>& obstacle) const;

  // Characters by their id and animals by their id on the map, in the order in which they were spawned.
  OrderedMap<int, Ref<Character>> _characters;
  std::set<int> _cachedUnlockControlCharacters;
  std::set<int> _cachedUnlockOwnedCharacters;
  // Oldest first.
  std::vector<Ref<WorkTarget>> _queueObstacle;
  // By starting cell. One order asks about many obstacles at once, so a frame's answers share their floods.
  std::map<Cell, Flood> _floods;
  bool _isActive = false;
  bool _isPause = false;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Character
