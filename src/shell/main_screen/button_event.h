// One button of the strip for the timed event.
#pragma once

#include "shell/main_screen/button_cell_view.h"
#include "ui/assets/sprite_utils.h"

namespace Game::Scripts::UI {

struct ButtonEventData : ButtonData {
  ButtonEventType ButtonType{};
  int EventType = 0;
};

class ButtonEvent : public ButtonCellView {
 public:
  static constexpr char Address[] = "element_button_event";

  void SetupData(const ButtonEventData& data);
  const ButtonEventData& Data() const { return _data; }

 private:
  void Bind(Binder& bind) override;
  // Overrides the base's OnDisable, which stops the countdown. StopTime is private there, so the
  // countdown stops on disabling only if this override calls ButtonCellView::OnDisable.
  void OnDisable() override;
  void OnEndTime() override;
  void NotifyAll();

  Ref<Node> _notiDot, _effect;
  // Data() returns a reference to this member, not a copy.
  ButtonEventData _data;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
