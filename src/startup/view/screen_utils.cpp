/*
 * Pushes and pops the full screens on the UI manager's screen stack and shows or hides the
 * overlays in its activity container. The clouds alone have a sequence: shown, closed, left idle,
 * and later opened and hidden. No flag here records that they are up, so both halves look them up
 * in the container.
 */
#include "startup/view/screen_utils.h"

#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "ui/overlays/activity_loading.h"
#include "ui/overlays/cloud_activity_loading.h"
#include "ui/ui_manager.h"

namespace Game::Scripts {
namespace {

ActivityContainer& Activities() { return UiManager::Instance().Activities(); }

Task<> CloseClouds(bool isAnimated) {
  // Clouds that are already up end the call at once, even while their closing animation still
  // runs, so a second caller does not wait for it.
  if (ActivityUtils::GetCloudActivityLoading()) co_return;
  Activities().Show(CloudActivityLoading::Address);
  const Ref<CloudActivityLoading> clouds = ActivityUtils::GetCloudActivityLoading();
  if (isAnimated) co_await clouds->ToCloseAnimation();
  clouds->ToIdleAnimation();
}

Task<> OpenClouds() {
  const Ref<CloudActivityLoading> clouds = ActivityUtils::GetCloudActivityLoading();
  // Opening waits for a closing under way, or the two animations would overlap. The wait also ends
  // when there are no clouds, which the next line turns into a plain return.
  co_await WaitUntil([clouds] { return !clouds || !clouds->IsClosedTransiting(); });
  if (!clouds) co_return;
  co_await clouds->ToOpenAnimation();
  Activities().Hide(CloudActivityLoading::Address);
}

}  // namespace

void ScreenUtils::LoadScreenSplashArt() {
  UiManager::Instance().Screens().Push(SplashArt);
  NimbrelCrashlytics::Record("[GAME] Done load Screen Splash Art");
}

void ScreenUtils::LoadScreenGameplay() {
  UiManager::Instance().Screens().Push(GamePlay);
  NimbrelCrashlytics::Record("[GAME] Done load Screen Gameplay");
}

void ScreenUtils::UnloadScreenGameplay() { UiManager::Instance().Screens().Pop(); }

void ScreenUtils::Destroy() {
  Log::Guard([] { UiManager::Instance().Screens().GetNode().Destroy(); });
}

void ActivityUtils::Destroy() {
  Log::Guard([] { Activities().GetNode().Destroy(); });
}

void ActivityUtils::ShowLoading(bool isShow) {
  if (isShow) {
    Activities().Show(ActivityLoading::Address);
  } else {
    Activities().Hide(ActivityLoading::Address);
  }
}

Task<> ActivityUtils::ShowCloud(bool isShow, bool hasClosedTransition) {
  return isShow ? CloseClouds(hasClosedTransition) : OpenClouds();
}

CloudActivityLoading* ActivityUtils::GetCloudActivityLoading() {
  return dynamic_cast<CloudActivityLoading*>(Activities().Find(CloudActivityLoading::Address));
}

}  // namespace Game::Scripts
