/*
 * Builds the design tables from whatever source is set and collects what goes wrong. SetSource has
 * to come first, since Build throws without a source. PreLoadCsv and CheckAll both run BuildAll
 * over the table list, where a TableError becomes a fault and the next table is still tried.
 * Milder reports gathered while converting do not stop a table; LoaderState decides whether they
 * are logged or join the list that CheckAll returns.
 */
#include "gamedata/vode_loader.h"

#include <fstream>
#include <sstream>

#include "engine/core/type_name.h"
#include "foundation/prelude.h"
#include "foundation/signals.h"
#include "gamedata/sheet/sheet.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "gamedata/tables/segment_tables.h"
#include "gamedata/tables/shop_tables.h"

namespace Com::Orvan::Vode::Csv {

// The returned function owns the folder path and opens the file anew on each call. Binary mode
// keeps the bytes as they are, line ends included. An empty file gives an empty text, whereas one
// that cannot be opened throws.
TableSource FolderSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) {
    const std::filesystem::path path = folder / (name + ".csv");
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw TableError(fmt::format("{}: the file cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return TableText{path.string(), std::move(text).str()};
  };
}

}  // namespace Com::Orvan::Vode::Csv

namespace Game::Scripts::AssetLoader {

using namespace Csv;

namespace {

// Carries the table types as a template argument only, so that walking the list creates no table.
template <class... Tables>
struct TableList {};

// The two catalogues come first, because the others are checked against them.
using AllTables = TableList<
    ItemData, IAPProduct, BuildingData, BuildingConstructionData, BuildingPositionMapping, BuildingResourceData,
    BuildingVisualData, BuildingActionOnQuest, CraftingSlotBuyingData, DecorationShopData, DecorationUnlockByQuest,
    BoostUpData, ItemEventData, ItemBuyCostData, ItemExchangePriceData, ItemPackData, ItemSourceBuilding,
    CraftingBuildingData, CraftingItemData, SpeedUpCostData, MapData, FogData, ObstacleInteractableData,
    ObstacleNonInteractableData, ObstacleMaterialData, ObstacleUnlockByQuest, ObstacleRegenData, ObstacleRegenAreaData,
    DynamiteData, TelepointData, QuestData, QuestUnlockData, QuestRewardBonusData, QuestRewardData, CharacterData,
    ConversationData, EmotionVisualData, AnimalData, AnimalLevelData, PlantData, FoodData, FoodConfig, FieldData,
    DiningTableData, OrderBoardConfig, OrderBoardItemData, OrderBoardMilestoneData, MerchantConfig, MerchantItemData,
    MerchantRewardData, MerchantRewardMilestoneData, EventConfig, EventPointConvertData, EventRewardData, RankingConfig,
    DailyTaskQuestData, DailyTaskQuestReward, DailyTaskQuestMilestoneReward, DailyTaskQuestTierByPlayerLevel,
    DailyCheckInData, DailyCheckInMilestoneData, MiniGameConfig, MiniGameData, MiniGameAdsReward, MiniGame2048Config,
    MiniGame2048RewardData, MiniGameFlipCardConfig, MiniGameFlipCardRewardData, PuzzleConfig, PuzzleMilestoneRewardData,
    AdsInShopData, AdsFlashRewardData, AdsResourceLackRewardData, AdsFlashConfig, AdsResourceLackConfig,
    AdsDiningTableConfig, IAARevenueTier, EnergyBuyCostData, IAPProductSegment, IAPRawPack, IAPOneTimePack,
    IAPPiggyBank, IAPEventPack, IAPSelectionPack, IAPSelectionPackReward, IAPRemoveAdsData, IAPLimitedOfferData,
    ApiGiftCodeConfig, ApiRankingConfig, ApiUtilsConfig, DefaultAccountConfig, DefaultResourceConfig, FeatureConfig,
    PlayerLevelData, MoneyRegenData, ProfileData, ReviewConfig, SocialRewardData, SegmentAgeInGame,
    SegmentAdsCountTotal, SegmentAdsCountByAge, SegmentPayCount, SegmentPayRevenue, SegmentPayRevenueAverage>;

// Unpacks the type list and calls the action once for each type, from left to right. The comma
// fold guarantees that order, on which the place of the catalogues at the front depends.
// type_identity hands over the type without needing an object of it.
void ForEachTable(const auto& action) {
  [&]<class... Tables>(TableList<Tables...>) { (action(std::type_identity<Tables>()), ...); }(AllTables());
}

struct CurrentSource {
  static constexpr bool OutlivesReset = true;
  TableSource Read;
};

struct LoaderState {
  // The outcome of the latest PreLoadCsv; CheckAll leaves it alone.
  bool IsInitialize = false;
  // While it is set, reports are gathered here and not logged.
  std::optional<std::vector<std::string>> Faults;
};

// A catalogue that fails also fails each table that is checked against it, with the same message.
void TryBuild(const std::function<void()>& build, std::vector<std::string>& faults) {
  // Only a TableError becomes a fault. Any other exception passes through and ends the run over
  // the tables.
  try {
    build();
  } catch (const TableError& error) {
    if (!Contains<std::string>(faults, error.what())) faults.emplace_back(error.what());
  }
}

}  // namespace

void VodeLoader::SetSource(TableSource source) {
  Singleton::Of<CurrentSource>().Read = std::move(source);
  ForEachTable([]<class Table>(std::type_identity<Table>) {
    // Tables built from the former source must go, or they would still be served after the switch.
    // A table that was not cached is skipped.
    if (const auto* cached = Singleton::Find<Cached<Table>>()) Singleton::Withdraw<Cached<Table>>(*cached);
  });
}

bool VodeLoader::PreLoadCsv(const std::string& status) {
  VodeMessenger::Publish(Signals::LoadingStatusUpdate, status);
  std::vector<std::string> faults;
  BuildAll(faults);
  for (const std::string& fault : faults) Log::Error("{}", fault);
  // Only thrown errors count here. A table whose rows merely produced reports has had them logged
  // by Build, and the result can still be true.
  return Singleton::Of<LoaderState>().IsInitialize = faults.empty();
}

bool VodeLoader::IsInitialize() { return Singleton::Of<LoaderState>().IsInitialize; }

std::vector<std::string> VodeLoader::CheckAll() {
  auto& faults = Singleton::Of<LoaderState>().Faults;
  // Setting Faults before the run makes Build add its reports to the very list that receives the
  // thrown errors, so the two come out in the order they arose.
  BuildAll(faults.emplace());
  // Takes the list out and clears the state in one step, so that later builds log their reports
  // again.
  return *std::exchange(faults, std::nullopt);
}

void VodeLoader::BuildAll(std::vector<std::string>& faults) {
  ForEachTable([&]<class Table>(std::type_identity<Table>) { TryBuild(&Preload<Table>, faults); });
}

void VodeLoader::Build(const std::type_info& table, const std::function<void(Sheet&)>& convert) {
  const TableSource& source = Singleton::Of<CurrentSource>().Read;
  if (!source) throw TableError("The design tables have no source");
  // The type name is also the name under which the source looks for the table, so renaming a table
  // type means renaming its file in a FolderSource folder.
  const std::optional<TableText> text = source(TypeName(table));
  // A source may answer with nothing, unlike FolderSource, which throws. The conversion is then
  // skipped without a fault.
  if (!text) return;

  Grid grid(*text);
  Sheet sheet(grid);
  convert(sheet);
  auto& faults = Singleton::Of<LoaderState>().Faults;
  // Read only after the conversion, which can add reports of its own.
  for (const std::string& report : grid.Reports) {
    if (faults) {
      faults->push_back(report);
    } else {
      Log::Error("{}", report);
    }
  }
}

}  // namespace Game::Scripts::AssetLoader
