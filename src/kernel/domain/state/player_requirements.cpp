/*
 * Tests requirements against the current player, and lists the characters whose quest requirement
 * is met. A missing requirement counts as met throughout. The level, and quests and characters
 * with an id of 1 or more, need a loaded player.
 */
#include "kernel/domain/state/player_requirements.h"

#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/domain/state/player_quest_inventory.h"

namespace Com::Orvan::Vode::PlayerRequirementUtils {

bool IsLevelEnough(int level) { return Player::Money().Level >= level; }

// An id below 1 means that no quest is required, and is answered without touching the player.
bool IsQuestDone(int questId) { return questId < 1 || Player::Quest().IsQuestDone(questId); }

bool IsFeatureUnlocked(int featureType) {
  const auto* row = VodeLoader::GetCsv<Csv::FeatureConfig>().GetRequirement(featureType);
  return !row || IsMet(*row);
}

bool IsCharacterUnlocked(int characterId) {
  if (characterId < 1) return true;
  const PlayerMoneyInventory& money = Player::Money();
  // An entry in OwnedCharacters decides alone, even when it is false; ControllableCharacters
  // counts only without one.
  return money.OwnedCharacters.GetOrDefault(characterId, money.ControllableCharacters.GetOrDefault(characterId));
}

}  // namespace Com::Orvan::Vode::PlayerRequirementUtils

namespace Com::Orvan::Vode::PlayerCharacterUtils {

namespace {

using Row = Csv::CharacterData::Entry;

// The member pointer selects which requirement of each row is tested, so both lists share one
// loop. They follow from the table and the quests done, not from the character maps saved with the
// money.
std::vector<int> CharactersThatMeet(Csv::QuestRequirement Row::* requirement) {
  std::vector<int> ids;
  for (const auto& [id, row] : VodeLoader::GetCsv<Csv::CharacterData>().data) {
    if (PlayerRequirementUtils::IsQuestDone((row.*requirement).questId)) ids.push_back(id);
  }
  return ids;
}

}  // namespace

std::vector<int> GetOwnedCharacters() { return CharactersThatMeet(&Row::ownRequirement); }

std::vector<int> GetControllableCharacters() { return CharactersThatMeet(&Row::controlRequirement); }

}  // namespace Com::Orvan::Vode::PlayerCharacterUtils
