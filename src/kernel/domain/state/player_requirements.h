// Tests of the current player against what the design tables ask for. A requirement below 1, or empty, is always met.
#pragma once

#include <string>
#include <vector>

namespace Com::Orvan::Vode {

namespace PlayerRequirementUtils {

bool IsLevelEnough(int level);
bool IsQuestDone(int questId);
// `featureType` is a FeatureType; one without a row is unlocked.
bool IsFeatureUnlocked(int featureType);
bool IsCharacterUnlocked(int characterId);
// IsVersionHigher, which asks the app's version, is declared with VersionService.

// For a table row that has both a level and a quest requirement.
template <class Row>
bool IsMet(const Row& row) {
  return IsLevelEnough(row.levelRequirement.levelNumber) && IsQuestDone(row.questRequirement.questId);
}

}  // namespace PlayerRequirementUtils

// Character ids in table order, worked out from the finished quests.
namespace PlayerCharacterUtils {

std::vector<int> GetOwnedCharacters();
std::vector<int> GetControllableCharacters();

}  // namespace PlayerCharacterUtils

}  // namespace Com::Orvan::Vode
