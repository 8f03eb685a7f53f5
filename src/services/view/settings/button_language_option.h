// One of the game's languages, in its own lettering, ticked while it is the selected one.
#pragma once

#include <vector>
#include "quests/view/tutorial/interrupting_modal.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts {

class ButtonLanguageOption : public Widget {
 public:
  void Init(GameLocale locale, Callback onClick);
  // Ticked while its language is the selected one.
  void Refresh() { tick->SetActive(_locale == LocalizationUtils::SelectedLocale()); }

 private:
  void Bind(Binder& bind) override;

  GameLocale _locale;
  Ref<Node> tick;
  Ref<Image> languageImage;
  Ref<Button> button;
};

}  // namespace Game::Scripts
