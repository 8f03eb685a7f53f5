/*
 * Keeps the characters and animals of the loaded island in one map and connects them to the game's
 * signals. Init subscribes, reads who is unlocked, spawns the characters and then the animals,
 * which may be placed around them. From then on Update ticks everyone, while signals deliver taps,
 * unlocks, level-ups and moved buildings. Cells are read from the island's state at spawning and
 * written back when a position update is signalled.
 */
#include "world/view/characters/character_mgr.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/time/clocks.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "production/domain/animals/animal_service.h"
#include "production/domain/state/player_animal.h"
#include "quests/domain/messages.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/position_finders.h"
#include "world/domain/state/player_map.h"
#include "world/domain/tile_rules.h"
#include "world/view/characters/state_machine.h"
#include "world/view/characters/work_target.h"
#include "world/view/obstacle_signals.h"

namespace Game::Scripts::Character {
namespace {

using Map::CurrentIsland;
namespace MapUtils = Map::MapUtils;

// A new animal appears on one of this many cells around a member of the family.
constexpr int AnimalSpawnChoices = 9;

bool IsAtHome() { return MapUtils::IsHomeMap(CurrentIsland::Id()); }

// Falls back to the given position when the finder has no empty cell to offer.
Vec2 NearestEmptyPosition(Vec2 position) {
  const std::vector<Cell> cells = Map::NearestEmptyPosFinder::Find(position, 1);
  return cells.empty() ? position : MapUtils::CellToWorldPosition(cells.front());
}

}  // namespace

void CharacterMgr::OnCreate() {
  _subscriptions.On(Signals::ApplicationPause, [this](bool isPause) { _isPause = isPause; });
}

void CharacterMgr::Init() {
  Subscribe();
  // Must precede the spawning, which reads both cached sets to grant control and, at home, to know
  // whom to add.
  CheckUnlockCharacter();
  SpawnCharacters();
  _isActive = true;
  // Comes after the characters, because an animal without a saved cell looks for a family member
  // already in _characters.
  SpawnAnimals();
}

void CharacterMgr::Subscribe() {
  _subscriptions.On(Signals::ClickOnMap, this, &CharacterMgr::OnClickOnMap);
  _subscriptions.On(Signals::PickCharacter, this, &CharacterMgr::OnPickCharacter);
  _subscriptions.On(Signals::FinishMoveBuilding, this, &CharacterMgr::CheckFinishMoveBuilding);
  _subscriptions.On(Signals::ExploitObstacle, this, &CharacterMgr::OrderExploitObstacle);
  _subscriptions.On(Signals::CharacterDoneJob, this, &CharacterMgr::OnCharacterFinishJob);
  _subscriptions.On<PlayerLevelUpOutbound>([this](const PlayerLevelUpOutbound& result) {
    if (!result.IsSuccess()) return;
    // The new animal has to be in the player's state before SpawnAnimals walks through it; those
    // already on the map are skipped there.
    Singleton::Of<Vode::Animal::AnimalService>().CreateAnimalOnLevelUp(Player::Money().Level);
    SpawnAnimals();
  });
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>([this](const IVodeOutbound& result) {
    // A finished quest can give control to characters who are already here; this call spawns
    // nobody.
    if (result.IsSuccess()) CheckUnlockCharacter();
  });
  _subscriptions.On(Signals::UpdateCharacterPosition, this, &CharacterMgr::OnUpdateCharacterPosition);
}

void CharacterMgr::Destroy() {
  _isActive = false;
  _subscriptions.Clear();
  _characters.clear();
  GetNode().DestroyChildren();
}

void CharacterMgr::Update() {
  // Runs even while paused, so a flood never outlives the frame it was made in and later searches
  // see the current map.
  _floods.clear();
  if (!_isActive || _isPause) return;
  for (const auto& character : _characters.Values()) {
    if (character) character->OnUpdate(FrameClock::DeltaTime());
  }
}

void CharacterMgr::SpawnCharacters() {
  if (const auto* island = VodeLoader::GetCsv<Csv::MapData>().GetMapById(CurrentIsland::Id())) {
    for (const auto& entry : island->characters) SpawnCharacter(entry.characterId);
  }
  if (!IsAtHome()) return;
  // Some of these may also be in the island's own list; SpawnCharacter ignores an id that is
  // already present.
  for (const int characterId : _cachedUnlockOwnedCharacters) SpawnCharacter(characterId);
}

void CharacterMgr::SpawnCharacter(int characterId) {
  if (_characters.contains(characterId)) return;
  // The id is padded to two digits: 3 loads "character_03".
  auto& character = Templates::Instantiate<Character>(fmt::format("character_{:02}", characterId), GetNode());
  character.Id = characterId;
  if (IsUnlocked(characterId)) character.GrantControl();
  PlaceCharacterOnMap(characterId, character,
                      CurrentIsland::State()->GetCharacterPosition(characterId, CurrentIsland::Id()));
}

void CharacterMgr::SpawnAnimals() {
  if (!IsAtHome()) return;
  for (const auto& animal : Player::Map().Animal.Values()) SpawnAnimal(animal->Id, animal->Type);
}

void CharacterMgr::SpawnAnimal(int animalId, int animalType) {
  // Animals and characters share one key space, so an id already in use by either is not spawned
  // again. This makes repeated calls after a level-up harmless.
  if (_characters.contains(animalId)) return;
  // Its template's root is an Animal of the production's views, a kind of Character.
  auto& animal = Templates::Instantiate<Character>(fmt::format("animal_{}", animalType), GetNode());
  animal.IdOnMap = animalId;
  // Id holds the type, which many animals can share, while IdOnMap and the map key tell them
  // apart.
  animal.Id = animalType;

  Cell cell = CurrentIsland::State()->GetCharacterPosition(animalId, CurrentIsland::Id());
  // A default cell counts as having no saved position. A random family member is then chosen, and
  // the animal gets one of the empty cells around them. If that member is absent or has no room
  // nearby, the default cell is kept and PlaceCharacterOnMap searches from there.
  if (cell == Cell{}) {
    if (const auto keeper = _characters.GetOrDefault(Random::Range(int{Dad}, Son + 1))) {
      const std::vector<Cell> near = Map::NearestEmptyPosFinder::Find(keeper->Position(), AnimalSpawnChoices);
      if (!near.empty()) cell = Random::Pick(near);
    }
  }
  PlaceCharacterOnMap(animalId, animal, cell);
}

void CharacterMgr::PlaceCharacterOnMap(int key, Character& character, Cell cell) {
  character.OnAwake();
  // The saved cell may be occupied by now, so the nearest empty one is used.
  character.TeleportToWorldPosition(NearestEmptyPosition(MapUtils::CellToWorldPosition(cell)));
  character.OnSpawned();
  // Registered last, so that lookups and Update meet only characters that have been placed and
  // started.
  _characters.Replace(key, character);
}

bool CharacterMgr::IsUnlocked(int characterId) const {
  return _cachedUnlockOwnedCharacters.contains(characterId) || _cachedUnlockControlCharacters.contains(characterId);
}

void CharacterMgr::CheckUnlockCharacter() {
  const auto controllable = PlayerCharacterUtils::GetControllableCharacters();
  const auto owned = PlayerCharacterUtils::GetOwnedCharacters();
  // Both sets are rebuilt from the player's state, but control is only ever granted here, not
  // taken back. During Init the loop finds nobody yet, and SpawnCharacter does the granting.
  _cachedUnlockControlCharacters = {controllable.begin(), controllable.end()};
  _cachedUnlockOwnedCharacters = {owned.begin(), owned.end()};
  for (const auto& [id, character] : _characters) {
    if (IsUnlocked(id)) character->GrantControl();
  }
}

Ref<Character> CharacterMgr::FindCharacter(int characterId) const {
  for (const auto& [key, character] : _characters) {
    // Compares Id and not the key, so for an animal's type this gives the first one spawned.
    if (character->Id == characterId) return character;
  }
  return nullptr;
}

Ref<Character> CharacterMgr::FindAnimalCanFeed(int type) const {
  Ref<Character> animal;
  for (const auto& [key, character] : _characters) {
    if (character->Id != type) continue;
    const bool isAnimal = character->GetSelectAbleObjectType() == SelectAbleObjectType::Animal;
    // Each match replaces the one before, and the loop stops at one that can be fed. Of three
    // animals of a type, if only the second can be fed it is returned; if none can, the third is.
    animal = isAnimal ? character : nullptr;
    if (animal && Vode::Animal::AnimalUtils::IsCanFeed(animal->IdOnMap)) break;
  }
  return animal;
}

int CharacterMgr::GetCharacterStrength(int characterId) {
  const auto* row = VodeLoader::GetCsv<Csv::CharacterData>().data.Find(characterId);
  // A character without a row counts as strength 1.
  return row ? row->strength : 1;
}

CharacterMgr::Characters CharacterMgr::GetFitWeightCharacters(int weightRequire, bool ignoreState) const {
  Characters fitting;
  for (const auto& [id, character] : _characters) {
    if (!CharacterUtils::IsHuman(id) || !character->CanControl()) continue;
    // The match is exact: strength 3 does not fit weight 2. Weights of 0 and -1 both admit
    // everyone.
    if (weightRequire >= 1 && GetCharacterStrength(id) != weightRequire) continue;
    if (ignoreState || character->CanMove()) fitting.push_back(character);
  }
  return fitting;
}

Ref<Character> CharacterMgr::FindNearestCharacter(Vec2 fromPosition, int weightRequire, bool ignoreState) const {
  const Characters fitting = GetFitWeightCharacters(weightRequire, ignoreState);
  if (fitting.empty()) return nullptr;
  // Measures the straight line, not the path, so the nearest may still be unable to get there. In
  // a tie the one spawned first wins.
  return std::ranges::min(fitting, {}, [&](const auto& one) { return glm::distance(one->Position(), fromPosition); });
}

Ref<Character> CharacterMgr::GetRandomControlAbleCharacter(bool requireOwn) const {
  // Weight 0 and the ignored state let in every controllable human, even a busy one.
  Characters humans = GetFitWeightCharacters(0, true);
  std::erase_if(humans, [&](const auto& one) { return requireOwn && !_cachedUnlockOwnedCharacters.contains(one->Id); });
  return humans.empty() ? nullptr : Random::Pick(humans);
}

void CharacterMgr::OnClickOnMap(const ClickOnMap& click) {
  // Only someone free to move answers; when all are busy the click does nothing.
  if (const auto nearest = FindNearestCharacter(click.position, 0, false)) nearest->OnClickMap(click.position, true);
}

void CharacterMgr::OnPickCharacter(const PickCharacter& pick) {
  // The tapped node may be a child of the character, so the search goes up through its parents.
  Character* character = pick.character ? pick.character->GetInParents<Character>() : nullptr;
  if (character) character->OnPicked();
}

void CharacterMgr::CheckFinishMoveBuilding() {
  const auto isWalkable = [](Vec2 position) { return TileUtils::IsWalkable(MapUtils::WorldToCell(position)); };
  for (const auto& [key, character] : _characters) {
    // The building may now cover the cell where a character stands or the one it is heading for;
    // either is enough to have it put on an empty cell near its present position.
    if (isWalkable(character->Position()) && isWalkable(character->Dest())) continue;
    character->TeleportToWorldPosition(NearestEmptyPosition(character->Position()));
  }
}

void CharacterMgr::OnUpdateCharacterPosition(int id) {
  if (const auto character = _characters.GetOrDefault(id)) {
    // Stores the cell only, under the same key that spawning reads. An unknown id is ignored.
    CurrentIsland::State()->UpdateCharacterPosition(id, MapUtils::WorldToCell(character->Position()));
  }
}

}  // namespace Game::Scripts::Character
