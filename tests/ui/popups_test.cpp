/*
 * Drives popups, toasts, reward bubbles and the modal stacks through the live interface tree. A
 * test opens something, lets scene time pass, queues taps or the Back key, and then reads label
 * texts, modal counts or published signals. Scene time moves only when a test runs it, so the
 * durations are part of what is checked. PopupsTest counts callbacks in a field that starts at
 * zero for each test, because gtest builds a new fixture every time. MilestoneSliderTest needs no
 * interface and calls a plain function.
 */
#include "buildings/domain/state/player_building_inventory.h"
#include "buildings/view/upgrade/upgrade_texts.h"
#include "engine/host/frame_loop.h"
#include "engine/locale/locale.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "shell_fixture.h"
#include "ui/assets/localization_utils.h"
#include "ui/overlays/event_milestone_reward_view.h"
#include "ui/overlays/notification.h"
#include "ui/shell_links.h"
#include "ui/view_utils.h"
#include "ui/widgets/reward_item_view.h"
#include "ui/widgets/text_timer_countdown.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts {
namespace {

using namespace Hearth::Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class PopupsTest : public ShellFixture {
 protected:
  // Settles before it returns, so a question that opened can be tapped at once. If the question
  // has been switched off, accepted has already risen by then.
  void AskForGems(int64_t price, bool isAskAgain = true) {
    UiExtension::OpenModalConfirmGem(price, price, ConfirmSpendGem::SpeedUp, Accept(), {}, true, false, isAskAgain);
    Settle();
  }

  // The callback checks the order of closing: the modal must be gone before the answer is
  // delivered, so one that called back first and closed afterwards would fail here. It captures
  // the fixture and must not be called after the test ends.
  Callback Accept() {
    return [this] {
      EXPECT_FALSE(UiExtension::IsShowingModal());
      ++accepted;
    };
  }

  // Some tests pass Accept() for both answers and expect 0 here, which shows that neither answer
  // was given.
  int accepted = 0;
};

TEST_F(PopupsTest, TheGemQuestionCanBeSwitchedOffWhereThatIsAllowed) {
  SetMoney(MoneyType::GEM, 10);
  // Heard collects from its construction on, so it has to stand before the first question.
  const Heard points(Signals::ShowFlyingRankingPoint);
  AskForGems(10);
  Tap("ask_again");
  Tap("button_yes");
  // No tap follows this one: with the question switched off the spending is accepted directly,
  // which takes accepted from 1 to 2 and still sends a ranking point signal.
  AskForGems(10);
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(points.size(), 2);

  // Where switching off is not allowed, the earlier choice is ignored: the question opens again,
  // without its toggle, and needs an answer.
  AskForGems(10, false);
  EXPECT_FALSE(Find("ask_again").IsActive());
  Tap("button_no");
  EXPECT_EQ(accepted, 2);
}

TEST_F(PopupsTest, TheQuestionCountsGemsWhenItOpensAndTheSpeedUpAtTheTap) {
  SetMoney(MoneyType::GEM, 5);
  AskForGems(20);
  // The shortage was worked out when the question opened, 20 - 5 = 15, so gems that arrive before
  // the tap do not turn the answer into a purchase.
  SetMoney(MoneyType::GEM, 20);
  Tap("button_yes");
  EXPECT_EQ(accepted, 0);
  EXPECT_THAT(Texts(), Contains(HasSubstr("15")));

  SetMoney(MoneyType::GEM, 5);
  UiExtension::OpenModalSpeedUp(20, 20, 120, Accept());
  Settle();
  EXPECT_FALSE(Find("button_ads").IsActive());
  // The same change of balance counts here, because the speed-up compares price and gems at the
  // tap: 20 covers 20.
  SetMoney(MoneyType::GEM, 20);
  Tap("button_gem");
  EXPECT_EQ(accepted, 1);
}

TEST_F(PopupsTest, ModalsOpenOnlyOverAnIslandAndNotTwiceInARow) {
  // The fixture shows no island, so this route refuses to open anything. Ui().OpenModal below goes
  // straight to the manager and is not held back by that.
  UiExtension::OpenModal("modal_notification");
  EXPECT_FALSE(UiExtension::IsShowingModal());
  // The request at 0.2 s repeats the key too soon and is dropped; the one at 0.4 s passes. The
  // wait therefore runs from the last opening, since counting from the dropped request would drop
  // the third as well.
  for (const char* text : {"first", "second", "third"}) {
    Ui().OpenModal("modal_notification", {text});
    Scene::Run(0.2);
  }
  Settle();
  EXPECT_EQ(Ui().Modals().Count(), 2);
  EXPECT_THAT(Texts(), IsSupersetOf({"first", "third"}));
}

TEST_F(PopupsTest, TheBackKeyClosesFromTheTopAndThenAsksToQuit) {
  const Heard shown(Signals::ShowUIGamePlay);
  // This question belongs to the stack above the ordinary modals, so it lies on top of the reward
  // although it opens first.
  UiExtension::OpenModalYesNo("?", Accept(), Accept(), false);
  UiExtension::OpenModalReward({Gems(1)});
  Settle();
  // Closes the question. The reward is still open, so the main screen must not be announced yet;
  // the second press closes the reward and announces it once.
  PressBack();
  EXPECT_EQ(Ui().AboveModals().Count(), 0);
  EXPECT_THAT(shown, IsEmpty());
  PressBack();
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(accepted, 0);

  // With nothing left to close, Back opens a question of its own, and only its yes button requests
  // the quit.
  PressBack();
  EXPECT_FALSE(IsQuitRequested());
  Tap("button_yes");
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(PopupsTest, TheBackKeyPutsAHeldBuildingBackBeforeItClosesAModal) {
  bool isHeld = true;
  // std::exchange answers true once and false from then on. The true uses up the first Back, so
  // the modal stays; the second Back finds nothing held and closes it.
  ShellLinks::Get().CancelIslandDrag = [&isHeld] { return std::exchange(isHeld, false); };
  UiExtension::OpenModalYesNo("?", Accept(), Accept(), false);
  Settle();
  PressBack();
  EXPECT_FALSE(isHeld);
  EXPECT_EQ(Ui().AboveModals().Count(), 1);
  PressBack();
  EXPECT_EQ(Ui().AboveModals().Count(), 0);
  EXPECT_EQ(accepted, 0);
}

TEST_F(PopupsTest, TheBackKeyDoesNotDismissARetry) {
  UiExtension::OpenModalTryAgain("Offline", Accept());
  Settle();
  // Back must leave the modal in place, or the yes button would not be there to raise accepted.
  PressBack();
  Tap("button_yes");
  EXPECT_EQ(accepted, 1);
}

TEST_F(PopupsTest, RewardsAreMergedAndFlyOnlyAfterTheEntrance) {
  const Heard flights(Signals::ShowFlyingRewardFromUI);
  UiExtension::OpenModalReward({Energy(2), Gems(5), Energy(3)});
  // The first tap lands at 0.95 s, while the entrance still runs, and is ignored. Tap itself runs
  // another 0.25 s, so the second lands at about 1.2 s and is taken.
  Scene::Run(0.95);
  Tap("button_great");
  EXPECT_THAT(flights, IsEmpty());
  // Three rewards make two entries, as the energy is added up: 2 + 3 = 5.
  EXPECT_EQ(Find("rewards").ChildCount(), 2);
  Tap("button_great");
  ASSERT_EQ(flights.size(), 1);
  EXPECT_THAT(flights[0].Rewards, AreResources({Gems(5), Energy(5)}));
  EXPECT_FALSE(UiExtension::IsShowingModal());
}

TEST_F(PopupsTest, AToastNamesTheFirstUnmetRequirementAndIsReused) {
  // Every requirement is already met, so no toast appears at all.
  ToastUtils::ShowRequirementAvatar(1, 0, 0, 0);
  EXPECT_THAT(Texts(), IsEmpty());
  // The second round starts after the first toast has gone and must show its own level alone, with
  // nothing left of level 7. Only the level is named, although 100 and 5 are passed too.
  for (const int level : {7, 8}) {
    ToastUtils::ShowRequirementAvatar(level, 100, 5, 0);
    Scene::Run(1.5);
    EXPECT_THAT(Texts(), ElementsAre(fmt::format("Requires level {}", level)));
    // Brackets the toast's life: it still shows at 1.5 s and has gone by 1.65 s.
    Scene::Run(0.15);
    EXPECT_THAT(Texts(), IsEmpty());
  }
}

// As when the profile asks for a name and says at once that it is taken.
TEST_F(PopupsTest, ANewToastTakesTheMiddleAndTheOlderOnesMakeWayAbove) {
  // Maps the words of each showing toast to its place on the screen. Toasts with equal words share
  // one entry.
  const auto toasts = [] {
    std::map<std::string, Bounds> shown;
    for (const Notification* toast : Ui().Activities().GetNode().GetAllInChildren<Notification>()) {
      // A toast's node can be in the tree without showing, so inactive ones are left out.
      if (!toast->IsActiveAndEnabled()) continue;
      shown[toast->GetNode().GetInChildren<Label>()->Text()] = toast->GetRect().ScreenBounds();
    }
    return shown;
  };
  ToastUtils::Show("Type your new name");
  Scene::Run(0.5);
  // A toast that stands alone marks the middle, and the later positions are compared with this
  // one.
  const Bounds alone = toasts().at("Type your new name");
  ToastUtils::Show("Updated!\nA second line");
  Scene::Run(0.1);
  std::map<std::string, Bounds> shown = toasts();
  ASSERT_EQ(shown.size(), 2);
  // Screen y grows upwards, so the older toast is clear of the newer one when its lower edge lies
  // above the newer one's upper edge.
  const Bounds older = shown["Type your new name"], newer = shown["Updated!\nA second line"];
  EXPECT_NEAR(newer.Center().y, alone.Center().y, 1);
  EXPECT_GT(older.Min.y, newer.Max.y);

  // The older one rises as it leaves, from where it was lifted to.
  Scene::Run(0.8);
  // The older toast is now 1.4 s old and the newer one 0.9 s. Only the older has begun to leave,
  // so the newer must still have exactly the same bounds.
  shown = toasts();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_GT(shown["Type your new name"].Min.y, older.Min.y);
  EXPECT_EQ(shown["Updated!\nA second line"], newer);
  Scene::Run(1.5);
  EXPECT_THAT(toasts(), IsEmpty());

  // The same words again replace the toast that says them.
  ToastUtils::Show("Requires level 7");
  Scene::Run(0.5);
  ToastUtils::Show("Requires level 7");
  Scene::Run(0.1);
  EXPECT_EQ(toasts().size(), 1);
  // The repeated toast stands in the middle again and is not stacked above or below its
  // predecessor.
  EXPECT_NEAR(toasts().at("Requires level 7").Center().y, alone.Center().y, 1);
}

TEST_F(PopupsTest, TheRewardBubbleFollowsTapsAndOutlivesItsGift) {
  Node &first = Add("card"), &second = Add("card");
  const auto tap = [](Node& gift, Resource reward) {
    VodeMessenger::Publish(Signals::ShowRewardPanel, {gift, {reward}});
    Scene::Run(0.4);
  };
  // Tapping another gift moves the one bubble there: x2 replaces x1 instead of joining it. A
  // second tap on the same gift closes it.
  tap(first, Gems(1));
  tap(second, Gems(2));
  EXPECT_THAT(Texts(), ElementsAre("x2"));
  tap(second, Gems(2));
  EXPECT_THAT(Texts(), IsEmpty());

  tap(first, Gems(1));
  // The gift goes while its bubble is open. The next tap must still work, so the bubble may not
  // depend on the old gift's node being alive.
  first.Destroy();
  tap(second, Gems(3));
  EXPECT_THAT(Texts(), ElementsAre("x3"));
  // Without another tap the bubble closes by itself within this time.
  Scene::Run(3);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(PopupsTest, TheMilestoneBubbleOpensAboveItsGiftUnlessItsTwoRowsWouldLeaveTheTop) {
  auto& frame = *Add("event_milestone_reward_panel").Get<EventMilestoneRewardView>();
  Node& gift = Add("card");
  // Opens the bubble for a gift at height y and tells on which side it appeared. The arrow points
  // at the gift, so an upward arrow means a bubble below it, and exactly one of the two arrows may
  // show.
  const auto opensBelow = [&](float y, std::optional<std::vector<Resource>> choices) {
    gift.Get<Rect>()->SetScreenPosition({960, y});
    frame.TriggerPanel(gift, {Gems(1)}, std::move(choices));
    Scene::Run(0.4);
    EXPECT_TRUE(frame.IsShowing());
    const bool isBelow = frame.GetNode().Find("arrow_up")->IsActive();
    EXPECT_NE(isBelow, frame.GetNode().Find("arrow_down")->IsActive());
    // The result of closing is not awaited; the run after it gives the bubble time to go, so that
    // each call starts from a closed one.
    frame.DisablePanel().Forget();
    Scene::Run(0.4);
    return isBelow;
  };
  const std::vector<Resource> choices{Gems(2), Gems(3)};
  // On a screen 1080 high, a gift at 500 has 580 above it and one at 700 has 380. One row fits
  // above in both places, while the second row that the choices add fits only at 500.
  EXPECT_FALSE(opensBelow(500, std::nullopt));
  EXPECT_FALSE(opensBelow(700, std::nullopt));
  EXPECT_FALSE(opensBelow(500, choices));
  EXPECT_TRUE(opensBelow(700, choices));
}

// Sized by its gifts, it still holds a choice of three beside two gifts, as the event quests' milestones give.
TEST_F(PopupsTest, TheMilestoneBubbleHoldsAChoiceOfThreeBesideTwoGifts) {
  auto& frame = *Add("event_milestone_reward_panel").Get<EventMilestoneRewardView>();
  Node& gift = Add("card");
  gift.Get<Rect>()->SetScreenPosition({960, 500});
  frame.TriggerPanel(gift, {Gems(1), Energy(2)}, std::vector{Gems(3), Energy(4), Gems(5)});
  Scene::Run(0.4);
  const Bounds bubble = frame.GetNode().Get<Rect>()->ScreenBounds();
  const auto rewards = frame.GetNode().GetAllInChildren<RewardItemView>();
  EXPECT_EQ(rewards.size(), 5);
  // Two gifts and three choices make the five items, and each must lie between the bubble's left
  // and right edges; heights are not checked.
  for (const RewardItemView* reward : rewards) {
    const Bounds icon = reward->GetNode().Get<Rect>()->ScreenBounds();
    EXPECT_GE(icon.Min.x, bubble.Min.x);
    EXPECT_LE(icon.Max.x, bubble.Max.x);
  }
}

TEST_F(PopupsTest, TheCountdownEndsOnceBeforeMidnight) {
  // Moves the clock to ten seconds before midnight, whatever the time is now: from 15:00:00 it
  // skips 8:59:50.
  Skip(DateOf(Now()) + std::chrono::days(1) - Seconds(10) - Now());
  Add("countdown").Get<TextTimerCountdown>()->StartTimer(CountdownType::EndDay, Accept(), "In");
  EXPECT_THAT(Texts(), ElementsAre("In 00:09"));
  // Runs past both the end of the countdown and midnight. The callback must come once, with no new
  // countdown for the next day, and the label must be emptied.
  Run(12);
  EXPECT_EQ(accepted, 1);
  EXPECT_THAT(Texts(), IsEmpty());
}

// Japanese sets no blank between a text and the time after it, "：" between a caption and its number, where English
// and Thai set a blank, and "→" from one number to the next.
TEST_F(PopupsTest, TextsBesideATimeOrANumberJoinAsTheLanguageDoes) {
  constexpr int MainHouseSite = 21000001, MainHouse = 21000010, Hearth = 21201010, FasterHearth = 21201020;
  constexpr int Woodshed = 21301010, BiggerWoodshed = 21301020;
  // MoreStorage is itself a format pattern: its two places take the storage limit before and after
  // the upgrade. The other columns are compared as they stand.
  const struct {
    std::string_view Language, Prefix, Countdown, FoundationStep, FasterCrafting, MoreStorage;
  } cases[] = {{"en", "Ends in", "Ends in 00:09", "Foundation 1/1", "Crafting time reduced by 10%",
                "Storage capacity\n{} -> {}"},
               {"ja", "残り", "残り00:09", "土台：1/1", "製作時間の短縮：10%", "倉庫の容量\n{}→{}"},
               {"th", "ในอีก", "ในอีก 00:09", "ฐานราก 1/1", "ลดเวลาผลิต 10%", "ความจุคลัง\n{} → {}"}};
  GivenTable<Csv::BuildingConstructionData>("type,typeAfterUpgrade\n21000001,21000010\n21000010,0");
  // The text shows the difference between the two rows as a percentage: 0.1 - 0 gives 10%. For
  // storage the difference is 120 - 60 = 60, hence storage + 60 below.
  GivenTable<Csv::CraftingBuildingData>("buildingType,bonusSpeed\n21201010,0\n21201020,0.1");
  GivenTable<Csv::BuildingData>("type,buildingMaxStorageBonus\n21301010,60\n21301020,120");
  Skip(DateOf(Now()) + std::chrono::days(1) - Seconds(10) - Now());
  const int64_t storage = Player::Building().GetInventoryLimit();
  for (const auto& [language, prefix, countdown, foundationStep, fasterCrafting, moreStorage] : cases) {
    Locale::SetDeviceLanguage(std::string(language));
    LocalizationUtils::AutoDetectLocale();
    Node& timer = Add("countdown");
    timer.Get<TextTimerCountdown>()->StartTimer(CountdownType::EndDay, {}, std::string(prefix));
    EXPECT_THAT(Texts(), ElementsAre(countdown));
    // Must go before the next language, whose check expects a single active label.
    timer.Destroy();
    EXPECT_EQ(Buildings::GetUpgradeTexts(MainHouseSite, MainHouse).Name, foundationStep);
    EXPECT_EQ(Buildings::GetUpgradeTexts(Hearth, FasterHearth).Info, fasterCrafting);
    EXPECT_EQ(Buildings::GetUpgradeTexts(Woodshed, BiggerWoodshed).Info,
              fmt::format(fmt::runtime(moreStorage), storage, storage + 60));
  }
  // The language is set through static calls and not through the fixture, so it is put back to the
  // English that other tests here read.
  Locale::SetDeviceLanguage("en");
  LocalizationUtils::AutoDetectLocale();
}

// A record saved when the upgrade asked for two goods, before its row came to ask for a third.
TEST_F(PopupsTest, TheUpgradesTrackerListsAGoodWhoseSlotTheSavedRecordLacks) {
  constexpr int Hearth = 21201010, FasterHearth = 21201020, Stone = 31001005, Stick = 31001002, Clay = 31001009;
  GivenTable<Csv::BuildingData>("type\n21201010\n21201020");
  // The costs stand on the row of the building that the upgrade leads to; the row of the present
  // one leaves them empty.
  GivenTable<Csv::BuildingConstructionData>(
      fmt::format("type,typeAfterUpgrade,cost_1,cost_2,cost_3\n{},{},,,\n{},0,item {} 1,item {} 1,item {} 1", Hearth,
                  FasterHearth, FasterHearth, Stone, Stick, Clay));
  const auto hearth = OwnBuilding(Hearth, {3, 3});
  // The first good is already delivered and the second is not. The third has no slot, which must
  // count as not delivered.
  hearth->CostSlots = {true, false};
  const Heard<DataFindItems> tracked(Signals::FindItems);
  Ui().OpenModal(ModalKeys::UpgradeBuilding, {std::vector{hearth}}).Forget();
  Settle();
  Node& requirements = Find("requirements");
  // The rows follow the table's three costs, not the two saved slots.
  ASSERT_EQ(requirements.Children().size(), 3);
  // Taps the search button of the good without a slot. The tracker then receives every good still
  // owed, Stick and Clay, but not the delivered Stone.
  Tap(*Ref(requirements.Children()[2]->Find("button_find")));
  Settle();
  ASSERT_EQ(tracked.size(), 1);
  std::vector<int> goods;
  for (const Resource& good : tracked.front().listItem) goods.push_back(good.resourceId);
  EXPECT_THAT(goods, ElementsAre(Stick, Clay));
}

// The chest's hint closes before the pack that it found opens, so the pack is the last to leave.
TEST_F(PopupsTest, APackOfKeysThatTheChestsHintFoundBringsTheMainScreenBackAsItCloses) {
  constexpr int Key = 31004004;
  // These two tables offer a pack holding two of the item that the hint asks for, which gives the
  // hint something to find.
  GivenTable<Csv::IAPProduct>("vodeProductId,storeId,price,productType,buttonGroupId\nvode_20005,starter,4.99,2,1");
  GivenTable<Csv::IAPOneTimePack>(
      "vodeProductId,reward_1,intervalBetweenBought,intervalBetweenNotBought\nvode_20005,item 31004004 2,86400,3600");
  std::vector<bool> touchHeld;
  ShellLinks::Get().HoldIslandTouch = [&](bool isHeld) {
    touchHeld.push_back(isHeld);
    return true;
  };
  const Heard<bool> shown(Signals::ShowUIGamePlay);
  const Heard<bool> hidden(Signals::HideUIGamePlay);
  Ui().OpenModal(ModalKeys::ChestHint, {Resource::Item(Key, 1), Cell{3, 3}}).Forget();
  Settle();
  Tap("button_view");
  Settle();
  ASSERT_TRUE(Ui().Modals().Top());
  ASSERT_EQ(Ui().Modals().Top()->Key, ModalKeys::StarterPack);
  // Opening the hint and the pack sends signals of its own, so only what the last closing adds is
  // compared: one more to show, none to hide.
  const size_t shownBefore = shown.size(), hiddenBefore = hidden.size();
  PressBack();
  Settle();
  EXPECT_EQ(Ui().Modals().Count(), 0);
  EXPECT_EQ(shown.size(), shownBefore + 1);
  EXPECT_EQ(hidden.size(), hiddenBefore);
  EXPECT_FALSE(touchHeld.back());
}

TEST_F(PopupsTest, TheUnsavedMarkShowsOfflineAndAfterAFailedCommit) {
  const Node& mark = *Add("cloud_save_status").Find("status");
  // Offline comes first, so that the second pass proves the mark is taken away again. The
  // published save request is what makes the mark look at the switch.
  for (const bool isOffline : {true, false}) {
    _services->Switches.IsOffline = isOffline;
    VodeMessenger::Publish(Signals::RequestSaveData, false);
    EXPECT_EQ(mark.IsActive(), isOffline);
  }
  // The switch is back to online here, so the mark can come only from the failed commit.
  Singleton::Of<SnapshotService>().CommitFailed.Invoke();
  EXPECT_TRUE(mark.IsActive());
}

TEST_F(PopupsTest, AmountsAreColouredAtTheirThresholds) {
  // The colour changes at the threshold itself: 90 of 100 reaches the share of 0.9 and turns red,
  // 89 stays white. A cap of 0 does not count as reached, and a requirement of 0 reads as free.
  const std::pair<std::string, const char*> cases[] = {
      {TextUtils::GetTextLimitCap(90, 100, 0.9f), "<color=#FF565D>90</color>/100"},
      {TextUtils::GetTextLimitCap(89, 100, 0.9f), "<color=#FFFFFF>89</color>/100"},
      {TextUtils::GetTextLimitCap(0, 0, 0.9f), "<color=#FFFFFF>0</color>/0"},
      {TextUtils::GetTextRequire(5, 0), "Free"},
      {TextUtils::GetTextRequire(4, 5), "<color=#FF565D>5</color>"},
      {TextUtils::GetTextProgress(5, 5), "<color=#50C209>5/5</color>"},
      {TextUtils::GetTextQuantityOverRequire(4, 5), "<color=#FF565D>4</color>/5"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Every key opens a template whose root is a modal and whose nodes are all there for its component.
TEST_F(PopupsTest, EveryModalKeyHasATemplateThatBinds) {
  for (const char* key : {ModalKeys::Album,
                          ModalKeys::AlbumGallery,
                          ModalKeys::AlbumPiece,
                          ModalKeys::Badges,
                          ModalKeys::Booster,
                          ModalKeys::ChangeAvatar,
                          ModalKeys::Cheat,
                          ModalKeys::CheckIn,
                          ModalKeys::ChestHint,
                          ModalKeys::ClaimPlant,
                          ModalKeys::Confirm,
                          ModalKeys::Conflict,
                          ModalKeys::Conversation,
                          ModalKeys::Crafting,
                          ModalKeys::DailyTasks,
                          ModalKeys::DiningTable,
                          ModalKeys::EnergyOneTime,
                          ModalKeys::EventPack,
                          ModalKeys::EventQuest,
                          ModalKeys::EventReward,
                          ModalKeys::ForceUpdate,
                          ModalKeys::GemOneTime,
                          ModalKeys::LevelUpReward,
                          ModalKeys::LimitedPack,
                          ModalKeys::Mail,
                          ModalKeys::Merchant,
                          ModalKeys::MiniGame2048,
                          ModalKeys::MiniGameFlipCard,
                          ModalKeys::MyAccounts,
                          ModalKeys::OrderBoard,
                          ModalKeys::PiggyBank,
                          ModalKeys::Plant,
                          ModalKeys::Profile,
                          ModalKeys::Ranking,
                          ModalKeys::Rating,
                          ModalKeys::RemoveAds,
                          ModalKeys::Reward,
                          ModalKeys::SelectGame,
                          ModalKeys::SelectIsland,
                          ModalKeys::SelectLanguage,
                          ModalKeys::SelectQuestReward,
                          ModalKeys::SelectionPack,
                          ModalKeys::Setting,
                          ModalKeys::Shop,
                          ModalKeys::SpeedUp,
                          ModalKeys::StarterPack,
                          ModalKeys::Storage,
                          ModalKeys::UpgradeBuilding,
                          ModalKeys::WatchAds}) {
    SCOPED_TRACE(key);
    // Stays null when the template throws, as EXPECT_NO_THROW records the failure and carries on.
    // The loop then skips to the next key, so one broken template does not hide the others.
    Node* modal = nullptr;
    EXPECT_NO_THROW(modal = &Add(key));
    if (!modal) continue;
    EXPECT_NE(modal->Get<Modal>(), nullptr);
    modal->Destroy();
  }
}

TEST(MilestoneSliderTest, EachMilestoneHasAnEqualShare) {
  const int milestones[] = {10, 20, 40};
  // Three milestones get a third of the bar each, however far apart they are. 30 is halfway from
  // 20 to 40: 2/3 + 1/2 * 1/3 = 5/6. Values past the last milestone stop at 1.
  for (const auto& [value, sixths] : {std::pair{0, 0}, {5, 1}, {10, 2}, {30, 5}, {99, 6}}) {
    EXPECT_FLOAT_EQ(UIUtils::GetValueMilestoneSlider(value, milestones), sixths / 6.0f);
  }
  // Without milestones there is nothing to divide the bar by, and the result is 0.
  EXPECT_EQ(UIUtils::GetValueMilestoneSlider(3, {}), 0);
}

}  // namespace
}  // namespace Game::Scripts
