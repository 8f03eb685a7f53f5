/*
 * Fills one cell of the game list and animates its selection. SetData writes the price, name and
 * picture and attaches the two handlers; ShowSelected then moves the cell between its resting and
 * raised looks. The cell does not decide whether it is selected: its owner tells it.
 */
#include "minigames/view/games/mini_game_item_view.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/minigame_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "minigames/domain/games/mini_game_service.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

namespace {

using namespace MiniGame;

constexpr float SelectedRise = 54;

constexpr float SelectSeconds = 0.2f;

}  // namespace

void MiniGameItemView::Bind(Binder& bind) {
  bind(_item, "item");
  // The same node is bound as the rect that moves and as the button, so the tap area rises with
  // the picture.
  bind(_buttonSelect, "item");
  bind(_buttonPlay, "button_play");
  bind(_cost, "price");
  bind(_name, "name");
  bind(_icon, "picture");
}

void MiniGameItemView::SetData(int gameType, const Resource& cost, Callback onSelect, Callback onClickPlay) {
  GetNode().Name = fmt::format("game_{}", gameType);
  _cost->Set(cost);
  _name->SetText(LocalizationUtils::GetMiniGameName(gameType));
  _icon->SetSprite(SpriteUtils::GetIconMiniGame(gameType));
  AddListener(_buttonSelect, this, std::move(onSelect));
  AddListener(_buttonPlay, this, std::move(onClickPlay));
}

void MiniGameItemView::ShowSelected(bool isSelected) {
  _buttonPlay->SetActive(isSelected);
  // Stops a motion still running, since two tweens would otherwise pull at the same position and
  // scale after quick taps.
  _motion.Kill();
  _motion = Tween::Sequence(*this)
                .Then(_item->SlideTo({0, isSelected ? SelectedRise : 0}, SelectSeconds).Eased(Ease::OutBack))
                .Join(Tween::Scale(_buttonPlay->GetNode(), isSelected ? 1.0f : 0.0f, SelectSeconds));
}

}  // namespace Game::Scripts::UI
