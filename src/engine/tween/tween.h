// Values that change over frame time, alone or in sequence.
//
//   co_await Tween::Scale(*_banner, 1, 0.35f).Eased(Ease::OutBack);
//   Tween::Sequence(*this).Pause(1).Then(Tween::MoveY(node, 100, 0.5f)).Join(Tween::Fade(group, 0, 0.4f));
//
// A tween runs from the next frame on, and reads its starting value when it begins. It is killed when its target is
// destroyed and, unless it repeats for ever, when a pool or a list reuses the target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace Hearth::Engine {

class Node;

namespace Detail {
struct Motion;
}

// A handle: copies share the tween, dropping one lets it run on, and an empty one counts as ended.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  // Calls `apply` with each value on the way.
  static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);
  // From whatever `read` gives when the tween begins.
  template <class Read, class Write, class T>
  static Tween To(const Object& target, Read read, Write write, T to, float seconds) {
    return Make(target, seconds, [=] {
      return [=, from = T(read())](float progress) { write(progress == 1 ? to : T(from + (to - from) * progress)); };
    });
  }

  // In the parent's space.
  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween MoveBy(Node& node, Vec2 offset, float seconds);
  // Along a smooth curve from where the node is through `points`.
  static Tween Path(Node& node, std::vector<Vec2> points, float seconds);
  static Tween MoveInWorld(Node& node, Vec2 to, float seconds);
  static Tween PathInWorld(Node& node, std::vector<Vec2> points, float seconds);
  static Tween Scale(Node& node, float to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  // Degrees anticlockwise.
  static Tween Rotate(Node& node, float to, float seconds);
  // Anything with Alpha() and SetAlpha().
  template <class Target>
  static Tween Fade(Target& target, float to, float seconds) {
    return To(target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to, seconds);
  }
  // Anything with Fill() and SetFill().
  template <class Target>
  static Tween Fill(Target& target, float to, float seconds) {
    return To(target, [&target] { return target.Fill(); }, [&target](float f) { target.SetFill(f); }, to, seconds);
  }

  // An empty timeline, which takes over the tweens added to it.
  static Tween Sequence(const Object& owner);
  // After everything so far.
  Tween Then(const Tween& next) const;
  // Together with the tween added last.
  Tween Join(const Tween& other) const;
  Tween Pause(float seconds) const;
  Tween Call(std::function<void()> action) const;

  // OutQuad unless set.
  Tween Eased(Ease ease) const;
  Tween After(float delaySeconds) const;
  // Plays `count` times in all.
  Tween Repeat(int count = Forever) const;
  // The same, with every second pass backwards.
  Tween Yoyo(int count = Forever) const;
  // Not called for a tween that is killed.
  Tween OnComplete(std::function<void()> action) const;

  bool IsPlaying() const;
  // Stops it where it stands; whoever awaits it goes on in the next frame.
  void Kill() const;
  static void KillAll(const Object& target);

  Task<> operator co_await() const;

 private:
  using Apply = std::function<void(float progress)>;

  explicit Tween(std::shared_ptr<Detail::Motion> motion) : _motion(std::move(motion)) {}
  static Tween Make(const Object& target, float seconds, std::function<Apply()> begin);
  Tween Insert(float start, const Tween& child) const;

  std::shared_ptr<Detail::Motion> _motion;
};

}  // namespace Hearth::Engine
