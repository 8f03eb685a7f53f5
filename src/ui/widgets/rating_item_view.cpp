/*
 * Finds the "highlight" node that SetActiveHighLight switches on and off.
 */
#include "ui/widgets/rating_item_view.h"

#include "ui/view.h"

namespace Game::Scripts {

void RatingItemView::Bind(Binder& bind) { bind(_highLight, "highlight"); }

}  // namespace Game::Scripts
