#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>

#include "commerce/store_fixture.h"
#include "engine/core/random.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/documents/collection_name.h"
#include "platform/local/local_store.h"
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

// The payments that the store's record at a folder's place holds.
int64_t PaidAt(const std::filesystem::path& folder) {
  const std::filesystem::path record = Platform::LocalStore::RecordPath(folder);
  if (!std::filesystem::exists(record)) return 0;
  return SQLite::Database(record.string()).execAndGet("SELECT COUNT(*) FROM store_transactions").getInt64();
}

// Fails every write into the data folder, as a full disk does, or none.
void FillDisk(const std::filesystem::path& folder, bool isFull) {
  using Platform::FileCalls::Call;
  Platform::FileCalls::SetFault([folder, isFull](Call call, const std::filesystem::path& path) {
    return isFull && call == Call::Write && path.parent_path() == folder ? ENOSPC : 0;
  });
}

// The disk of the data folder is too full for the save's copy of a payment, and the player quits, moves the folder to a
// roomier disk, or clears the state folder: the record there is made anew from the save's copy. Taken in the store's
// record alone, at the old place, the payment was paid and never granted. It is refused instead, and one made once
// there is room is granted once, wherever the folder goes next.
TEST_F(PurchasesTest, APaymentOnAFullDiskIsGrantedOnceWhereverTheFolderGoes) {
  for (const bool isMoved : {true, false}) {
    SCOPED_TRACE(isMoved);
    _failures.clear();
    std::filesystem::path folder = fmt::format("{}-{}", Directory().string(), isMoved);
    const auto carryOn = [&] {
      const std::filesystem::path before = folder;
      if (isMoved) {
        folder += "-moved";
        std::filesystem::rename(before, folder);
      } else {
        std::filesystem::remove_all(Platform::LocalStore::RecordPath(folder).parent_path());
      }
      Reopen(folder);
      Start();
      OpenStore();
      Run(3);
    };
    FillDisk(folder, false);
    Reopen(folder);
    Start();
    OpenStore();
    Run(1);
    FillDisk(folder, true);
    Buy("vode_10001");
    Run(3);
    Crash();
    FillDisk(folder, false);
    // What the store took as paid is granted after all.
    const int64_t paid = PaidAt(folder);
    carryOn();
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 160 * paid);
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(_failures, ElementsAre("PurchasingUnavailable"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("payment for vode_10001 is refused")));

    Buy("vode_10001");
    Run(3);
    Quit();
    carryOn();
    ExpectFirstPurchaseGrantedOnce();
    Close();
    Platform::FileCalls::SetFault({});
    std::filesystem::remove_all(folder);
  }
}

// Later than the payment, the disk has no room for the save of its grant: the save's copy holds the payment unfinished,
// so moved with the folder it is granted once.
TEST_F(PurchasesTest, AGrantThatTheDiskHadNoRoomForIsGrantedOnceAfterTheFolderMoves) {
  const std::filesystem::path folder = Directory().string() + "-full";
  const std::filesystem::path moved = Directory().string() + "-roomy";
  FillDisk(folder, false);
  Reopen(folder);
  Start();
  OpenStore();
  Run(1);
  StartBuying("vode_10001");
  while (CountPending() == 0) Scheduler::Step();
  FillDisk(folder, true);
  Run(SyncConstant::SAVE_INTERVAL + 3);
  EXPECT_EQ(CountPending(), 1);
  Quit();
  TakeErrors();
  FillDisk(folder, false);
  std::filesystem::rename(folder, moved);
  Reopen(moved);
  Start();
  OpenStore();
  Run(3);
  ExpectFirstPurchaseGrantedOnce();
  Close();
  Platform::FileCalls::SetFault({});
  std::filesystem::remove_all(moved);
}

// The connection drops after the payment and before its grant reaches the save, which waits in device.db to be sent.
// Finished then, the payment was lost with device.db, though the cloud never had its grant. It stays pending until the
// cloud holds the grant: lost with device.db, after a quit or a kill, the grant is made again, once; kept, it arrives
// and the payment is only finished.
TEST_F(PurchasesTest, AGrantThatWaitsOnTheDeviceIsGrantedOnceThoughDeviceDbIsLost) {
  for (const bool isKilled : {false, true}) {
    for (const bool isDeviceLost : {true, false}) {
      SCOPED_TRACE(fmt::format("killed {}, device.db lost {}", isKilled, isDeviceLost));
      Reopen();
      Start();
      OpenStore();
      Run(SyncConstant::SAVE_INTERVAL + 1);
      _services->Switches.SetDelay(Service::DocumentReads, 1);
      StartBuying("vode_10001");
      while (CountPending() == 0) Scheduler::Step();
      _services->Switches.IsOffline = true;
      Run(5);
      ASSERT_EQ(MoneyOf(MoneyType::GEM), 160);
      EXPECT_EQ(CountPending(), 1);
      isKilled ? Crash() : Quit();
      Close();
      if (isDeviceLost) {
        for (const char* file : {"device.db", "device.db-wal", "device.db-shm"}) std::filesystem::remove(PathOf(file));
      }
      Reopen();
      Start();
      OpenStore();
      Run(5);
      ExpectFirstPurchaseGrantedOnce();
      CrashAndReturn();
      Run(3);
      ExpectFirstPurchaseGrantedOnce();
      Close();
      TakeErrors();
      std::filesystem::remove_all(Directory());
      std::filesystem::remove_all(Platform::LocalStore::RecordPath(Directory()).parent_path());
    }
  }
}

// The store's record cannot be made, as where its place in the state folder is taken by a file: nothing can be bought,
// and the shop says so with the file and why, rather than a store that is not there. Mended, the store opens.
TEST_F(PurchasesTest, AShopThatCannotOpenItsRecordSaysWhy) {
  Close();
  const std::filesystem::path record = Platform::LocalStore::RecordPath(Directory());
  std::filesystem::remove_all(record.parent_path());
  std::filesystem::create_directories(record.parent_path().parent_path());
  std::ofstream(record.parent_path()) << "not a folder";
  Reopen();
  Start();
  OpenStore();
  Buy("vode_10001");
  ASSERT_THAT(_failures, ElementsAre(testing::HasSubstr(record.parent_path().string())));
  TakeErrors();
  std::filesystem::remove(record.parent_path());
  Run(3);
  Buy("vode_10001");
  ExpectFirstPurchaseGrantedOnce();
  Close();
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
