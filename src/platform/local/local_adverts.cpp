/*
 * Imitates an advert network: loads succeed or fail by the Conditions switches, and outcomes are
 * told through events. Fetch stores at most one advert per format, IsReady looks there, and Play
 * takes it out again, so each showing needs a new Fetch. Both wait for the service's latency
 * before they raise their events.
 */
#include "platform/local/local_adverts.h"

#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "platform/local/local_services.h"
#include "platform/local/server/simulated_players.h"

namespace Hearth::Platform {
namespace {

using Engine::Task;

constexpr auto ServiceName = "adverts";
constexpr auto NetworkName = "Placeholder";

}  // namespace

void LocalAdverts::Record(const std::string& flag, bool value) {
  _services.Journal.Add(ServiceName, "setting", flag, {{"value", std::int64_t{value}}});
}

void LocalAdverts::SetUserId(const std::string& userId) { _services.Journal.Add(ServiceName, "user_id", userId); }

void LocalAdverts::Initialize(const std::string&, const std::vector<std::string>&) {
  // Only the first call announces; later ones do nothing.
  if (!std::exchange(_isStarted, true)) AnnounceInitialized().Forget();
}

Task<> LocalAdverts::AnnounceInitialized() {
  co_await _services.Switches.Latency(Service::Adverts);
  Initialized.Invoke();
}

std::string LocalAdverts::CountryCode() const { return _services.Folder.Settings.Services.Country.Code; }

bool LocalAdverts::IsReady(AdFormat format, const std::string& unitId) const {
  const auto advert = _loaded.find(format);
  return advert != _loaded.end() && advert->second.UnitId == unitId;
}

Task<> LocalAdverts::Fetch(AdFormat format, std::string unitId) {
  // A second fetch of a format still loading ends with no event.
  if (!_loading.insert(format).second) co_return;
  Conditions& switches = _services.Switches;
  co_await switches.Latency(Service::Adverts);
  // Cleared before the events, so that a handler may fetch again.
  _loading.erase(format);
  // Judged after the wait, so going offline meanwhile fails the load. TakeFailure comes last, so a
  // failure is not used up when another cause already stops the load.
  if (!_isStarted || switches.IsOffline || switches.HasNoAdvertFill || switches.TakeFailure(Service::Adverts)) {
    Events(format).LoadFailed.Invoke("No fill");
    co_return;
  }

  const AdInfo advert{
      .UnitId = unitId,
      .FormatName = format == AdFormat::Rewarded ? "REWARDED" : "INTER",
      .NetworkName = NetworkName,
      .WaterfallTestName = "Control",
      .Revenue = switches.AdvertRevenue.value_or(Engine::Random::Range(LowestAdvertRevenue, HighestAdvertRevenue)),
      .NetworkResponses = {{NetworkName, AdLoadState::Loaded}}};
  _loaded[format] = advert;
  Events(format).Loaded.Invoke(advert);
}

Task<> LocalAdverts::Play(AdFormat format, std::string unitId, std::string placement) {
  const bool isReady = IsReady(format, unitId);
  AdInfo advert = isReady ? std::move(_loaded.extract(format).mapped()) : AdInfo();
  advert.Placement = std::move(placement);
  // Taken before the wait and even when nothing is ready, so a scripted outcome serves this call
  // and not a later one.
  const std::optional<AdvertOutcome> scripted = std::exchange(_services.Switches.NextAdvert, std::nullopt);
  co_await _services.Switches.Latency(Service::Adverts);

  AdEvents& events = Events(format);
  if (!isReady || scripted == AdvertOutcome::FailDisplay) {
    events.DisplayFailed.Invoke("The advert could not be shown");
    co_return;
  }
  events.Displayed.Invoke(advert);
  // With no script and no view, the advert counts as finished.
  bool isFinished = scripted != AdvertOutcome::Skip;
  if (auto* placeholder = Engine::Singleton::Find<AdvertPlaceholder>(); placeholder && !scripted) {
    // A view that fails or closes counts as unfinished: no revenue or reward follows, but Hidden
    // still does.
    isFinished = co_await AnswerOr(false, placeholder->Play(format));
  }
  if (isFinished) {
    events.RevenuePaid.Invoke(advert);
    if (format == AdFormat::Rewarded) events.ReceivedReward.Invoke(advert);
  }
  events.Hidden.Invoke(advert);
}

Task<> LocalAdverts::ShowConsentDialog() {
  co_await _services.Switches.Reach(Service::Consent);
  _services.Journal.Add(ServiceName, "consent", "dialog");
}

}  // namespace Hearth::Platform
