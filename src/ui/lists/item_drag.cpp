/*
 * Moves the icon to the modals' layer on the first movement, keeps it under the finger, and
 * returns it to its first parent on release. A drag starts either with OnDrag or with TakeOver,
 * and both go through Follow.
 */
#include "ui/lists/item_drag.h"

#include "engine/input/input.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

Image& ItemDragEventTrigger::Image() const { return *Ref(GetNode().Get<Hearth::Engine::Image>()); }

void ItemDragEventTrigger::TakeOver() {
  SetActive(true);
  EventSystem::Current().HandOver(GetNode());
  // Already marks the drag as begun, so a release without further movement still calls onStart.
  Follow(Input::PointerPosition());
}

void ItemDragEventTrigger::OnPointerDown(const Touch&) {
  if (onChose) onChose();
  isDragging = false;
}

void ItemDragEventTrigger::OnDrag(const Touch& touch) { Follow(touch.Position); }

void ItemDragEventTrigger::OnPointerUp(const Touch&) {
  // Read before GoBack, which clears the flag.
  const bool wasDragged = isDragging;
  GoBack();
  if (wasDragged && onStart) onStart();
}

void ItemDragEventTrigger::GoBack() {
  isDragging = false;
  if (_cacheParent) UiExtension::SetAnchorZero(GetNode(), *_cacheParent, GetNode().IsActiveSelf());
}

void ItemDragEventTrigger::Follow(Vec2 screenPoint) {
  // Only the first call of a drag changes the parent; later ones just move the icon.
  if (!std::exchange(isDragging, true)) GetNode().SetParent(UiManager::Instance().Modals().GetNode());
  GetRect().SetScreenPosition(screenPoint);
}

// While it is dragged it is outside its modal, which therefore does not take it along when it closes.
void ItemDragEventTrigger::LateUpdate() {
  if (!_cacheParent) GetNode().Destroy();
}

}  // namespace Game::Scripts
