/*
 * Gives one card its picture and tap handler, and builds the tweens that turn it or shrink it
 * away.
 */
#include "minigames/view/games/mini_game_flip_card_item.h"

#include "gamedata/tables/minigame_tables.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using MiniGame::FlipCardBoard;

namespace {

// A whole turn takes two of these, 0.4 seconds.
constexpr float HalfTurnSeconds = 0.2f;

constexpr float VanishSeconds = 0.5f;

}  // namespace

void MiniGameFlipCardItem::Bind(Binder& bind) {
  bind(_rectFront, "front");
  bind(_face, "face");
  bind(_iconCard, "face/icon");
  bind(_buttonSelect);
}

void MiniGameFlipCardItem::Init(int face, std::function<void()> onSelect) {
  _iconCard->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, face, true));
  AddListener(_buttonSelect, this, std::move(onSelect));
}

// Squeezes the front to zero width, switches the face while nothing is visible, then widens it
// again. Switching at another moment would make the picture pop in or out.
Tween MiniGameFlipCardItem::Turn(bool isFaceUp) {
  return Tween::Sequence(*this)
      .Then(Tween::Scale(*_rectFront, Vec2(0, 1), HalfTurnSeconds))
      .Call([this, isFaceUp] { _face->SetActive(isFaceUp); })
      .Then(Tween::Scale(*_rectFront, 1, HalfTurnSeconds));
}

Tween MiniGameFlipCardItem::OnScaleDown() {
  // The card is switched off only after the shrink completes, so the motion is seen.
  return Tween::Scale(GetNode(), 0, VanishSeconds).Eased(Ease::InBack).OnComplete([this] { SetActive(false); });
}

}  // namespace Game::Scripts::UI
