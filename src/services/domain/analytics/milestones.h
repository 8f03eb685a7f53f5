// The attribution service and the second analytics service, which both get the same few milestone events. A failure to
// report is logged and never reaches play.
#pragma once

#include "foundation/prelude.h"
#include "platform/analytics.h"
#include "platform/store.h"

namespace Game::Scripts::Manager {

struct AdsViewMessage;

class MilestoneReporter {
 public:
  virtual ~MilestoneReporter() = default;

  // Only a player's first ten sessions are reported.
  void SendSessionEvent();
  // Only every tenth building action or quest is, up to the fiftieth.
  void SendBuildingQuestEvent();
  // `step` and `subStep` are the names of their types.
  void SendTutorialEvent(const std::string& step, const std::string& subStep, int questId);

 protected:
  // Subscribes once, however often it is called.
  void ReportAdverts();

 private:
  virtual void Send(const std::string& name, const Platform::TextValues& values) = 0;
  void SendAdsEvent(const AdsViewMessage& message);

  bool _isReportingAdverts = false;
};

class AppsFlyerManager : public MilestoneReporter {
 public:
  void Init();
  // Once the advert service is ready.
  void StartSdk();

  void SendSegmentEvent(int currentSegment, int preSegment);
  void LogAfAdsRevenue(const std::string& userId, const std::string& country, const std::string& adUnit,
                       const std::string& adsType, const std::string& adsNetWork, const std::string& adsLocation,
                       double revenue, const std::string& currency);
  void ValidateAndSendIAPEvent(const Platform::StoreProduct& product);

 private:
  void Send(const std::string& name, const Platform::TextValues& values) override;
};

class ByteBrewManager : public MilestoneReporter {
 public:
  // Once the advert service is ready.
  void Init();

  // A product that is not in the catalogue is not reported.
  void SendIAPEvent(const Platform::StoreProduct& product);

 private:
  void Send(const std::string& name, const Platform::TextValues& values) override;
};

}  // namespace Game::Scripts::Manager

namespace Com::Orvan::Vode {

namespace Manager = Game::Scripts::Manager;

}
