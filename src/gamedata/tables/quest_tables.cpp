/*
 * Loads quests, their unlocking and rewards, characters, conversations and portraits, and answers
 * questions about them. Quest rows are validated to have a target, and both the sorting and the
 * grouping of quests rely on that by reading the first target directly. Fixed rewards lie in
 * QuestRewardData itself, while its static methods reach through FindBonus into the separately
 * loaded QuestRewardBonusData. A missing row is usually reported as null or an empty optional, not
 * as an error.
 */
#include "gamedata/tables/quest_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

// Null means that the quest offers no choice. The entry belongs to the loaded table, so callers
// must not hold it beyond that table's life.
const QuestRewardBonusData::Entry* FindBonus(int questId) {
  return VodeLoader::GetCsv<QuestRewardBonusData>().data.Find(questId);
}

}  // namespace

void QuestData::EntryTarget::Describe(Columns& column) {
  column(targetNumber, "targetNumber");
  column(requirement1, "requirement1");
  column(requirement2, "requirement2");
  column(requirement3, "requirement3");
  column(requirement4, "requirement4");
}

void QuestData::Entry::Describe(Columns& column) {
  column(questId, "questId");
  column(questType, "questType");
  column(mapId, "mapId");
  column(conversationUnlock, "conversationUnlock");
  column(displayType, "displayType");
  column(generalQuestName, "generalQuestName");
  column.Rows(targets);
}

void QuestData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::questId); }

// The range is tested before the array is read, so 0 and 5 give nothing. Because unset is the
// lowest int, a requirement of 0 is a real value and is returned.
std::optional<int> QuestData::EntryTarget::TryGetRequirement(int index) const {
  const std::array requirements{requirement1, requirement2, requirement3, requirement4};
  if (index < 1 || index > std::ssize(requirements) || requirements[index - 1] == Unset) return std::nullopt;
  return requirements[index - 1];
}

void QuestData::Entry::Validate(const Place& place) const {
  if (targets.empty()) place.Fail(fmt::format("A quest needs a target, questId = {0}", questId));
  for (const EntryTarget& target : targets) {
    if (target.targetNumber < 1) place.Fail(fmt::format("Target number must be positive, questId = {0}", questId));
    // Only the item id is under test here: the amount is a filler, as the target's own number is
    // checked above. An unset id is skipped, or the lowest int would be looked up as an item.
    if (IsResourceQuest() && target.requirement1 == ResourceType::ITEM && target.requirement2 != EntryTarget::Unset) {
      ResourceValidatorService::ValidateResource(Resource::Item(target.requirement2, 0), place);
    }
  }
}

bool QuestData::Entry::IsResourceQuest() const {
  return questType == QuestType::RESOURCE_EARN || questType == QuestType::RESOURCE_OWN ||
         questType == QuestType::RESOURCE_SPEND;
}

// The id breaks ties, so quests with different ids never compare equal. Targets of 10 (id 7), 5
// (id 9) and 10 (id 3) sort as 9, 3, 7.
bool QuestData::Entry::operator<(const Entry& other) const {
  return std::pair(targets.front().targetNumber, questId) <
         std::pair(other.targets.front().targetNumber, other.questId);
}

// The pointers lead into data and hold only while it is unchanged.
OrderedMap<int, std::vector<const QuestData::Entry*>> QuestData::GetQuest(int mapId, int displayType) const {
  OrderedMap<int, std::vector<const Entry*>> groups;
  for (const auto& [id, quest] : data) {
    if (quest.mapId != mapId || quest.displayType != displayType) continue;
    const EntryTarget& target = quest.targets.front();
    // For a resource quest the first requirement is just the kind of resource, so the id in the
    // second is the key. The key ignores the quest type: earning item 12 and planting item 12
    // share group 12. Quests that leave this requirement unset gather under Unset.
    auto& group = groups[quest.IsResourceQuest() ? target.requirement2 : target.requirement1];
    // Inserting before the first larger quest keeps the group sorted at every step.
    group.insert(std::ranges::find_if(group, [&](const Entry* other) { return quest < *other; }), &quest);
  }
  return groups;
}

void QuestUnlockData::Entry::Describe(Columns& column) {
  column(questId, "questId");
  column(questIdUnlockRequirement, "questIdUnlockRequirement");
  column(levelRequirement, "levelRequirement");
}

void QuestUnlockData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::questId); }

void QuestRewardBonusData::QuestRewardBonus::Describe(Columns& column) {
  column(rewardBonusId, "rewardBonusId");
  column(reward, "reward");
}

void QuestRewardBonusData::Entry::Describe(Columns& column) {
  column(questId, "questId");
  column.Keyed(bonusData, &QuestRewardBonus::rewardBonusId);
}

void QuestRewardBonusData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::questId); }

void QuestRewardData::Entry::Describe(Columns& column) {
  column(questId, "questId");
  column(rewards, "reward_{0}");
}

void QuestRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::questId); }

// Null means no row, which differs from a row with an empty list. The pointer leads into data.
const std::vector<Resource>* QuestRewardData::GetRewards(int questId) const {
  const Entry* row = data.Find(questId);
  return row ? &row->rewards : nullptr;
}

// Nothing comes back both when the quest has no options and when dataId is not among them. A hit
// is wrapped in a list of one, the same shape that GetAllSelectionRewards returns.
std::optional<std::vector<Resource>> QuestRewardData::GetSelectedRewardById(int questId, int dataId) {
  const auto* bonus = FindBonus(questId);
  const auto* option = bonus ? bonus->bonusData.Find(dataId) : nullptr;
  if (!option) return std::nullopt;
  return std::vector{option->reward};
}

std::optional<std::vector<Resource>> QuestRewardData::GetAllSelectionRewards(int questId) {
  const auto* bonus = FindBonus(questId);
  if (!bonus) return std::nullopt;
  std::vector<Resource> rewards;
  for (const auto& [id, option] : bonus->bonusData) rewards.push_back(option.reward);
  return rewards;
}

int QuestRewardData::NumberOfBonusData(int questId) {
  const auto* bonus = FindBonus(questId);
  return bonus ? static_cast<int>(bonus->bonusData.size()) : 0;
}

void CharacterData::Entry::Describe(Columns& column) {
  column(characterId, "characterId");
  column(strength, "strength");
  // The sheet's names for these two columns differ from the field names, so renaming a field must
  // leave the strings alone.
  column(controlRequirement, "control_questId");
  column(ownRequirement, "own_questId");
}

void CharacterData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::characterId); }

void ConversationData::EntryDialog::Describe(Columns& column) {
  column(characterId, "characterId");
  column(emotion, "emotion");
  column(localizeKey, "localizeKey");
}

void ConversationData::Entry::Describe(Columns& column) {
  column(conversationId, "conversationId");
  column.Rows(dialogs);
}

void ConversationData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::conversationId); }

void EmotionVisualData::EmotionAtlas::Describe(Columns& column) {
  column(emotion, "emotion");
  column(atlasName, "atlasName");
}

void EmotionVisualData::Entry::Describe(Columns& column) {
  column(character, "character");
  column.Rows(listEmotion);
}

void EmotionVisualData::Convert(Sheet& sheet) {
  // A later row of a character replaces the whole earlier list and is not merged with it: emotions
  // 1 and 2 followed by a row with only 3 leave just 3.
  for (const Entry& row : sheet.Rows<Entry>()) data.Replace(row.character, row.listEmotion);
}

// An unknown character and a known one without this emotion both end at the shared default atlas,
// so the caller always gets a name when no row matches.
std::string EmotionVisualData::GetEmotionAtlas(int character, int emotion) const {
  const auto* atlases = data.Find(character);
  const auto* atlas =
      atlases ? FindRow(*atlases, [&](const EmotionAtlas& row) { return row.emotion == emotion; }) : nullptr;
  return atlas ? atlas->atlasName : "atlas_emotion";
}

}  // namespace Com::Orvan::Vode::Csv
