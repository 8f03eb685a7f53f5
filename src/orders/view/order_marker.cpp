/*
 * Sets the ring's fill and shows exactly one of two icons, so each call to Show replaces the whole
 * state of the marker.
 */
#include "orders/view/order_marker.h"

#include "ui/view.h"

namespace Game::Scripts::UI {

void OrderMarker::Bind(Binder& bind) {
  bind(_notificationFill, "ring");
  bind(_iconAvailable, "available");
  bind(_iconUnavailable, "unavailable");
}

void OrderMarker::Show(float progress, bool isAvailable) {
  SetActive(true);
  _notificationFill->SetFill(progress);
  _iconAvailable->SetActive(isAvailable);
  _iconUnavailable->SetActive(!isAvailable);
}

}  // namespace Game::Scripts::UI
