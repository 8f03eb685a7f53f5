// What the test player can do to the game. Each action takes the road of the view that a player would use, but leaves
// out the touches and the family's walk, which would be most of the frames. A refusal is a Failure.
#pragma once

#include "foundation/bus/vode_messenger.h"
#include "play_ledger.h"
#include "play_routes.h"
#include "runner.h"

namespace Hearth::Scenario {

class PlayHands {
 public:
  PlayHands(Runner& runner, PlayLedger& ledger) : _runner(runner), _ledger(ledger) {}

  // Runs frames until the island is ready and every popup has been closed.
  void Settle();
  // Lets the game go on by itself for a moment.
  void Watch();
  // Does what the tutorial's hand shows, for a moment. False when there is no tutorial to follow.
  bool FollowTutorial();
  // Taps the quest in the list, if it can be tapped now.
  void OpenQuest(int questId);

  template <class Result, class Request>
  void Ask(const Request& request) {
    std::optional<int> code;
    Vode::SubscriptionBag answer;
    answer.On<Result>([&](const Result& result) { code = code.value_or(result.ResultCode); });
    Vode::VodeMessenger::PublishInbound(request);
    Conclude(code);
  }
  void Clear(Cell position);
  void Build(int type, Cell position);
  void Blast(int dynamiteType, Cell position);
  void Sail(int mapId);
  void Skip(int64_t seconds);
  // Quits and starts again, which is when things grow back.
  void ComeBack();

  // Where the strongest of the family stands.
  static Cell Whereabouts();

 private:
  void Conclude(std::optional<int> code);
  void CancelPlacing();

  Runner& _runner;
  PlayLedger& _ledger;
};

}  // namespace Hearth::Scenario
