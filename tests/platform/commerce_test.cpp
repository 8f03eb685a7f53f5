#include <SQLiteCpp/SQLiteCpp.h>

#include "foundation/json/json_service.h"
#include "gamedata/tables/shop_tables.h"
#include "platform/adverts.h"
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
  void Start() {
    Reopen();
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
  void OnInitializeFailed(const std::string& reason) override {
    if (!_isRefusalExpected) ADD_FAILURE() << reason;
    _refusals.push_back(reason);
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

// The store keeps its payments in store.db, and the save a copy of what it was delivered. A save from before a payment,
// put back as a backup is, has the payment delivered again until it is finished there; one whose store.db is lost, as
// one of an older game that kept the payments in online.db alone, has them taken in from the save's copy.
TEST_F(Purchases, APaymentIsDeliveredAgainToASaveThatLacksIt) {
  const auto replaceSave = [this] {
    for (const char* journal : {"online.db-wal", "online.db-shm"}) std::filesystem::remove(PathOf(journal));
    std::filesystem::rename(PathOf("older.db"), PathOf("online.db"));
  };
  const auto loseLedger = [this] {
    for (const char* file : {"store.db", "store.db-wal", "store.db-shm"}) std::filesystem::remove(PathOf(file));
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
    std::filesystem::remove_all(Directory());
  }
}

// A store.db of another folder's numbers its own payments as the save's copy numbers the player's. Taken for the
// save's record, it passed over the player's, and a backup put back from before them had them delivered as the other
// player's. It is kept as it is and the store stays closed; moved away, the record is made anew from the save's copy.
TEST_F(Purchases, AStoreRecordOfAnotherFolderIsNotTakenForTheSaves) {
  Start();
  Close();
  std::filesystem::copy_file(PathOf("online.db"), PathOf("older.db"));
  Start();
  Buy("vode_1");
  Buy("vode_1");
  Close();
  {
    SQLite::Database other(PathOf("store.db").string(), SQLite::OPEN_READWRITE);
    other.exec("UPDATE store_transactions SET paid_time = paid_time - 86400000, player_id = 'bob'");
    other.exec(
        "INSERT INTO store_transactions(product_id, paid_time, player_id, is_finished) "
        "VALUES('vode_1', 1, 'bob', 1)");
  }
  _isRefusalExpected = true;
  Start();
  EXPECT_THAT(_refusals, ElementsAre(testing::HasSubstr("store.db: it is not this save's record")));
  EXPECT_EQ(_paid.size(), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("nothing can be bought")));
  _isRefusalExpected = false;
  Close();

  for (const char* file : {"store.db", "store.db-wal", "store.db-shm"}) {
    if (std::filesystem::exists(PathOf(file)))
      std::filesystem::rename(PathOf(file), PathOf(std::string(file) + ".other"));
  }
  Start();
  EXPECT_EQ(_paid.size(), 2);
  Close();
  for (const char* journal : {"online.db-wal", "online.db-shm"}) std::filesystem::remove(PathOf(journal));
  std::filesystem::rename(PathOf("older.db"), PathOf("online.db"));
  Start();
  ASSERT_EQ(_paid.size(), 4);
  EXPECT_EQ(_paid[2].TransactionId, _paid[0].TransactionId);
  EXPECT_EQ(_paid[3].TransactionId, _paid[1].TransactionId);
  EXPECT_EQ(_paid[3].PlayerId, "ann");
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
