/*
 * Adds a first-time guide and a table of rewards by block to the shared play modal. The board is
 * disabled while the guide covers it, and the start button lifts both.
 */
#include "minigames/view/games/modal_mini_game2048.h"

#include "gamedata/tables/minigame_tables.h"
#include "minigames/view/games/mini_game_controller.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

using namespace MiniGame;

// Lasts for the run, and is not saved.
struct MergeGuide {
  bool WasShown = false;
};

}  // namespace

void ModalMiniGame2048::Bind(Binder& bind) {
  MiniGamePlayModal::Bind(bind);
  bind(popupGuide, "guide");
  bind(buttonStart, "button_start");
}

void ModalMiniGame2048::Initialize(const Arguments& args) {
  MiniGamePlayModal::Initialize(args);
  // Must be set before the play ends: EndGame reads it to open the reward modal even when nothing
  // was won.
  _showsEmptyReward = true;
  ShowRewardInfo();
  AddListener(buttonStart, this, [this] { ShowGuide(false); });
  // The flag is raised as the guide is decided on, so a second opening in the same run goes
  // straight to the board.
  ShowGuide(!std::exchange(Singleton::Of<MergeGuide>().WasShown, true));
}

void ModalMiniGame2048::DidPushEnter() { _controller->StartGame(); }

void ModalMiniGame2048::ShowGuide(bool isShown) {
  popupGuide->SetActive(isShown);
  _controller->SetEnabled(!isShown);
}

void ModalMiniGame2048::ShowRewardInfo() {
  for (const auto& [point, row] : VodeLoader::GetCsv<Csv::MiniGame2048RewardData>().data) {
    Node& info = AddPrize("mini_game_reward_info", row.reward);
    info.Find("block")->Get<Image>()->SetSprite(SpriteUtils::GetSpriteMiniGame2048(point));
  }
}

}  // namespace Game::Scripts::UI
