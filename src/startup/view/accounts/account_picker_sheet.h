// Stands in for a provider's own account chooser. It is an overlay, since it must cover the loading one.
#pragma once

#include <memory>

#include "engine/navigation/panel.h"
#include "platform/sign_in.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class AccountPickerSheet : public Panel {
 public:
  // What the sign-in service asks.
  static std::unique_ptr<Platform::AccountPicker> MakePicker();

  // The index of the chosen name, or none for a cancel. The sheet is gone by then.
  Task<std::optional<size_t>> Ask(const std::vector<std::string>& names);

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void Answer(std::optional<size_t> choice);

  CompletionSource<std::optional<size_t>> _answer;
  Ref<Node> _accounts;
  Ref<Button> _buttonCancel;
};

}  // namespace Game::Scripts
