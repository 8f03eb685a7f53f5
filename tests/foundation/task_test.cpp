/*
 * Checks how coroutine tasks finish, fail, are cancelled and outlive their owners. A task starts
 * running when it is called, and once it waits for time or a frame, it moves on only as the tests
 * step the scheduler, which makes frame counts and clock times exact. After, FailAfter and Sum are
 * the small tasks that the tests combine.
 */
#include "engine/task/task.h"

#include "engine/core/singleton.h"
#include "engine/task/scheduler.h"
#include "engine/time/clocks.h"
#include "support/runtime_fixture.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = Testing::RuntimeFixture;

Task<int> After(double seconds, int value, CancellationToken token = {}) {
  co_await Delay(seconds, token);
  co_return value;
}

Task<> FailAfter(double seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("broken");
}

// Both tasks are already running when they are passed in, so their delays overlap and do not add
// up.
Task<int> Sum(Task<int> first, Task<int> second) { co_return co_await first + co_await second; }

// Its coroutines touch members after a frame has passed, by which time the popup or the one it
// refers to may be destroyed.
struct Popup : Object {
  using Object::MarkDestroyed;

  Task<int> Answer() {
    co_await NextFrame();
    co_return Choice;
  }
  Task<> Touch() {
    co_await NextFrame();
    Other->Choice = 1;
  }
  Task<> WaitForChoice() {
    co_await WaitUntil([this] { return Other->Choice == 1; });
  }

  int Choice = 7;
  Ref<Popup> Other;
};

TEST_F(TaskTest, FinishedWorkCostsNoFrameAndDelaysTakeWholeFrames) {
  EXPECT_EQ(Sum(After(0, 1), After(0, 2)).Result(), 3);

  // 0.1f is slightly more than 0.1, and must not cost a seventh frame for that.
  const auto sum = Sum(After(0.1f, 1), After(0.05, 2));
  while (!sum.IsCompleted()) Scheduler::Step();
  EXPECT_EQ(sum.Result(), 3);
  // One delay after the other would take 0.15 seconds, or nine frames.
  EXPECT_EQ(FrameClock::FrameCount(), 6);
  EXPECT_EQ(WallClock::Now(), StartTime + TimeSpan(100));
  EXPECT_EQ(Scheduler::RunningTaskCount(), 0u);
}

TEST_F(TaskTest, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
  const auto all = WhenAll(FailAfter(0.1), Delay(0.5));
  Scheduler::Run(0.2);
  // The failure came at 0.1 seconds, but WhenAll holds it back until the other task is done as
  // well.
  EXPECT_FALSE(all.IsCompleted());
  Scheduler::Run(0.3);
  EXPECT_THROW(all.Result(), std::runtime_error);
  EXPECT_TRUE(TakeErrors().empty());

  FailAfter(0.1).Forget();
  Scheduler::Run(0.1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, CancellationEndsTheWholeChainQuietly) {
  CancellationSource source;
  const auto cancelled = Sum(After(1, 1, source.Restart()), After(0, 1));
  // The second Restart cancels the token that the first one gave out, and leaves its own valid.
  const auto fresh = After(1, 5, source.Restart());
  Scheduler::Step();
  EXPECT_TRUE(cancelled.HasFailed());
  Scheduler::Run(1);
  EXPECT_EQ(fresh.Result(), 5);
}

TEST_F(TaskTest, ACompletionSourceAnswersOnceAndAnAbandonedOneCancels) {
  const CompletionSource<int> source;
  const auto twice = Sum(source.GetTask(), source.GetTask());
  EXPECT_TRUE(source.SetResult(4));
  EXPECT_FALSE(source.SetResult(9));
  // Both waits on the one source get the 4, within SetResult and without a step.
  EXPECT_EQ(twice.Result(), 8);

  // The source is a temporary, gone at the end of this statement with no result set.
  const auto abandoned = Sum(CompletionSource<int>().GetTask(), After(0, 1));
  Scheduler::Step();
  EXPECT_TRUE(abandoned.HasFailed());
}

TEST_F(TaskTest, AMemberCoroutineOutlivesItsDestroyedOwnerAndThenEndsQuietly) {
  auto popup = std::make_shared<Popup>();
  // Refers to itself, so MarkDestroyed makes both the owner and the reference dead for Touch and
  // WaitForChoice.
  popup->Other = popup.get();
  const std::weak_ptr memory = popup;
  const auto answer = popup->Answer();
  popup->Touch().Forget();
  popup->WaitForChoice().Forget();
  popup->MarkDestroyed();
  // Drops the last pointer held here. The waiting coroutines keep the memory until the step below
  // ends them.
  popup.reset();

  Scheduler::Step();
  EXPECT_EQ(answer.Result(), 7);
  EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, AMissingReferenceUnderALiveOwnerIsAnError) {
  const auto popup = std::make_shared<Popup>();
  // Other was never set, and with the owner alive that is reported and not passed over.
  popup->Touch().Forget();
  Scheduler::Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MissingReference")));
}

TEST_F(TaskTest, TeardownFreesPendingTasksAndAllowsAFreshStart) {
  auto popup = std::make_shared<Popup>();
  const std::weak_ptr memory = popup;
  const CompletionSource<int> outlivesTheRun;
  const auto pending = Sum(outlivesTheRun.GetTask(), popup->Answer());
  popup.reset();

  Singleton::Reset();
  EXPECT_TRUE(memory.expired());
  // The source is still there, but the coroutine that waited on it was freed by the reset and must
  // not be resumed.
  outlivesTheRun.SetResult(1);
  EXPECT_FALSE(pending.IsCompleted());

  const auto fresh = After(0.1, 2);
  Scheduler::Run(0.1);
  EXPECT_EQ(fresh.Result(), 2);
}

}  // namespace
}  // namespace Hearth::Engine
