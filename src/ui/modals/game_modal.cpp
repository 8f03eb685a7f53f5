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
  co_await Container().Pop(*this);
  if (action) action();
}

void GameModal::WillPushEnter() {
  VodeMessenger::Publish(Signals::HideUIGamePlay, _hidesPlayerInfo);
  KeepBelowPlayerInfo(*this);
}

void BackdropModal::WillPushEnter() { KeepBelowPlayerInfo(*this); }

void KeepBelowPlayerInfo(Modal& modal) {
  const std::optional<float> counters = PlayerInfoPrefab::LowestEdge();
  Node* frame = modal.GetNode().Find("frame");
  Rect* rect = frame ? frame->Get<Rect>() : nullptr;
  if (!counters || !rect) return;
  // The title plate and the close button stand out of the frame's top.
  const Bounds box = rect->ScreenBounds();
  float top = box.Max.y;
  for (const Node* child : frame->Children()) {
    const Rect* part = child->Get<Rect>();
    if (child->IsActiveSelf() && part && part->GetPlacement().Floats) top = std::max(top, part->ScreenBounds().Max.y);
  }
  const float room = box.Min.y - (Hearth::Engine::Screen::SafeArea().Min.y + ClearOfBottom);
  const float lowered = std::min(top - (*counters - ClearOfCounters), room);
  if (lowered > 0) rect->SetOffset(rect->Offset() - Vec2(0, lowered));
}

void GameModal::WillPopExit(const Arguments&) {
  if (!_disableBlurOnClose) return VodeMessenger::Publish(Signals::HideUIGamePlay, _disablePlayerInfo);
  UiExtension::OnWillPopExit();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
}

}  // namespace Game::Scripts
