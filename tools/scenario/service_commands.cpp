// The world outside the game: the network, the remote configuration, the operator, the store and the adverts.
#include <iostream>
#include <sstream>

#include "commands.h"
#include "platform/local/admin.h"

namespace Hearth::Scenario {
namespace {

using namespace Platform;

Service ReadService(Words& words) {
  return words.OneOf<Service>({{"cloud", Service::Cloud},
                               {"reads", Service::DocumentReads},
                               {"writes", Service::DocumentWrites},
                               {"sign-in", Service::SignIn},
                               {"config", Service::RemoteConfig},
                               {"backend", Service::Backend},
                               {"store", Service::Store},
                               {"adverts", Service::Adverts},
                               {"review", Service::Review}});
}

}  // namespace

void AddServiceCommands(Runner& runner) {
  LocalServices& services = runner.Game.Services;
  auto& switches = services.Switches;
  auto& commands = runner.Commands;

  commands["offline"] = [&](Words&) { switches.IsOffline = true; };
  commands["online"] = [&](Words&) { switches.IsOffline = false; };
  commands["fail"] = [&](Words& words) {
    const Service service = ReadService(words);
    switches.FailNext(service, words.AtEnd() ? 1 : words.Integer());
  };
  commands["delay"] = [&](Words& words) {
    const Service service = ReadService(words);
    switches.SetDelay(service, words.Seconds());
  };

  commands["config"] = [&](Words& words) {
    const std::string key = words.Next("a key");
    services.Folder.Settings.RemoteValues[key] = words.Next("a value");
  };
  commands["admin"] = [&](Words& words) {
    std::ostringstream errors;
    if (RunAdmin(words.Rest(), std::cout, errors, &services) != 0) throw Failure(errors.str());
  };

  commands["advert"] = [&](Words& words) {
    switches.HasNoAdvertFill = words.Accept("no-fill");
    if (switches.HasNoAdvertFill) return;
    using enum AdvertOutcome;
    switches.NextAdvert = words.OneOf<AdvertOutcome>({{"finish", Finish}, {"skip", Skip}, {"fail", FailDisplay}});
  };
  commands["store"] = [&](Words& words) {
    using enum PurchaseOutcome;
    switches.NextPurchase = words.OneOf<PurchaseOutcome>({{"pay", Pay}, {"cancel", Cancel}, {"fail", Fail}});
  };
}

}  // namespace Hearth::Scenario
