/*
 * Turns the safe area into side margins, or the whole screen's area when conform-x is off.
 */
#include "ui/widgets/safe_area.h"

#include "engine/render/view.h"
#include "engine/scene/attributes.h"

namespace Game::Scripts {

void SafeArea::Read(const Attributes& read) { read(ConformX, "conform-x"); }

void SafeArea::ApplySafeArea() {
  const Bounds safe = ConformX ? Screen::SafeArea() : Screen::Area();
  const Insets margin{.Left = safe.Min.x, .Right = Screen::Size().x - safe.Max.x};
  // Runs at each LateUpdate, so the placement is edited only when the margin changes.
  if (margin != GetRect().GetPlacement().Margin) GetRect().EditPlacement().Margin = margin;
}

}  // namespace Game::Scripts
