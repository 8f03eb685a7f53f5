/*
 * Shows a number that rises 128 units as it fades out.
 */
#include "minigames/view/games/mg2048_text.h"

#include "gamedata/tables/minigame_tables.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using MiniGame::MergeBoard;

void MG2048Text::Bind(Binder& bind) { bind(_text); }

void MG2048Text::Init(int value) {
  constexpr Vec2 Rise{0, 128};
  _text->SetNumber(value);
  Tween::MoveBy(GetNode(), Rise, FADE_TIME);
  // The fade lasts as long as the rise, so the node goes when both are done.
  Tween::Fade(GetRect(), 0, FADE_TIME).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Game::Scripts::UI
