/*
 * Runs a strip button's click and countdown. RegisterTime stores the end and joins the time
 * service, each tick rewrites the text, and the first tick past the end leaves the service and
 * calls OnEndTime. _isCounting mirrors the registration, so starting or stopping twice is
 * harmless.
 */
#include "shell/main_screen/button_cell_view.h"

#include "kernel/base/time/time_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ButtonCellView::Bind(Binder& bind) {
  bind(button);
  bind(imgIcon, "icon");
  bind(textCoolDown, "time");
}

void ButtonCellView::SetupData(const ButtonData& data) {
  UiExtension::RemoveAllListeners(button);
  AddListener(button, this, data.OnClick);
}

void ButtonCellView::ShowTime(bool isShown) { textCoolDown->GetNode().Parent()->SetActive(isShown); }

void ButtonCellView::RegisterTime(DateTime endTime) {
  _endTime = endTime;
  UpdateTextTime();
  if (!std::exchange(_isCounting, true)) TimeUpdateService::Register(*this);
}

void ButtonCellView::StopTime() {
  if (std::exchange(_isCounting, false)) TimeUpdateService::Unregister(*this);
}

void ButtonCellView::UpdateTextTime() {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(_endTime - TimeManager::Time());
  // One second is taken off, so 10 seconds left read as 9; the clamp keeps the text from going
  // negative.
  textCoolDown->SetText(TimeManager::GetTimeForDisplay(std::max<int64_t>(0, left.count() - 1)));
}

Task<> ButtonCellView::UpdateAtFixedInterval() {
  if (!_isCounting) return {};
  UpdateTextTime();
  // The text reaches zero early; whoever hears of the end must find that it has come.
  if (TimeManager::Time() <= _endTime) return {};
  // Stopping comes first, so that OnEndTime can register a new end.
  StopTime();
  OnEndTime();
  return {};
}

}  // namespace Game::Scripts::UI
