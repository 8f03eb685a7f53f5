// The CSV form, its faults, and the preload.
#include "foundation/prelude.h"
#include "foundation/signals.h"
#include "gamedata/table_fixture.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tables/shop_tables.h"

namespace Com::Orvan::Vode::Csv {
namespace {

const std::string AnimalHeader = "animalType,cooldown,animalFoodType,reward_1\n";

class LoaderTest : public RuntimeFixture {
 protected:
  // Serves whole files, as opposed to excerpts; the other tables stay empty.
  static void Serve(std::map<std::string, std::string> files) {
    // The loader calls this source after Serve has returned, so the files are captured by copy; a
    // reference would dangle.
    VodeLoader::SetSource([files](const std::string& name) -> std::optional<TableText> {
      if (!files.contains(name)) return std::nullopt;
      // The first part is the label that fault messages begin with.
      return TableText{name + ".csv", files.at(name)};
    });
  }
};

TEST_F(LoaderTest, ReadsWhatASpreadsheetWrites) {
  // The lone quote in the comment must not open a cell, and the line that starts with # inside
  // quotes belongs to its cell. The key column may stand last, and the final line needs no line
  // end.
  const auto& table = GivenTable<BuildingVisualData>(
      "\xEF\xBB\xBFnote,flipX,textureName,type\r\n"
      "# A comment, with a \" in it\r\n"
      "\"two\r\n# lines\",TRUE,\"a,\"\"b\"\"\",7\r\n"
      "\r\n"
      ",,,\r\n"
      ",false, c ,-8");
  // Exactly two rows remain: the comment, the empty line and the line of bare commas make none.
  EXPECT_THAT(table.data.Keys(), ElementsAre(7, -8));
  // A doubled quote stands for one quote, and blanks around an unquoted cell are trimmed.
  EXPECT_THAT(Each(table.data.Values(), &BuildingVisualData::Entry::textureName), ElementsAre("a,\"b\"", "c"));
  EXPECT_THAT(Each(table.data.Values(), &BuildingVisualData::Entry::flipX), ElementsAre(true, false));
}

TEST_F(LoaderTest, AListOfResourcesFollowsItsNumbersAndSkipsBlanks) {
  const auto& table = GivenTable<AnimalData>(R"(animalType,reward_4,reward_1,reward_2,reward_3
                                                1,money 10016 5000000000,item 31001001 3,,gem 2)");
  // The list follows the numbers in the column names, not their places in the header, so reward_4
  // comes last. The blank reward_2 leaves no gap.
  EXPECT_EQ(Show(table.data.at(1).rewards), "[1_31001001 x3][0_2 x2][0_10016 x5000000000]");
}

TEST_F(LoaderTest, SubRowListsRunSideBySide) {
  // A blank group continues the row above, and each list grows only where its own cells are
  // filled. Group 2 thus has one product but two conditions, and group 3 has neither.
  const auto& table = GivenTable<IAPLimitedOfferData>(R"(group,vodeProductId,tags,triggerType,triggerNumber
                                                         1,vode_1,101 & 402,0,5
                                                         ,vode_2,,,
                                                         2,vode_3,,1,3
                                                         ,,,2,90
                                                         3,,,,)");
  EXPECT_THAT(Each(table.data.Values(),
                   [](const auto& group) { return std::pair(group.entries.size(), group.conditions.size()); }),
              ElementsAre(std::pair(2, 1), std::pair(1, 2), std::pair(0, 0)));
  EXPECT_THAT(table.offerMappings.Keys(), ElementsAre("vode_1", "vode_2", "vode_3"));
  // The ampersand separates list elements, and the blanks around it are dropped.
  EXPECT_THAT(Each(table.offerMappings.at("vode_1").tags, &SegmentTag::segmentTag), ElementsAre(101, 402));
}

TEST_F(LoaderTest, AFaultNamesItsFileLineAndColumn) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ": there is no header"},
      {"animalType,cooldown,reward_1", ":1: column animalFoodType: the column is missing"},
      {"animalType,cooldown,animalFoodType", ":1: column reward_1: the column is missing"},
      {"animalType,cooldown,animalFoodType,reward_1,reward_3", ":1: column reward_3: the table has no such column"},
      {"animalType,cooldown,cooldown", ":1: column cooldown: the column is repeated"},
      {AnimalHeader + "\n# Hens\n1,2", ":4: column animalFoodType: the line ends before this column"},
      {AnimalHeader + "1,2,3,,", ":2: column reward_1: the line goes on after the last column"},
      {AnimalHeader + "1,2.5,3,", ":2: column cooldown: \"2.5\" is not a whole number"},
      {AnimalHeader + "1,2147483648,3,", ":2: column cooldown: \"2147483648\" is out of range"},
      {AnimalHeader + "1,2\",3,", ":2: a stray quote in cell 2"},
      {AnimalHeader + "1,2,3,\"gem 1\n", ":2: a quote is not closed"},
      {AnimalHeader + "1,2,3,item 5", ":2: column reward_1: \"item 5\" is not a resource"},
      {AnimalHeader + "1,2,3,gem -1", ":2: column reward_1: Resource is invalid, type=0, id=2, number=-1"},
      {AnimalHeader + "1,2,3,money 21213 1", ":2: column reward_1: Resource is invalid, type=0, id=21213, number=1"},
      {AnimalHeader + "1,2,3,building 7 1", ":2: column reward_1: Resource is invalid, type=2, id=7, number=1"},
  };
  for (const auto& [text, fault] : cases) {
    Serve({{"AnimalData", text}});
    // Exactly one report is expected, so the tables without a file must add none. Only the start
    // of the message is compared.
    EXPECT_THAT(VodeLoader::CheckAll(), ElementsAre(testing::StartsWith("AnimalData.csv" + fault))) << text;
  }
  // The blank key would continue a row, but this is the first one.
  Serve({{"CraftingSlotBuyingData", "originType,slotIndex,cost\n,0,gem 5"}});
  EXPECT_THAT(VodeLoader::CheckAll(), ElementsAre(HasSubstr(":2: column originType: a sub-row has no row")));
}

TEST_F(LoaderTest, AnUnknownItemOrProductIsReportedAndTheTableStillLoads) {
  // Item 5 is the only known item. The raw pack needs products of type 1, so vode_2 fails by its
  // type and its item, and vode_3 because no such product exists.
  Serve({{"ItemData", "type,inventorySlot,basketType,isShowUnlocked,levelRequirement,energyValue\n5,,,,,"},
         {"IAPProduct", "vodeProductId,storeId,price,productType,buttonGroupId\nvode_1,,,1,\nvode_2,,,2,"},
         {"IAPRawPack", "vodeProductId,reward_1\nvode_1,item 5 1\nvode_2,item 6 1\nvode_3,"}});
  const auto reports = ElementsAre("IAPRawPack.csv:3: Product is invalid, productId=vode_2, expectedType=1",
                                   "IAPRawPack.csv:3: column reward_1: Resource is invalid, type=1, id=6, number=1",
                                   "IAPRawPack.csv:4: Product is invalid, productId=vode_3, expectedType=1");
  EXPECT_THAT(VodeLoader::CheckAll(), reports);
  // Faults in references to other tables are logged, but unlike faults in a table's own rows they
  // do not stop the preload.
  EXPECT_TRUE(VodeLoader::PreLoadCsv("Loading"));
  EXPECT_THAT(TakeErrors(), reports);
  EXPECT_EQ(VodeLoader::GetCsv<IAPRawPack>().data.size(), 3);
}

TEST_F(LoaderTest, ThePreloadAnnouncesItselfAndReadsEachTableOnce) {
  std::vector<std::string> steps;
  // The announcement and the table names go into one list, so that their order can be checked as
  // well.
  VodeMessenger::Subscribe(Signals::LoadingStatusUpdate, [&](const std::string& text) { steps.push_back(text); });
  VodeLoader::SetSource([&](const std::string& name) {
    steps.push_back(name);
    // A source that answers nullopt yields an empty table, not an error.
    return std::nullopt;
  });
  EXPECT_FALSE(VodeLoader::IsInitialize());
  ASSERT_TRUE(VodeLoader::PreLoadCsv("Loading"));
  EXPECT_TRUE(VodeLoader::IsInitialize());
  // The same address shows that both calls return the table already held. The comparison below
  // would also catch a second read.
  EXPECT_EQ(&VodeLoader::GetCsv<FoodData>(), &VodeLoader::Load<FoodData>());

  std::vector<std::string> expected{"Loading"};
  // The expected names come from the shipped folder, so a file there that no table reads, or a
  // table without a file, fails here.
  for (const auto& file : std::filesystem::directory_iterator(HEARTH_SOURCE_DIR "/content/tables")) {
    expected.push_back(file.path().stem());
  }
  // Tables may load in any order, but a name that appears twice is still a mismatch.
  EXPECT_THAT(steps, testing::UnorderedElementsAreArray(expected));
  EXPECT_EQ(steps.front(), "Loading");
}

TEST_F(LoaderTest, AMissingOrBrokenTableFailsStartUp) {
  Serve({{"FoodData", "type,reward\n7,gem 1"}});
  EXPECT_FALSE(VodeLoader::PreLoadCsv("Loading"));
  EXPECT_FALSE(VodeLoader::IsInitialize());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("FoodData.csv:2: Food eat reward can't have any other reward except energy, type = 7"));
  // The preload catches a fault and returns false; a direct Load lets it out as TableError.
  EXPECT_THROW(VodeLoader::Load<FoodData>(), TableError);

  // A folder source reports an absent file as an error, unlike a source that returns nullopt.
  VodeLoader::SetSource(FolderSource("nowhere"));
  EXPECT_FALSE(VodeLoader::PreLoadCsv("Loading"));
  // Many tables are missing at once, so one report stands for them all.
  EXPECT_THAT(TakeErrors(), testing::Contains("nowhere/QuestData.csv: the file cannot be read"));
}

TEST_F(LoaderTest, TheShippedTablesHaveNoFault) {
  // The real content goes through the same checks, so a faulty edit to a shipped table fails here.
  Hearth::Testing::UseShippedTables();
  EXPECT_THAT(VodeLoader::CheckAll(), IsEmpty());
}

}  // namespace
}  // namespace Com::Orvan::Vode::Csv
