/*
 * Loads account defaults, levels, feature locks, profile items and backend settings. Settings of a
 * single row are taken with First, lists keep all their rows, and the other tables are keyed by an
 * id column. Beyond loading, the work is in PlayerLevelData, which checks its rewards, records the
 * level cap and turns experience into a level.
 */
#include "gamedata/tables/player_tables.h"

#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void ApiGiftCodeConfig::Entry::Describe(Columns& column) {
  column(apiHost, "apiHost");
  column(apiPort, "apiPort");
  column(apiVersion, "apiVersion");
  column(gameId, "gameId");
  column(apiSecretKey, "apiSecretKey");
}

void ApiGiftCodeConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void ApiRankingConfig::Entry::Describe(Columns& column) {
  column(apiHost, "apiHost");
  column(apiPort, "apiPort");
  column(apiVersion, "apiVersion");
  column(apiPublicKey, "apiPublicKey");
  column(apiPrivateKey, "apiPrivateKey");
}

void ApiRankingConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void ApiUtilsConfig::Entry::Describe(Columns& column) {
  column(apiHost, "apiHost");
  column(apiPort, "apiPort");
  column(apiVersion, "apiVersion");
  column(apiSecretKey, "apiSecretKey");
}

// Keeps all rows, unlike the other two backend tables, which take just the first.
void ApiUtilsConfig::Convert(Sheet& sheet) { Configs = sheet.Rows<Entry>(); }

void DefaultAccountConfig::Entry::Describe(Columns& column) {
  column(defaultMaxEnergy, "defaultMaxEnergy");
  column(defaultMaxStorage, "defaultMaxStorage");
}

void DefaultAccountConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void DefaultResourceConfig::Entry::Describe(Columns& column) { column(resource, "resource"); }

// Unwraps each row to its bare resource and appends it. Rows of the same resource are not merged,
// and a second call on the same table would add them all again.
void DefaultResourceConfig::Convert(Sheet& sheet) {
  for (const Entry& row : sheet.Rows<Entry>()) rewards.push_back(row.resource);
}

void FeatureConfig::Entry::Describe(Columns& column) {
  column(featureType, "featureType");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void FeatureConfig::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::featureType); }

void PlayerLevelData::Entry::Describe(Columns& column) {
  column(level, "level");
  column(expRequired, "expRequired");
  column(rewards, "reward_{0}");
}

// The level is worked out from exp, so a level-up that paid exp could set off further level-ups.
void PlayerLevelData::Entry::Validate(const Place& place) const {
  if (!ResourceUtils::IsContain(rewards, ResourceType::MONEY, MoneyType::PLAYER_EXP)) return;
  place.Fail(fmt::format("Level up rewards can't contain exp, level = {0}", level));
}

void PlayerLevelData::Convert(Sheet& sheet) {
  sheet.Keyed(data, &Entry::level);
  // The cap is the highest level number, not the number of rows, and stays 0 for an empty table.
  for (const auto& [level, row] : data) levelCap = std::max(levelCap, level);
}

int PlayerLevelData::GetPlayerLevel(int64_t exp) const {
  // The cast comes before the subtraction, so an empty table gives -1 instead of a huge unsigned
  // number. The loop is then skipped and the final lookup throws.
  const int last = static_cast<int>(data.size()) - 1;
  for (int level = 1; level < last; ++level) {
    // Levels are looked up by number, not by position, so the numbers may have no gap. The first
    // match ends the scan, so a smaller requirement further up is not seen.
    if (data.at(level).expRequired > exp) return level;
  }
  return data.at(last).level;
}

void MoneyRegenData::Entry::Describe(Columns& column) {
  column(moneyType, "moneyType");
  column(moneyRegenInterval, "moneyRegenInterval");
}

void MoneyRegenData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::moneyType); }

void ProfileData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(mapRequirement, "mapRequirement");
  column(characterRequirement, "characterRequirement");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void ProfileData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

void ReviewConfig::Entry::Describe(Columns& column) {
  column(intervalOpenLater, "intervalOpenLater");
  column(levelRequirement, "levelRequirement");
  column(questRequirement, "questRequirement");
}

void ReviewConfig::Convert(Sheet& sheet) { Config = sheet.First<Entry>(); }

void SocialRewardData::Entry::Describe(Columns& column) {
  column(id, "id");
  column(rewards, "reward_{0}");
}

// The community reward is found by position, so moving rows changes which one it is, whatever
// their ids.
void SocialRewardData::Convert(Sheet& sheet) { sheet.Keyed(data, &Entry::id); }

}  // namespace Com::Orvan::Vode::Csv
