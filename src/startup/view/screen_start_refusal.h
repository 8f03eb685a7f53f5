// Why the game cannot start, what to do and the file it concerns, in the player's language. It stays until the player
// closes it, and offers the newest backup where one would mend the fault.
#pragma once

#include <functional>
#include <optional>

#include "platform/start_refusal.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class ScreenStartRefusal : public Widget {
 public:
  static constexpr char Address[] = "screen_start_refusal";

  // Without a backup's time the button to open it is hidden.
  void Show(const Platform::StartRefusal& refusal, std::optional<DateTime> backupTime);

  std::function<void()> OnClose;
  std::function<void()> OnOpenBackup;

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _title, _reason, _advice, _path;
  Ref<Button> _buttonBackup, _buttonClose;
  Ref<Label> _backupLabel;
};

}  // namespace Game::Scripts
