// Lists the game's languages, each in its own lettering, and switches to one at once. It returns to the settings.
#pragma once

#include <vector>

#include "quests/view/tutorial/interrupting_modal.h"
#include "services/view/settings/button_language_option.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts {

class ModalSelectLanguage : public InterruptingModal {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnSelectLocale(const GameLocale& locale);

  Ref<Node> optionAnchor;
  std::vector<Ref<ButtonLanguageOption>> _options;
};

}  // namespace Game::Scripts
