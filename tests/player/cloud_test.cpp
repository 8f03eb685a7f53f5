/*
 * Checks the cloud-facing services by steering what the fixture's services return. A test puts
 * values into Remote() or arms a failure with FailNext, then calls Start, which drops the
 * singletons and runs the start-up again, and afterwards asks the singletons or static services
 * for the result. What a test prepares must therefore come before the Start that is meant to see
 * it. Other tests look at the log, the journal or the stored documents directly, because the
 * effect is not visible through the service itself.
 */
#include "kernel/domain/application.h"
#include "kernel/domain/cloud/nimbrel_core.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/cloud/version_service.h"
#include "kernel/domain/state/player_setting.h"
#include "platform/service_error.h"
#include "services/domain/analytics/consent_flow.h"
#include "support/services_fixture.h"

namespace Com::Orvan::Vode {
namespace {

using Platform::Service;
using Platform::ServiceError;

class Cloud : public Hearth::Testing::ServicesFixture {
 protected:
  // Can be called several times in a test: the reset comes first, so the later calls work on new
  // singletons and fetch again. The app version is set before the services are provided, and the
  // fetch waits until the core's Init has finished.
  void Start(const char* appVersion = "1.2.3") {
    Singleton::Reset();
    _services->AppVersion = appVersion;
    _services->Provide();
    Singleton::Of<NimbrelRemoteConfig>();
    Await(Singleton::Of<NimbrelCore>().Init());
    Await(Singleton::Of<NimbrelRemoteConfig>().FetchData());
  }

  Platform::ConfigValues& Remote() { return _services->Folder.Settings.RemoteValues; }
};

TEST_F(Cloud, RemoteValuesLieOverTheDefaultsUnlessTheFetchFails) {
  Remote() = {{"inter_age", 9}, {"gift_code_enabled", "false"}};
  Start();
  EXPECT_EQ(Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong("inter_age"), 9);
  EXPECT_FALSE(Singleton::Of<NimbrelRemoteConfig>().GetValueAsBool("gift_code_enabled"));
  // This key is not among the remote values, so the true comes from the defaults.
  EXPECT_TRUE(Singleton::Of<NimbrelRemoteConfig>().GetValueAsBool("enable_segment"));

  // Remote() still holds 9 for inter_age, so reading 3 below proves that a failed fetch leaves the
  // default in place.
  _services->Switches.FailNext(Service::RemoteConfig);
  Start();
  EXPECT_EQ(Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong("inter_age"), 3);
}

TEST_F(Cloud, VersionsCompareAsNumbersOverTheirCommonLength) {
  // Parts are compared as numbers from the left: 1.10.0 is newer than 1.9.5 because 10 > 9,
  // although as text it would sort first. Parts that one side lacks do not count, so 1.2 is not
  // behind 1.2.1. Against 2.x the first part already decides, 1 < 2; against 1.x the first parts
  // are equal and the app does not count as outdated.
  const std::tuple<const char*, const char*, bool> cases[] = {{"1.2.3", "1.2.3", false}, {"1.10.0", "1.9.5", false},
                                                              {"1.2.0", "1.3", true},    {"1.2", "1.2.1", false},
                                                              {"1.2.3", "1.x", false},   {"1.2.3", "2.x", true}};
  for (const auto& [app, remote, isOutdated] : cases) {
    // One version serves as both the newest and the lowest, so an outdated app must show the popup
    // and also lose the choice to update later.
    Remote() = {{"game_newest_version", remote}, {"game_lowest_version", remote}};
    Start(app);
    EXPECT_EQ(VersionService::IsNeedShowUpdatePopup(), isOutdated) << app << " against " << remote;
    EXPECT_EQ(VersionService::IsCanUpdateLater(), !isOutdated);
  }
  // Here the unreadable version reaches the caller as an exception, unlike 1.x above, which merely
  // gave false.
  Remote() = {{"show_all_iap_lowest_version", "one"}};
  Start();
  EXPECT_THROW(VersionService::IsCanShowAllIap(), std::invalid_argument);
}

TEST_F(Cloud, WithoutThePlatformReadsFailAndTheGameCountsAsUpToDate) {
  Remote() = {{"game_newest_version", "9.0.0"}};
  // Armed before Start so that it strikes during the start-up. The remote version 9.0.0 is far
  // above 1.2.3, yet no popup may be asked for, while a document read reports the failure to its
  // caller.
  _services->Switches.FailNext(Service::Cloud);
  Start();
  EXPECT_FALSE(VersionService::IsNeedShowUpdatePopup());
  EXPECT_THROW(Await(Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot("c", "id")), ServiceError);
}

TEST_F(Cloud, QuittingDropsWritesAndCancelsReads) {
  Start();
  auto& store = Singleton::Of<NimbrelFirestore>();
  EXPECT_THROW(store.SaveDocument("c", "", Value(Value::Map{})), ServiceError);
  store.SaveDocument("c", "id", Value(Value::Map{{"n", 1}}));
  // From here on a write is dropped without an exception, but a read throws Cancelled, since its
  // caller waits for an answer. The stored document is then read past the wrapper, whose own reads
  // are cancelled by now; n is still 1, so the update had no effect.
  HearthJournalApplication::MarkQuitting();
  store.UpdateDocument("c", "id", {{"n", 2}});
  EXPECT_THROW(Await(store.GetDocumentSnapshot("c", "id")), Cancelled);
  EXPECT_EQ(_services->Documents.Read({"c", "id"})->At("n"), Value(1));
}

TEST_F(Cloud, LoadingStepsAreNumberedOnlyInsideTheLoadingPhase) {
  NimbrelCrashlytics::Record("before");
  NimbrelCrashlytics::StartLoading();
  NimbrelCrashlytics::StopLoading();
  NimbrelCrashlytics::Record("after");
  // The second phase goes on with STEP_2 instead of starting again at 0. The records "before" and
  // "after" fall outside a phase and leave no line.
  NimbrelCrashlytics::StartLoading();
  EXPECT_THAT(_log.Lines, testing::ElementsAre("[LOADING STEP_0] [LOADING] Start Loading",
                                               "[LOADING STEP_1] [LOADING] Finish Loading",
                                               "[LOADING STEP_2] [LOADING] Start Loading"));
}

TEST_F(Cloud, DeviceSettingsOutliveARun) {
  PlayerSetting& setting = PlayerSetting::Current();
  setting.Language = "th";
  setting.IsMusicOn = false;
  setting.AuthMethod = 0;
  // Saved before Start, which resets the singletons. IsSoundOn is not touched, so it must come
  // back as true, and AuthMethod shows that a zero is kept like another value.
  setting.SaveSettings();
  Start();
  EXPECT_EQ(PlayerSetting::Current().Language, "th");
  EXPECT_FALSE(PlayerSetting::Current().IsMusicOn);
  EXPECT_TRUE(PlayerSetting::Current().IsSoundOn);
  EXPECT_EQ(PlayerSetting::Current().AuthMethod, 0);
}

TEST_F(Cloud, ConsentIsRecordedAndTheSocialKitStartsOnceAfterAFailedTry) {
  EXPECT_FALSE(ConsentFlow::HasShowCmpSuccess());
  // The social failure must not undo the consent: the answer is recorded as shown, and the failure
  // appears as one logged error.
  _services->Switches.FailNext(Service::Social);
  Await(ConsentFlow::LoadAndShowCmpFlow());
  EXPECT_TRUE(ConsentFlow::HasShowCmpSuccess());
  EXPECT_EQ(TakeErrors().size(), 1);

  int result = -1;
  // Now the consent form itself fails. The callback still gets an answer, NotShown, and the
  // success recorded by the first flow no longer holds.
  _services->Switches.FailNext(Service::Consent);
  Await(ConsentFlow::LoadAndShowCmpFlow([&](int answer) { result = answer; }));
  EXPECT_EQ(result, ConsentFlow::NotShown);
  EXPECT_FALSE(ConsentFlow::HasShowCmpSuccess());

  Await(FacebookManager::Init());
  // The journal spans both flows and the Init above. One initialize entry against two activate
  // entries shows that a repeated start activates the kit without initializing it again.
  EXPECT_EQ(_services->Journal.Select("social", "initialize").size(), 1);
  EXPECT_EQ(_services->Journal.Select("social", "activate").size(), 2);
}

}  // namespace
}  // namespace Com::Orvan::Vode
