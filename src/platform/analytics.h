// The three services that the game reports to, and the crash reporter. None of them answers or fails a caller.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Hearth::Platform {

// std::monostate is a text parameter that carries no value.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int64_t, double>;

struct AnalyticsParameter {
  std::string Name;
  AnalyticsValue Value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;
using TextValues = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsConsent {
  bool AdStorage = false;
  bool AnalyticsStorage = false;
  bool AdUserData = false;
  bool AdPersonalization = false;
};

// Progress and economy events.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(const AnalyticsConsent& consent) = 0;
};

struct PurchaseReport {
  std::string PurchaseData;
  std::string Signature;
  std::string Price;
  std::string Currency;
};

// Where players come from and what they bring in. Events sent before Start are kept.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
  virtual void EnableConsentDataCollection() = 0;
  // Starts the service and its advert-revenue module.
  virtual void Start() = 0;
  // Stable across runs, and known before login.
  virtual std::string DeviceId() const = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& name, const TextValues& values) = 0;
  virtual void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                            const TextValues& extra) = 0;
  virtual void SendPurchase(const PurchaseReport& purchase) = 0;
};

struct MilestonePurchase {
  std::string Store;
  std::string Currency;
  float Amount = 0;
  std::string ItemId;
  std::string Category;
  std::string Receipt;
  std::string Signature;
};

// The second analytics service, which gets only milestones. Events sent before Start are kept.
class MilestoneAnalytics {
 public:
  virtual ~MilestoneAnalytics() = default;

  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const TextValues& values) = 0;
  virtual void SendPurchase(const MilestonePurchase& purchase) = 0;
};

class CrashLog {
 public:
  virtual ~CrashLog() = default;

  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void AddBreadcrumb(const std::string& text) = 0;
};

}  // namespace Hearth::Platform
