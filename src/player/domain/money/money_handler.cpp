/*
 * Connects the money, energy and puzzle services to the messenger and to each other when a
 * MoneyHandler is constructed. Requests go to a service method, while four building results are
 * watched for their effect on the energy cap.
 */
#include "player/domain/money/money_handler.h"

#include "buildings/domain/messages.h"
#include "kernel/domain/money/money_services.h"
#include "minigames/domain/album/puzzle_services.h"

namespace Com::Orvan::Vode::Money {

namespace {

// Result must have IsSuccess() and Type, which is handed on as the building's type.
template <class Result>
void WatchEnergyCap() {
  VodeMessenger::SubscribeOutbound<Result>([](const Result& result) {
    // This check is compiled only for results that have IsDone. For those, a successful answer
    // with IsDone false leaves the cap alone.
    if constexpr (requires { result.IsDone; }) {
      if (!result.IsDone) return;
    }
    if (result.IsSuccess()) Singleton::Of<MoneyRegenService>().OnEnergyMaxAdd(result.Type);
  });
}

}  // namespace

MoneyHandler::MoneyHandler() {
  VodeMessenger::SubscribeInbound<MoneyRegenInbound>([](const MoneyRegenInbound& request) {
    VodeMessenger::PublishOutbound(Singleton::Of<MoneyRegenService>().RegenMoney(request.MoneyType));
  });
  VodeMessenger::Answer(Singleton::Of<EnergyBuyService>(), &EnergyBuyService::Buy);
  // The money service only reports a number here; the album's service is looked up when pieces
  // arrive.
  Singleton::Of<MoneyResourceService>().OnPuzzlePieces(
      [](int64_t number) { Singleton::Of<PuzzleResourceService>().AddPuzzle(number); });
  auto& puzzles = Singleton::Of<PuzzleService>();
  VodeMessenger::Answer(puzzles, &PuzzleService::DisplayPuzzle);
  VodeMessenger::Answer(puzzles, &PuzzleService::ClaimPuzzleMilestone);
  VodeMessenger::Answer(puzzles, &PuzzleService::CompletePuzzle);
  WatchEnergyCap<Building::BuildingConstructOutbound>();
  WatchEnergyCap<Building::BuildingSpeedUpOutbound>();
  WatchEnergyCap<Building::BuildingCompleteOutbound>();
  WatchEnergyCap<Building::BuildingUpgradeOutbound>();
}

}  // namespace Com::Orvan::Vode::Money
