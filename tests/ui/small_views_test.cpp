#include <set>

#include "engine/locale/locale.h"
#include "events/domain/messages.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_sync_service.h"
#include "minigames/domain/state/player_puzzle.h"
#include "minigames/view/album/album_milestone_item_view.h"
#include "minigames/view/games/mg2048_text.h"
#include "offers/view/pack_reward_item_view.h"
#include "platform/device.h"
#include "player/view/storage/money_exchange_item_view.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "shell/main_screen/button_event.h"
#include "shell/main_screen/button_flash_ads.h"
#include "shell/main_screen/button_pack.h"
#include "shell/main_screen/scroll_pack_view.h"
#include "shell_fixture.h"
#include "shop/domain/purchases/messages.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "ui/assets/localization_utils.h"
#include "ui/assets/sprite_utils.h"
#include "ui/modal_keys.h"
#include "ui/widgets/text_resource_shower.h"

namespace Game::Scripts {
namespace {

using SmallViewsTest = ShellFixture;

// Japanese writes the times sign "×" where English and Thai write "x".
TEST_F(SmallViewsTest, APackRewardShowsItsNumberWithOrWithoutTheTimesSign) {
  auto* reward = Add("pack_reward_item_view").Get<UI::PackRewardItemView>();
  ASSERT_TRUE(reward);
  for (const auto& [language, shown] : {std::pair("ja", "×50"), std::pair("th", "x50"), std::pair("en", "x50")}) {
    Locale::SetDeviceLanguage(language);
    LocalizationUtils::AutoDetectLocale();
    reward->UpdateUI(Hearth::Testing::Gems(50), true);
    EXPECT_THAT(Texts(), testing::Contains(shown)) << language;
  }
  reward->UpdateUI(Hearth::Testing::Gems(7), false);
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("7"), testing::Not(testing::Contains("x50"))));
  EXPECT_TRUE(reward->GetNode().Find("icon")->Get<Image>()->GetSprite());
}

// The platform and the version are joined as a label and its value: "：" in Japanese.
TEST_F(SmallViewsTest, TheSplashScreenNamesThePlatformAndVersionAsTheLanguageJoinsThem) {
  const std::string platform = Singleton::Of<Platform::Device>().Info().PlatformName;
  for (const auto& [language, colon] : {std::pair("ja", "："), std::pair("th", ": "), std::pair("en", ": ")}) {
    Locale::SetDeviceLanguage(language);
    LocalizationUtils::AutoDetectLocale();
    Node& splash = Add("screen_splash_art");
    EXPECT_THAT(splash.Find("version")->Get<Label>()->Text(), testing::StartsWith(platform + colon)) << language;
    splash.Destroy();
  }
}

TEST_F(SmallViewsTest, AMergedValueRisesFadesAndGoesAwayAfterASecond) {
  Node& node = Add("mini_game_2048_text");
  const Ref<Node> text(&node);
  const float start = node.Position().y;
  node.Get<UI::MG2048Text>()->Init(64);
  EXPECT_THAT(Texts(), testing::Contains("64"));
  Scene::Run(0.5);
  EXPECT_GT(node.Position().y, start);
  EXPECT_LT(node.Get<Rect>()->Alpha(), 1);
  Scene::Run(0.6);
  EXPECT_FALSE(text);
}

// Its button on the main screen and its tab in the storage bear the same mark, whichever event is open.
TEST_F(SmallViewsTest, TheStoragesEventTabBearsTheMarkOfTheEventThatIsOpen) {
  constexpr int Blossom = 16, Harvest = 17;
  using namespace std::chrono_literals;
  ScheduleEvent(Blossom, 1, Now(), Now() + 1h);
  ScheduleEvent(Harvest, 2, Now() + 1h, Now() + 9h);
  for (const int event : {Blossom, Harvest}) {
    Ui().OpenModal(ModalKeys::Storage);
    Settle();
    EXPECT_EQ(Find("tab_event/icon").Get<Image>()->GetSprite(),
              SpriteUtils::GetEventButtonIcon(UI::ButtonEventType::EventQuest, event))
        << event;
    PressBack();
    Settle();
    Skip(2h);
  }
}

// The turning glow marks an event that can be played: not the next event's button, nor any while events are locked,
// nor an offer's.
TEST_F(SmallViewsTest, OnlyTheButtonOfAnEventThatCanBePlayedTurnsAGlow) {
  constexpr int Blossom = 16, EventPlay = 801;
  for (const auto& [type, level, isShown] :
       {std::tuple(UI::ButtonEventType::EventQuest, 1, true), std::tuple(UI::ButtonEventType::NextEvent, 1, false),
        std::tuple(UI::ButtonEventType::EventQuest, 99, false)}) {
    Hearth::Testing::GivenTable<Csv::FeatureConfig>(
        fmt::format("featureType,levelRequirement\n{},{}", EventPlay, level));
    auto& button = *Add(UI::ButtonEvent::Address).Get<UI::ButtonEvent>();
    UI::ButtonEventData data;
    data.ButtonType = type;
    data.EventType = Blossom;
    button.SetupData(data);
    ASSERT_TRUE(button.GetNode().Find("glow"));
    EXPECT_EQ(button.GetNode().Find("glow")->IsActiveSelf(), isShown) << static_cast<int>(type) << " " << level;
    button.GetNode().Destroy();
    Settle();
  }
  EXPECT_FALSE(Add(UI::ButtonPack::Address).Find("glow"));
}

// Whether the last unit goes through the button or is spent elsewhere while the button is held.
TEST_F(SmallViewsTest, AHeldExchangeThatRunsOutLetsTheListScrollAgain) {
  constexpr int Stone = 31001005;
  Hearth::Testing::GivenTable<Csv::ItemExchangePriceData>("itemType,reward\n31001005,exp 1");
  for (const bool isSpentElsewhere : {false, true}) {
    SCOPED_TRACE(isSpentElsewhere ? "spent elsewhere" : "given away");
    SetItem(Stone, isSpentElsewhere ? 50 : 2);
    auto& cell = *Add(MoneyExchangeItemView::Address).Get<MoneyExchangeItemView>();
    std::optional<bool> isScrollOff;
    cell.DisableScroll = [&](bool isDisable) { isScrollOff = isDisable; };
    cell.Init();
    cell.OnShow(
        0, [](int, ListCell*) {}, [](int) { return true; }, {.itemType = Stone, .canExchange = true, .reward = 1});
    Node& button = *cell.GetNode().Find("button_exchange");
    ASSERT_TRUE(button.IsActive());

    const Vec2 point = button.Get<Rect>()->ScreenBounds().Center();
    Input::Queue(PointerEvent{PointerPhase::Down, point});
    Scene::Run(0.05);
    EXPECT_EQ(isScrollOff, true);
    if (isSpentElsewhere) SetItem(Stone, 0);
    Scene::Run(1);
    EXPECT_EQ(Player::Item().GetItem(Stone), 0);
    EXPECT_EQ(isScrollOff, false);
    Input::Queue(PointerEvent{PointerPhase::Up, point});
    Settle();
    EXPECT_EQ(isScrollOff, false);
    cell.GetNode().Destroy();
    Settle();
  }
}

// The loader says false as its cover lifts and true a moment later.
TEST_F(SmallViewsTest, TheCountersTakeTheirStartWhenTheLoaderHasFinishedAndTheStorageAsItsCoverLifts) {
  constexpr int Stone = 31001005;
  Templates::AddSource("counters.xml", R"(<templates>
    <template address="gem_counter">
      <Rect with="TextResourceShower" money="2"><Label name="amount" size="200 40"/></Rect>
    </template>
    <template address="storage_counter">
      <Rect with="TextStorageShower" item="0"><Label name="amount" size="200 40"/></Rect>
    </template>
  </templates>)");
  Hearth::Testing::GivenTable<Csv::DefaultAccountConfig>("defaultMaxEnergy,defaultMaxStorage\n60,10");
  Hearth::Testing::GivenTable<Csv::ItemData>("type,inventorySlot\n31001005,1");
  const auto shows = [](const char* text) { return testing::Contains(testing::HasSubstr(text)); };

  SetMoney(MoneyType::GEM, 5);
  Node& gems = Add("gem_counter");
  SetMoney(MoneyType::GEM, 7);
  VodeMessenger::Publish(Signals::LoadingStatusFinished, false);
  EXPECT_THAT(Texts(), testing::Not(shows("7")));
  VodeMessenger::Publish(Signals::LoadingStatusFinished, true);
  EXPECT_THAT(Texts(), shows("7"));
  gems.Destroy();
  Settle();

  Add("storage_counter");
  SetItem(Stone, 9);
  VodeMessenger::Publish(Signals::LoadingStatusFinished, false);
  EXPECT_THAT(Texts(), shows(">9</color>/10"));
  SetItem(Stone, 10);
  VodeMessenger::Publish(Signals::LoadingStatusFinished, true);
  EXPECT_THAT(Texts(), shows(">9</color>/10"));
}

// The dining table's counter is made when its modal opens, long after the first loading.
TEST_F(SmallViewsTest, TheDiningTablesEnergyCountsDownTheRegenerationsInterval) {
  Templates::AddSource("dining_counter.xml", R"(<templates><template address="dining_counter">
    <Rect with="DiningTableEnergyView" money="1"><Label name="amount" size="200 40"/><Label name="countdown"/></Rect>
  </template></templates>)");
  Hearth::Testing::GivenTable<Csv::MoneyRegenData>("moneyType,moneyRegenInterval\n1,90");
  SetMoney(MoneyType::ENERGY, 10);
  Scene::Run(1);
  Node& counter = Add("dining_counter");
  Settle();
  EXPECT_EQ(Ref(counter.Find("countdown"))->Get<Label>()->Text(), "88");
}

// A bar runs between its counter's icon and its plus button, and not under them: a tenth of the way to the next level
// shows, and energy short of its cap does not look full.
TEST_F(SmallViewsTest, TheBarsOfTheMainScreensCountersShowBetweenTheirIconsAndButtons) {
  Add("screen_game_play");
  Settle();
  constexpr float Tucked = 8;
  for (const std::string_view counter : {"level_view", "energy_view"}) {
    const Node& node = Find(counter);
    const Bounds icon = Ref(node.Find("icon"))->Get<Rect>()->ScreenBounds();
    const Bounds bar = Ref(node.Find("bar"))->Get<Rect>()->ScreenBounds();
    EXPECT_GE(bar.Min.x, icon.Max.x - Tucked) << counter;
    const Node* plus = node.Find("plus");
    if (plus) EXPECT_LE(bar.Max.x, plus->Get<Rect>()->ScreenBounds().Min.x + Tucked) << counter;
    EXPECT_EQ(plus != nullptr, counter == "energy_view");
  }
}

TEST_F(SmallViewsTest, TheFlashAdvertComesAfterItsWaitAlsoWhenTheClockIsThenCorrectedBack) {
  using Hearth::Testing::GivenTable;
  using namespace std::chrono_literals;
  GivenTable<Csv::AdsFlashConfig>("intervalBetweenAds,maxStack\n300,2");
  GivenTable<Csv::AdsFlashRewardData>("id,regenTime,reward_1\n1,600,energy 15");
  Ref(Add("flash_ads").Get<UI::ButtonFlashAds>())->Initialize();
  Settle();
  const Node& button = Find("button_flash_ads");
  EXPECT_FALSE(button.IsActiveSelf());
  // The game's clock is set back when it is corrected to the server's after start-up.
  Singleton::Of<TimeManager>().Sync.ServerTimeDeltaInSeconds -= 3600;
  Skip(300s);
  Run(0.5);
  EXPECT_TRUE(button.IsActiveSelf());
}

class ShippedShopTest : public ShellFixture {
 protected:
  ShippedShopTest() { Hearth::Testing::UseShippedTables(); }
};

// The tutorial lifts the shop's choice button above its dimmer; the price written on it must not end up beneath it.
TEST_F(ShippedShopTest, TheChoiceButtonThatTheTutorialLiftsKeepsItsPriceOnIt) {
  constexpr int MainHouse = 21000010;
  Ui().SpawnTutorialManager();
  Settle();
  Vode::Tutorial::TutorialStatus::Current().IsShowing = true;
  Ui().OpenModal(ModalKeys::Shop);
  Settle();
  const auto managers = Scene::Root().GetAllInChildren<Manager::TutorialManager>();
  ASSERT_EQ(managers.size(), 1u);
  const int origin = BuildingUtils::GetBuildingOriginId(MainHouse);
  managers.front()->Overlay().SetButtonAvailable(TutorialKey::WithId(TutorialKey::BUTTON_SELECT_BUILDING, origin),
                                                 false, false);

  const Node& card = Find(fmt::format("building_{}", MainHouse));
  const Node& price = *Ref(card.Find("amount"));
  const Node& button = *Ref(card.Find("button_choice"));
  const auto raisedFrom = [&card](const Node& node) {
    const Node* raised = &node;
    while (raised != &card && !raised->Get<Rect>()->Raise) raised = raised->Parent();
    return raised;
  };
  EXPECT_EQ(price.Get<Label>()->Text(), "Select");
  EXPECT_NE(raisedFrom(button), &card);
  EXPECT_EQ(raisedFrom(price), raisedFrom(button));
}

// The claimed day's tick flies to the counter from where the tick stands on its tile, not from the tile's middle.
TEST_F(ShippedShopTest, TheCheckInClaimStartsFromTheTick) {
  const Hearth::Testing::Heard<Vode::DailyCheckIn::CheckInDailyClaimInbound> claims;
  Ui().OpenModal(ModalKeys::CheckIn);
  Settle();
  Tap("day_1");
  ASSERT_EQ(claims.size(), 1u);
  const Vec2 tick = Find("day_1/tick").Get<Rect>()->ScreenBounds().Center();
  EXPECT_EQ(Vec2(claims[0].OriginTickPosition), tick);
  EXPECT_NE(tick, Find("day_1").Get<Rect>()->ScreenBounds().Center());
}

// An album's milestone writes its count of pieces while its gift is closed; a claimed one shows its open gift alone.
TEST_F(ShippedShopTest, AnAlbumMilestoneWritesItsCountOnlyWhileUnclaimed) {
  const auto puzzle = MakeShared<Vode::PlayerPuzzle>();
  puzzle->SetMilestoneClaimed(8);
  const auto targetOf = [&](int milestone) {
    auto& view = Templates::Instantiate<UI::AlbumMilestoneItemView>("album_milestone_item_view", Ui().Root().GetNode());
    view.Initialize({.id = 1, .milestone = milestone, .playerPuzzle = puzzle});
    return Ref(view.GetNode().Find("target"))->Get<Label>()->Text();
  };
  EXPECT_EQ(targetOf(16), "16");
  EXPECT_EQ(targetOf(8), "");
}

// The modal that sells the end of adverts tells of any purchase that fails while it is open; a pack's only of its own.
TEST_F(ShippedShopTest, TheRemoveAdvertsModalToastsAnyFailedPurchase) {
  const auto failedToast = [](const char* modal) {
    Ui().OpenModal(modal);
    Settle();
    Vode::Purchase::IAPPurchaseOutbound failed{.ProductId = "vode_10001"};
    VodeMessenger::PublishOutbound(failed.WithCode(LogicCode::PURCHASE_FAILED));
    Scene::Run(0.3);
    const bool isShown = std::ranges::any_of(
        Texts(), [](const std::string& text) { return text.starts_with("The purchase did not go through"); });
    Scene::Run(2);
    return isShown;
  };
  EXPECT_TRUE(failedToast(ModalKeys::RemoveAds));
  dynamic_cast<GameModal&>(*Ui().Modals().Top()).Close({});
  Settle();
  EXPECT_FALSE(failedToast(ModalKeys::PiggyBank));
}

// A product's card lists the goods that it holds at the note's own size in every language. Its note had room for two
// lines of a smaller size, so that every list shrank, and three goods, which take Japanese and Thai to three lines, to
// two thirds of the size beside them.
TEST_F(ShippedShopTest, AProductsCardListsItsGoodsUnshrunkInEveryLanguage) {
  Node& card = Add(UI::ShopAllIAPItemView::Address);
  Settle();
  Label& note = *Ref(card.Find("note"))->Get<Label>();
  // The others say in a sentence what they are.
  const std::set<int> listsGoods{IAPProductType::ONE_TIME_PACK, IAPProductType::EVENT_PACK,
                                 IAPProductType::LIMITED_PACK};
  for (const char* language : {"en", "ja", "th"}) {
    Locale::SetDeviceLanguage(language);
    LocalizationUtils::AutoDetectLocale();
    for (const auto& [id, product] : VodeLoader::GetCsv<Csv::IAPProduct>().data) {
      if (!listsGoods.contains(product.productType)) continue;
      note.SetText(UI::ShopAllIAPItemView::ProductContents(id));
      EXPECT_EQ(note.Layout().FontSize(), note.Style().Size) << language << " " << id << ": " << note.Text();
    }
  }
}

TEST_F(SmallViewsTest, TheOfferStripTakesNoEventPacksThatItDidNotAskFor) {
  Templates::AddSource("pack_strip.xml", R"(<templates><template address="pack_strip">
    <ScrollView with="ScrollPackView" direction="horizontal" size="0 190"><Rect name="content" layout="row"/></ScrollView>
  </template></templates>)");
  auto& strip = *Add("pack_strip").Get<UI::ScrollPackView>();
  strip.Initialize();
  strip.Reload();
  const auto hasEventPack = [&] {
    const Node* button = strip.GetNode().Find("pack_event_pack_test");
    return button && button->IsActive();
  };
  Vode::Purchase::IAPEventPackGetOutbound answer;
  answer.Packs.Replace(1, {Csv::IAPEventPack::Entry{.vodeProductId = "event_pack_test", .group = 1}});
  VodeMessenger::PublishOutbound(answer);
  Settle();
  EXPECT_FALSE(hasEventPack());
}

}  // namespace
}  // namespace Game::Scripts
