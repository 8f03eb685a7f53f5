#include "ui/overlays/notification.h"

#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

constexpr float RiseHeight = 100;
constexpr float RiseSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.4f;

void Notification::Bind(Binder& bind) { bind(_text, "text"); }

void Notification::Show(std::string content, float duration) {
  Rect& rect = GetRect();
  _text->SetText(std::move(content));
  rect.SetAlpha(0);
  _lift = _rise = 0;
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

void Notification::Place() { GetRect().SetOffset({0, _lift + _rise}); }

}  // namespace Game::Scripts
