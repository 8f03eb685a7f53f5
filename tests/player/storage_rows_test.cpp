/*
 * Checks the order in which GetStorageRows lists the items of a category, and that event items are
 * listed just while their event is open, against small tables given in the constructor.
 */
#include "player/domain/items/storage_rows.h"

#include "gamedata/item_ids.h"
#include "gamedata/tables/item_tables.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class StorageRowsTest : public GameFixture {
 protected:
  StorageRowsTest() {
    GivenTable<Csv::ItemData>(R"(type,levelRequirement
        31001001,9
        31001002,1
        31001003,5
        31001005,1
        31001004,1
        31002001,1
        31005001,1
        31005002,1)");
    GivenTable<Csv::ItemEventData>("eventType,itemTypes\n16,31005002");
  }

  static std::vector<int> Listed(int category) {
    std::vector<int> types;
    for (const auto& row : GetStorageRows(category)) types.push_back(row.itemType);
    return types;
  }
};

TEST_F(StorageRowsTest, OwnedComeFirstThenTheOthersThenTheLockedByLevel) {
  for (const int type : {31001001, 31001005, 31001004}) SetItem(type, 2);
  // Being locked outweighs being owned: 31001001 needs level 9 and comes last although the player
  // has 2, after 31001003 with its level 5.
  EXPECT_THAT(Listed(ItemType::BASIC), ElementsAre(31001004, 31001005, 31001002, 31001003, 31001001));
}

TEST_F(StorageRowsTest, OnlyTheOpenEventsItemsAreListed) {
  EXPECT_THAT(Listed(ItemType::EVENT), ElementsAre());
  // Event 16 is the one that the table ties to 31005002.
  ScheduleEvent(16, 1, Now() - 1h, Now() + 1h);
  EXPECT_THAT(Listed(ItemType::EVENT), ElementsAre(31005002));
}

}  // namespace
}  // namespace Hearth::Testing
