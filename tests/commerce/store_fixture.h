// A player at a store that sells one or two products of every kind.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

// The constructor fills the tables, SetUp starts the game and opens the store, and the fixture
// lends itself as the PurchaseFeedback, so what would be shown to the player lands in `_failures`
// and `_isLoading` for a test to read.
class StoreFixture : public GameFixture, private Purchase::PurchaseFeedback {
 protected:
  StoreFixture() {
    // A product's rewards stand in the table of its productType, joined by vodeProductId. Two
    // products have no reward row of their own here: vode_10002, and vode_20105, which segment 3
    // gets in place of vode_20005.
    GivenTable<Csv::IAPProduct>(R"(vodeProductId,storeId,price,productType,buttonGroupId
        vode_10001,gems,1.99,1,2
        vode_10002,unlisted,1.99,1,2
        vode_20005,starter,4.99,2,1
        vode_20105,starter.cheap,2.99,2,1
        vode_30001,bank.1,1.99,3,7
        vode_30002,bank.2,3.99,3,7
        vode_40001,event.1,2.99,4,5
        vode_40002,event.2,1.99,4,5
        vode_50001,choice.1,3.99,5,4
        vode_50002,choice.2,3.99,5,4
        vode_70001,limited,4.99,7,6)");
    GivenTable<Csv::IAPProductSegment>("vodeProductId,segmentId,segmentProductId\nvode_20005,3,vode_20105");
    GivenTable<Csv::IAPRawPack>("vodeProductId,reward_1\nvode_10001,gem 80");
    GivenTable<Csv::IAPOneTimePack>(
        "vodeProductId,reward_1,intervalBetweenBought,intervalBetweenNotBought\nvode_20005,gem 260,86400,3600");
    GivenTable<Csv::IAPPiggyBank>(
        R"(vodeProductId,moneyType,moneyAmount,duration,offerDuration,convertRate,levelRequirement
        vode_30002,1,200,86400,3600,0.5,2
        vode_30001,1,100,86400,3600,0.5,2)");
    GivenTable<Csv::IAPEventPack>(R"(vodeProductId,reward_1,group,timeInSecondToEnd,buyLimit
        vode_40001,energy 600,1,864000,2
        vode_40002,energy 600,1,3600,2)");
    GivenTable<Csv::IAPSelectionPack>("type,vodeProductIds,intervalInSeconds\nvode_50001,vode_50001&vode_50002,3600");
    GivenTable<Csv::IAPSelectionPackReward>("vodeProductId,reward_1\nvode_50001,energy 700\nvode_50002,gem 200");
    GivenTable<Csv::IAPLimitedOfferData>(
        R"(group,interval,countDown,groupBuyLimit,vodeProductId,reward_1,buyLimit,triggerType,triggerNumber,triggerResourceId
           1,7200,3600,3,vode_70001,energy 1300,2,0,5,1)");
  }

  // The tables must be given before Start. A derived fixture can still add its own in its
  // constructor, since that runs before SetUp.
  void SetUp() override {
    Start();
    OpenStore();
  }

  void OpenStore() {
    // Lent before Init, so that whatever opening the store reports is recorded too.
    Singleton::Lend<PurchaseFeedback>(*this);
    Singleton::Of<Purchase::PurchaseManager>().Init();
    Run(0.5);
  }

  static void StartBuying(const std::string& productId) {
    // The found product is dereferenced unchecked, so the id must be one that FindProduct knows.
    // No time passes here, which lets a test look at a purchase under way; Buy adds the half
    // second.
    Singleton::Of<Purchase::PurchaseManager>().Purchase(*Purchase::PurchaseUtils::FindProduct(productId));
  }
  static void Buy(const std::string& productId) {
    StartBuying(productId);
    Run(0.5);
  }

  std::vector<std::string> _failures;
  bool _isLoading = false;

 private:
  void ShowLoading(bool isShow) override { _isLoading = isShow; }
  void ShowFailure(const std::string& reason) override { _failures.push_back(reason); }
  // The prefix tells a closed store from a failed purchase, as both go into one list in the order
  // they came.
  void ShowStoreClosed(const std::string& reason) override { _failures.push_back("closed: " + reason); }
};

}  // namespace Hearth::Testing
