/*
 * Lists the prizes for the pairs found and starts the board as the modal enters.
 */
#include "minigames/view/games/modal_mini_game_flip_card.h"

#include "gamedata/tables/minigame_tables.h"
#include "minigames/view/games/mini_game_controller.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace MiniGame;

void ModalMiniGameFlipCard::WillPushEnter() {
  MiniGamePlayModal::WillPushEnter();
  ShowPrizes();
  _controller->StartGame();
}

void ModalMiniGameFlipCard::ShowPrizes() {
  const auto& table = VodeLoader::GetCsv<Csv::MiniGameFlipCardRewardData>();
  // The reward for a single pair lies outside the table's rows, so it is added first by hand.
  ShowReward(1, table.SinglePairReward);
  for (const auto& [pairs, row] : table.data) ShowReward(pairs, row.rewardBonus);
}

void ModalMiniGameFlipCard::ShowReward(int numberPair, const Resource& reward) {
  Node& row = AddPrize("pair_card_reward_view", reward);
  // Rows name a count from two pairs up; 3 puts 3 into Count_x.
  row.Find("pairs")->Get<Label>()->SetText(numberPair < 2 ? "" : LocalizationUtils::GetCommon("Count_x", numberPair));
}

}  // namespace Game::Scripts::UI
