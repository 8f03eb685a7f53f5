#include "ui/overlays/notification.h"

#include "engine/navigation/containers.h"
#include "engine/render/view.h"
#include "ui/modals/game_modal.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

constexpr float RiseHeight = 100;
constexpr float RiseSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.4f;
// Between a question's frame and a toast beside it, enough for the frame's bounce as it opens.
constexpr float ClearOfQuestion = 32;

void Notification::Bind(Binder& bind) { bind(_text, "text"); }

void Notification::Show(std::string content, float duration) {
  Rect& rect = GetRect();
  _text->SetText(std::move(content));
  rect.SetAlpha(0);
  _lift = _rise = 0;
  StandClearOfQuestion();
  Place();
  Tween::Sequence(*this)
      .Then(Tween::Fade(rect, 1, DURATION_FADE_IN))
      .Pause(duration)
      .Then(Tween::Value(*this, 0, RiseHeight, RiseSeconds,
                         [this](float rise) {
                           _rise = rise;
                           Place();
                         }))
      .Join(Tween::Fade(rect, 0, FadeOutSeconds).OnComplete([this] { ReturnView(Address, GetNode()); }));
}

const std::string& Notification::Text() const { return _text->Text(); }

void Notification::Lift(float height) {
  _lift += height;
  Place();
}

// Toasts are drawn above every modal, so one raised while a question waits for its answer holds below the question's
// frame, or above it where the screen has no room below, rather than over its text and buttons.
void Notification::StandClearOfQuestion() {
  _base = 0;
  _away = 1;
  const Modal* question = UiManager::Instance().AboveModals().Top();
  const std::optional<Bounds> frame = question ? FrameScreenBounds(*question) : std::nullopt;
  const Rect* layer = GetNode().Parent() ? GetNode().Parent()->Get<Rect>() : nullptr;
  if (!frame || !layer) return;
  const Rect& rect = GetRect();
  const float height = rect.Size().y;
  const Bounds safe = Hearth::Engine::Screen::SafeArea();
  // The middle of the screen in the layer's units, where the toast stands with no offset.
  const float middle = layer->ScreenToLocal(layer->ScreenBounds().Center()).y;
  const auto standAt = [&](float screenY, float away) {
    _base = layer->ScreenToLocal({0, screenY}).y - middle;
    _away = away;
  };
  if (frame->Min.y - ClearOfQuestion - height >= safe.Min.y) {
    standAt(frame->Min.y - ClearOfQuestion - height / 2, -1);
  } else if (frame->Max.y + ClearOfQuestion + height <= safe.Max.y) {
    standAt(frame->Max.y + ClearOfQuestion + height / 2, 1);
  }
}

void Notification::Place() { GetRect().SetOffset({0, _base + _away * (_lift + _rise)}); }

}  // namespace Game::Scripts
