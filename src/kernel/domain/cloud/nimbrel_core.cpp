/*
 * Checks the cloud platform's dependencies and signals when they are available. Init() stores
 * Status before it publishes, so actions handed to WhenReady() later still run.
 */
#include "kernel/domain/cloud/nimbrel_core.h"

#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "platform/analytics.h"

namespace Com::Orvan::Vode {
namespace {

enum class CoreSignal { Ready };
constexpr Channel<Platform::DependencyStatus> Ready(CoreSignal::Ready);

}  // namespace

void NimbrelCore::WhenReady(std::function<void()> action) {
  // Runs the action without skipping the subscription below, so a later signal runs it again; it
  // must bear being repeated.
  if (Singleton::Of<NimbrelCore>().Status == Platform::DependencyStatus::Available) action();
  VodeMessenger::Subscribe(Ready, std::move(action));
}

Task<> NimbrelCore::Init() {
  Status = co_await Singleton::Of<Platform::CloudConnection>().CheckDependencies();
  if (Status != Platform::DependencyStatus::Available) co_return;
  NimbrelCrashlytics::Record("[FIREBASE] Initialize done");
  VodeMessenger::Publish(Ready, Status);
  Singleton::Of<Platform::Analytics>().SetConsent({true, true, true, true});
}

}  // namespace Com::Orvan::Vode
