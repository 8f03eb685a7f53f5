// The stand-in for an advert network's advert, an overlay above everything.
#pragma once

#include "offers/view/service_sheets.h"

namespace Game::Scripts::UI {

class AdvertSheet : public ServiceSheet {
 public:
  // True when it has run to its end.
  Task<bool> Play();

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> _progress;
};

}  // namespace Game::Scripts::UI
