/*
 * Keeps the renderers of one picture in step when it is sorted, mirrored, faded or tinted. One
 * order, taken from the node's height, is spread with fixed offsets over shadow, picture, parts
 * and badge.
 */
#include "world/view/object_visual.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts {

void ObjectVisual::Bind(Binder& bind) {
  bind(_mainSprite, "main");
  bind.Optional(_shadowRenderer, "shadow");
  bind.Optional(_badge, "badge");
  bind(_listPartObjectVisual);
}

void ObjectVisual::UpdateLayer() {
  const int order = LayerExtension::GetSortingOrderByY(GetNode().Position().y);
  for (const auto& part : _listPartObjectVisual) part->UpdateLayer(order);
  // With an order of 40 the shadow gets 39, the main sprite 40, a part that follows its object 41
  // and the badge 42.
  if (_shadowRenderer) _shadowRenderer->SetSortingOrder(order - 1);
  SetMainVisualLayer(order);
}

void ObjectVisual::RandomFlip() {
  const float facing = Random::Range(-1, 1) < 0 ? -1.0f : 1.0f;
  GetNode().SetLocalScale({facing, 1});
  // The badge takes the same sign as its parent, and the two cancel out: -1 times -1 is 1.
  if (_badge) _badge->GetNode().SetLocalScale({facing, 1});
}

void ObjectVisual::SetMainVisualLayer(int order) {
  _mainSprite->SetSortingOrder(order);
  // Above the highlight too, which lies on the picture one order higher.
  if (_badge) _badge->SetSortingOrder(order + 2);
}

// Shadow and parts keep their own alpha; the main sprite and badge keep their hue.
void ObjectVisual::ChangeAlpha(float alpha) {
  _mainSprite->SetColor(_mainSprite->GetColor().WithAlpha(alpha));
  if (_badge) _badge->SetColor(_badge->GetColor().WithAlpha(alpha));
}

void ObjectVisual::ChangeColor(Color color) {
  _mainSprite->SetColor(color);
  if (_badge) _badge->SetColor(color);
}

void ObjectVisual::ShowBadge(bool isShown) {
  if (_badge) _badge->SetActive(isShown);
}

}  // namespace Game::Scripts
