#include "engine/time/clocks.h"
#include "foundation/signals.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/base/time/time_update_service.h"
#include "kernel/domain/application.h"
#include "kernel/domain/location_manager.h"
#include "platform/service_error.h"
#include "support/services_fixture.h"
#include "support/tables.h"

namespace Com::Orvan::Vode {
namespace {

using namespace std::chrono_literals;
using Platform::HttpResponse;

struct Counter : IUpdateTime {
  Task<> UpdateAtFixedInterval() override {
    ++Ticks;
    if (OnTick) OnTick();
    return {};
  }

  int Ticks = 0;
  std::function<void()> OnTick;
};

class Clock : public Hearth::Testing::ServicesFixture, public ReconnectPrompt {
 protected:
  Clock() {
    Hearth::Testing::GivenTable<Csv::ApiUtilsConfig>("apiHost,apiPort,apiVersion\nfirst,1,3\nsecond,2,3");
    Singleton::Lend<ReconnectPrompt>(*this);
    Singleton::Of<LocationManager>();
    Singleton::Of<TimeUpdateService>().StartUpdateTime();
  }

  static TimeSyncService& Sync() { return Singleton::Of<TimeManager>().Sync; }
  static void Play(double seconds) {
    for (int frame = 0; frame < seconds * FrameClock::StepsPerSecond; ++frame) {
      Scheduler::Step();
      Singleton::Of<TimeUpdateService>().Update();
    }
  }
  static void BeAway(TimeSpan span) {
    VodeMessenger::Publish(Signals::ApplicationPause, true);
    const DateTime left = TimeManager::Time();
    WallClock::Advance(span);
    EXPECT_EQ(TimeManager::Time(), left);
    VodeMessenger::Publish(Signals::ApplicationPause, false);
  }

  void ShowCannotSaveProgress(std::function<void()> retry) override { _retry = std::move(retry); }

  std::function<void()> _retry;
};

TEST_F(Clock, CountsDownAndFormats) {
  EXPECT_EQ(TimeManager::GetCountDownTime(StartTime, 60), 59);
  EXPECT_EQ(TimeManager::GetCountDownTime(StartTime - 60s, 60), 0);
  EXPECT_EQ(TimeManager::GetCountDownTime(StartTime + 5s, 0), 0);
  EXPECT_EQ(TimeManager::GetCountDownTime(StartTime + 5s, 10), 9);
  EXPECT_EQ(TimeManager::GetCountDownTime(StartTime + 2h, 1200), 1199);
  for (const auto& [seconds, text] :
       {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {86400 * 12 + 7200, "12D:02H"}}) {
    EXPECT_EQ(TimeManager::GetTimeForDisplay(seconds), text);
  }
}

// A countdown seen with the clock set back shows the wait it had, and neither cycles nor grows.
TEST_F(Clock, StandsStillWhileTheClockIsBehindWhatItHasShown) {
  for (const TimeSpan back : {TimeSpan(3h), TimeSpan(48h)}) {
    const DateTime shown = TimeManager::Time();
    WallClock::Advance(-back);
    Play(1);
    EXPECT_EQ(TimeManager::Time(), shown);
    EXPECT_EQ(TimeManager::GetCountDownTime(shown - 100s, 1200), 1099);
    WallClock::Advance(back);
  }
  WallClock::Advance(5s);
  EXPECT_EQ(TimeManager::Time(), WallClock::Now());
  // The server's time is the true one, also when it corrects the clock backwards.
  Sync().ServerTimeDeltaInSeconds = -3600;
  EXPECT_EQ(TimeManager::Time(), WallClock::Now() - 1h);
}

TEST_F(Clock, WritesDaysAndHoursAsTheLanguageDoesAndFallsBackOnABrokenForm) {
  constexpr int TwoDaysFiveHours = 86400 * 2 + 3600 * 5;
  TimeManager::SetDaysHoursForm("{0}日{1}時間");
  EXPECT_EQ(TimeManager::GetTimeForDisplay(TwoDaysFiveHours), "2日5時間");
  EXPECT_EQ(TimeManager::GetTimeForDisplay(3599), "59:59");
  TimeManager::SetDaysHoursForm("{0}D:{1");
  EXPECT_EQ(TimeManager::GetTimeForDisplay(TwoDaysFiveHours), "2D:05H");
}

TEST_F(Clock, TicksWhoeverWasRegisteredWhenTheTickBegan) {
  Counter thrower, twice, never, leaver;
  auto freed = std::make_unique<Counter>();
  freed->OnTick = [] { ADD_FAILURE(); };
  thrower.OnTick = [&] {
    TimeUpdateService::Unregister(thrower);
    TimeUpdateService::Unregister(leaver);
    TimeUpdateService::Unregister(twice);
    freed.reset();
    throw std::runtime_error("tick");
  };
  for (Counter* entry : {&thrower, &twice, &twice, &never, &leaver, freed.get()}) TimeUpdateService::Register(*entry);
  TimeUpdateService::Unregister(never);

  Play(0.25);
  EXPECT_EQ(twice.Ticks, 0);
  Play(0.4);
  EXPECT_EQ(twice.Ticks, 3);
  EXPECT_EQ(leaver.Ticks, 1);
  EXPECT_EQ(never.Ticks, 0);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Clock, AnnouncesTheServersMidnightOnce) {
  std::vector<DateTime> announced;
  VodeMessenger::Subscribe(Signals::NewDay, [&](DateTime previous) { announced.push_back(previous); });
  Sync().ServerTimeDeltaInSeconds = 15 * 3600 - 2;
  Play(1);
  EXPECT_TRUE(announced.empty());
  Play(2);
  EXPECT_THAT(announced, testing::ElementsAre(StartTime));
}

// A device whose clock is ahead of the server's by more than the time to midnight still hears of the server's.
TEST_F(Clock, AnnouncesTheServersMidnightAlsoWhenTheClockIsAhead) {
  std::vector<DateTime> announced;
  VodeMessenger::Subscribe(Signals::NewDay, [&](DateTime previous) { announced.push_back(previous); });
  Sync().ServerTimeDeltaInSeconds = -(9 * 3600 + 2);
  Singleton::Of<TimeUpdateService>().StartUpdateTime();
  Play(1);
  EXPECT_TRUE(announced.empty());
  Play(2);
  EXPECT_THAT(announced, testing::ElementsAre(StartTime - 9h - 2s));
}

TEST_F(Clock, FetchesTheTimeAgainOnlyAfterFiveMinutesAway) {
  Await(Sync().UpdateDeltaTimeFromServer(true));
  EXPECT_EQ(Singleton::Of<LocationManager>().Location.value().CountryCode, "US");
  Sync().ServerTimeDeltaInSeconds = 40;
  BeAway(299s);
  Play(1);
  EXPECT_EQ(TimeManager::Time() - WallClock::Now(), 40s);
  BeAway(300s);
  Play(1);
  EXPECT_EQ(TimeManager::Time(), WallClock::Now());
}

TEST_F(Clock, ComingBackOfflineHoldsTheTickerButNotTheClockUntilARetrySucceeds) {
  Await(Sync().UpdateDeltaTimeFromServer(true));
  Counter counter;
  TimeUpdateService::Register(counter);
  _services->Switches.IsOffline = true;
  BeAway(300s);
  std::exchange(_retry, {})();
  Play(1);
  EXPECT_EQ(counter.Ticks, 0);
  EXPECT_EQ(TimeManager::Time(), WallClock::Now());

  _services->Switches.IsOffline = false;
  _retry();
  Play(1);
  EXPECT_GT(counter.Ticks, 0);
}

TEST_F(Clock, QuittingEndsTheTickerForTheRestOfTheRun) {
  Counter counter;
  TimeUpdateService::Register(counter);
  HearthJournalApplication::MarkQuitting();
  Singleton::Of<TimeUpdateService>().StartUpdateTime();
  Play(1);
  EXPECT_EQ(counter.Ticks, 0);
}

// Each host answers after its own delay; one without a reply refuses the connection.
struct ScriptedHosts : Platform::HttpClient {
  struct Host {
    double Seconds = 0;
    std::optional<HttpResponse> Reply;
  };

  Task<HttpResponse> Send(Platform::HttpRequest request) override {
    const Host host = request.Url == "https://first:1/location/get" ? First : Second;
    co_await Delay(host.Seconds);
    if (!host.Reply) throw Platform::ServiceError("refused");
    co_return *host.Reply;
  }

  Host First;
  Host Second;
};

TEST_F(Clock, TheFirstGoodLocationWinsWithinSixSeconds) {
  const auto city = [](const char* name) { return HttpResponse{200, fmt::format(R"({{"cityname":"{}"}})", name)}; };
  const struct {
    ScriptedHosts::Host First, Second;
    std::string City;
    double Seconds;
  } cases[] = {
      {{0.3, city("Late")}, {0.1, city("Early")}, "Early", 0.5},
      {{0.1, std::nullopt}, {0.9, city("Second")}, "Second", 1},
      {{0.1, HttpResponse{500, "{}"}}, {0.1, HttpResponse{200, "<html>"}}, "", 0.5},
      {{0.1, HttpResponse{200, R"({"CurrentTimeInMillisecond":-9223372036854775807})"}}, {}, "", 0.5},
      {{6.8, city("Stale")}, {20, std::nullopt}, "", 6.5},
      {{0.9, city("Fresh")}, {}, "Fresh", 1},
  };
  auto& hosts = Singleton::Provide<Platform::HttpClient>(std::make_unique<ScriptedHosts>());
  for (const auto& [first, second, name, seconds] : cases) {
    hosts.First = first;
    hosts.Second = second;
    const double start = FrameClock::Time();
    EXPECT_EQ(Await(Singleton::Of<LocationManager>().Fetch()).CityName, name);
    EXPECT_NEAR(FrameClock::Time() - start, seconds, 0.01) << name;
    EXPECT_EQ(Singleton::Of<LocationManager>().Location.has_value(), !name.empty());
  }
}

// Coming back when no host answers keeps the correction learnt before, rather than taking the clock as it reads.
TEST_F(Clock, ComingBackWithoutAnAnswerKeepsTheServersTime) {
  auto& hosts = Singleton::Provide<Platform::HttpClient>(std::make_unique<ScriptedHosts>());
  const auto later = TimeExtension::TimeInMilliseconds(WallClock::Now() + 1h);
  hosts.First = {0, HttpResponse{200, fmt::format(R"({{"CurrentTimeInMillisecond":{}}})", later)}};
  Await(Sync().UpdateDeltaTimeFromServer(true));
  const int64_t learnt = Sync().ServerTimeDeltaInSeconds;
  EXPECT_GT(learnt, 3500);
  hosts.First = {};
  BeAway(300s);
  Play(1);
  EXPECT_EQ(Sync().ServerTimeDeltaInSeconds, learnt);
  EXPECT_EQ(TimeManager::Time(), WallClock::Now() + std::chrono::seconds(learnt));
}

TEST_F(Clock, TheLocationRequestSignsTheSumOfTimeAndVersion) {
  WallClock::Set(DateTime(1000'900ms));
  EXPECT_EQ(LocationHostedSync::CreateRequest({.ApiVersion = 3, .SecretKey = "key"}).Headers,
            (Platform::HttpFields{{"api_version", "3"},
                                  {"created_time", "1000"},
                                  {"hash", ::Orvan::Core::Toolkit::HashService::Hash("1003key")}}));
}

}  // namespace
}  // namespace Com::Orvan::Vode
