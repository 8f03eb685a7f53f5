/*
 * Sets the label as the overlay is about to enter, putting the Loading text inside the Loading_x
 * one.
 */
#include "ui/overlays/activity_loading.h"

#include "ui/view.h"

namespace Game::Scripts {

void ActivityLoading::Bind(Binder& bind) { bind(_textLoading, "text"); }

void ActivityLoading::WillPushEnter() {
  _textLoading->SetText(LocalizationUtils::GetCommon("Loading_x", LocalizationUtils::GetCommon("Loading")));
}

}  // namespace Game::Scripts
