/*
 * Turns calls to the analytics, attribution, crash log, browser, review and social interfaces into
 * journal entries. Each class here derives from Reporter, whose Report files an entry under the
 * service name given at construction. Most entries are made inside the call, but the review steps
 * and the social start wait on the switches first, and breadcrumbs go to the log instead. The
 * services refer to LocalServices throughout, so it has to outlive their use.
 */
#include "platform/local/local_reporting.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "platform/local/local_device.h"
#include "platform/local/local_services.h"
#include "platform/outreach.h"

namespace Hearth::Platform {
namespace {

using Engine::Task;
using std::string;

// Flags are recorded as the integers 1 and 0.
AnalyticsValue Flag(bool isSet) { return std::int64_t{isSet}; }

// Appends the texts after the parameters already there and merges nothing: a text named "currency"
// added to a list that has one leaves two entries of that name.
AnalyticsParameters WithTexts(AnalyticsParameters parameters, const TextValues& texts) {
  for (const auto& [name, text] : texts) parameters.push_back({name, text});
  return parameters;
}

// Implements no method of the interface itself; it only adds the means to report, and each derived
// class inherits its constructor.
template <class Interface>
class Reporter : public Interface {
 public:
  Reporter(LocalServices& services, const char* name) : _services(services), _name(name) {}

 protected:
  void Report(const char* kind, const string& name = {}, AnalyticsParameters parameters = {}) {
    _services.Journal.Add(_name, kind, name, std::move(parameters));
  }

  LocalServices& _services;

 private:
  // Only the pointer is kept, so the name must live as long as the service, as a string literal
  // does.
  const char* _name;
};

class LocalAnalytics final : public Reporter<Analytics> {
 public:
  using Reporter::Reporter;

  void LogEvent(const string& name, const AnalyticsParameters& parameters) override {
    Report("event", name, parameters);
  }
  void SetUserProperty(const string& name, const string& value) override {
    Report("user_property", name, {{"value", value}});
  }
  // The id is filed as the entry's name, not as a parameter.
  void SetUserId(const string& userId) override { Report("user_id", userId); }
  void SetConsent(const AnalyticsConsent& consent) override {
    Report("consent", {},
           {{"ad_storage", Flag(consent.AdStorage)},
            {"analytics_storage", Flag(consent.AnalyticsStorage)},
            {"ad_user_data", Flag(consent.AdUserData)},
            {"ad_personalization", Flag(consent.AdPersonalization)}});
  }
};

class LocalAttribution final : public Reporter<Attribution> {
 public:
  using Reporter::Reporter;

  // The first argument is dropped, so only the app id reaches the journal.
  void Initialize(const string&, const string& appId) override { Report("initialize", appId); }
  void EnableConsentDataCollection() override { Report("consent", "data_collection"); }
  void Start() override { Report("start"); }
  // An id of its own, apart from the one that LocalDevice holds under "device". The first call
  // writes it to the database, const though the method is.
  string DeviceId() const override { return StableId(_services.Folder.OnDevice, "attribution"); }
  void SetCustomerUserId(const string& userId) override { Report("user_id", userId); }
  void SendEvent(const string& name, const TextValues& values) override {
    Report("event", name, WithTexts({}, values));
  }
  // Revenue and currency come first and the extra texts follow: an extra "slot" makes the order
  // revenue, currency, slot.
  void LogAdRevenue(const string& network, double revenue, const string& currency, const TextValues& extra) override {
    Report("ad_revenue", network, WithTexts({{"revenue", revenue}, {"currency", currency}}, extra));
  }
  void SendPurchase(const PurchaseReport& purchase) override {
    Report("purchase", {},
           {{"purchase_data", purchase.PurchaseData},
            {"signature", purchase.Signature},
            {"price", purchase.Price},
            {"currency", purchase.Currency}});
  }
};

class LocalMilestoneAnalytics final : public Reporter<MilestoneAnalytics> {
 public:
  using Reporter::Reporter;

  void Start() override { Report("start"); }
  void SendEvent(const string& name, const TextValues& values) override {
    Report("event", name, WithTexts({}, values));
  }
  void SendPurchase(const MilestonePurchase& purchase) override {
    // The braces around the amount let it widen to double but would not compile for a type that
    // could lose precision.
    Report("purchase", purchase.ItemId,
           {{"store", purchase.Store},
            {"currency", purchase.Currency},
            {"amount", double{purchase.Amount}},
            {"category", purchase.Category},
            {"receipt", purchase.Receipt},
            {"signature", purchase.Signature}});
  }
};

class LocalCrashLog final : public Reporter<CrashLog> {
 public:
  using Reporter::Reporter;

  // The setting is recorded and nothing more: breadcrumbs are logged whatever it says.
  void SetCollectionEnabled(bool isEnabled) override { Report("setting", "collection", {{"value", Flag(isEnabled)}}); }
  void SetUserId(const string& userId) override { Report("user_id", userId); }
  // The text is passed as an argument, not as the format, so braces in it are printed as they are.
  void AddBreadcrumb(const string& text) override { Engine::Log::Info("{}", text); }
};

class LocalBrowser final : public Reporter<Browser> {
 public:
  using Reporter::Reporter;

  // A link that IsWebLink turns down leaves no entry. True means that the link was accepted, not
  // that a page was shown, for OpenUrl may be unset.
  bool Open(const string& url) override {
    if (!IsWebLink(url)) return false;
    Report("open", url);
    if (_services.OpenUrl) _services.OpenUrl(url);
    return true;
  }
};

class LocalReview final : public Reporter<InAppReview> {
 public:
  using Reporter::Reporter;

  Task<> Request() override { return Step("request"); }
  Task<> Launch() override { return Step("launch"); }

 private:
  // The entry is made only after Reach has finished; if it throws, the awaiting caller gets the
  // exception and the journal gets nothing. The kind is held as a pointer across that wait, which
  // the literals passed above outlive.
  Task<> Step(const char* kind) {
    co_await _services.Switches.Reach(Service::Review);
    Report(kind);
  }
};

class LocalSocialKit final : public Reporter<SocialKit> {
 public:
  using Reporter::Reporter;

  bool IsInitialized() const override { return _isInitialized; }
  // A failure ends the task normally, without an exception or an entry, so a caller has to ask
  // IsInitialized how it went. Once true, that flag stays true, even if a later call fails.
  Task<> Initialize() override {
    co_await _services.Switches.Latency(Service::Social);
    if (_services.Switches.TakeFailure(Service::Social)) co_return;
    _isInitialized = true;
    Report("initialize");
  }
  void ActivateApp() override { Report("activate"); }
  void InitializeAdNetwork() override { Report("start_ad_network"); }
  // The options become the entry's name, joined by commas: "a" and "b" give "a,b", and an empty
  // list gives an empty name.
  void SetDataProcessingOptions(const std::vector<string>& options, int country, int state) override {
    Report("consent", fmt::to_string(fmt::join(options, ",")),
           {{"country", std::int64_t{country}}, {"state", std::int64_t{state}}});
  }

 private:
  bool _isInitialized = false;
};

}  // namespace

// Each service is registered under its interface, so the game never names the classes above. The
// text beside each is the service name its entries carry, so changing one changes what readers of
// the journal must look for.
void ProvideReportingServices(LocalServices& services) {
  using Engine::Singleton;
  Singleton::Provide<Analytics>(std::make_unique<LocalAnalytics>(services, "analytics"));
  Singleton::Provide<Attribution>(std::make_unique<LocalAttribution>(services, "attribution"));
  Singleton::Provide<MilestoneAnalytics>(std::make_unique<LocalMilestoneAnalytics>(services, "milestones"));
  Singleton::Provide<CrashLog>(std::make_unique<LocalCrashLog>(services, "crash_log"));
  Singleton::Provide<Browser>(std::make_unique<LocalBrowser>(services, "browser"));
  Singleton::Provide<InAppReview>(std::make_unique<LocalReview>(services, "review"));
  Singleton::Provide<SocialKit>(std::make_unique<LocalSocialKit>(services, "social"));
}

}  // namespace Hearth::Platform
