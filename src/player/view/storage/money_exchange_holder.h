// A button that repeats while it is held.
#pragma once

#include "engine/ui/controls.h"
#include "kernel/domain/messages.h"
#include "player/domain/items/storage_rows.h"
#include "ui/lists/prefab_item_view.h"

namespace Game::Scripts {

class MoneyExchangeHolder : public Button {
 public:
  static constexpr float HOLD_INTERVAL = 0.13f;

  Listeners<> Repeated;
  // With whether it is held now.
  Listeners<bool> HoldChanged;
  // The repeats of the latest press.
  int NumberExchange = 0;

  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;
  void OnPointerExit(const Touch&) override { SetHeld(false); }

 private:
  void OnDisable() override;
  void Update() override;
  void SetHeld(bool isHeld);

  // Seconds toward the next repeat, carried over from the last press, so that a press may repeat early.
  float _holdTime = 0;
  bool _isHeld = false;
};

}  // namespace Game::Scripts
