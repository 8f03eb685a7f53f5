// The base of the game's modals: it hides the main screen's controls as it enters and gives them back as it leaves.
#pragma once

#include "ui/ui_extension.h"

namespace Game::Scripts {

// An override of a hook calls this class's, unless the modal deals with the main screen in its own way.
class GameModal : public Modal {
 public:
  Task<> Close(Arguments popArgs = {}) { return UiExtension::OnClickBackOrClose(*this, std::move(popArgs)); }
  // The modal is gone before `action` runs.
  Task<> CloseThen(Callback action);
  // What a CloseButton in its template does.
  virtual void OnClickClose() { Close().Forget(); }

  void WillPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 protected:
  void OnDestroy() override { _subscriptions.Clear(); }

  // Whether the player's counters are hidden while it is open.
  bool _hidesPlayerInfo = false;
  bool _disableBlurOnClose = true;
  bool _disablePlayerInfo = false;
  SubscriptionBag _subscriptions;
};

// A modal that takes no part in what the main screen shows.
class BackdropModal : public Modal {
 public:
  void WillPushEnter() override;
};

// Centred on the screen, a tall modal's title plate would cover the player's counters, or the timer under them, where
// the main screen shows them: the modal's frame comes down below them, as far as the bottom of the safe area lets it.
void KeepBelowPlayerInfo(Modal& modal);

// Where a modal's frame is drawn on the screen, with the title plate and the close button that stand out of its top;
// none for a modal without a frame.
std::optional<Bounds> FrameScreenBounds(const Modal& modal);

}  // namespace Game::Scripts
