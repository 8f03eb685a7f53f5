/*
 * Runs CheckContent over the shipped content and expects no fault, then over copies with one
 * deliberate mistake each and expects that mistake to be reported. Tables reach the checks through
 * the source set on VodeLoader, so a mistake is made in memory while a table loads and the shipped
 * files stay as they are. The language test is the exception: it writes a languages.csv into a
 * temporary folder and passes that folder to the checks. Each row of `Breakages` becomes a test of
 * its own, named after its table.
 */
#include "checks/checks.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/content.h"
#include "gamedata/vode_loader.h"
#include "support/runtime_fixture.h"

namespace Hearth::Pack {

namespace {

using namespace Com::Orvan::Vode;
using testing::Contains;
using testing::ContainsRegex;

const std::filesystem::path Source = HEARTH_SOURCE_DIR "/content";

// The shipped content with one piece of one table replaced.
struct Breakage {
  // The table's name as the loader asks for it, without the .csv.
  std::string Table;
  // Only the first match in the table is replaced, so the text must be long enough to pick out the
  // row that is meant.
  std::string Find;
  std::string Replacement;
  // A regular expression searched for within each reported fault. It may name another file than
  // the broken table, as a row missing from QuestRewardData is reported in QuestData.csv.
  std::string Fault;

  // GoogleTest finds this when it prints a parameter, and so shows the table's name in place of
  // the whole struct.
  friend void PrintTo(const Breakage& breakage, std::ostream* stream) { *stream << breakage.Table; }
};

class ContentChecksTest : public Testing::RuntimeFixture {
 protected:
  static std::vector<std::string> CheckWith(const Breakage& breakage) {
    // The breakage is captured by value, since the loader keeps the source after this call has
    // returned. A default Breakage names no table, so every table then passes through unchanged.
    VodeLoader::SetSource([breakage, shipped = Csv::FolderSource(Source / "tables")](const std::string& name) {
      auto table = shipped(name);
      // If the text is not found, `find` gives npos and `replace` throws std::out_of_range, so a
      // row that no longer fits the shipped table does not pass unnoticed.
      if (name == breakage.Table)
        table->Text.replace(table->Text.find(breakage.Find), breakage.Find.size(), breakage.Replacement);
      return table;
    });
    return CheckContent(Source);
  }
};

TEST_F(ContentChecksTest, TheShippedContentHasNoFault) { EXPECT_THAT(CheckWith({}), testing::IsEmpty()); }

// A language that the content declares, whose button would show neither a name nor a picture.
TEST_F(ContentChecksTest, ALanguageWithoutItsNameAndPictureIsReportedAtItsLine) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path fixture = testing::TempDir() + fmt::format("languages-{}", getpid());
  std::filesystem::create_directories(fixture);
  std::ofstream(fixture / "languages.csv") << Engine::ReadFile(Source / "languages.csv") << "fr,French (fr)\n";
  VodeLoader::SetSource(Csv::FolderSource(Source / "tables"));
  const std::string at = (fixture / "languages.csv:5: ").string();
  // The folder holds nothing but languages.csv, so other faults may be reported beside these two.
  EXPECT_THAT(CheckContent(fixture),
              testing::IsSupersetOf({at + "there is no text \"language_fr\" in the table \"global\"",
                                     at + "there is no picture atlas_language_name/language_fr"}));
  std::filesystem::remove_all(fixture);
}

class BrokenContentTest : public ContentChecksTest, public testing::WithParamInterface<Breakage> {};

TEST_P(BrokenContentTest, IsReportedWithItsFileAndLine) {
  // One matching fault is enough, because a single mistake can break several rules.
  EXPECT_THAT(CheckWith(GetParam()), Contains(ContainsRegex(GetParam().Fault)));
}

// Each row breaks one rule by a small step: pumpkin pie goes from 11 to 16 experience, where a
// third of its worth is 11.2. Where a fault gives a fixed line, such as BuildingData.csv:48,
// adding rows above that line in the shipped table means changing it here; [0-9]+ accepts any
// line.
const std::vector<Breakage> Breakages{
    {"BuildingData", "21000001,4,4", "21000001,3,4", "BuildingConstructionData.csv:[0-9]+: the footprint changes"},
    {"BuildingConstructionData",
     "21305001,0,21305010,,,,,Treasure vault\n21305010,600,,item 31004005 6,item 31002008 4,,exp 45,Treasure vault\n",
     "", "BuildingData.csv:48: the shop sells 21305010, but it has no construction rows"},
    {"CraftingSlotBuyingData", "21201,0,gem 0", "21201,0,gem 5",
     "CraftingSlotBuyingData.csv:2: the free slots come first"},
    {"ItemBuyCostData", "31001002,gem 1,Stick\n", "",
     "CraftingItemData.csv:[0-9]+: 31001002 has no row in ItemBuyCostData"},
    {"FoodData", "31003026,", "31003000,", "PlantData.csv:2: a crop has no FoodData row"},
    {"CraftingItemData", "exp 11,Pumpkin pie", "exp 16,Pumpkin pie",
     "CraftingItemData.csv:[0-9]+: it pays 16 experience, but a third of the worth of 31003024 is 11.2"},
    {"SpeedUpCostData", "2147483647", "99999", "SpeedUpCostData.csv:1: the last row ends at"},
    {"AnimalLevelData", "4,101", "12,101", "AnimalLevelData.csv:[0-9]+: animals arrive below level 10"},
    {"ObstacleMaterialData", "30001001,1,1", "30001999,1,1", "10001000.tmx:1: 30001001 at .* has no row"},
    {"ObstacleMaterialData", "item 31001005 10,", "item 31001005 8,",
     "ObstacleMaterialData.csv:[0-9]+: clearing it costs 17 energy and gives goods worth 12.0, under three"},
    {"BuildingActionOnQuest", ",3,-8,11", ",3,-7,11", "BuildingActionOnQuest.csv:3: 21808010 does not stand at"},
    {"QuestRewardData", "100100200,", "100100201,", "QuestData.csv:3: 100100200 has no row in QuestRewardData"},
    {"ConversationData", "100100100_2", "missing_line", "ConversationData.csv:2: there is no text"},
    {"MerchantConfig", "7200,6", "7200,60", "MerchantConfig.csv:2: .* one item more than it has slots"},
    {"OrderBoardItemData", "31003007,1,8.0", "31003007,1,12.0",
     "OrderBoardItemData.csv:[0-9]+: 31003007 has the time value 12, but twice its worth is 8"},
    {"MerchantItemData", ",31002019,53.0", ",31002019,63.0",
     "MerchantItemData.csv:[0-9]+: 31002019 has the time value 63, but twice its worth is 53"},
    {"MerchantRewardMilestoneData", "6,3,,", "6,3,energy 200,",
     "MerchantConfig.csv:2: at level 8 a visit asks for goods worth [0-9]+ and pays [0-9]+"},
    {"ObstacleRegenData", "30001006,11000000,1200,2,4", "30001006,11000000,1200,2,8",
     "OrderBoardItemData.csv:[0-9]+: 31001017 is asked for from level 4, but home makes it again only from level 8"},
    {"OrderBoardMilestoneData", "2,360", "2,121", "OrderBoardMilestoneData.csv:3: .* could pass two milestones"},
    {"EventRewardData", "16,31536000", "16,250000", "EventRewardData.csv:2: the first time band must be longer"},
    {"MiniGame2048Config", "128,", "4096,", "MiniGame2048Config.csv:1: 4096 has no row"},
    {"IAPRawPack", "vode_10001,gem 80\n", "", "IAPProduct.csv:[0-9]+: the product resolves to no reward"},
    {"PlayerLevelData", "decoration 21412010 1", "decoration 21412010 2",
     "PlayerLevelData.csv:[0-9]+: the storage takes one decoration 21412010 at a time"},
    {"DailyCheckInMilestoneData", "decoration 21408010 1", "decoration 21202010 1",
     "DailyCheckInMilestoneData.csv:[0-9]+: 21202010 is not a decoration"},
};

// Named by the table, and by their place too where an earlier one breaks the same table.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenContentTest, testing::ValuesIn(Breakages), [](const auto& info) {
  // Points at the row itself, so the search below covers only the rows before it. The second
  // ObstacleMaterialData row has index 9 and is named ObstacleMaterialData9, while the first keeps
  // the plain name; GoogleTest needs the names to be unique.
  const auto earlier = Breakages.begin() + static_cast<ptrdiff_t>(info.index);
  const bool isRepeated =
      std::any_of(Breakages.begin(), earlier, [&](const Breakage& other) { return other.Table == info.param.Table; });
  return isRepeated ? info.param.Table + std::to_string(info.index) : info.param.Table;
});

}  // namespace

}  // namespace Hearth::Pack
