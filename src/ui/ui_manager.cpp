/*
 * Owns the layers of the interface and turns input into actions on them. OnCreate binds the layers
 * from the template, and the other methods rely on those references. Init then spawns the tutorial
 * before the first screen, both through ShellLinks, whose defaults do nothing until they are
 * connected. Each frame Update looks for the back key and a press.
 */
#include "ui/ui_manager.h"

#include "engine/host/frame_loop.h"
#include "engine/input/input.h"
#include "engine/scene/single_behaviour.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "ui/modals/back_key_handler.h"
#include "ui/overlays/ripple_item_view.h"
#include "ui/shell_links.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Manager {

constexpr double OpenModalGuardSeconds = 0.3;

UiManager& UiManager::Instance() { return SingleBehaviour::Of<UiManager>(); }

void UiManager::OnCreate() {
  Binder bind(Templates::Instantiate("ui_root", GetNode()));
  bind(_root);
  bind(_screens, "Screens");
  bind(_modals, "Modals");
  bind(_aboveModals, "AboveModals");
  bind(_activities, "Activities");
  // Placing a building switches the interface off, and a notice may come at any time.
  EventSystem::Current().SetAlwaysEnabled(_aboveModals->GetNode());
  _aboveModals->Covers = _modals;
}

void UiManager::Init() {
  NimbrelCrashlytics::Record("[GAME] Init UI Manager");
  SpawnTutorialManager();
  NimbrelCrashlytics::Record("[GAME] Load Splash screen");
  ShellLinks::Get().OpenFirstScreen();
}

void UiManager::SpawnTutorialManager() { ShellLinks::Get().SpawnTutorial(_root->GetNode()); }

void UiManager::Update() {
  if (Input::WasKeyPressed(Key::Back)) OnClickBackOrClose();
  if (Input::WasPointerPressed()) SpawnRipple();
}

Task<> UiManager::OpenModal(std::string key, Arguments args) {
  // The first request closes the gate and starts the timer; a dropped one gives an empty task and
  // does not lengthen the wait. Requests at 0, 0.2 and 0.4 s open, drop and open.
  if (!std::exchange(_allowOpenModal, false)) return {};
  After(OpenModalGuardSeconds, [this] { ResetOpenModal(); });
  AudioManager::Current().PlaySfx(Sfx::OpenModal);
  return _modals->Push(std::move(key), std::move(args));
}

void UiManager::OnClickBackOrClose() {
  const ShellLinks& links = ShellLinks::Get();
  if (links.IsTutorialShowing() || EventSystem::Current().IsLocked() || _activities->Count() > 0) return;
  // A building held over the island is put back first, even under a notice that came meanwhile.
  if (links.CancelIslandDrag()) return;
  if (Modal* modal = _aboveModals->Top() ? _aboveModals->Top() : _modals->Top()) {
    // A modal's own handler wins over ClosesOnBack. A modal with neither still uses up the key, so
    // the quit question comes only with no modal open.
    if (auto* handler = dynamic_cast<BackKeyHandler*>(modal)) return handler->OnBackKey();
    if (modal->ClosesOnBack) UiExtension::OnClickBackOrClose(*modal).Forget();
    return;
  }
  UiExtension::OpenModalYesNo(LocalizationUtils::GetGameUI("Wanna_quit_game"), RequestQuit).Forget();
}

// Changes only the alpha, so the modal stays on its stack.
void UiManager::HideTopModals(bool isHidden) const {
  // Those beneath the top one are hidden already.
  if (Modal* modal = _aboveModals->Top() ? _aboveModals->Top() : _modals->Top())
    modal->GetRect().SetAlpha(isHidden ? 0 : 1);
}

void UiManager::SpawnRipple() {
  RentView<RippleItemView>(RippleItemView::Address, _root->GetNode()).Initialize(Input::PointerPosition());
}

}  // namespace Game::Scripts::Manager
