#include "services/view/service_views.h"

#include "engine/ui/ui_components.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "services/view/settings/modal_select_language.h"
#include "services/view/settings/modal_setting.h"

namespace Game::Scripts {

void RegisterServiceViews() {
  RegisterWidgets<ModalSetting, ModalSelectLanguage, ButtonLanguageOption>();
  RegisterWidgets<CellAvatarSelection>();
}

}  // namespace Game::Scripts
