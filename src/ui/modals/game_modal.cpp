/*
 * Tells the main screen to hide its controls as a modal enters and to show them or keep them
 * hidden as it leaves, and lowers a modal's frame clear of the player's counters. The frame is
 * measured together with its floating parts, so a title plate that stands out counts too.
 */
#include "ui/modals/game_modal.h"

#include "engine/navigation/containers.h"
#include "engine/render/view.h"
#include "ui/view.h"
#include "ui/widgets/player_info_prefab.h"

namespace Game::Scripts {
namespace {

// Between the player's counters and a modal that leaves them shown, and between such a modal and the bottom of the
// safe area, at least.
constexpr float ClearOfCounters = 8;
constexpr float ClearOfBottom = 16;

}  // namespace

Task<> GameModal::CloseThen(Callback action) {
  // Touch no member after this; `action` is a parameter and lives on in the coroutine's frame.
  co_await Container().Pop(*this);
  if (action) action();
}

void GameModal::WillPushEnter() {
  VodeMessenger::Publish(Signals::HideUIGamePlay, _hidesPlayerInfo);
  KeepBelowPlayerInfo(*this);
}

void BackdropModal::WillPushEnter() { KeepBelowPlayerInfo(*this); }

std::optional<Bounds> FrameScreenBounds(const Modal& modal) {
  const Node* frame = modal.GetNode().Find("frame");
  const Rect* rect = frame ? frame->Get<Rect>() : nullptr;
  if (!rect) return std::nullopt;
  Bounds box = rect->ScreenBounds();
  for (const Node* child : frame->Children()) {
    const Rect* part = child->Get<Rect>();
    if (child->IsActiveSelf() && part && part->GetPlacement().Floats)
      box.Max.y = std::max(box.Max.y, part->ScreenBounds().Max.y);
  }
  return box;
}

void KeepBelowPlayerInfo(Modal& modal) {
  const std::optional<float> counters = PlayerInfoPrefab::LowestEdge();
  const std::optional<Bounds> box = FrameScreenBounds(modal);
  if (!counters || !box) return;
  Rect& rect = *modal.GetNode().Find("frame")->Get<Rect>();
  const float room = box->Min.y - (Hearth::Engine::Screen::SafeArea().Min.y + ClearOfBottom);
  // With the frame from 60 to 1000, the counters' edge at 960 and the safe area from 0, 48 is
  // wanted but only 60 - 16 = 44 is taken. Zero or less leaves the frame where it is.
  const float lowered = std::min(box->Max.y - (*counters - ClearOfCounters), room);
  if (lowered > 0) rect.SetOffset(rect.Offset() - Vec2(0, lowered));
}

void GameModal::WillPopExit(const Arguments&) {
  // With the flag off, another hide goes out in place of the show, so the controls stay hidden
  // after the modal leaves.
  if (!_disableBlurOnClose) return VodeMessenger::Publish(Signals::HideUIGamePlay, _disablePlayerInfo);
  UiExtension::OnWillPopExit();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
}

}  // namespace Game::Scripts
