/*
 * Sets crash collection from GameConfig once the cloud platform is ready, and leaves numbered
 * breadcrumbs while loading lasts. StartLoading() and StopLoading() open and close the phase that
 * Record() checks.
 */
#include "kernel/domain/cloud/nimbrel_crashlytics.h"

#include "engine/time/clocks.h"
#include "kernel/domain/analytics/event_log.h"
#include "kernel/domain/cloud/nimbrel_core.h"
#include "kernel/domain/game_config.h"
#include "platform/analytics.h"

namespace Com::Orvan::Vode {

NimbrelCrashlytics::NimbrelCrashlytics() {
  NimbrelCore::WhenReady(
      [] { Singleton::Of<Platform::CrashLog>().SetCollectionEnabled(Singleton::Of<GameConfig>().isDevelopment); });
}

void NimbrelCrashlytics::SetUserId(const std::string& id) { Singleton::Of<Platform::CrashLog>().SetUserId(id); }

void NimbrelCrashlytics::StartLoading() {
  // Set before the message, which Record() would otherwise drop; StopLoading() clears it after its
  // own message for the same reason.
  Singleton::Of<NimbrelCrashlytics>()._isStart = true;
  Record("[LOADING] Start Loading");
}

void NimbrelCrashlytics::StopLoading() {
  Record("[LOADING] Finish Loading");
  Singleton::Of<NimbrelCrashlytics>()._isStart = false;
}

void NimbrelCrashlytics::Record(std::string_view message) {
  auto& self = Singleton::Of<NimbrelCrashlytics>();
  if (!self._isStart) return;
  // The first message becomes "[LOADING STEP_0] [LOADING] Start Loading". Dropped messages use up
  // no number.
  const std::string text = fmt::format("[LOADING STEP_{0}] {1}", self._step++, message);
  Singleton::Of<Platform::CrashLog>().AddBreadcrumb(text);
  Manager::FirebaseLoadingTracker::LogLoading(text, FrameClock::Time());
}

}  // namespace Com::Orvan::Vode
