// The world outside the game: the network, the remote configuration, the operator, the store and the adverts.
#include <iostream>
#include <sstream>

#include "commands.h"
#include "engine/core/words.h"
#include "platform/local/admin.h"
#include "platform/local/local_device.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "shop/domain/purchases/purchase_utils.h"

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

Value ReadValue(Words& words) {
  const std::string word = words.Next("a value");
  const auto number = Engine::ParseNumber<int64_t>(word);
  return number ? Value(*number) : Value(word);
}

// As the store counts them: the save's copy may be older, as where a backup was put back.
int64_t CountPurchases(LocalServices& services) {
  Database& record = services.StoreLedger ? *services.StoreLedger : services.Folder.Online;
  return std::ssize(record.Select("SELECT number FROM store_transactions"));
}

// Ends as soon as the store has the money, which is before the game has granted anything.
void Buy(Runner& runner, Words& words) {
  using namespace Com::Orvan::Vode::Purchase;
  const auto* product = PurchaseUtils::FindProduct(words.Next("a product's id"));
  if (!product) throw Failure("there is no such product");
  const int64_t before = CountPurchases(runner.Game.Services());
  runner.Game.Services().Switches.NextPurchase = PurchaseOutcome::Pay;
  Engine::Singleton::Of<PurchaseManager>().Purchase(*product);
  runner.Execute(fmt::format("until purchases > {}", before));
}

// What has reached the services.
void AddConditions(Runner& runner) {
  runner.Conditions["documents"] = [&](Words& words) {
    Query query{words.Next("a collection")};
    while (words.Accept("with")) {
      const std::string field = words.Next("a field");
      query = query.WhereEqualTo(field, ReadValue(words));
    }
    return Compare(
        "the count", [&runner, query] { return std::ssize(runner.Game.Services().Documents.Find(query)); }, words);
  };
  runner.Conditions["reported"] = [&](Words& words) {
    const std::string service = words.Next("a service"), name = words.Next("an entry's name");
    const auto matches = [=](const JournalEntry& entry) {
      return entry.Service == service && (entry.Name == name || entry.Kind == name);
    };
    return Compare(
        "the count",
        [&runner, matches] { return std::ranges::count_if(runner.Game.Services().Journal.Entries, matches); }, words);
  };
  runner.Conditions["purchases"] = [&](Words& words) {
    return Compare("the count", [&] { return CountPurchases(runner.Game.Services()); }, words);
  };
  runner.Conditions["notifications"] = [&](Words& words) {
    return Compare(
        "the count", [&] { return std::ssize(ScheduledNotifications(runner.Game.Services().Folder.OnDevice)); }, words);
  };
}

}  // namespace

void AddServiceCommands(Runner& runner) {
  // The services are looked up at each use: a start that is refused has none, and a restored backup has others.
  auto& commands = runner.Commands;

  AddConditions(runner);
  commands["put"] = [&](Words& words) {
    const std::string collection = words.Next("a collection"), field = words.Next("a field");
    const Value value = ReadValue(words);
    for (DocumentSnapshot& document : runner.Game.Services().Documents.Find({collection})) {
      document.Data.Set(field, value);
      runner.Game.Services().Documents.Put({collection, document.Id}, document.Data);
    }
  };
  // The game writes its checkpoints and backups on threads of their own, which a loaded machine may leave running well
  // into the next lines. Waited for, none can free room on a disk filled after it, or fail on one made read-only.
  commands["settle"] = [&](Words&) {
    DataFolder& folder = runner.Game.Services().Folder;
    folder.Online.WaitForCheckpoint();
    folder.OnDevice.WaitForCheckpoint();
    folder.Copies.Wait();
  };
  commands["offline"] = [&](Words&) { runner.Game.Services().Switches.IsOffline = true; };
  commands["online"] = [&](Words&) { runner.Game.Services().Switches.IsOffline = false; };
  commands["mend"] = [&](Words&) { runner.Game.Services().Switches = {}; };
  commands["fail"] = [&](Words& words) {
    const Service service = ReadService(words);
    runner.Game.Services().Switches.FailNext(service, words.AtEnd() ? 1 : words.Integer());
  };
  // The calls are made, and their replies lost: `lose backend 1 1` lets one call through, then loses the next's reply.
  commands["lose"] = [&](Words& words) {
    const Service service = ReadService(words);
    const int calls = words.AtEnd() ? 1 : words.Integer();
    runner.Game.Services().Switches.LoseReplies(service, calls, words.AtEnd() ? 0 : words.Integer());
  };
  commands["delay"] = [&](Words& words) {
    const Service service = ReadService(words);
    runner.Game.Services().Switches.SetDelay(service, words.Seconds());
  };

  commands["config"] = [&](Words& words) {
    const std::string key = words.Next("a key");
    runner.Game.Services().Folder.Settings.RemoteValues[key] = words.Next("a value");
  };
  commands["admin"] = [&](Words& words) {
    std::ostringstream errors;
    if (RunAdmin(words.Rest(), std::cout, errors, &runner.Game.Services()) != 0) throw Failure(errors.str());
  };

  commands["advert"] = [&](Words& words) {
    if (words.Accept("pays")) {
      runner.Game.Services().Switches.AdvertRevenue = words.Number();
      return;
    }
    runner.Game.Services().Switches.HasNoAdvertFill = words.Accept("no-fill");
    if (runner.Game.Services().Switches.HasNoAdvertFill) return;
    using enum AdvertOutcome;
    runner.Game.Services().Switches.NextAdvert =
        words.OneOf<AdvertOutcome>({{"finish", Finish}, {"skip", Skip}, {"fail", FailDisplay}});
  };
  commands["buy"] = [&](Words& words) { Buy(runner, words); };
  commands["store"] = [&](Words& words) {
    using enum PurchaseOutcome;
    runner.Game.Services().Switches.NextPurchase =
        words.OneOf<PurchaseOutcome>({{"pay", Pay}, {"cancel", Cancel}, {"fail", Fail}});
  };
}

}  // namespace Hearth::Scenario
