// What the stand-ins for a real store and advert network share. They are overlays, above everything.
#pragma once

#include "engine/navigation/panel.h"
#include "platform/store.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

// Its "button_cancel" and the back key answer false. It is gone by the time of the answer.
class ServiceSheet : public Panel {
 protected:
  void Bind(Binder& bind) override;
  void Update() override;
  Task<bool> AwaitAnswer();
  void Answer(bool answer);

 private:
  CompletionSource<bool> _answer;
  Ref<Button> _buttonCancel;
};

// Gives both to the local services.
void ProvideServiceSheets();

}  // namespace Game::Scripts::UI
