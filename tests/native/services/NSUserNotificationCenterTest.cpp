/*
 * Tests the notification centre wrapper from both sides: through its C++ members, and through
 * delegate messages sent straight to the native delegate object. Each centre made with Create
 * shares the one native default centre and puts its own delegate on it, so a test reads that
 * delegate right after Create and sends to it. The events come back through std::function members,
 * which RecordingCentre turns into text lines in call order. Because the native centre is shared
 * by the process, delivered and scheduled notifications are removed again by the tests that add
 * them.
 */
#include "native/services/NSUserNotificationCenter.h"

#include "native/core/durirezuException.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Cocoa::NSUserNotification;
using Cocoa::NSUserNotificationCenter;
using Notification = NSUserNotificationCenter::Notification;

// The native centre's delegate calls, sent as the platform sends them.
struct Platform {
  // Asks the native class directly, so the tests see the shared centre without going through the
  // wrapper under test.
  static ::id centre() {
    return objc::send<::id, "defaultUserNotificationCenter">(objc::lookUpClass("NSUserNotificationCenter"));
  }
  static ::id delegate() { return objc::send<::id, "delegate">(centre()); }
  static void activate(::id delegate, const NSUserNotification& n) {
    objc::send<void, "userNotificationCenter:didActivateNotification:">(delegate, centre(), n.Id());
  }
  static void deliver(::id delegate, const NSUserNotification& n) {
    objc::send<void, "userNotificationCenter:didDeliverNotification:">(delegate, centre(), n.Id());
  }
  // The delegate answers an Objective-C BOOL, which is received as an unsigned char and compared
  // with 0 to give a bool.
  static bool present(::id delegate, const NSUserNotification& n) {
    return objc::send<unsigned char, "userNotificationCenter:shouldPresentNotification:">(delegate, centre(), n.Id()) !=
           0;
  }
};

// A centre whose events are recorded.
struct RecordingCentre : NSUserNotificationCenter {
  // The handlers capture this, so the object has to stay at one address; Create hands it out
  // behind a pointer, and the tests do not copy it.
  RecordingCentre() {
    DidActivateNotification = [this](const Notification& n) { seen.push_back("activate " + n->Title()); };
    DidDeliverNotification = [this](const Notification& n) { seen.push_back("deliver " + n->Title()); };
    ShouldPresentNotificationInForeground = [this](const Notification& n) {
      seen.push_back("present " + n->Title());
      return true;
    };
  }
  // One line for each event, the event's word followed by the title, in the order the events were
  // raised.
  std::vector<std::string> seen;
};

class UserNotificationCentre : public ::testing::Test {
 protected:
  // Notifications are told apart by title, since that is what RecordingCentre writes down.
  static std::shared_ptr<NSUserNotification> titled(const std::string& title) {
    auto n = std::make_shared<NSUserNotification>();
    n->Title(title);
    return n;
  }

  objc::AutoreleasePool pool_;
};

// Both centres stay alive to the end, so the first one's silence comes from its delegate being
// replaced and not from its destruction.
TEST_F(UserNotificationCentre, TheCallbacksRaiseTheEventsOfTheNewestCentre) {
  auto first = NSUserNotificationCenter::Create<RecordingCentre>();
  ::id firstDelegate = Platform::delegate();
  auto second = NSUserNotificationCenter::Create<RecordingCentre>();
  // A changed delegate shows that the second Create installed an object of its own on the shared
  // centre.
  ASSERT_NE(Platform::delegate(), firstDelegate);
  EXPECT_EQ(first->Id(), second->Id());
  auto n = titled("one");
  Platform::activate(Platform::delegate(), *n);
  Platform::deliver(Platform::delegate(), *n);
  EXPECT_TRUE(Platform::present(Platform::delegate(), *n));
  EXPECT_EQ(second->seen, (std::vector<std::string>{"activate one", "deliver one", "present one"}));
  EXPECT_TRUE(first->seen.empty());
}

// Four cases run against the class: no handler gives false, a handler gives its own answer, a
// destroyed centre gives false, and a delegate never tied to a centre gives false.
TEST_F(UserNotificationCentre, TheForegroundQuestionIsAnsweredFalseWithoutAHandlerOrACentre) {
  auto centre = NSUserNotificationCenter::Create();
  ::id delegate = Platform::delegate();
  auto n = titled("one");
  EXPECT_FALSE(Platform::present(delegate, *n));
  centre->ShouldPresentNotificationInForeground = [](const Notification&) { return true; };
  EXPECT_TRUE(Platform::present(delegate, *n));
  centre.reset();
  // The raw delegate pointer is still messaged after the reset, so the delegate object has to
  // outlive its centre and notice that it is gone.
  EXPECT_FALSE(Platform::present(delegate, *n));
  // A delegate object of the class that no centre made.
  ::id stranger = objc::send<::id, "new">(object_getClass(delegate));
  EXPECT_FALSE(Platform::present(stranger, *n));
  // The object came from new, so this test owns one retain and gives it back.
  objc::send<void, "release">(stranger);
}

TEST_F(UserNotificationCentre, ACallbackAfterTheCentreIsGoneRaisesNothing) {
  // Declared before the centre because the handler holds a reference to it.
  std::vector<std::string> seen;
  auto centre = NSUserNotificationCenter::Create();
  centre->DidActivateNotification = [&](const Notification&) { seen.push_back("activate"); };
  ::id delegate = Platform::delegate();
  centre.reset();
  Platform::activate(delegate, *titled("late"));
  EXPECT_TRUE(seen.empty());
}

TEST_F(UserNotificationCentre, TheHandlerGetsItsOwnWrapperOfTheNotification) {
  auto centre = NSUserNotificationCenter::Create();
  Notification received;
  // Copying the shared pointer keeps the handler's wrapper alive after the callback has returned.
  centre->DidActivateNotification = [&](const Notification& n) { received = n; };
  auto n = titled("one");
  Platform::activate(Platform::delegate(), *n);
  ASSERT_NE(received, nullptr);
  // The pointers differ because the callback makes a second wrapper, while the comparison of 0
  // says both stand for one native object.
  EXPECT_NE(received, n);
  EXPECT_EQ(received->Operator_Compare(n.get()), 0);
  // One retain belongs to n and one to received; the notification was not handed to the centre, so
  // nothing else holds it.
  EXPECT_EQ((objc::send<unsigned long, "retainCount">(n->Id())), 2u);
}

// A C++ exception must not unwind through the Objective-C caller, so the callback has to catch it,
// report it once and still return an answer.
TEST_F(UserNotificationCentre, AFailingHandlerIsReportedAndAnswersFalse) {
  std::vector<std::exception_ptr> reported;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr e) { reported.push_back(e); });
  auto centre = NSUserNotificationCenter::Create();
  // The return type is spelled out because a lambda that only throws would deduce void, which the
  // bool handler cannot take.
  centre->ShouldPresentNotificationInForeground = [](const Notification&) -> bool {
    throw std::runtime_error("handler failed");
  };
  EXPECT_FALSE(Platform::present(Platform::delegate(), *titled("one")));
  // The previous handler goes back before reported leaves scope, since the temporary one holds a
  // reference to it.
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(UserNotificationCentre, DeliveredNotificationsComeBackInOrderInWrappersOfTheirOwn) {
  auto centre = NSUserNotificationCenter::Create<RecordingCentre>();
  EXPECT_TRUE(centre->DeliveredNotifications().empty());
  // With nothing delivered the array wrapper is still an object, with a count of 0, not a null
  // pointer.
  ASSERT_NE(centre->DeliveredNotificationsArray(), nullptr);
  EXPECT_EQ(centre->DeliveredNotificationsArray()->Count(), 0u);
  auto first = titled("first");
  auto second = titled("second");
  centre->DeliverNotification(first);
  centre->DeliverNotification(second);
  // A null notification is passed over: the record and the list below both hold two entries, not
  // three.
  centre->DeliverNotification(nullptr);
  // No "present" line appears, so delivering through the wrapper does not ask the foreground
  // question here.
  EXPECT_EQ(centre->seen, (std::vector<std::string>{"deliver first", "deliver second"}));
  auto delivered = centre->DeliveredNotifications();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0]->Id(), first->Id());
  EXPECT_EQ(delivered[1]->Id(), second->Id());
  EXPECT_NE(delivered[0], first);
  EXPECT_EQ(centre->DeliveredNotificationsArray()->Count(), 2u);
  // Removal takes the original wrapper, though the list gives out others; the match is on the
  // native object, and the count goes from 2 to 1.
  centre->RemoveDeliveredNotification(first);
  EXPECT_EQ(centre->DeliveredNotifications().size(), 1u);
  centre->RemoveAllDeliveredNotifications();
  EXPECT_TRUE(centre->DeliveredNotifications().empty());
}

TEST_F(UserNotificationCentre, ScheduledNotificationsAreListedUntilRemoved) {
  auto centre = NSUserNotificationCenter::Create();
  auto later = titled("later");
  // An hour ahead keeps the notification pending for the whole test. The date is autoreleased, so
  // it is wrapped with false, as an object the test does not own.
  later->DeliveryDate(std::make_shared<Cocoa::NSDate>(
      objc::send<::id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 3600.0), false));
  centre->ScheduleNotification(later);
  auto scheduled = centre->ScheduledNotifications();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0]->Title(), "later");
  centre->RemoveScheduledNotification(later);
  EXPECT_TRUE(centre->ScheduledNotifications().empty());
  EXPECT_EQ(centre->ScheduledNotificationsArray()->Count(), 0u);
}

// The class name taken here stays taken for the life of the process (the runtime cannot remove a
// registered class), and the product keeps its failure: the body runs in a process of its own.
class UserNotificationCentreInAFreshProcess : public UserNotificationCentre {};

// Taking the class name first makes the delegate class impossible to build. The first Create
// throws, and a later one gives a working centre without a delegate.
TEST_F(UserNotificationCentreInAFreshProcess, ADelegateClassNameInUseFailsTheFirstCentreOnly) {
  if (!testing_support::inAFreshProcess()) return;
  objc::ClassBuilder("durirezuNSUserNotificationCenterDelegate", "NSObject").registerClass();
  try {
    NSUserNotificationCenter::Create();
    FAIL() << "no exception";
  } catch (const durirezuException& e) {
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and lets more text follow.
    EXPECT_EQ(std::string(e.what()).rfind("Could not create new class durirezuNSUserNotificationCenterDelegate", 0), 0u)
        << e.what();
  }
  auto later = NSUserNotificationCenter::Create();
  EXPECT_NE(later->Id(), nullptr);
  // The later centre did not try to install anything in place of the class it could not make.
  EXPECT_EQ(Platform::delegate(), nullptr);
}

}  // namespace
