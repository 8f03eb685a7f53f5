/*
 * Ties the dot's highlight to its "highlight" node.
 */
#include "ui/lists/dot_item_view.h"

#include "engine/scene/binder.h"

namespace Game::Scripts {

void DotItemView::Bind(Binder& bind) { bind(_highlight, "highlight"); }

}  // namespace Game::Scripts
