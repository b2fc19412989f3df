#include "platform/framework/loop/RunLoopTimer.h"

#include "platform/framework/loop/RunLoop.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One pass of the run loop in `mode`, waiting at most 50 ms for something to happen.
void pass(id mode) {
  objc::AutoreleasePool pool;
  id limit = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
  objc::send<BOOL, "runMode:beforeDate:">(runloop::current(), mode, limit);
}

// Where the timer is armed again after a firing (inside its own callback or from the loop that
// runs it), how far ahead, whether it repeats, and which served mode runs the loop.
using Rearm = std::tuple<bool, double, bool, std::size_t>;

class RunLoopTimerRearm : public ::testing::TestWithParam<Rearm> {};

// Every arming gives one firing, never before its time, whoever re-arms the timer and whatever
// mode the loop runs in. The callback allocates nothing before it re-arms: GNUstep took a new fire
// date at the address of the one it had just freed for an unchanged one.
TEST_P(RunLoopTimerRearm, EveryArmingFiresOnceAtItsTime) {
  constexpr std::size_t kFirings = 20;
  struct Run {
    bool inside = false;
    double seconds = 0;
    bool repeats = false;
    std::unique_ptr<RunLoopTimer> timer;
    std::array<Clock::duration, kFirings> waits{};
    std::size_t fired = 0;
    Clock::time_point armedAt;
    void arm() {
      armedAt = Clock::now();
      timer->schedule(seconds, repeats);
    }
  };
  const auto [inside, seconds, repeats, modeIndex] = GetParam();
  Run run;
  run.inside = inside;
  run.seconds = seconds;
  run.repeats = repeats;
  Run* state = &run;  // the callback holds one pointer: its copy allocates nothing
  run.timer = std::make_unique<RunLoopTimer>([state] {
    state->waits[state->fired++] = Clock::now() - state->armedAt;
    if (state->fired == kFirings)
      state->timer->cancel();
    else if (state->inside)
      state->arm();
  });
  const id mode = runloop::servedModes()[modeIndex];
  run.arm();
  std::size_t seen = 0;
  for (auto end = Clock::now() + 20s; run.fired < kFirings && Clock::now() < end;) {
    pass(mode);
    if (!inside && run.fired > seen && run.fired < kFirings) run.arm();
    seen = run.fired;
  }
  ASSERT_EQ(run.fired, kFirings) << "firings were lost";
  const auto delay = std::chrono::duration<double>(seconds);
  for (auto wait : run.waits) EXPECT_GE(wait, delay - 1ms) << "fired before its time";
  for (int extra = 0; extra < 4; ++extra) pass(mode);  // a cancelled timer that still fired would show here
  EXPECT_EQ(run.fired, kFirings) << "fired after it was cancelled";
}

std::string rearmName(const ::testing::TestParamInfo<Rearm>& info) {
  static const char* const modes[] = {"Default", "ModalPanel", "EventTracking"};
  const auto [inside, seconds, repeats, modeIndex] = info.param;
  return std::string(inside ? "Inside" : "Outside") + (seconds == 0 ? "ToZero" : "ToLater") +
         (repeats ? "Repeating" : "Single") + "In" + modes[modeIndex];
}

INSTANTIATE_TEST_SUITE_P(AllWays, RunLoopTimerRearm,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0.0, 0.02), ::testing::Bool(),
                                            ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{2})),
                         rearmName);

// A timer re-armed inside its own callback and then cancelled, inside the callback or after it,
// fires no more: a probe armed for later than the re-arming fires, and the timer has not. The
// re-arming is far enough ahead that the cancel after the callback comes first.
TEST(RunLoopTimer, ACancelAfterARearmInsideTheCallbackHolds) {
  constexpr double kRearm = 0.5;
  for (const bool cancelInside : {true, false}) {
    SCOPED_TRACE(cancelInside ? "cancelled inside" : "cancelled after");
    int fired = 0;
    std::unique_ptr<RunLoopTimer> timer;
    timer = std::make_unique<RunLoopTimer>([&] {
      ++fired;
      timer->schedule(kRearm, false);
      if (cancelInside) timer->cancel();
    });
    timer->schedule(0, false);
    for (auto end = Clock::now() + 20s; fired == 0 && Clock::now() < end;) pass(runloop::defaultMode());
    ASSERT_EQ(fired, 1);
    if (!cancelInside) timer->cancel();
    bool probed = false;
    RunLoopTimer probe([&] { probed = true; });
    probe.schedule(kRearm + 0.1, false);
    for (auto end = Clock::now() + 20s; !probed && Clock::now() < end;) pass(runloop::defaultMode());
    ASSERT_TRUE(probed);
    EXPECT_EQ(fired, 1);
  }
}

// Timers due on the same pass fire in the order they were armed, whichever native timers serve
// them: the same three armed in one order, then in the other.
TEST(RunLoopTimer, TimersDueTogetherFireInTheOrderTheyWereArmed) {
  std::string log;
  std::array<std::unique_ptr<RunLoopTimer>, 3> timers;
  for (std::size_t i = 0; i < timers.size(); ++i)
    timers[i] = std::make_unique<RunLoopTimer>([&log, i] { log += static_cast<char>('a' + i); });
  for (const std::string order : {"abc", "cba", "bac"}) {
    SCOPED_TRACE(order);
    log.clear();
    for (char name : order) timers[static_cast<std::size_t>(name - 'a')]->schedule(0, false);
    for (auto end = Clock::now() + 20s; log.size() < order.size() && Clock::now() < end;) pass(runloop::defaultMode());
    EXPECT_EQ(log, order);
  }
}

// A timer re-armed from a loop run inside its own firing, again and again, goes on firing there:
// GNUstep fires no native timer again while its callback runs, so neither the outer firing's native
// timer nor the one firing inside may take an arming.
TEST(RunLoopTimer, ATimerReArmedInALoopRunInsideItsFiringGoesOnFiring) {
  constexpr int kFirings = 4;
  int fired = 0;
  bool firedMeanwhile = false;
  std::unique_ptr<RunLoopTimer> timer;
  timer = std::make_unique<RunLoopTimer>([&] {
    if (++fired == kFirings) return;
    timer->schedule(0, false);
    if (fired > 1) return;
    for (auto end = Clock::now() + 5s; fired < kFirings && Clock::now() < end;) pass(runloop::defaultMode());
    firedMeanwhile = fired == kFirings;
  });
  timer->schedule(0, false);
  for (auto end = Clock::now() + 20s; fired < kFirings && Clock::now() < end;) pass(runloop::defaultMode());
  ASSERT_EQ(fired, kFirings);
  EXPECT_TRUE(firedMeanwhile) << "an arming waited for the outer firing to end";
}

// A timer a static object holds goes at exit, whenever that comes: here after the timers' own
// bookkeeping, first used after the holder was made, would have gone. Still armed, it leaves the
// process cleanly (the child's exit status says so).
TEST(RunLoopTimerAtExitInAFreshProcess, AnArmedTimerHeldByAStaticGoesCleanly) {
  if (!testing_support::inAFreshProcess()) return;
  static std::unique_ptr<RunLoopTimer> held;
  held = std::make_unique<RunLoopTimer>([] {});
  held->schedule(3600, false);
}

}  // namespace
