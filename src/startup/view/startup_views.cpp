/*
 * Registers the widget classes of start-up and voyages by type and leaves the cheat views to their
 * own function.
 */
#include "startup/view/startup_views.h"

#include "engine/ui/ui_components.h"
#include "startup/view/accounts/account_picker_sheet.h"
#include "startup/view/accounts/modal_my_accounts.h"
#include "startup/view/cheats/modal_cheat.h"
#include "startup/view/modal_force_update.h"
#include "startup/view/screen_splash_art.h"
#include "startup/view/screen_start_refusal.h"
#include "startup/view/voyage/island_select_cell.h"
#include "startup/view/voyage/modal_select_island.h"

namespace Game::Scripts {

void RegisterStartupViews() {
  RegisterWidgets<ScreenSplashArt, ScreenStartRefusal, ModalForceUpdate, ModalMyAccounts, AccountPickerSheet>();
  RegisterWidgets<ModalSelectIsland, IslandSelectCell>();
  RegisterCheatViews();
  // The sheet supplies the picker, so code that asks for Platform::AccountPicker does not need to
  // know the view behind it.
  Singleton::Provide<Platform::AccountPicker>(AccountPickerSheet::MakePicker());
}

}  // namespace Game::Scripts
