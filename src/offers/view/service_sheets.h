// Stand-ins for what a real store and advert network would put on the screen. They are overlays, above everything.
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

class TestStoreSheet : public ServiceSheet {
 public:
  Task<bool> Confirm(const Platform::StoreProduct& product);

 private:
  void Bind(Binder& bind) override;

  Ref<Button> _buttonPay;
  Ref<Label> _textProduct, _textPrice;
};

class AdvertSheet : public ServiceSheet {
 public:
  // True when it has run to its end.
  Task<bool> Play();

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> _progress;
};

// Gives both to the local services.
void ProvideServiceSheets();

}  // namespace Game::Scripts::UI
