/*
 * Exercises the CFRunLoop calls with version 0 sources whose callbacks write into a Record on the
 * test's stack: perform raises a counter, schedule and cancel append the mode name. A test signals
 * its source, runs the loop briefly, then compares the counter and events. The loop is the
 * thread's own and outlives each test, so a source is removed or invalidated before its Record
 * goes out of scope.
 */
#include "tests/platform/cf/Owned.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cftest::own;

struct Record {
  int performed = 0;
  std::vector<std::string> events;
};

// The context keeps a bare pointer to the record, so the record must outlive the source's last
// callback. The lambdas capture nothing, which lets them convert to C function pointers.
CFRunLoopSourceContext contextFor(Record& record) {
  CFRunLoopSourceContext context{};
  context.info = &record;
  context.perform = [](void* info) { ++static_cast<Record*>(info)->performed; };
  context.schedule = [](void* info, CFRunLoopRef, CFStringRef mode) {
    static_cast<Record*>(info)->events.push_back("schedule " + cftest::text(mode));
  };
  context.cancel = [](void* info, CFRunLoopRef, CFStringRef mode) {
    static_cast<Record*>(info)->events.push_back("cancel " + cftest::text(mode));
  };
  return context;
}

TEST(CFRunLoop, CurrentAndMainAreGNUstepsRunLoop) {
  EXPECT_EQ(CFRunLoopGetCurrent(), CFRunLoopGetMain());
  EXPECT_EQ(CFGetTypeID(CFRunLoopGetMain()), CFRunLoopGetTypeID());
  EXPECT_TRUE(CFEqual(kCFRunLoopDefaultMode, cftest::string("NSDefaultRunLoopMode").get()));
}

TEST(CFRunLoop, ASignalledSourcePerformsOnTheNextPass) {
  Record record;
  CFRunLoopSourceContext context = contextFor(record);
  auto source = own(CFRunLoopSourceCreate(nullptr, 0, &context));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(CFGetTypeID(source.get()), CFRunLoopSourceGetTypeID());
  CFRunLoopAddSource(CFRunLoopGetCurrent(), source.get(), kCFRunLoopCommonModes);
  // The source was added to the common modes and is found in the default mode, which belongs to
  // them.
  EXPECT_TRUE(CFRunLoopContainsSource(CFRunLoopGetCurrent(), source.get(), kCFRunLoopDefaultMode));

  CFRunLoopSourceSignal(source.get());
  EXPECT_EQ(record.performed, 0);
  // True ends the run after one handled source, so the 30 seconds are only an upper limit.
  EXPECT_EQ(CFRunLoopRunInMode(kCFRunLoopDefaultMode, 30, true), kCFRunLoopRunHandledSource);
  EXPECT_EQ(record.performed, 1);

  // Two signals before a pass perform once; nothing performs without a signal.
  CFRunLoopSourceSignal(source.get());
  CFRunLoopSourceSignal(source.get());
  EXPECT_EQ(CFRunLoopRunInMode(kCFRunLoopDefaultMode, 30, true), kCFRunLoopRunHandledSource);
  // Zero seconds allows a single pass. The run before used up both signals, so the count is 1 + 1
  // = 2.
  EXPECT_EQ(CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0, true), kCFRunLoopRunTimedOut);
  EXPECT_EQ(record.performed, 2);

  CFRunLoopRemoveSource(CFRunLoopGetCurrent(), source.get(), kCFRunLoopCommonModes);
  EXPECT_FALSE(CFRunLoopContainsSource(CFRunLoopGetCurrent(), source.get(), kCFRunLoopDefaultMode));
  CFRunLoopSourceSignal(source.get());
  EXPECT_EQ(CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0, true), kCFRunLoopRunTimedOut);
  EXPECT_EQ(record.performed, 2);
  EXPECT_EQ(record.events, (std::vector<std::string>{"schedule NSRunLoopCommonModes", "cancel NSRunLoopCommonModes"}));
}

TEST(CFRunLoop, TheRunLoopHoldsItsSourcesUntilInvalidated) {
  Record record;
  CFRunLoopSourceContext context = contextFor(record);
  CFRunLoopSourceRef source = CFRunLoopSourceCreate(nullptr, 0, &context);
  CFRunLoopAddSource(CFRunLoopGetCurrent(), source, kCFRunLoopDefaultMode);
  // Adding twice to one mode takes no second reference: one from creation plus one from the loop
  // gives 2.
  CFRunLoopAddSource(CFRunLoopGetCurrent(), source, kCFRunLoopDefaultMode);
  EXPECT_EQ(CFGetRetainCount(source), 2);
  EXPECT_FALSE(CFRunLoopContainsSource(CFRunLoopGetCurrent(), source, kCFRunLoopCommonModes));
  CFRunLoopSourceSignal(source);
  CFRunLoopSourceInvalidate(source);
  EXPECT_FALSE(CFRunLoopSourceIsValid(source));
  // Invalidation drops the loop's reference, leaving the one released below.
  EXPECT_EQ(CFGetRetainCount(source), 1);
  EXPECT_EQ(CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0, true), kCFRunLoopRunTimedOut);
  EXPECT_EQ(record.performed, 0);
  CFRelease(source);
  CFRunLoopSourceContext noPerform{};
  // A source without a perform callback is refused, so there is nothing to release.
  EXPECT_EQ(CFRunLoopSourceCreate(nullptr, 0, &noPerform), nullptr);
}

}  // namespace
