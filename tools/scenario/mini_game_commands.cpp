// Laying out the merge board, turning cards as someone who can see their faces, and granting the album's pieces.
#include "commands.h"
#include "engine/scene/scene.h"
#include "gamedata/tables/minigame_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "minigames/view/games/mini_game2048_controller.h"
#include "minigames/view/games/mini_game_flip_card_controller.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;
using MiniGame::FlipCardBoard;
using MiniGame::MergeBoard;

template <class Controller>
Ref<Controller> FindBoard() {
  // Refusing a controller that takes no input keeps SetBlocks and Flip from acting on a board in
  // the middle of a move.
  const Ref<Controller> controller = Scene::Root().GetInChildren<Controller>();
  if (!controller || !controller->TakesInput()) throw Failure("that game is not waiting for a move");
  return controller;
}

// The screen follows at the next swipe.
void SetBlocks(Words& words) {
  const int winPoint = VodeLoader::GetCsv<Csv::MiniGame2048Config>().config.winPoint;
  MergeBoard board(winPoint, 1);
  // Numbers fill the board row by row: with a WIDTH of 4, index 5 is column 1 of row 1. Zero or
  // less skips a cell, and a short list leaves the remaining cells alone.
  for (int index = 0; !words.AtEnd(); ++index) {
    if (index == MergeBoard::WIDTH * MergeBoard::HEIGHT) throw Failure("the board has no more cells");
    const int value = words.Int();
    if (value > 0) board.Place({index % MergeBoard::WIDTH, index / MergeBoard::WIDTH}, value);
  }
  // The live board is replaced only once the whole list has been read, so a list that is too long
  // throws without changing it.
  FindBoard<UI::MiniGame2048Controller>()->Board() = board;
}

// Returns the first match in index order, of equal faces when `areTwins` is true and of different
// ones otherwise. Cards already off the board are passed over.
std::pair<int, int> FindCards(const FlipCardBoard& board, bool areTwins) {
  for (int first = 0; first < board.CardCount(); ++first) {
    for (int second = first + 1; second < board.CardCount(); ++second) {
      const bool areLeft = board.IsOnBoard(first) && board.IsOnBoard(second);
      if (areLeft && (board.FaceOf(first) == board.FaceOf(second)) == areTwins) return {first, second};
    }
  }
  throw Failure("there are no such cards");
}

// Peeks at the faces but turns the cards through ordinary tap lines, then steps the game until the
// move is over, so that the next flip meets a settled board.
void Flip(Runner& runner, bool areTwins) {
  const auto controller = FindBoard<UI::MiniGameFlipCardController>();
  const auto [first, second] = FindCards(controller->Board(), areTwins);
  for (const int card : {first, second}) runner.Execute(fmt::format("tap card_{}", card));
  while (controller->GetState() == UI::MiniGameController::State::Moving) runner.Step();
}

}  // namespace

void AddMiniGameCommands(Runner& runner) {
  runner.Setters["blocks"] = SetBlocks;
  runner.Commands["flip"] = [&](Words& words) {
    const int64_t times = words.Integer();
    const bool areTwins = words.OneOf<bool>({{"pairs", true}, {"misses", false}});
    // The cards are looked up afresh for each flip, so asking for more pairs than are left ends in
    // a Failure.
    for (int64_t flip = 0; flip < times; ++flip) Flip(runner, areTwins);
  };
  runner.Setters["pieces"] = [](Words& words) {
    const auto pieces = Resource::Money(MoneyType::PUZZLE_UNOPENED_PIECE, words.Integer());
    Singleton::Of<RewardService>().AddWithoutValidate(pieces, EarnSource::MiniGamePlay);
  };
}

}  // namespace Hearth::Scenario
