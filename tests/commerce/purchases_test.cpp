#include "commerce/store_fixture.h"
#include "engine/core/random.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/documents/collection_name.h"
#include "platform/local/storage/file_calls.h"
#include "services/domain/state/player_segment.h"
#include "startup/domain/messages.h"

namespace Hearth::Testing {

namespace {

using namespace Purchase;
using namespace std::chrono_literals;
using Platform::PurchaseOutcome;
using Platform::Service;
using testing::ElementsAre;

class PurchasesTest : public StoreFixture {
 protected:
  // The "logic_code" and "reason" of each document, sorted.
  std::vector<std::string> Logged() const {
    std::vector<std::string> lines;
    for (const auto& log : _services->Documents.Find({Platform::CollectionName::IAP_TRANSACTION})) {
      lines.push_back(
          fmt::format("{} {}", log.Data.Find("logic_code")->AsInteger(), log.Data.Find("reason")->AsText()));
    }
    std::ranges::sort(lines);
    return lines;
  }

  size_t CountPending() {
    return _services->StoreLedger->Select("SELECT number FROM store_transactions WHERE NOT is_finished").size();
  }

  void CrashAndReturn() {
    Crash();
    Start();
    OpenStore();
  }

  void ExpectFirstPurchaseGrantedOnce() {
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 160);
    EXPECT_EQ(Player::Tracking().IAPCount, 1);
    EXPECT_THAT(Logged(), ElementsAre("0 "));
    EXPECT_EQ(CountPending(), 0);
  }
};

TEST_F(PurchasesTest, OnlyTheFirstPurchaseIsDoubledAndEveryAnswerIsLogged) {
  for (const auto outcome :
       {PurchaseOutcome::Cancel, PurchaseOutcome::Pay, PurchaseOutcome::Fail, PurchaseOutcome::Pay}) {
    _services->Switches.NextPurchase = outcome;
    Buy("vode_10001");
    EXPECT_FALSE(_isLoading);
  }
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 160 + 80);
  EXPECT_THAT(_failures, ElementsAre("UserCancelled", "PaymentDeclined"));
  EXPECT_THAT(Logged(), ElementsAre("0 ", "0 ", "500 PaymentDeclined", "500 UserCancelled"));
}

TEST_F(PurchasesTest, AProductWithoutARewardNeverReachesTheStore) {
  Buy("vode_10002");
  EXPECT_THAT(_failures, ElementsAre("ProductUnavailable"));
  EXPECT_EQ(CountPending(), 0);
}

TEST_F(PurchasesTest, AStoreThatDidNotStartRefusesUntilItHas) {
  Restart();
  _services->Switches.FailNext(Service::Store, 2);
  OpenStore();
  Buy("vode_10001");
  EXPECT_THAT(_failures, ElementsAre("PurchasingUnavailable"));
  Run(4);
  Buy("vode_10001");
  ExpectFirstPurchaseGrantedOnce();
}

TEST_F(PurchasesTest, ACrashOnAnyFrameAfterThePaymentGrantsItExactlyOnce) {
  bool hasCrashedBeforeSave = false;
  bool hasCrashedBeforeFinish = false;
  for (int frames = 0, bought = 1; frames < 6; ++frames, ++bought) {
    StartBuying("vode_50002");
    while (CountPending() == 0) Scheduler::Step();
    for (int frame = 0; frame < frames; ++frame) Scheduler::Step();
    const bool isSaved = std::ssize(Logged()) == bought;
    hasCrashedBeforeSave |= !isSaved;
    hasCrashedBeforeFinish |= isSaved && CountPending() == 1;
    CrashAndReturn();
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 200 * bought) << frames;
    EXPECT_EQ(Logged().size(), bought);
    EXPECT_EQ(CountPending(), 0);
  }
  EXPECT_TRUE(hasCrashedBeforeSave && hasCrashedBeforeFinish);
}

TEST_F(PurchasesTest, AfterAFailedSaveTheLogGoesWithTheNextAndOnlyThenIsItFinished) {
  _services->Switches.FailNext(Service::DocumentWrites, 1000);
  Buy("vode_10001");
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(CountPending(), 1);
  _services->Switches.FailNext(Service::DocumentWrites, 0);
  Run(SyncConstant::SAVE_INTERVAL + 2);
  EXPECT_EQ(CountPending(), 0);
  CrashAndReturn();
  ExpectFirstPurchaseGrantedOnce();
}

// The question whether a payment is new, or the save of its grant, holds but its answer is lost: it is asked again.
TEST_F(PurchasesTest, AnAnswerLostOnItsWayFromTheCloudGrantsAPaymentOnce) {
  for (const Service lost : {Service::DocumentReads, Service::DocumentWrites}) {
    SCOPED_TRACE(static_cast<int>(lost));
    Restart();
    OpenStore();
    SetMoney(MoneyType::GEM, 0);
    Player::Tracking().IAPCount = 0;
    _services->Switches.LoseReplies(lost, 1);
    Buy("vode_10001");
    Run(SyncConstant::SAVE_INTERVAL + 3);
    EXPECT_EQ(CountPending(), 0);
    CrashAndReturn();
    Run(3);
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 160);
    TakeErrors();
  }
  EXPECT_THAT(Logged(), ElementsAre("0 ", "0 "));
}

// A game whose chance a seed fixes draws the same ids in each run, as the next run after a kill. The grant of a payment
// left unfinished, asked after again once the next payment is granted, still finds its log: that grant took no id of
// its own to put in the earlier one's place, and the store does not have the earlier payment granted twice.
TEST_F(PurchasesTest, ThePaymentsGrantedInTheRunsOfOneSeedKeepEachItsLog) {
  Engine::Random::Seed(5);
  StartBuying("vode_10001");
  while (Logged().empty()) Scheduler::Step();
  ASSERT_EQ(CountPending(), 1);
  Crash();
  Start();
  _services->Switches.LoseReplies(Service::DocumentReads, 1);
  OpenStore();
  ASSERT_EQ(CountPending(), 1);
  Engine::Random::Seed(5);
  Buy("vode_10001");
  Run(3);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 160 + 80);
  EXPECT_EQ(Player::Tracking().IAPCount, 2);
  EXPECT_THAT(Logged(), ElementsAre("0 ", "0 "));
  EXPECT_EQ(CountPending(), 0);
}

// So do the answers that grant nothing, whose logs have no payment to be named after.
TEST_F(PurchasesTest, TheAnswersLoggedInTheRunsOfOneSeedAreEachKept) {
  for (const auto outcome : {PurchaseOutcome::Cancel, PurchaseOutcome::Fail}) {
    CrashAndReturn();
    Engine::Random::Seed(5);
    _services->Switches.NextPurchase = outcome;
    Buy("vode_10001");
  }
  EXPECT_THAT(Logged(), ElementsAre("500 PaymentDeclined", "500 UserCancelled"));
}

// The store's record of payments is kept apart from the save, as a platform's store keeps its own: a backup put back
// from before a purchase has it granted again, once.
TEST_F(PurchasesTest, ABackupFromBeforeAPurchasePutBackHasItGrantedAgainOnce) {
  Reopen();
  Start();
  OpenStore();
  Run(1);
  _services->Folder.Copies.Wait();
  ASSERT_EQ(_services->Folder.Copies.List().size(), 1);
  Buy("vode_10001");
  ExpectFirstPurchaseGrantedOnce();
  Close();
  const Platform::Backups backups(Directory());
  backups.Restore(*backups.Newest());

  Reopen();
  Start();
  OpenStore();
  Run(3);
  ExpectFirstPurchaseGrantedOnce();
  EXPECT_THAT(_log.Lines, testing::Contains(testing::HasSubstr("the save does not have it")));
  CrashAndReturn();
  Run(3);
  ExpectFirstPurchaseGrantedOnce();
  Close();
}

// The disk has no room for the save of the grant that a backup put back lacks: the save's copy of the payment stays
// unfinished, whether the game plays on until there is room or is ended first, and it is granted once there is.
TEST_F(PurchasesTest, APaymentDeliveredAgainOnAFullDiskIsGrantedOnceThereIsRoom) {
  using Platform::FileCalls::Call;
  for (const bool isEndedWhileFull : {true, false}) {
    SCOPED_TRACE(isEndedWhileFull);
    Reopen();
    Start();
    OpenStore();
    Run(1);
    _services->Folder.Copies.Wait();
    Buy("vode_10001");
    ExpectFirstPurchaseGrantedOnce();
    Close();
    const Platform::Backups backups(Directory());
    backups.Restore(*backups.Newest());

    // The files' calls go through the hook from their opening.
    Platform::FileCalls::SetFault([](Call, const std::filesystem::path&) { return 0; });
    Reopen();
    Start();
    Platform::FileCalls::SetFault([](Call call, const std::filesystem::path& path) {
      return call == Call::Write && path.filename().string().starts_with("online.db") ? ENOSPC : 0;
    });
    OpenStore();
    Run(SyncConstant::SAVE_INTERVAL + 3);
    // Finished in the store before the backup was put back, it is delivered again until the save has it.
    EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT COUNT(*) FROM store_transactions WHERE is_finished"), "0");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("disk is full")));
    if (isEndedWhileFull) Crash();
    Platform::FileCalls::SetFault([](Call, const std::filesystem::path&) { return 0; });
    if (isEndedWhileFull) {
      Start();
      OpenStore();
    }
    Run(SyncConstant::SAVE_INTERVAL + 3);
    ExpectFirstPurchaseGrantedOnce();
    CrashAndReturn();
    Run(3);
    ExpectFirstPurchaseGrantedOnce();
    Close();
    Platform::FileCalls::SetFault({});
    std::filesystem::remove_all(Directory());
  }
}

TEST_F(PurchasesTest, APaymentWaitsForTheCloudToSayThatItIsNew) {
  _services->Switches.FailNext(Service::DocumentReads, 3);
  Buy("vode_10001");
  Run(5);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  EXPECT_FALSE(_isLoading);
  Run(2);
  ExpectFirstPurchaseGrantedOnce();
}

// Any log may be this purchase's grant, so one that cannot be read holds the payment back rather than have it granted
// twice, and the purchase stays unfinished in the store until the log is mended.
TEST_F(PurchasesTest, APurchaseLogThatCannotBeReadHoldsThePaymentBackUntilItIsMended) {
  auto& online = _services->Folder.Online;
  online.Execute("INSERT INTO documents VALUES(?, 'cut', ?)", {Platform::CollectionName::IAP_TRANSACTION, "{"});
  Buy("vode_10001");
  Run(5);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  EXPECT_EQ(CountPending(), 1);
  EXPECT_THAT(_log.Lines, testing::Contains(testing::HasSubstr("iap_transaction/cut")));
  online.Execute("DELETE FROM documents WHERE id = 'cut'");
  Run(3);
  ExpectFirstPurchaseGrantedOnce();
}

// A damaged row of the store's stays unfinished for whoever mends online.db, and the payments after it are granted.
TEST_F(PurchasesTest, APaymentThatCannotBeReadHoldsBackNoneAfterIt) {
  auto& online = _services->Folder.Online;
  for (const std::string paidTime : {"noon", "1772442000000"}) {
    online.Execute("INSERT INTO store_transactions(product_id, paid_time, player_id) VALUES('vode_10001', ?, ?)",
                   {paidTime, Player::Id()});
  }
  CrashAndReturn();
  Run(2);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 160);
  EXPECT_THAT(Logged(), ElementsAre("0 "));
  EXPECT_EQ(CountPending(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("payment 1 in store_transactions")));
}

TEST_F(PurchasesTest, APurchaseIsGrantedOnceToWhoPaidWheneverTheyNextPlay) {
  using namespace Login;
  const auto switchTo = [](int method) {
    return Send<SwitchAccountOutbound>(SwitchAccountInbound{.PreviousAuthMethod = method}).ResultCode;
  };
  const std::string payer = Player::Id();
  _services->Switches.SetDelay(Service::DocumentReads, 1);
  StartBuying("vode_10001");
  while (CountPending() == 0) Scheduler::Step();
  _services->Switches.NextAccount = Platform::AccountChoice::OtherPlayer;
  // The provider's account is another player's, whom the switch loads.
  Send<LoginOutbound>(LoginInbound{.AuthMethod = AuthMethod::BINDING_GOOGLE});
  ASSERT_EQ(switchTo(AuthMethod::BINDING_GOOGLE), LogicCode::SUCCESS);
  ASSERT_NE(Player::Id(), payer);
  _services->Switches.SetDelay(Service::DocumentReads, 0);
  Run(5);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  CrashAndReturn();
  Run(5);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  EXPECT_THAT(Logged(), testing::IsEmpty());
  EXPECT_EQ(CountPending(), 1);

  ASSERT_EQ(switchTo(AuthMethod::SWITCH_GUEST_ACCOUNT), LogicCode::SUCCESS);
  ASSERT_EQ(Player::Id(), payer);
  Run(2);
  ExpectFirstPurchaseGrantedOnce();
  const auto logs = _services->Documents.Find({Platform::CollectionName::IAP_TRANSACTION});
  EXPECT_EQ(logs.at(0).Data.At("player_id"), Platform::Value(payer));
}

TEST_F(PurchasesTest, PacksAreBookedUnderTheirBaseProductOrTheirSelection) {
  const Heard<IAPPurchaseOutbound> grants;
  Player::Segment().Group = 3;
  Buy(PurchaseUtils::FindSegmentProduct("vode_20005")->vodeProductId);
  EXPECT_EQ(grants.at(0).Product.Id, "vode_20105");
  EXPECT_EQ(grants[0].ProductId, "vode_20005");
  EXPECT_FALSE(Player::DailyReward().IsCanTriggerIAPOneTimePack("vode_20005"));
  Buy("vode_50002");
  EXPECT_FALSE(Player::DailyReward().IsCanTriggerIAPSelectionPack("vode_50001"));
}

TEST_F(PurchasesTest, AnEventSellsOnePackOfAGroupUntilTheGroupsLimit) {
  const auto onSale = [] {
    std::vector<std::string> ids;
    for (const auto& pack : Send<IAPEventPackGetOutbound>(IAPEventPackGetInbound()).Packs.GetOrDefault(5)) {
      ids.push_back(pack.vodeProductId);
    }
    return ids;
  };
  EXPECT_EQ(Send<IAPEventPackGetOutbound>(IAPEventPackGetInbound()).ResultCode, LogicCode::RANKING_EVENT_NOT_FOUND);
  Buy("vode_40001");
  ScheduleEvent(16, 1, Now(), Now() + 2h);
  EXPECT_THAT(onSale(), ElementsAre("vode_40001"));
  Buy("vode_40001");
  Skip(1h);
  EXPECT_THAT(onSale(), ElementsAre("vode_40002"));
  Buy("vode_40002");
  EXPECT_THAT(onSale(), ElementsAre());
}

}  // namespace

}  // namespace Hearth::Testing
