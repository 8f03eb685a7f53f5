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
  rect.SetOffset(Vec2(0));
  Tween::Sequence(*this)
      .Then(Tween::Fade(rect, 1, DURATION_FADE_IN))
      .Pause(duration)
      .Then(rect.SlideTo({0, RiseHeight}, RiseSeconds))
      .Join(Tween::Fade(rect, 0, FadeOutSeconds).OnComplete([this] { ReturnView(Address, GetNode()); }));
}

}  // namespace Game::Scripts
