/*
 * Opens the rating modal with the argument true and does not wait for it.
 */
#include "startup/view/cheats/cheat_rating.h"

#include "ui/view.h"

namespace Game::Scripts {

void CheatRating::Bind(Binder& bind) {
  Wire(bind, "rating", [] { UiExtension::OpenModal(ModalKeys::Rating, {true}).Forget(); });
}

}  // namespace Game::Scripts
