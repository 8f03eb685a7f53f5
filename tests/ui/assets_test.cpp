/*
 * Checks how addresses, ids and language codes become assets, pictures, texts and sounds, against
 * the shipped tables and content. Timed behaviour, such as music changes and effects going back to
 * their pool, is driven by running the scene for a set number of seconds. Sound is judged by the
 * clips that can be heard in the scene, not by what the audio manager reports.
 */
#include "engine/locale/locale.h"
#include "engine/text/fonts.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_manager.h"
#include "scene_support/scene_fixture.h"
#include "shell/view_registry.h"
#include "support/tables.h"
#include "ui/assets/asset_loader.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/auto_return_fx.h"
#include "ui/assets/localization_utils.h"
#include "ui/assets/scene_pool_manager.h"
#include "ui/assets/sprite_extension.h"
#include "ui/assets/sprite_utils.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetsTest : public Hearth::Testing::SceneFixture {
 protected:
  AssetsTest() {
    // The cases below name ids of the shipped game, and tables without a source hold no rows.
    Hearth::Testing::UseShippedTables();
    RegisterViews();
  }

  // The clips a player would hear, in the order of the scene's nodes. A source that plays while
  // muted or at volume 0 is left out, so a muted loop counts as silent although it still runs.
  static std::vector<std::string> Audible() {
    std::vector<std::string> clips;
    for (const AudioSource* source : Scene::Root().GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && !source->IsMuted() && source->Volume() > 0) clips.push_back(source->Clip());
    }
    return clips;
  }
};

// An asset whose source can be missing at first.
struct Parcel {
  // Kept as a singleton because Load is static: the test stocks the shelf and counts the loads
  // through the same object.
  struct Shelf {
    bool Stocked = false;
    int Loads = 0;
  };

  // Counts failed attempts too, which is how the test tells a repeated request from a cached
  // answer.
  static std::optional<Parcel> Load(const std::string&) {
    Shelf& shelf = Singleton::Of<Shelf>();
    ++shelf.Loads;
    return shelf.Stocked ? std::optional<Parcel>(Parcel()) : std::nullopt;
  }
};

TEST_F(AssetsTest, AnAddressIsLoadedOnceAndAMissingOneIsAskedForAgain) {
  AssetLoader::AssetLoader loader;
  Parcel::Shelf& shelf = Singleton::Of<Parcel::Shelf>();
  // The failed request is load 1 and the stocked one load 2. The third request returns the same
  // pointer without loading, so the count stays at 2.
  EXPECT_EQ(loader.Load<Parcel>("crate"), nullptr);
  shelf.Stocked = true;
  const Parcel* crate = loader.Load<Parcel>("crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(loader.Load<Parcel>("crate"), crate);
  EXPECT_EQ(shelf.Loads, 2);
  // The address already holds a Parcel, so asking for it as another type throws instead of
  // returning null.
  EXPECT_THROW(loader.Load<SpriteAtlas>("crate"), std::bad_any_cast);

  // Disposing forgets what was loaded, so the next request is load 3. The old crate pointer is not
  // used after this.
  loader.Dispose();
  EXPECT_NE(loader.Load<Parcel>("crate"), nullptr);
  EXPECT_EQ(shelf.Loads, 3);
}

TEST_F(AssetsTest, IdsFindTheirPictures) {
  using namespace SpriteUtils;
  // Large money ids are amounts that share a picture by steps: 19999 shows that of 10000 and 25000
  // that of 20000. A case with "none" expects a null sprite.
  const std::pair<const Sprite*, std::string> cases[] = {
      {GetResourceSprite(ResourceType::MONEY, 2), "atlas_money/2"},
      {GetResourceSprite(ResourceType::MONEY, 19999), "atlas_money/10000"},
      {GetResourceSprite(ResourceType::MONEY, 25000), "atlas_money/20000"},
      {GetResourceSprite(-1, 31001001), "atlas_item/31001001"},
      {GetResourceSprite(ResourceType::FRAME, 2000), "atlas_avatar/frame_2000"},
      {GetDynamiteSprite(34002001), "atlas_item/34001001"},
      {GetIconCupRanking(40), "atlas_icon_cup_ranking/icon_cup_3"},
      {GetSpriteQuestTarget(QuestType::RESOURCE_OWN, {.requirement1 = 0, .requirement2 = 1}), "atlas_money/1"},
      {GetSpriteQuestTarget(QuestType::MERCHANT_COMPLETE, {.requirement1 = 0}), "atlas_building/building_21702010"},
      {GetSpriteQuestTarget(QuestType::MERCHANT_COMPLETE, {.requirement1 = 3}), "atlas_building/building_21701010"},
      {GetSpriteQuestTarget(QuestType::PLAYER_LEVEL_REACH, {}), "none"},
      // A plain letter from the operators, of no kind of its own, still shows an envelope.
      {GetIconMail(0), "atlas_icon_mail/icon_mail_0"},
      {GetIconMail(-1), "none"}};
  for (const auto& [sprite, address] : cases) EXPECT_EQ(sprite ? sprite->Address : "none", address);
  // Even the null results above are silent. This is checked before the failing lookup below, so
  // that its message stands alone in the next check.
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // 9999 lies under the first step of 10000 and has no picture of its own, so it is null and,
  // unlike the cases above, reported.
  EXPECT_FALSE(GetResourceSprite(ResourceType::MONEY, 9999));
  EXPECT_THAT(TakeErrors(), ElementsAre("[type:0, id:9999] 9999 is not found"));
}

TEST_F(AssetsTest, PicturesKeepTheirShapeInAFrameAndOverTheScreen) {
  Image& image = *Make("<Canvas><Image/></Canvas>").GetInChildren<Image>();
  const Sprite wide{.Size = {400, 200}};
  // Fitting 400x200 into 100x200 takes the smaller scale, 0.25, which gives 100x50. The null
  // sprite after it must leave that size as it is.
  SpriteExtension::FitViewPort(image, &wide, {100, 200});
  SpriteExtension::FitViewPort(image, nullptr, {10, 10});
  EXPECT_EQ(image.GetRect().Size(), Vec2(100, 50));
  image.SetSprite(&wide);
  // A 1024x768 screen brought to the width of 1920 is 1440 high. To cover 1920x1440 the picture
  // grows by the larger factor, 1440 / 200 = 7.2, to 2880x1440 and overhangs at the sides.
  SpriteExtension::FitScreen(image, {1920, 1080}, {1024, 768});
  EXPECT_LT(glm::distance(image.GetRect().Size(), Vec2(2880, 1440)), 0.01f);
}

TEST_F(AssetsTest, TextsFallBackAndFollowTheLanguage) {
  using namespace LocalizationUtils;
  const std::string english = GetLogicCode(6);
  EXPECT_THAT(english, testing::MatchesRegex(".+\\(6\\)"));
  // There is no name for 21000999 itself, so the one under its first five digits is used.
  EXPECT_THAT(GetBuilding(21000999), testing::AllOf(Locale::Text("building", "building_name_21000"), testing::Not("")));
  EXPECT_THAT(GetItemInfo(-1), testing::AllOf(GetCommon("A_part_of_story"), testing::Not("")));
  EXPECT_NE(GetQuestName(100100100, ""), "");
  // A key passed along with the quest's id wins over the name found by the id; the empty one above
  // leaves that name in place.
  EXPECT_EQ(GetQuestName(100100100, "A_part_of_story"), GetItemInfo(-1));
  EXPECT_EQ(GetCommon("No_such_key"), "");

  Locale::SetDeviceLanguage("th");
  AutoDetectLocale();
  EXPECT_NE(GetLogicCode(6), english);
  EXPECT_EQ(Fonts::Fallback(), "font_thai");
  // Finnish is not among the languages offered, so detection falls back to English, and the Thai
  // fallback font must go with the Thai texts.
  Locale::SetDeviceLanguage("fi");
  AutoDetectLocale();
  EXPECT_EQ(GetLogicCode(6), english);
  EXPECT_EQ(Fonts::Fallback(), "");
}

// A number or a name that the code sets beside a text is written as each language writes it.
TEST_F(AssetsTest, TextsJoinedInCodeReadAsTheLanguageWritesThem) {
  using namespace LocalizationUtils;
  // 190800 seconds, with no minutes left over, so each language shows days and hours alone.
  constexpr int TwoDaysFiveHours = 86400 * 2 + 3600 * 5;
  const struct {
    std::string_view Language, StorageFull, DaysHours;
  } cases[] = {{"en", "Your storage is full(51)", "2D:05H"},
               {"ja", "倉庫がいっぱいです（51）", "2日5時間"},
               {"th", "คลังเต็มแล้ว (51)", "2 วัน 5 ชม."}};
  for (const auto& [language, storageFull, daysHours] : cases) {
    Locale::SetDeviceLanguage(std::string(language));
    AutoDetectLocale();
    EXPECT_EQ(GetLogicCode(LogicCode::ITEM_INVENTORY_FULL), storageFull);
    EXPECT_EQ(Vode::TimeManager::GetTimeForDisplay(TwoDaysFiveHours), daysHours);
  }
  // Leaves English selected instead of the last case's Thai.
  Locale::SetDeviceLanguage("en");
  AutoDetectLocale();
}

TEST_F(AssetsTest, MusicEndsOnTheLastTrackAskedForAndStaysOffUntilAskedAgain) {
  AudioManager& audio = AudioManager::Current();
  audio.PlayMusic(0);
  // The second request arrives 0.3 seconds after the first. Two seconds later one clip alone may
  // be heard, that of the later request, whose id 20001000 leads to music_10001000.
  Scene::Run(0.3);
  audio.PlayMusic(20001000);
  Scene::Run(2);
  EXPECT_THAT(Audible(), ElementsAre("music_10001000"));

  audio.TurnOnMusic(false);
  // A track asked for while music is off is not remembered: turning music on again brings back
  // neither it nor the one before.
  audio.PlayMusic(0);
  audio.TurnOnMusic(true);
  Scene::Run(2);
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(AssetsTest, EffectsPlayOnPooledItemsAndTheLoopOutlastsMuting) {
  AudioManager& audio = AudioManager::Current();
  const auto& pool = *GlobalScenePoolManager::Current().GetPool("sound_item");
  audio.PlayLoopSfx(Sfx::Clock);
  audio.PlayExploitSfx(30005001);
  // This id adds no clip of its own to what is heard.
  audio.PlayExploitSfx(30007001);
  EXPECT_THAT(Audible(), ElementsAre("sfx_11", "sfx_exploit_5"));
  // The item is still out 0.05 seconds after its clip ends and back by 0.15. The one idle item is
  // the effect's, since the loop keeps its own.
  Scene::Run(AudioClip::Load("sfx_exploit_5")->Length + 0.05);
  EXPECT_EQ(pool.IdleCount(), 0);
  Scene::Run(0.1);
  EXPECT_EQ(pool.IdleCount(), 1);
  audio.PlaySfx(static_cast<Sfx>(77));
  EXPECT_EQ(pool.IdleCount(), 1) << "an item without a clip goes back at once";

  audio.TurnOnSound(false);
  // A click made while sound is off is lost, whereas the loop is only silenced and is heard again
  // afterwards.
  audio.PlaySfx(Sfx::Click);
  EXPECT_THAT(Audible(), IsEmpty());
  audio.TurnOnSound(true);
  EXPECT_THAT(Audible(), ElementsAre("sfx_11"));
}

TEST_F(AssetsTest, AnEffectReturnsItselfUnlessItIsHiddenFirst) {
  Templates::AddSource("fx.xml",
                       "<templates><template address='fx'><AutoReturnFx fx-name='fx'/></template></templates>");
  auto& pools = GlobalScenePoolManager::Current();
  Node& shown = pools.Rent("fx", Scene::Root());
  // Hidden at once, so its return must not happen: the idle count of 1 at the end is the shown
  // effect alone.
  pools.Rent("fx", Scene::Root()).SetActive(false);
  // The effect lasts about a second: still shown at 0.9, back under the pool's node at 1.1.
  Scene::Run(0.9);
  EXPECT_TRUE(shown.IsActive());
  Scene::Run(0.2);
  EXPECT_EQ(shown.Parent(), &pools.GetNode());
  EXPECT_EQ(pools.GetPool("fx")->IdleCount(), 1);
}

}  // namespace
}  // namespace Game::Scripts
