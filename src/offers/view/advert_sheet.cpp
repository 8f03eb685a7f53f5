/*
 * Fills a progress bar evenly for three seconds and then answers true. The tween and the timer
 * share AdvertSeconds, so the bar is full when the answer comes.
 */
#include "offers/view/advert_sheet.h"

#include "engine/input/input.h"
#include "platform/adverts.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

constexpr float AdvertSeconds = 3;

}  // namespace

void AdvertSheet::Bind(Binder& bind) {
  ServiceSheet::Bind(bind);
  bind(_progress, "progress");
}

Task<bool> AdvertSheet::Play() {
  Tween::Fill(*_progress, 1, AdvertSeconds).Eased(Ease::Linear);
  After(AdvertSeconds, [this] { Answer(true); });
  return AwaitAnswer();
}

}  // namespace Game::Scripts::UI
