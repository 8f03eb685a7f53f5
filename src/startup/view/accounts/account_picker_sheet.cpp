/*
 * Shows a sheet with one button per account name and turns the player's tap into the result of a
 * task. The picker opens the sheet and hands it the names, Ask builds the rows and returns the
 * pending task, and a row, the cancel button or the back key completes it through Answer.
 */
#include "startup/view/accounts/account_picker_sheet.h"

#include "engine/input/input.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts {
namespace {

class SheetPicker final : public Platform::AccountPicker {
  Task<std::optional<size_t>> Pick(Platform::SignInProvider, std::vector<std::string> names) override {
    return dynamic_cast<AccountPickerSheet&>(UiManager::Instance().Activities().Show("account_picker")).Ask(names);
  }
};

}  // namespace

std::unique_ptr<Platform::AccountPicker> AccountPickerSheet::MakePicker() { return std::make_unique<SheetPicker>(); }

void AccountPickerSheet::Bind(Binder& bind) {
  bind(_accounts, "accounts");
  bind(_buttonCancel, "button_cancel");
}

Task<std::optional<size_t>> AccountPickerSheet::Ask(const std::vector<std::string>& names) {
  for (size_t index = 0; index < names.size(); ++index) {
    auto& row = Templates::Instantiate<Button>("account_option", *_accounts, {{"account", names[index]}});
    // The index is captured by value, so the second row still answers 1 after the loop has moved
    // on.
    AddListener(row, this, [this, index] { Answer(index); });
  }
  AddListener(_buttonCancel, this, [this] { Answer(std::nullopt); });
  UiManager::Instance().HideTopModals(true);
  return _answer.GetTask();
}

void AccountPickerSheet::Update() {
  if (Input::WasKeyPressed(Hearth::Engine::Key::Back)) Answer(std::nullopt);
}

void AccountPickerSheet::Answer(std::optional<size_t> choice) {
  // Undoes the hiding done in Ask. The result is set last, because the code that awaits it may run
  // on from there.
  UiManager::Instance().HideTopModals(false);
  UiManager::Instance().Activities().Hide(Key);
  _answer.SetResult(choice);
}

}  // namespace Game::Scripts
