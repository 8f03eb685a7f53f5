// What the player is shown when nobody can get somewhere: a toast and, for a character who is off the screen, a marker
// with that character's face that points the way.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Character {

class Character;

// One for the island. It stays under the picking controller, and hides itself after a few seconds.
class CharacterHint : public Component {
 public:
  // Points at the character from `parent`, or without one from `overridePosition`, where it stands.
  void Show(const Character& character, const Node* parent, Vec2 overridePosition);
  void Hide();

 protected:
  void Bind(Binder& bind) override;

 private:
  Tween Fade(float from, float to, float seconds);

  Ref<SortingGroup> _group;
  Ref<Node> _hint;
  Ref<Node> _rotation;
  Ref<SpriteRenderer> _spriteAvatar;
  Tween _startSequence;
};

}  // namespace Game::Scripts::Character

namespace Game::Scripts::UiExtension {

void ShowCharacterCantReach(const Ref<Character::Character>& character, const Node* parent, Vec2 overridePosition);

}  // namespace Game::Scripts::UiExtension
