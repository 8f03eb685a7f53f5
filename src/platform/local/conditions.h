// The switches with which a test or a scenario makes the local services fail, lag, or answer in a chosen way.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/task/task.h"

namespace Hearth::Platform {

enum class Service {
  Cloud,
  DocumentReads,
  DocumentWrites,
  SignIn,
  RemoteConfig,
  Backend,
  Store,
  Adverts,
  Consent,
  Review,
  Social,
};

enum class PurchaseOutcome { Pay, Cancel, Fail };
enum class AdvertOutcome { Finish, Skip, FailDisplay };
// The picker's accounts in its order, the second of which belongs to another player from the start.
enum class AccountChoice { Own, OtherPlayer, Cancel };

class Conditions {
 public:
  void FailNext(Service service, int calls = 1) { _failures[service] = calls; }
  void SetDelay(Service service, double seconds) { _delays[service] = seconds; }
  // The next calls after `passing` others are carried out, and then fail as though their reply had been lost on its way
  // back: the connection dropped, or the reply came too late.
  void LoseReplies(Service service, int calls = 1, int passing = 0) { _lostReplies[service] = {passing, calls}; }

  // Whether this call is one of those told to fail.
  bool TakeFailure(Service service);
  // Whether this call's reply is one of those told to be lost.
  bool TakeLostReply(Service service);
  // The service's delay, and a frame at least.
  Engine::Wait Latency(Service service) const;
  // A trip to the service: its latency, then a ServiceError if the call was told to fail or began offline.
  Engine::Task<> Reach(Service service);

  bool IsOffline = false;
  // Loading an advert fails while this is set.
  bool HasNoAdvertFill = false;
  // In place of a random revenue for each advert.
  std::optional<double> AdvertRevenue;

  // Each answers the next question in the player's place, once. Unset, the view is asked; with no view the player
  // pays, watches to the end, and picks their own account.
  std::optional<PurchaseOutcome> NextPurchase;
  std::optional<AdvertOutcome> NextAdvert;
  std::optional<AccountChoice> NextAccount;

 private:
  std::map<Service, int> _failures;
  // The calls to pass, then those to lose.
  std::map<Service, std::pair<int, int>> _lostReplies;
  std::map<Service, double> _delays;
};

// What a view answers, or `fallback` if it fails or goes away first: a service must answer its caller in any case.
Engine::Task<bool> AnswerOr(bool fallback, Engine::Task<bool> question);

}  // namespace Hearth::Platform
