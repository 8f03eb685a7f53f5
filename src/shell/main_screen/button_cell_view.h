// A button of the event strip or of the pack strip: an icon over a countdown.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "ui/ui_extension.h"

namespace Game::Scripts::UI {

struct ButtonData {
  Callback OnClick;
};

// Pooled. Children: "icon" and "time".
class ButtonCellView : public Widget, public IUpdateTime {
 public:
  Task<> UpdateAtFixedInterval() override;
  // The countdown's pill; one that would repeat its neighbour's goes. It still counts, hidden.
  void ShowTime(bool isShown);

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override { StopTime(); }

  void SetupData(const ButtonData& data);
  void RegisterTime(DateTime endTime);
  // Once, at the first tick after the end.
  virtual void OnEndTime() = 0;

  Ref<Image> imgIcon;

 private:
  void StopTime();
  void UpdateTextTime();

  Ref<Button> button;
  Ref<Label> textCoolDown;
  DateTime _endTime;
  bool _isCounting = false;
};

}  // namespace Game::Scripts::UI
