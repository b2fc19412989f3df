/*
 * Runs the current thread's native run loop for short spells and checks what delayed messages,
 * timers and ports do in it. Work is registered under a named mode, the loop is run in that mode
 * up to a deadline, and a mutable array on the receiving end counts what arrived. The fixture
 * registers the wrapper classes before each test and supplies the pool and the default mode name.
 * Tests share the thread's one loop, so some use mode names of their own to keep their sources
 * apart.
 */
#include "native/foundation/NSRunLoop.h"

#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSString.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Cocoa::NSDate;
using Cocoa::NSRunLoop;

// The system clock counts from the start of 1970, the same origin the date factory expects, so the
// sum needs no conversion. Zero gives the present moment.
std::shared_ptr<NSDate> secondsFromNow(double seconds) {
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return NSDate::DateSince1970(now + seconds);
}

class NSRunLoopTest : public testing::Test {
 protected:
  void SetUp() override { Cocoa::RegisterFoundationWrappers(); }
  // Declared ahead of the mode name on purpose of order: members are built from top to bottom, so
  // the pool is already open when the mode is fetched from native code.
  objc::AutoreleasePool pool;
  const std::string mode = NSRunLoop::NSDefaultRunLoopMode();
};

TEST_F(NSRunLoopTest, EveryCallGivesItsOwnWrapperOfTheOneLoop) {
  EXPECT_EQ(mode, "NSDefaultRunLoopMode");
  EXPECT_FALSE(NSRunLoop::NSRunLoopCommonModes().empty());
  auto first = NSRunLoop::Current();
  auto second = NSRunLoop::Current();
  ASSERT_NE(first->Id(), nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Operator_Compare(second.get()), 0);
  // The test body runs on the main thread, where the current loop and the main loop are one
  // object.
  EXPECT_EQ(NSRunLoop::Main()->Id(), first->Id());
  ::id loop = first->Id();
  const unsigned long held = native_test::retainCount(loop);
  first.reset();
  EXPECT_EQ(native_test::retainCount(loop), held - 1);
  // A loop that is not running has no current mode, which reads as empty text.
  EXPECT_EQ(second->CurrentMode(), "");

  const unsigned long before = native_test::retainCount(loop);
  const auto underneath = second->CFRunLoop();
  ASSERT_NE(underneath, nullptr);
  // The lower-level wrapper carries the same pointer as the native loop. It adds one retain of its
  // own, and the temporary wrapper made in the next check has released its share before the count
  // is read.
  EXPECT_EQ(underneath->Handle(), loop);
  EXPECT_EQ(underneath->Handle(), CoreFoundation::CFRunLoop::Current()->Handle());
  EXPECT_EQ(native_test::retainCount(loop), before + 1);
}

TEST_F(NSRunLoopTest, DelayedPerformsRunInTheirModesAndCanBeCancelled) {
  const auto loop = NSRunLoop::Current();
  const auto performed = std::make_shared<Cocoa::NSMutableArray>();
  const auto item = std::make_shared<Cocoa::NSString>(std::string("performed"));
  // Three requests go in, but the run covers a single mode. The one filed under another mode and
  // the one with an empty mode list do not fire, so the array holds 1 item, not 3.
  loop->PerformSelector("addObject:", performed, item, 0, {mode});
  loop->PerformSelector("addObject:", performed, item, 0, {"SomeOtherMode"});
  loop->PerformSelector("addObject:", performed, item, 0, {});
  loop->Run(mode, secondsFromNow(0.05));
  EXPECT_EQ(performed->Count(), 1U);

  // Cancelling by selector drops a request filed under two modes at once, and cancelling by target
  // drops the pending removal. Had only the addition run, the count would be 2; had the removal
  // run, it would be 0. It stays 1.
  loop->PerformSelector("addObject:", performed, item, 0, {"AnotherMode", mode});
  loop->CancelPerformSelector("addObject:", performed, item);
  loop->PerformSelector("removeAllObjects", performed, nullptr, 0, {mode});
  loop->CancelPerformSelectors(performed);
  loop->Run(mode, secondsFromNow(0.05));
  EXPECT_EQ(performed->Count(), 1U);

  loop->CancelPerformSelector("addObject:", nullptr, nullptr);
  loop->CancelPerformSelectors(nullptr);
}

TEST_F(NSRunLoopTest, TimersSetTheLimitDateAndFire) {
  const auto loop = NSRunLoop::Current();
  const auto fired = std::make_shared<Cocoa::NSMutableArray>();
  ::id invocationTarget = fired->Id();
  ::id timer = objc::send<::id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), 0.01, invocationTarget, objc::selector("addObject:"), objc::string("tick"), static_cast<BOOL>(false));
  const auto wrapped = std::make_shared<Cocoa::NSTimer>(timer, false);
  loop->AddTimer(wrapped, "TimerTestMode");
  const auto limit = loop->LimitDate("TimerTestMode");
  ASSERT_NE(limit, nullptr);
  EXPECT_LT(limit->TimeIntervalSince1970(), secondsFromNow(1)->TimeIntervalSince1970());
  const double deadline = secondsFromNow(2)->TimeIntervalSince1970();
  // A single run may return before the timer fires, so the loop is run in slices of at most about
  // 0.1 seconds until the array fills. The two-second deadline keeps a timer that does not fire
  // from hanging the test.
  while (fired->Count() == 0 && secondsFromNow(0)->TimeIntervalSince1970() < deadline)
    loop->Run("TimerTestMode", secondsFromNow(0.1));
  EXPECT_EQ(fired->Count(), 1U);
  EXPECT_EQ(loop->LimitDate("NothingInThisMode"), nullptr);
  // A mode with no sources or timers has nothing to wait for, so running it reports false and it
  // has no limit date.
  EXPECT_FALSE(loop->Run("NothingInThisMode", secondsFromNow(0.01)));
  loop->Run(secondsFromNow(0.01));
  loop->AcceptInput(mode, secondsFromNow(0.01));
}

TEST_F(NSRunLoopTest, PortsComeAndGoAndAbsentOnesChangeNothing) {
  const auto loop = NSRunLoop::Current();
  // Null and wrapper-of-nil arguments must leave the mode empty. A null limit date serves as the
  // probe for that, and the same probe then shows a real port arriving and leaving.
  loop->AddPort(nullptr, "PortTestMode");
  loop->AddPort(std::make_shared<Cocoa::NSPort>(nullptr, false), "PortTestMode");
  loop->RemovePort(nullptr, "PortTestMode");
  loop->AddTimer(nullptr, "PortTestMode");
  EXPECT_EQ(loop->LimitDate("PortTestMode"), nullptr);
  ::id port = objc::send<::id, "port">(objc::cls<"NSPort">());
  ASSERT_NE(port, nullptr);
  const auto wrapped = std::make_shared<Cocoa::NSPort>(port, false);
  loop->AddPort(wrapped, "PortTestMode");
  EXPECT_NE(loop->LimitDate("PortTestMode"), nullptr);
  loop->RemovePort(wrapped, "PortTestMode");
  EXPECT_EQ(loop->LimitDate("PortTestMode"), nullptr);
}

}  // namespace
