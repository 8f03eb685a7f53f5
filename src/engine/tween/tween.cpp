/*
 * Plays tweens by mapping a time to a state. The factories build a Motion and queue it with one
 * runner; the chained calls edit that same Motion through the shared pointer, so they need a
 * non-empty handle. Each frame the runner seeks its motions to their frame count in seconds, and
 * Show passes the progress to the motion's own function and on to its children as their time. A
 * motion taken into a sequence is driven by that sequence alone. Killing just sets a flag, and the
 * next step completes the awaited task and drops the motion.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/task/scheduler.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace Detail {

// One tween or sequence. Its state is a function of the time given to Seek, so a sequence can repeat and reverse.
struct Motion {
  // Absorbs the rounding of frame times, so that 0.35 s is 21 frames.
  static constexpr double Slack = 1e-4;

  struct Child {
    float Start;
    std::shared_ptr<Motion> Part;
  };

  double Length() const {
    // The delay counts once, not per pass: 0.2 s of delay and three passes of 0.5 s last 1.7 s.
    return Passes == Tween::Forever ? std::numeric_limits<double>::infinity() : Delay + Seconds * Passes;
  }
  bool IsAbandoned() const {
    return IsKilled || Target->IsDestroyed || (Passes != Tween::Forever && Target->Generation != Generation);
  }

  void Seek(double time) {
    const bool isAtEnd = time + Slack >= Length();
    // A sequence goes on seeking children that are over, so HasEnded keeps the end from happening
    // twice. Seeking to before the end clears it, which lets a reversed child end again.
    if (IsAbandoned() || (isAtEnd && HasEnded)) return;
    HasEnded = isAtEnd;
    if (time + Slack < Delay) {
      // Happens when a reversed sequence goes back past a child's start. The starting value is
      // shown once; after that the waiting child leaves its target alone.
      if (IsUnderWay) Show(0);
      IsUnderWay = false;
      return;
    }
    IsUnderWay = true;
    const double played = Seconds > 0 ? std::max(time - Delay, 0.0) / Seconds : 0;
    // At the very end the division is one pass ahead: two passes of 0.5 s at time 1 give 2, though
    // the last index is 1. With yoyo that last pass finishes on 0.
    const int pass = isAtEnd ? Passes - 1 : static_cast<int>(played);
    // Must come before Pass changes, because FinishPass takes its direction from the old one.
    if (pass > Pass) FinishPass();
    Pass = pass;
    const double progress = isAtEnd ? 1 : played - pass;
    Show(IsBackwards() ? 1 - progress : progress);
    // Show runs callbacks that may kill this motion, hence the second test.
    if (isAtEnd && !IsAbandoned() && Completed) Completed();
  }

  bool IsBackwards() const { return IsYoyo && Pass % 2 == 1; }

  // Lets a sequence's last steps happen before it starts over.
  void FinishPass() {
    Show(IsBackwards() ? 0 : 1);
    if (!IsYoyo) Rewind();
  }

  // Shows nothing, so a child holds its last value until its turn comes in the new pass. Begin is
  // not restored: the starting values read in the first pass serve the later ones.
  void Rewind() {
    for (const Child& child : Children) {
      child.Part->HasEnded = child.Part->IsUnderWay = false;
      child.Part->Pass = 0;
      child.Part->Rewind();
    }
  }

  void Show(double progress) {
    // Emptied as it is called, so the starting value is read once, after the delay.
    if (Begin) Apply = std::exchange(Begin, nullptr)();
    if (Apply) Apply(Evaluate(Curve, static_cast<float>(progress)));
    // A callback may add children or kill this motion, so the loop goes by index, copies the child
    // and tests each time. Children get the plain progress; Curve shapes nothing but this motion's
    // own Apply.
    for (size_t index = 0; index < Children.size() && !IsAbandoned(); ++index) {
      const Child child = Children[index];
      child.Part->Seek(progress * Seconds - child.Start);
    }
  }

  // Shared, so that the flags can still be read once the object itself is gone.
  std::shared_ptr<const Life> Target;
  uint32_t Generation = 0;
  float Seconds = 0;
  float Delay = 0;
  int Passes = 1;
  bool IsYoyo = false;
  Ease Curve = Ease::OutQuad;
  std::function<std::function<void(float)>()> Begin;
  std::function<void(float)> Apply;
  std::function<void()> Completed;
  std::vector<Child> Children;

  int64_t Frames = 0;
  int Pass = 0;
  bool IsUnderWay = false;
  bool HasEnded = false;
  bool IsKilled = false;
  bool IsInSequence = false;
  CompletionSource<> Over;
};

}  // namespace Detail

namespace {

using Detail::Motion;

// Steps the running tweens at the start of each frame, for as long as there are any.
class TweenRunner {
 public:
  void Add(std::shared_ptr<Motion> motion) {
    _motions.push_back(std::move(motion));
    Schedule();
  }

  void Kill(const Life& target) {
    for (const auto& motion : _motions) motion->IsKilled |= motion->Target.get() == &target;
  }

  void OnTeardown() { _motions.clear(); }

 private:
  void Schedule() {
    if (std::exchange(_isScheduled, true)) return;
    Scheduler::Post([this] { Step(); });
  }

  void Step() {
    // Cleared first, so that a tween added by a callback can schedule the next step.
    _isScheduled = false;
    // A copy, because callbacks may add tweens to the list.
    for (const auto& motion : std::vector(_motions)) {
      if (!motion->IsInSequence) Advance(*motion);
    }
    std::erase_if(_motions, [](const auto& motion) { return motion->IsInSequence || motion->Over.IsCompleted(); });
    if (!_motions.empty()) Schedule();
  }

  static void Advance(Motion& motion) {
    try {
      // Dividing a whole count keeps rounding errors from adding up over a long tween.
      motion.Seek(static_cast<double>(++motion.Frames) / FrameClock::StepsPerSecond);
    } catch (const std::exception& exception) {
      Log::Exception(exception);
      // A throwing callback ends its own tween, and the others still get their step.
      motion.IsKilled = true;
    }
    if (motion.HasEnded || motion.IsAbandoned()) Release(motion);
  }

  // Completes the children too, so whoever awaits a tween inside a sequence waits for the
  // outermost sequence.
  static void Release(Motion& motion) {
    motion.Over.SetResult();
    for (const Motion::Child& child : std::vector(motion.Children)) Release(*child.Part);
  }

  std::vector<std::shared_ptr<Motion>> _motions;
  bool _isScheduled = false;
};

}  // namespace

Tween Tween::Make(const Object& target, float seconds, std::function<Apply()> begin) {
  auto motion = std::make_shared<Motion>();
  motion->Target = target.GetLife();
  motion->Generation = target.Generation();
  motion->Seconds = std::max(seconds, 0.0f);
  motion->Begin = std::move(begin);
  Singleton::Of<TweenRunner>().Add(motion);
  return Tween(std::move(motion));
}

Tween Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return To(target, [from] { return from; }, std::move(apply), to, seconds);
}

Tween Tween::Sequence(const Object& owner) { return Make(owner, 0, nullptr); }

Tween Tween::Insert(float start, const Tween& child) const {
  if (child._motion->Passes == Forever) throw std::logic_error("A sequence cannot hold a tween that never ends");
  child._motion->IsInSequence = true;
  _motion->Children.push_back({start, child._motion});
  // The child's length is taken now, with its delay and passes; changing them afterwards does not
  // stretch the sequence.
  _motion->Seconds = std::max(_motion->Seconds, start + static_cast<float>(child._motion->Length()));
  return *this;
}

Tween Tween::Then(const Tween& next) const { return Insert(_motion->Seconds, next); }

Tween Tween::Join(const Tween& other) const {
  // After Pause(1) and Then with 0.5 s, a joined tween of 0.4 s also starts at 1 and the sequence
  // stays 1.5 s long.
  return Insert(_motion->Children.empty() ? _motion->Seconds : _motion->Children.back().Start, other);
}

Tween Tween::Pause(float seconds) const {
  _motion->Seconds += seconds;
  return *this;
}

Tween Tween::Call(std::function<void()> action) const {
  // A step of no length that never enters the runner's list: its first seek at or after its start
  // is also its end, which runs the action.
  auto step = std::make_shared<Motion>();
  step->Target = _motion->Target;
  step->Generation = _motion->Generation;
  step->Completed = std::move(action);
  return Then(Tween(std::move(step)));
}

Tween Tween::Eased(Ease ease) const {
  _motion->Curve = ease;
  return *this;
}

Tween Tween::After(float delaySeconds) const {
  _motion->Delay = delaySeconds;
  return *this;
}

Tween Tween::Repeat(int count) const {
  // Counts below 1 play once, except Forever, which is -1.
  _motion->Passes = count == Forever ? Forever : std::max(count, 1);
  return *this;
}

Tween Tween::Yoyo(int count) const {
  _motion->IsYoyo = true;
  return Repeat(count);
}

Tween Tween::OnComplete(std::function<void()> action) const {
  _motion->Completed = std::move(action);
  return *this;
}

bool Tween::IsPlaying() const { return _motion && !_motion->HasEnded && !_motion->IsAbandoned(); }

void Tween::Kill() const {
  if (_motion) _motion->IsKilled = true;
}

void Tween::KillAll(const Object& target) {
  if (auto* runner = Singleton::Find<TweenRunner>()) runner->Kill(*target.GetLife());
}

Task<> Tween::operator co_await() const { return IsPlaying() ? _motion->Over.GetTask() : Task<>(); }

}  // namespace Hearth::Engine
