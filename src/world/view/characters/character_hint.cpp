/*
 * Tells the player that a place cannot be reached and, when the character concerned is off the
 * screen, points toward them. The free function shows the toast and decides whether the marker is
 * needed; the component then aims, fades and bobs it. One tween sequence drives a showing and is
 * killed before another starts.
 */
#include "world/view/characters/character_hint.h"

#include <algorithm>

#include "engine/render/sorting_group.h"
#include "engine/scene/binder.h"
#include "ui/assets/localization_utils.h"
#include "ui/assets/sprite_utils.h"
#include "ui/overlays/toast_utils.h"
#include "world/view/characters/character.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Character {
namespace {

// Pixels.
constexpr float AvatarViewport = 120;
constexpr Vec2 RestPosition{0, -1};
constexpr Vec2 Bob{0, -0.5f};

}  // namespace

void CharacterHint::Bind(Binder& bind) {
  bind(_group);
  bind(_hint, "hint");
  bind(_rotation, "rotation");
  bind(_spriteAvatar, "avatar");
}

void CharacterHint::Show(const Character& character, const Node* parent, Vec2 overridePosition) {
  // Ends an earlier showing first, so its sequence cannot fade or deactivate the new one.
  Hide();
  const Sprite* avatar = SpriteUtils::GetCharacterAvatarSprite(character.Id);
  _spriteAvatar->SetSprite(avatar);
  // Fits the longer side to the viewport: a 240 by 160 sprite is scaled by 0.5.
  if (avatar) _spriteAvatar->GetNode().SetLocalScale(AvatarViewport / std::max(avatar->Size.x, avatar->Size.y));

  const Vec2 toCharacter = character.Position() - (parent ? parent->Position() : overridePosition);
  // Zero means straight down: an offset of (0, -3) gives 0 degrees, (3, 0) gives 90.
  const float degreesFromDown = glm::degrees(std::atan2(toCharacter.x, -toCharacter.y));
  _rotation->SetLocalRotation(degreesFromDown);
  // The opposite turn keeps the face upright.
  _spriteAvatar->GetNode().SetLocalRotation(-degreesFromDown);
  // A killed bob may have left the marker off its rest position.
  _hint->SetLocalPosition(RestPosition);
  _group->Tint.A = 0;
  GetNode().SetPosition(overridePosition);
  SetActive(true);

  _startSequence = Tween::Sequence(*this)
                       .Then(Fade(0, 1, 0.2f))
                       .Then(Tween::MoveBy(*_hint, Bob, 0.3f).Eased(Ease::InOutQuad).Yoyo(7))
                       .Then(Fade(1, 0, 0.3f))
                       .OnComplete([this] { SetActive(false); });
}

void CharacterHint::Hide() {
  _startSequence.Kill();
  SetActive(false);
}

Tween CharacterHint::Fade(float from, float to, float seconds) {
  return Tween::Value(*this, from, to, seconds, [this](float alpha) { _group->Tint.A = alpha; });
}

}  // namespace Game::Scripts::Character

namespace Game::Scripts {

void UiExtension::ShowCharacterCantReach(const Ref<Character::Character>& character, const Node* parent,
                                         Vec2 overridePosition) {
  // Must come before Instance() is used below; without a character only the toast is wanted, which
  // needs no map.
  if (character && MapManager::IsDestroy()) return;
  ToastUtils::Show(LocalizationUtils::GetCommon("Cannot_reach_it"));
  if (!character) return;

  const auto picking = MapManager::Instance()->pickItemController;
  if (!picking->IsVisibleOnScreen(character->GetNode())) {
    picking->GetCharacterHint().Show(*character, parent, overridePosition);
  }
  character->ShowHintQuest();
}

}  // namespace Game::Scripts
