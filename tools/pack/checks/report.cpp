/*
 * Turns questions about table rows into fault lines of the form "file:line: reason", and runs the
 * whole set of content checks. The questions end in Require, which calls Fail when the answer is
 * no, and Fail appends to the list that a Report owns and its Subjects share by reference. A
 * failed question stops nothing by itself, so one run can gather many faults. CheckContent runs
 * the tables' own checks first and goes on to the others only if those found nothing.
 */
#include "report.h"

#include <fstream>

#include "checks.h"
#include "engine/assets/sprite.h"
#include "engine/locale/locale.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/quest_tables.h"

namespace Hearth::Pack {

float WorthOf(int itemType) { return RowsOf<ItemData>().GetOrDefault(itemType).energyValue; }

void Subject::NamesQuest(int questId) const {
  if (questId > 0) Names<QuestData>(questId);
}

void Subject::NamesLevel(int level) const {
  Require(level <= VodeLoader::GetCsv<PlayerLevelData>().levelCap, "level {} cannot be reached", level);
}

void Subject::NamesIsland(int mapId) const {
  Require(VodeLoader::GetCsv<MapData>().GetMapById(mapId), "{} has no row in MapData", mapId);
}

// The tables' own checks have already looked at the items.
void Subject::NamesResources(const std::vector<Resource>& resources) const {
  for (const Resource& resource : resources) {
    switch (resource.resourceType) {
      case ResourceType::MONEY: HasText("money", std::to_string(resource.resourceId)); break;
      case ResourceType::AVATAR:
      case ResourceType::FRAME: Names<ProfileData>(resource.resourceId); break;
      // The storage takes one decoration whatever the number, and nothing else: the rest would be lost.
      case ResourceType::DECORATION:
        Names<BuildingData>(resource.resourceId);
        Require(BuildingUtils::IsDecoratorBuilding(resource.resourceId), "{} is not a decoration", resource.resourceId);
        Require(resource.resourceNumber == 1, "the storage takes one decoration {} at a time", resource.resourceId);
        break;
      default: break;
    }
  }
}

void Subject::HasPicture(std::string_view atlas, const std::string& name) const {
  Require(Sprites::Find(fmt::format("{}/{}", atlas, name)), "there is no picture {}/{}", atlas, name);
}

void Subject::HasText(std::string_view table, const std::string& key) const {
  Require(!Locale::Text(table, key).empty(), "there is no text \"{}\" in the table \"{}\"", key, table);
}

void Subject::Fail(const std::string& reason) const {
  int number = 0;
  int found = 1;
  std::ifstream file(_file);
  for (std::string line; !_key.empty() && std::getline(file, line);) {
    ++number;
    if (line.starts_with(_key + ",")) {
      found = number;
      break;
    }
    if (found == 1 && line.find("," + _key + ",") != std::string::npos) found = number;
  }
  _faults.push_back(fmt::format("{}:{}: {}", _file.string(), found, reason));
}

std::vector<std::string> CheckContent(const std::filesystem::path& source) {
  Report report(source);
  report.Faults = VodeLoader::CheckAll();
  // The other checks read every table.
  if (!report.Faults.empty()) return report.Faults;
  for (const auto check :
       {CheckTexts, CheckBuildings, CheckGoods, CheckIslands, CheckStory, CheckOrders, CheckEvents, CheckShop}) {
    check(report);
  }
  return report.Faults;
}

}  // namespace Hearth::Pack
