#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/random.h"
#include "foundation/json/json_service.h"
#include "gamedata/tables/shop_tables.h"
#include "platform/adverts.h"
#include "platform/local/local_store.h"
#include "platform/local/storage/file_calls.h"
#include "platform/outreach.h"
#include "platform/store.h"
#include "support/services_fixture.h"
#include "support/tables.h"

namespace Hearth::Platform {
namespace {

using namespace Engine;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using testing::ElementsAre;

class Purchases : public Testing::ServicesFixture, public StoreListener, public PurchaseSheet {
 protected:
  void Start(const std::filesystem::path& folder = {}) {
    folder.empty() ? Reopen() : Reopen(folder);
    Testing::GivenTable<Com::Orvan::Vode::Csv::IAPProduct>("vodeProductId,storeId,price\nvode_1,store.gems,4.99");
    Singleton::Of<Store>().Initialize(*this, {{"vode_1", "store.gems"}});
    Scheduler::Step();
  }
  std::vector<std::string> Buy(const std::string& productId, const std::string& playerId = "ann") {
    _answers.clear();
    Singleton::Of<Store>().InitiatePurchase(productId, playerId);
    EXPECT_TRUE(_answers.empty());
    Scheduler::Run(0.1);
    return _answers;
  }

  void OnInitialized() override {}
  void OnInitializeFailed(StoreStartFailure failure, const std::string& reason) override {
    if (!_isRefusalExpected) ADD_FAILURE() << reason;
    _refusals.push_back(
        fmt::format("{} {}", failure == StoreStartFailure::RecordUnusable ? "record" : "unavailable", reason));
  }
  PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
    _answers.emplace_back("paid");
    _paid.push_back(product);
    return _processing;
  }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override {
    _answers.emplace_back(NameOf(reason));
  }
  Task<bool> Confirm(StoreProduct) override { return _sheet.emplace().GetTask(); }

  PurchaseProcessing _processing = PurchaseProcessing::Complete;
  std::vector<std::string> _answers;
  std::vector<StoreProduct> _paid;
  std::optional<CompletionSource<bool>> _sheet;
  bool _isRefusalExpected = false;
  std::vector<std::string> _refusals;
};

// A folder put back as a player puts back a copy of it: the folder as it is goes, and the copy takes its place.
void PutBack(const std::filesystem::path& copy, const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::copy(copy, folder, std::filesystem::copy_options::recursive);
}

// The save's copy of the payments, as the transaction ids of those that it holds finished.
std::vector<std::string> FinishedInSave(Platform::LocalServices& services) {
  std::vector<std::string> ids;
  for (const auto& row : services.Folder.Online.Select(
           "SELECT transaction_id FROM store_transactions WHERE is_finished ORDER BY transaction_id")) {
    ids.push_back(row[0]);
  }
  return ids;
}

std::vector<std::string> IdsOf(std::vector<StoreProduct> paid) {
  std::vector<std::string> ids;
  for (const StoreProduct& product : paid) ids.push_back(product.TransactionId);
  std::ranges::sort(ids);
  return ids;
}

TEST_F(Purchases, EachGetsExactlyOneAnswer) {
  Start();
  EXPECT_THAT(Buy("vode_1"), ElementsAre("paid"));
  EXPECT_THAT(Buy("vode_1"), ElementsAre("paid"));
  EXPECT_NE(_paid[0].TransactionId, _paid[1].TransactionId);
  EXPECT_EQ(_paid[0].LocalizedPriceText, "$4.99");
  const Value payload = JsonService::Parse(JsonService::Parse(_paid[0].Receipt).At("Payload").AsText());
  EXPECT_THAT(payload.At("json").AsText(), testing::HasSubstr(_paid[0].TransactionId));
  EXPECT_FALSE(payload.At("signature").AsText().empty());

  EXPECT_THAT(Buy("moon"), ElementsAre("ProductUnavailable"));
  _services->Switches.NextPurchase = PurchaseOutcome::Fail;
  EXPECT_THAT(Buy("vode_1"), ElementsAre("PaymentDeclined"));

  Singleton::Lend<PurchaseSheet>(*this);
  EXPECT_THAT(Buy("vode_1"), ElementsAre());
  EXPECT_THAT(Buy("vode_1"), ElementsAre("ExistingPurchasePending"));
  _sheet.reset();
  Scheduler::Run(0.1);
  EXPECT_THAT(_answers, ElementsAre("ExistingPurchasePending", "UserCancelled"));

  _services->Switches.IsOffline = true;
  EXPECT_THAT(Buy("vode_1"), ElementsAre("PurchasingUnavailable"));
}

TEST_F(Purchases, AnUnfinishedOneIsDeliveredAgainAtTheNextStartOnly) {
  Start();
  _processing = PurchaseProcessing::Pending;
  Buy("vode_1", "bob");
  _processing = PurchaseProcessing::Complete;
  Start();
  Start();
  ASSERT_EQ(_paid.size(), 2);
  EXPECT_EQ(_paid[0].Receipt, _paid[1].Receipt);
  EXPECT_EQ(_paid[1].PlayerId, "bob");
}

// The store keeps its payments in a record of its own, and the save a copy of what it was delivered. A save from before
// a payment, put back as a backup is, has the payment delivered again until it is finished there; one whose record is
// lost, as one of an older game that kept the payments in online.db alone, has them taken in from the save's copy.
TEST_F(Purchases, APaymentIsDeliveredAgainToASaveThatLacksIt) {
  const auto replaceSave = [this] {
    for (const char* journal : {"online.db-wal", "online.db-shm"}) std::filesystem::remove(PathOf(journal));
    std::filesystem::rename(PathOf("older.db"), PathOf("online.db"));
  };
  const auto loseLedger = [this] {
    const std::filesystem::path record = Platform::LocalStore::RecordPath(Directory());
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(record.string() + suffix);
  };
  for (const bool isSavePutBack : {true, false}) {
    SCOPED_TRACE(isSavePutBack);
    _paid.clear();
    Start();
    Close();
    std::filesystem::copy_file(PathOf("online.db"), PathOf("older.db"),
                               std::filesystem::copy_options::overwrite_existing);
    Start();
    Buy("vode_1");
    _processing = PurchaseProcessing::Pending;
    Buy("vode_1");
    _processing = PurchaseProcessing::Complete;
    Close();
    isSavePutBack ? replaceSave() : loseLedger();
    Start();
    const std::vector<std::string> delivered = {_paid[0].TransactionId, _paid[1].TransactionId};
    if (isSavePutBack) {
      EXPECT_THAT(std::vector(_paid.begin() + 2, _paid.end()),
                  ElementsAre(testing::Field(&StoreProduct::TransactionId, delivered[0]),
                              testing::Field(&StoreProduct::TransactionId, delivered[1])));
    } else {
      EXPECT_THAT(std::vector(_paid.begin() + 2, _paid.end()),
                  ElementsAre(testing::Field(&StoreProduct::TransactionId, delivered[1])));
    }
    const size_t paid = _paid.size();
    Start();
    EXPECT_EQ(_paid.size(), paid);
    Close();
    // A new save in the same place, as once the folder was moved away to start anew, is delivered none of them.
    std::filesystem::remove_all(Directory());
  }
}

// A copy of the whole data folder, put back, brought back the store's record of what was paid with it, and the payments
// made since were never delivered again. So did one that an older game made, which held that record in the folder: it
// is moved out once, and a copy from before that, put back, is no record.
TEST_F(Purchases, ACopyOfTheWholeFolderPutBackKeepsThePaymentsMadeAfterIt) {
  const std::filesystem::path copy = Directory().string() + "-copy";
  for (const bool isOlderGames : {false, true}) {
    SCOPED_TRACE(isOlderGames);
    _paid.clear();
    Start();
    Buy("vode_1");
    Close();
    if (isOlderGames) {
      const std::filesystem::path record = Platform::LocalStore::RecordPath(Directory());
      std::filesystem::rename(record, PathOf("store.db"));
      std::filesystem::remove_all(record.parent_path());
      SQLite::Database older(PathOf("store.db").string(), SQLite::OPEN_READWRITE);
      older.exec("DROP TABLE store_record; ALTER TABLE store_transactions DROP COLUMN transaction_id;");
      older.exec("PRAGMA user_version = 1");
      SQLite::Database(PathOf("online.db").string(), SQLite::OPEN_READWRITE)
          .exec("ALTER TABLE store_transactions DROP COLUMN transaction_id");
    }
    std::filesystem::copy(Directory(), copy, std::filesystem::copy_options::recursive);
    Start();
    EXPECT_EQ(_paid.size(), 1);
    EXPECT_EQ(std::filesystem::exists(PathOf("store.db.moved")), isOlderGames);
    Buy("vode_1");
    _processing = PurchaseProcessing::Pending;
    Buy("vode_1");
    _processing = PurchaseProcessing::Complete;
    Close();
    PutBack(copy, Directory());
    Start();
    ASSERT_EQ(_paid.size(), 5);
    EXPECT_EQ(_paid[3].TransactionId, _paid[1].TransactionId);
    EXPECT_EQ(_paid[4].TransactionId, _paid[2].TransactionId);
    Start();
    EXPECT_EQ(_paid.size(), 5);
    EXPECT_THAT(FinishedInSave(*_services), testing::SizeIs(3));
    Close();
    std::filesystem::remove_all(copy);
    std::filesystem::remove_all(Directory());
  }
}

// The folder removed, as by a player who then puts a copy of it back, and the game started in its place meanwhile: the
// new save set the record aside, and the copy was never given the payments made after it. Those of the copy's player
// are taken in from the record set aside, and the new save's player is given none of them.
TEST_F(Purchases, ACopyPutBackAfterANewSaveInItsPlaceKeepsThePaymentsMadeAfterIt) {
  const std::filesystem::path copy = Directory().string() + "-copy";
  Start();
  _services->Folder.Online.Execute("INSERT INTO guests VALUES('ann', 0)");
  Buy("vode_1");
  Close();
  std::filesystem::copy(Directory(), copy, std::filesystem::copy_options::recursive);
  Start();
  Buy("vode_1");
  Close();
  std::filesystem::remove_all(Directory());
  Start();
  EXPECT_EQ(_paid.size(), 2);
  Close();
  PutBack(copy, Directory());
  Start();
  ASSERT_EQ(_paid.size(), 3);
  EXPECT_EQ(_paid[2].TransactionId, _paid[1].TransactionId);
  EXPECT_EQ(FinishedInSave(*_services), IdsOf({_paid[0], _paid[1]}));
  Start();
  EXPECT_EQ(_paid.size(), 3);
  EXPECT_THAT(Buy("vode_1"), ElementsAre("paid"));
  EXPECT_EQ(FinishedInSave(*_services), IdsOf({_paid[0], _paid[1], _paid[3]}));
  Close();
  std::filesystem::remove_all(copy);
}

// A seeded game draws the same after each start, so the record's own id, which a new folder's start draws, is the
// system's: drawn from the game's chance, it would move every draw that a seeded script was written against.
TEST_F(Purchases, ANewRecordDrawsNothingFromTheGamesChance) {
  Start();
  Random::Seed(7);
  Start();
  const uint64_t kept = Random::Bits();
  Close();
  std::filesystem::remove_all(Platform::LocalStore::RecordPath(Directory()).parent_path());
  Random::Seed(7);
  Start();
  EXPECT_EQ(Random::Bits(), kept);
}

// An older game's record that the disk does not let be moved out stays where it is, and the store closed, until a start
// that can.
TEST_F(Purchases, AnOlderRecordThatCannotBeMovedOutIsMovedByTheNextStart) {
  Start();
  Buy("vode_1");
  Close();
  const std::filesystem::path record = Platform::LocalStore::RecordPath(Directory());
  std::filesystem::rename(record, PathOf("store.db"));
  std::filesystem::remove_all(record.parent_path());
  Platform::FileCalls::SetFault([record](Platform::FileCalls::Call call, const std::filesystem::path& path) {
    return call == Platform::FileCalls::Call::Rename && path == record ? EIO : 0;
  });
  _isRefusalExpected = true;
  Start();
  EXPECT_THAT(_refusals,
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::StartsWith("record "))));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("nothing can be bought")));
  EXPECT_TRUE(std::filesystem::exists(PathOf("store.db")));
  Close();
  Platform::FileCalls::SetFault({});
  _isRefusalExpected = false;
  Start();
  EXPECT_TRUE(std::filesystem::exists(PathOf("store.db.moved")));
  EXPECT_THAT(Buy("vode_1"), ElementsAre("paid"));
  EXPECT_EQ(_paid.size(), 2);
  EXPECT_EQ(_services->StoreLedger->SelectOne("SELECT COUNT(*) FROM store_transactions"), "2");
}

// A folder copied to another machine, played and paid in on both, and one's save put back in the other: each record
// numbers its payments as the other does, and the store refused the save's copy, so that nothing could be bought. The
// other's payment is taken in under a number of its own, and the save is delivered each payment that it lacks, once.
// The two records' payments, made at the same moment under the same number, are not named alike either.
TEST_F(Purchases, TheSameSavesCopyFromAnotherFolderLeavesTheStoreOpen) {
  for (const bool isOthersFinished : {true, false}) {
    SCOPED_TRACE(isOthersFinished);
    const std::filesystem::path other = fmt::format("{}-other-{}", Directory().string(), isOthersFinished);
    _paid.clear();
    Start();
    Buy("vode_1");
    Close();
    std::filesystem::copy(Directory(), other, std::filesystem::copy_options::recursive);
    Start();
    Buy("vode_1");
    Close();
    Start(other);
    EXPECT_EQ(_paid.size(), 2);
    _processing = isOthersFinished ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
    Buy("vode_1");
    _processing = PurchaseProcessing::Complete;
    Close();
    EXPECT_NE(_paid[1].TransactionId, _paid[2].TransactionId);

    PutBack(other, Directory());
    // A start that ends before its store connects has taken the other folder's payments in, and changed no save.
    Reopen();
    Close();
    Start();
    EXPECT_TRUE(_refusals.empty());
    std::vector<std::string> delivered = {_paid[1].TransactionId};
    if (!isOthersFinished) delivered.push_back(_paid[2].TransactionId);
    EXPECT_EQ(IdsOf({_paid.begin() + 3, _paid.end()}), delivered);
    EXPECT_EQ(FinishedInSave(*_services), IdsOf({_paid[0], _paid[1], _paid[2]}));
    EXPECT_EQ(_services->StoreLedger->SelectOne("SELECT COUNT(*) FROM store_transactions"), "3");
    const size_t paid = _paid.size();
    Start();
    EXPECT_EQ(_paid.size(), paid);
    EXPECT_THAT(Buy("vode_1"), ElementsAre("paid"));
    EXPECT_EQ(FinishedInSave(*_services), IdsOf({_paid[0], _paid[1], _paid[2], _paid.back()}));
    Close();
    std::filesystem::remove_all(other);
    std::filesystem::remove_all(Directory());
  }
}

using AdvertService = Testing::ServicesFixture;

TEST_F(AdvertService, RaisesItsEventsInOrderForEachOutcome) {
  constexpr auto Rewarded = AdFormat::Rewarded;
  auto& adverts = Singleton::Of<Adverts>();
  std::string events;
  const auto note = [&](const char* name) { return [&events, name](const auto&...) { events += name; }; };
  adverts.Initialized.Add(note("initialized "));
  adverts.Events(Rewarded).Loaded.Add(note("loaded "));
  adverts.Events(Rewarded).LoadFailed.Add(note("no-fill "));
  adverts.Events(Rewarded).DisplayFailed.Add(note("not-shown"));
  adverts.Events(Rewarded).RevenuePaid.Add(note("revenue "));
  adverts.Events(Rewarded).ReceivedReward.Add(note("reward "));
  adverts.Events(Rewarded).Hidden.Add(note("hidden"));
  const auto play = [&](std::optional<AdvertOutcome> outcome) {
    adverts.Initialize("key", {"unit"});
    adverts.Load(Rewarded, "unit");
    Scheduler::Step();
    _services->Switches.NextAdvert = outcome;
    adverts.Show(Rewarded, "unit", "shop");
    Scheduler::Step();
    EXPECT_FALSE(adverts.IsReady(Rewarded, "unit"));
    return std::exchange(events, {});
  };

  EXPECT_EQ(play(std::nullopt), "initialized loaded revenue reward hidden");
  EXPECT_EQ(play(AdvertOutcome::Skip), "loaded hidden");
  EXPECT_EQ(play(AdvertOutcome::FailDisplay), "loaded not-shown");
  _services->Switches.HasNoAdvertFill = true;
  EXPECT_EQ(play(std::nullopt), "no-fill not-shown");
}

using Links = Testing::ServicesFixture;

TEST_F(Links, OnlyWebLinksAreOpened) {
  std::vector<std::string> opened;
  _services->OpenUrl = [&](const std::string& url) { opened.push_back(url); };
  for (const auto* url : {"file:///etc/passwd", "javascript:x('http://a')", "-https://a", "http://a b", "http://", "",
                          "HTTPS://a.example/b?c=d"}) {
    Singleton::Of<Browser>().Open(url);
  }
  EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/b?c=d"));
}

}  // namespace
}  // namespace Hearth::Platform
