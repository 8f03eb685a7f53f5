/*
 * Sends milestone events to two services through one base class. MilestoneReporter decides when an
 * event is due and builds its name and values, and each subclass supplies Send for its own
 * service. Adverts arrive by subscription, which both Init methods set up through ReportAdverts,
 * while sessions, tutorial steps and purchases are sent by direct calls. The counts are read from
 * the player's state and never raised here, so they must be up to date before a reporter is
 * called.
 */
#include "services/domain/analytics/milestones.h"

#include "foundation/json/json_service.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/analytics/consent_flow.h"
#include "services/domain/analytics/trackers.h"
#include "services/domain/state/player_tracking.h"

namespace Game::Scripts::Manager {

using Platform::TextValues;
using std::to_string;

namespace {

constexpr int LastReportedSession = 10;
constexpr int LastCountedAdvert = 10;
constexpr int ActionsPerMilestone = 10;
constexpr int LastActionMilestone = 50;

// The player's id, `details`, then the player's progress.
TextValues PlayerSnapshot(const TextValues& details = {}) {
  const Tracking::PlayerTracking& tracking = Player::Tracking();
  // Numbers are sent as text. Online time loses its fraction, and revenue is written with up to 15
  // significant digits, which hides binary rounding: a sum held as 0.30000000000000004 becomes
  // "0.3".
  TextValues values = {
      {"player_id", Player::Id()},
      {"level", to_string(Player::Money().Level)},
      {"online_time", to_string(TruncateToInt<int64_t>(tracking.OnlineTime))},
      {"iap_count", to_string(tracking.IAPCount)},
      {"iap_revenue", fmt::format("{:.15g}", tracking.IAPRevenue)},
      {"ad_count", to_string(tracking.AdCount)},
  };
  // Inserting at position 1 keeps player_id first and puts the details ahead of the progress
  // values.
  values.insert(values.begin() + 1, details.begin(), details.end());
  return values;
}

// Throws ValueError for a receipt of another shape.
Platform::PurchaseReport ReportOf(const Platform::StoreProduct& product) {
  using Adapter::JsonConverter::JsonService;
  // The receipt is JSON whose Payload is a string holding JSON of its own, hence the two parses.
  // The inner document's json field is taken as text and passed on unparsed.
  const Value payload = JsonService::Parse(JsonService::Parse(product.Receipt).At("Payload").AsText());
  return {.PurchaseData = payload.At("json").AsText(),
          .Signature = payload.At("signature").AsText(),
          .Price = fmt::to_string(product.LocalizedPrice),
          .Currency = product.CurrencyCode};
}

}  // namespace

void MilestoneReporter::SendSessionEvent() {
  Log::Guard([this] {
    const int session = Player::Auth().SessionCount;
    // The number is part of the event's name, so session 3 sends af_session_3_count and session 11
    // sends nothing.
    if (session <= LastReportedSession) Send(fmt::format("af_session_{}_count", session), PlayerSnapshot());
  });
}

void MilestoneReporter::SendBuildingQuestEvent() {
  Log::Guard([this] {
    const int count = Player::Tracking().NumberBuildingQuestTrackingEvent;
    // Lets through 10, 20, 30, 40 and 50. The lower bound is needed because 0 % 10 is also 0,
    // which would otherwise report a player who has done nothing.
    if (count < 1 || count > LastActionMilestone || count % ActionsPerMilestone != 0) return;
    Send(fmt::format("af_building_quest_event_{}_count", count), PlayerSnapshot());
  });
}

void MilestoneReporter::SendTutorialEvent(const std::string& step, const std::string& subStep, int questId) {
  Log::Guard([&] {
    Send("af_complete_tut",
         {{"player_id", Player::Id()}, {"tut_name", step}, {"step", subStep}, {"quest_id", to_string(questId)}});
  });
}

void MilestoneReporter::ReportAdverts() {
  // The exchange sets the flag and returns its old value, so a second call leaves before
  // subscribing and no advert is sent twice. The subscription holds this, so the reporter must
  // outlive it.
  if (std::exchange(_isReportingAdverts, true)) return;
  VodeMessenger::Subscribe(Signals::AdsView, [this](const AdsViewMessage& message) { SendAdsEvent(message); });
}

// One view sends up to three events with the same values. With an AdCount of 3 these are
// af_ad_complete, af_ad_complete_3_times and, if the revenue reaches a tier for the player's
// country, the event of that tier.
void MilestoneReporter::SendAdsEvent(const AdsViewMessage& message) {
  const TextValues values = PlayerSnapshot({{"ad_type", message.Format}, {"ad_location", message.Placement}});
  Send("af_ad_complete", values);
  const int count = Player::Tracking().AdCount;
  if (count >= 1 && count <= LastCountedAdvert) Send(fmt::format("af_ad_complete_{}_times", count), values);
  const int tier = Csv::IAARevenueTier::GetRevenueTier(message.Revenue, Player::Auth().CountryCode);
  if (tier > 0) Send(fmt::format(FirebaseEventName::AD_REVENUE_ONE_DAY_TOP_PERCENT, tier), values);
}

void AppsFlyerManager::Init() {
  Log::Guard([] {
    auto& attribution = Singleton::Of<Platform::Attribution>();
    attribution.Initialize(GameConfig::APPS_FLYER_DEV_KEY(), GameConfig::APPLE_ID());
    // Leaves the lambda alone, so ReportAdverts still runs below.
    if (ConsentFlow::HasShowCmpSuccess()) return;
    ConsentFlow::SetShowCmpResult(ConsentFlow::Shown);
    attribution.EnableConsentDataCollection();
  });
  ReportAdverts();
}

void AppsFlyerManager::StartSdk() {
  Log::Guard([] { Singleton::Of<Platform::Attribution>().Start(); });
}

void AppsFlyerManager::SendSegmentEvent(int currentSegment, int preSegment) {
  Log::Guard([&] {
    Send(fmt::format("af_segment_{}", currentSegment),
         {{"player_id", Player::Id()}, {"pre_segment", to_string(preSegment)}});
  });
}

void AppsFlyerManager::LogAfAdsRevenue(const std::string& userId, const std::string& country, const std::string& adUnit,
                                       const std::string& adsType, const std::string& adsNetWork,
                                       const std::string& adsLocation, double revenue, const std::string& currency) {
  // The network, revenue and currency are arguments of their own in LogAdRevenue; the rest travels
  // in this list.
  const TextValues extra = {{"country", country},
                            {"ad_unit", adUnit},
                            {"player_id", userId},
                            {"ad_type", adsType},
                            {"placement", adsLocation}};
  Log::Guard([&] { Singleton::Of<Platform::Attribution>().LogAdRevenue(adsNetWork, revenue, currency, extra); });
}

void AppsFlyerManager::ValidateAndSendIAPEvent(const Platform::StoreProduct& product) {
  // ReportOf runs inside the guard because it throws on a receipt it cannot read; then no purchase
  // is sent.
  Log::Guard([&] { Singleton::Of<Platform::Attribution>().SendPurchase(ReportOf(product)); });
}

void AppsFlyerManager::Send(const std::string& name, const TextValues& values) {
  Singleton::Of<Platform::Attribution>().SendEvent(name, values);
}

void ByteBrewManager::Init() {
  ReportAdverts();
  Log::Guard([] { Singleton::Of<Platform::MilestoneAnalytics>().Start(); });
}

void ByteBrewManager::SendIAPEvent(const Platform::StoreProduct& product) {
  // Looked up by the store's product id, while the event carries the catalogue's vodeProductId as
  // its item.
  const auto* row = VodeLoader::GetCsv<Csv::IAPProduct>().data.Find(product.Id);
  if (!row) return;
  Log::Guard([&] {
    const Platform::PurchaseReport report = ReportOf(product);
    // The amount is narrowed from the product's own price to a float; the text price in the report
    // is not used here.
    Singleton::Of<Platform::MilestoneAnalytics>().SendPurchase({.Store = product.StoreId,
                                                                .Currency = report.Currency,
                                                                .Amount = static_cast<float>(product.LocalizedPrice),
                                                                .ItemId = row->vodeProductId,
                                                                .Category = to_string(row->productType),
                                                                .Receipt = report.PurchaseData,
                                                                .Signature = report.Signature});
  });
}

void ByteBrewManager::Send(const std::string& name, const TextValues& values) {
  Singleton::Of<Platform::MilestoneAnalytics>().SendEvent(name, values);
}

}  // namespace Game::Scripts::Manager
