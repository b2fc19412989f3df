#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/EventLoop.h"
#include "platform/framework/loop/RunLoop.h"
#include "platform/framework/loop/Timer.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern "C" {
extern id NSModalPanelRunLoopMode;
BOOL GSDebugAllocationActive(BOOL active);
int GSDebugAllocationCount(Class aClass);
}

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs the event loop until `done` answers true or `limit` has passed; answers `done()`.
template <class F>
bool runUntil(F done, std::chrono::milliseconds limit = 2000ms) {
  auto end = Clock::now() + limit;
  while (!done() && Clock::now() < end) DoEvents(10);
  return done();
}

void runFor(std::chrono::milliseconds span) {
  runUntil([] { return false; }, span);
}

std::unique_ptr<Timer> recording(std::vector<std::string>& log, const std::string& name, Timer::Modes mode,
                                 int period) {
  auto timer = std::make_unique<Timer>();
  timer->Action = [&log, name] { log.push_back(name); };
  timer->Period(period);
  timer->Mode(mode);
  return timer;
}

TEST(Timer, PeriodZeroTimersFireInOrderOnALaterPass) {
  std::vector<std::string> log;
  auto a = recording(log, "a", Timer::Modes::Single, 0);
  auto b = recording(log, "b", Timer::Modes::Single, 0);
  std::unique_ptr<Timer> started;
  a->Action = [&] {
    log.push_back("a");
    started = recording(log, "from a", Timer::Modes::Single, 0);
    log.push_back("a returns");
  };
  auto c = recording(log, "c", Timer::Modes::Single, 0);
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(runUntil([&] { return log.size() == 5; }));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a returns", "b", "c", "from a"}));
  for (auto* timer : {a.get(), b.get(), c.get(), started.get()}) EXPECT_EQ(timer->Mode(), Timer::Modes::Off);
}

TEST(Timer, SingleFiresOnceAndMultipleRepeatsUntilSwitchedOff) {
  std::vector<std::string> log;
  auto single = recording(log, "single", Timer::Modes::Single, 20);
  int repeats = 0;
  Timer multiple;
  multiple.Period(20);
  multiple.Action = [&] {
    if (++repeats == 3) multiple.Mode(Timer::Modes::Off);
  };
  multiple.Mode(Timer::Modes::Multiple);
  ASSERT_TRUE(runUntil([&] { return repeats >= 3 && !log.empty(); }, 10s));
  runFor(200ms);  // ten more periods in which neither may fire again
  EXPECT_EQ(log, std::vector<std::string>{"single"});
  EXPECT_EQ(single->Mode(), Timer::Modes::Off);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(multiple.Mode(), Timer::Modes::Off);
}

TEST(Timer, SwitchedOffOrDestroyedTimersNeverFire) {
  std::vector<std::string> log;
  auto off = recording(log, "off", Timer::Modes::Single, 0);
  off->Mode(Timer::Modes::Off);
  auto destroyed = recording(log, "destroyed", Timer::Modes::Multiple, 1);
  destroyed.reset();
  // Dropped from its own action, as a one-shot download timer leaves its list.
  auto selfRemoving = recording(log, "self", Timer::Modes::Multiple, 5);
  selfRemoving->Action = [&] {
    log.push_back("self");
    selfRemoving.reset();
  };
  runFor(200ms);
  EXPECT_EQ(log, std::vector<std::string>{"self"});
  EXPECT_EQ(selfRemoving, nullptr);
}

TEST(Timer, ResetAndNewPeriodsRestartTheWait) {
  constexpr auto period = 300ms;
  std::vector<std::string> log;
  Clock::time_point firedAt;
  auto timeout = recording(log, "timed out", Timer::Modes::Off, static_cast<int>(period.count()));
  timeout->Action = [&] {
    firedAt = Clock::now();
    log.push_back("timed out");
  };
  timeout->Reset();
  runFor(period + 200ms);
  EXPECT_TRUE(log.empty()) << "reset started a timer that was off";

  timeout->Mode(Timer::Modes::Single);
  // The loop does not run meanwhile, so the timer cannot fire before the reset however slow the
  // machine is; without the reset it would fire on the first pass after.
  std::this_thread::sleep_for(200ms);
  const auto reset = Clock::now();
  timeout->Reset();
  ASSERT_TRUE(runUntil([&] { return !log.empty(); }, 10s));
  EXPECT_GE(firedAt - reset, period - 20ms) << "fired before the restarted period had passed";

  log.clear();
  auto slow = recording(log, "slow", Timer::Modes::Single, 60000);
  slow->Period(0);
  EXPECT_TRUE(runUntil([&] { return !log.empty(); }, 10s)) << "the new period did not replace the old";
}

// The native timers are counted in a process of their own: the timers of what earlier tests left
// (windows, buses, transfers) would count too.
// GNUstep keeps an invalidated timer in every mode it was added to until that mode runs: restarts
// leave no native timers behind in the modes no loop runs meanwhile, and the timer still fires.
TEST(TimerInAFreshProcess, RestartsLeaveNoNativeTimersInModesThatDoNotRun) {
  if (!testing_support::inAFreshProcess()) return;
  GSDebugAllocationActive(YES);
  std::vector<std::string> log;
  auto timer = recording(log, "fired", Timer::Modes::Single, 0);
  const int before = GSDebugAllocationCount(objc::cls<"NSTimer">());
  for (int restart = 0; restart < 200; ++restart) {
    timer->Mode(Timer::Modes::Single);
    ASSERT_TRUE(runUntil([&] { return log.size() == static_cast<std::size_t>(restart + 1); }));
  }
  EXPECT_LE(GSDebugAllocationCount(objc::cls<"NSTimer">()) - before, 1);
}

// Nor do timers made and destroyed one after another, or many at once and then many again.
TEST(TimerInAFreshProcess, TimersMadeAfterOthersHaveGoneLeaveNoNativeTimersBehind) {
  if (!testing_support::inAFreshProcess()) return;
  GSDebugAllocationActive(YES);
  std::vector<std::string> log;
  {
    // The run loop's own timers, made as a first timer fires and the loop runs.
    const auto first = recording(log, "fired", Timer::Modes::Single, 0);
    ASSERT_TRUE(runUntil([&] { return !log.empty(); }));
    runFor(10ms);
    log.clear();
  }
  const int before = GSDebugAllocationCount(objc::cls<"NSTimer">());
  for (int made = 0; made < 200; ++made) {
    auto timer = recording(log, "fired", Timer::Modes::Single, 0);
    ASSERT_TRUE(runUntil([&] { return log.size() == static_cast<std::size_t>(made + 1); }));
  }
  EXPECT_LE(GSDebugAllocationCount(objc::cls<"NSTimer">()) - before, 1);

  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<Timer>> timers;
    log.clear();
    for (int made = 0; made < 50; ++made) timers.push_back(recording(log, "fired", Timer::Modes::Single, 0));
    ASSERT_TRUE(runUntil([&] { return log.size() == timers.size(); }));
  }
  // A timer that GNUstep fires while others fall due before it takes a second native timer (its
  // arming must not wait on the one firing): at most two for each timer there was at once, reused.
  EXPECT_LE(GSDebugAllocationCount(objc::cls<"NSTimer">()) - before, 2 * 50);
  runFor(50ms);
  EXPECT_EQ(log.size(), 50u) << "a reused native timer fired for a timer that has gone";
}

TEST(Timer, FiresWhileAModalRunLoopRuns) {
  std::vector<std::string> log;
  auto timer = recording(log, "fired", Timer::Modes::Single, 10);
  auto end = Clock::now() + 2s;
  while (log.empty() && Clock::now() < end) {
    objc::AutoreleasePool pool;
    id limit = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
    objc::send<BOOL, "runMode:beforeDate:">(runloop::current(), NSModalPanelRunLoopMode, limit);
  }
  EXPECT_EQ(log, std::vector<std::string>{"fired"});
}

TEST(Timer, AFailingActionReachesTheUnhandledHandler) {
  std::vector<std::string> failures;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      failures.push_back(e.what());
    }
  });
  Timer timer;
  timer.Action = [] { throw std::runtime_error("download failed"); };
  timer.Period(0);
  timer.Mode(Timer::Modes::Single);
  runUntil([&] { return !failures.empty(); });
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(failures, std::vector<std::string>{"download failed"});
  EXPECT_EQ(timer.Mode(), Timer::Modes::Off);
}

// A yield (no wait) serves what is due.
bool servedByYields(const std::vector<std::string>& log) {
  for (int pass = 0; pass < 100 && log.empty(); ++pass) DoEvents();
  return !log.empty();
}

TEST(EventLoop, AYieldServesTimersThatAreDue) {
  std::vector<std::string> log;
  auto timer = recording(log, "fired", Timer::Modes::Single, 0);
  EXPECT_TRUE(servedByYields(log));
}

// Before the application exists a pass runs the loop alone. Once made, the application stays for
// the whole process and a pass also ends at the window manager's events of earlier tests' windows.
TEST(EventLoopInAFreshProcess, TicksCountFromTheStart) {
  if (!testing_support::inAFreshProcess()) return;
  auto ticks = Ticks();
  EXPECT_GE(ticks, 0);
  auto before = Clock::now();
  DoEvents(100);
  EXPECT_GE(Clock::now() - before, 90ms) << "a quiet pass waits for its limit";
  EXPECT_LE(Clock::now() - before, 5s) << "one pass waited past its limit";
  runFor(200ms);
  EXPECT_GE(Ticks() - ticks, 11);
}

}  // namespace

namespace {

TEST(EventLoop, ServesTimersAndWaitsOnceTheApplicationExists) {
  appkit::application();
  std::vector<std::string> log;
  auto timer = recording(log, "fired", Timer::Modes::Single, 0);
  EXPECT_TRUE(servedByYields(log));
  // A pass ends early when an event comes (the window manager sends some of its own); once they have
  // been handled, a quiet pass waits for its limit.
  bool waitedItsLimit = false;
  for (int pass = 0; pass < 20 && !waitedItsLimit; ++pass) {
    auto before = Clock::now();
    DoEvents(150);
    auto waited = Clock::now() - before;
    waitedItsLimit = waited >= 100ms;
    EXPECT_LE(waited, 5s) << "the pass waited past its limit";
  }
  EXPECT_TRUE(waitedItsLimit);
}

}  // namespace
