/*
 * Checks how failures cross between GNUstep and C++ in both directions. Going out, a native
 * exception raised during a send arrives as the framework's C++ exception of the matching kind,
 * with the message "name: reason". Coming in, a callback that GNUstep calls runs its body under a
 * guard, which hands the failure to the unhandled-exception handler and returns normally. The
 * tests also look at what is left behind, such as uncaught-exception counts and retain counts,
 * since a conversion that got the right type could still leave the runtime's state wrong.
 */
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace {

// The array comes from a convenience constructor, so callers do not own it and must not release
// it.
id emptyArray() { return objc::send<id, "array">(objc::cls<"NSArray">()); }

TEST(NativeException, ArrivesWithNameAndReason) {
  try {
    objc::catchNative([] { objc::send<id, "objectAtIndex:">(emptyArray(), 5UL); });
    FAIL() << "no exception";
  } catch (const OutOfBoundsException& e) {
    // A search with rfind from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(e.Message().rfind("NSRangeException: ", 0), 0u) << e.Message();
    EXPECT_NE(e.Message().find("5"), std::string::npos) << e.Message();
  }
}

TEST(NativeException, CppExceptionsPassUnchanged) {
  EXPECT_THROW(objc::catchNative([] { throw std::out_of_range("ours"); }), std::out_of_range);
  // An int has no base class, so this also covers exceptions outside the std::exception family.
  EXPECT_THROW(objc::catchNative([] { throw 42; }), int);
  EXPECT_NO_THROW(objc::catchNative([] {}));
}

// A member that fails inside the handler of another failure, a C++ one or a native one already
// converted, raises the framework's exception as anywhere else.
TEST(NativeException, FailuresInsideACallersHandlerArriveAsAnywhereElse) {
  // The first entry fails in plain C++, the second through a native exception that the send has
  // converted. Both must be catchable as std::exception for the loop below to enter its handler.
  const std::function<void()> failures[] = {
      [] { throw std::runtime_error("ours"); },
      [] { objc::send<id, "objectAtIndex:">(emptyArray(), 3UL); },
  };
  for (const auto& first : failures) {
    std::string inner;
    try {
      first();
    } catch (const std::exception&) {
      // This stays inside the outer handler on purpose: the first failure is still being handled
      // while the next one is raised and converted.
      try {
        objc::send<id, "objectAtIndex:">(emptyArray(), 7UL);
      } catch (const OutOfBoundsException& e) {
        inner = e.Message();
      }
      try {
        // Here the send, which converts by itself, also runs inside catchNative, so the converted
        // exception has to pass through the outer layer unchanged.
        objc::catchNative([] { objc::send<void, "raise:format:">(objc::cls<"NSException">(), objc::string("GRInner"), objc::string("in")); });
      } catch (const RuntimeException& e) {
        inner += " / " + e.Message();
      }
    }
    EXPECT_NE(inner.find("NSRangeException: "), std::string::npos) << inner;
    // After both inner failures the string reads "NSRangeException: ... / GRInner: in", so a step
    // that threw nothing leaves its part out.
    EXPECT_NE(inner.find(" / GRInner: in"), std::string::npos) << inner;
    EXPECT_EQ(std::uncaught_exceptions(), 0);
  }
}

// Every send is guarded: a native exception becomes the framework's exception of its kind, and
// the process is left as if none had been thrown.
TEST(NativeException, EverySendThrowsTheFrameworksKind) {
  id array = emptyArray();
  EXPECT_THROW((objc::send<id, "objectAtIndex:">(array, 0UL)), OutOfBoundsException);
  EXPECT_THROW((objc::send<id, "arrayByAddingObject:">(array, static_cast<id>(nullptr))), InvalidArgumentException);
  try {
    objc::send<void, "raise:format:">(objc::cls<"NSException">(), objc::string("GRTestException"), objc::string("why"));
    FAIL() << "no exception";
  } catch (const OutOfBoundsException&) {
    FAIL() << "of the wrong kind";
  } catch (const RuntimeException& e) {
    // A native name without a kind of its own arrives as a RuntimeException and keeps its name in
    // the message.
    EXPECT_EQ(e.Message(), "GRTestException: why");
  }
  EXPECT_EQ(std::uncaught_exceptions(), 0);
  // Outside every handler there must be no current exception, which would otherwise mean that a
  // catch was begun and not ended.
  EXPECT_FALSE(std::current_exception());
  EXPECT_EQ((objc::send<unsigned long, "count">(array)), 0UL);
}

// A selector nothing answers goes to GNUstep's forwarding, which makes its implementation from a
// guessed signature and raises from inside it; whatever the send's return type, the raise arrives
// as the framework's exception.
struct Range {
  unsigned long location, length;
};
// Four doubles take 32 bytes against 16 for Range. On x86-64 System V the larger struct is
// returned through memory and the smaller in registers, so the two take different return paths.
struct Frame {
  double x, y, width, height;
};

TEST(NativeException, UnansweredSendsOfEveryReturnKindThrowTheFrameworksKind) {
  id object = objc::send<id, "new">(objc::cls<"NSObject">());
  id calendar = objc::send<id, "currentCalendar">(objc::cls<"NSCalendar">());
  // The case for this selector further down relies on the calendar not answering it. If it did,
  // nothing would be raised.
  ASSERT_FALSE(objc::responds(calendar, objc::sel<"minimumRangeOfUnit:">()));
  static Class subclass = objc::ClassBuilder("GRTestUnanswered", "NSObject").registerClass();
  id derived = objc::send<id, "new">(subclass);
  struct Case {
    const char* name;
    std::function<void()> send;
  };
  // The cases vary the return type: object, double, float, two structs and void, plus one send
  // through the superclass. The lambdas capture by reference, so the objects may be released only
  // after the loop.
  const Case cases[] = {
      {"grUnansweredObject", [&] { objc::send<id, "grUnansweredObject">(object); }},
      {"grUnansweredDouble:", [&] { objc::send<double, "grUnansweredDouble:">(object, 1UL); }},
      {"grUnansweredFloat", [&] { objc::send<float, "grUnansweredFloat">(object); }},
      {"grUnansweredRange:", [&] { objc::send<Range, "grUnansweredRange:">(object, 16UL); }},
      {"grUnansweredFrame:", [&] { objc::send<Frame, "grUnansweredFrame:">(object, 2.5); }},
      {"minimumRangeOfUnit:", [&] { objc::send<Range, "minimumRangeOfUnit:">(calendar, 16UL); }},
      {"grUnansweredVoid:", [&] { objc::send<void, "grUnansweredVoid:">(object, object); }},
      {"grUnansweredSuper:", [&] { objc::sendSuper<Range>(derived, objc::sel<"grUnansweredSuper:">(), 16UL); }},
  };
  // Unanswered on purpose: the check of sent messages would count each as a fault.
  const objc::SendFaultReporter checking = objc::sendFaultReporter;
  objc::checkSentTypes(nullptr);
  for (const auto& c : cases) {
    try {
      c.send();
      // Reports without returning, unlike FAIL, so the remaining cases still run and the reporter
      // is put back after the loop.
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const InvalidArgumentException& e) {
      EXPECT_NE(e.Message().find(c.name), std::string::npos) << e.Message();
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.name << ": not the framework's exception but " << typeid(e).name() << ": " << e.what();
    } catch (...) {
      ADD_FAILURE() << c.name << ": not the framework's exception";
    }
    EXPECT_EQ(std::uncaught_exceptions(), 0) << c.name;
  }
  objc::checkSentTypes(checking);
  // The object was receiver or argument in most of the failed sends. A count still at one shows
  // that none of them left a retain behind.
  EXPECT_EQ((objc::send<unsigned long, "retainCount">(object)), 1UL);
  objc::send<void, "release">(object);
  objc::send<void, "release">(derived);
}

TEST(NativeException, UncaughtFailuresGiveTheSameKinds) {
  // An exception_ptr cannot be inspected directly, so it is rethrown and sorted by the first
  // clause that matches. RuntimeException stands last so that it takes only what the more specific
  // clauses have not.
  const auto kindOf = [](std::exception_ptr failure) -> std::string {
    try {
      std::rethrow_exception(failure);
    } catch (const OutOfBoundsException& e) {
      return "bounds " + e.Message();
    } catch (const InvalidArgumentException& e) {
      return "argument " + e.Message();
    } catch (const OutOfMemoryException& e) {
      return "memory " + e.Message();
    } catch (const RuntimeException& e) {
      return "runtime " + e.Message();
    }
  };
  EXPECT_EQ(kindOf(objc::nativeFailure("NSRangeException", "r")), "bounds NSRangeException: r");
  EXPECT_EQ(kindOf(objc::nativeFailure("NSInvalidArgumentException", "a")), "argument NSInvalidArgumentException: a");
  EXPECT_EQ(kindOf(objc::nativeFailure("NSMallocException", "m")), "memory NSMallocException: m");
  EXPECT_EQ(kindOf(objc::nativeFailure("NSGenericException", "g")), "runtime NSGenericException: g");
}

// A native method whose body fails in the way `mode` says, called back by GNUstep.
void failingCallback(id, SEL, id mode) {
  // Nothing may unwind out of this body into the GNUstep frames that called it, so both failures
  // are raised inside the guard.
  objc::guard([&] {
    if (objc::text(mode) == "c++") throw std::logic_error("thrown in a callback");
    // Reached for any mode other than "c++".
    objc::send<id, "objectAtIndex:">(emptyArray(), 1UL);
  });
}

// Puts a recording handler in place for each test and restores the previous one afterwards. The
// handler captures the fixture, so it must not stay installed once the fixture is gone.
class CallbackGuardTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = objc::setUnhandledHandler([this](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const OutOfBoundsException& e) {
        // The prefix marks failures that arrived as the framework's kind, which what() alone would
        // not show.
        seen_.push_back("out of bounds: " + e.Message());
      } catch (const std::exception& e) {
        seen_.push_back(e.what());
      }
    });
  }
  void TearDown() override { objc::setUnhandledHandler(previous_); }

  static Class callbackClass() {
    // Built once per process, because a class name can be registered only once.
    static Class made = objc::ClassBuilder("GRTestCallback", "NSObject")
                            .method("fail:", objc::implementation(failingCallback), "v@:@")
                            .registerClass();
    return made;
  }

  objc::UnhandledHandler previous_;
  std::vector<std::string> seen_;
};

TEST_F(CallbackGuardTest, FailuresInCallbacksReachTheHandler) {
  id target = objc::send<id, "new">(callbackClass());
  // The send itself must not throw: the guard has already dealt with the failure by the time
  // GNUstep returns. The handler sees the two modes in this order.
  for (const char* mode : {"c++", "native"})
    EXPECT_NO_THROW((objc::send<id, "performSelector:withObject:">(target, objc::sel<"fail:">(), objc::string(mode))));
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0], "thrown in a callback");
  EXPECT_EQ(seen_[1].rfind("out of bounds: NSRangeException: ", 0), 0u) << seen_[1];
  objc::send<void, "release">(target);
}

TEST_F(CallbackGuardTest, ValueCallbacksAnswerTheFallback) {
  EXPECT_EQ(objc::guard(7, [] { return 3; }), 3);
  EXPECT_EQ(objc::guard(7, []() -> int { throw std::runtime_error("no"); }), 7);
  // Only the throwing call reaches the handler; the one that answered 3 reports nothing.
  EXPECT_EQ(seen_.size(), 1u);
}

}  // namespace
