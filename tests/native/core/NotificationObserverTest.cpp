/*
 * Posts to the default NSNotificationCenter and checks which notifications reach an observer's
 * HandleNotification, on which thread, and until when. An observer listens from Create until it is
 * unregistered or destroyed, and can be narrowed by name, by sending object or by both. Most tests
 * use the fixture's helper, whose handler appends each delivery to a vector that the test then
 * inspects. The last test makes the observer's class impossible to create and therefore needs its
 * own process.
 */
#include "native/core/NotificationObserver.h"

#include "native/core/MakeDelegateClass.h"
#include "native/core/durirezuException.h"
#include "native/services/NSNotification.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Cocoa::NotificationObserver;

::id defaultCenter() { return objc::send<::id, "defaultCenter">(objc::cls<"NSNotificationCenter">()); }

void post(const std::string& name, ::id sender) {
  objc::send<void, "postNotificationName:object:">(defaultCenter(), objc::string(name), sender);
}

struct Received {
  std::string name;
  ::id sender;
  // The thread the handler ran on, which may differ from the one that posted.
  std::thread::id thread;
};

class NotificationObserverTest : public testing::Test {
 protected:
  // The fixture holds this reference until TearDown, so the sender outlives every observer and
  // post in the test body.
  void SetUp() override { sender = native_test::newObject("NSObject"); }
  void TearDown() override { native_test::release(sender); }

  std::shared_ptr<NotificationObserver> observe(const std::string& name, ::id object, std::vector<Received>& into) {
    // There is no separate call to start listening, so the handler is set directly after Create,
    // before the test posts anything.
    auto observer = NotificationObserver::Create(name, object);
    // Keeps a reference to the caller's vector, which must outlive the observer. The tests declare
    // the vector first, and locals are destroyed in reverse order.
    observer->HandleNotification = [&into](const std::shared_ptr<Cocoa::NSNotification>& notification) {
      into.push_back({notification->Name(),
                      objc::send<::id, "object">(notification->Id()), std::this_thread::get_id()});
    };
    return observer;
  }

  ::id sender = nullptr;
};

TEST_F(NotificationObserverTest, APostedNotificationReachesHandleNotification) {
  std::vector<Received> received;
  auto observer = observe("GRTestNotification", nullptr, received);
  post("GRTestNotification", sender);
  post("GRTestOtherNotification", sender);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].name, "GRTestNotification");
  EXPECT_EQ(received[0].sender, sender);
}

TEST_F(NotificationObserverTest, ASymbolNameRegistersUnderTheConstantsText) {
  std::vector<Received> received;
  // The name of a constant is looked up and replaced by its text. Posting has to use that text,
  // "NSToolbarFlexibleSpaceItem", and the notification carries it too.
  auto observer = observe("NSToolbarFlexibleSpaceItemIdentifier", nullptr, received);
  post("NSToolbarFlexibleSpaceItem", sender);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].name, "NSToolbarFlexibleSpaceItem");
}

TEST_F(NotificationObserverTest, AnEmptyNameReceivesEverythingFromTheObject) {
  std::vector<Received> received;
  auto observer = observe("", sender, received);
  post("GRTestOne", sender);
  post("GRTestTwo", sender);
  // Posted without a sender, so it fails the object filter although the same name came through
  // before; two of the three posts arrive.
  post("GRTestOne", nullptr);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].name, "GRTestTwo");
}

TEST_F(NotificationObserverTest, EachObserverHearsOnceAndAGoneObserverNever) {
  std::vector<Received> first, second;
  auto one = observe("GRTestNotification", nullptr, first);
  auto two = observe("GRTestNotification", nullptr, second);
  post("GRTestNotification", sender);
  // Dropping the last reference ends the observation: the next post raises the first list to 2 and
  // leaves the second at 1. Unregister below does the same for an observer that is still alive.
  two.reset();
  post("GRTestNotification", sender);
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 1u);
  one->Unregister();
  post("GRTestNotification", sender);
  EXPECT_EQ(first.size(), 2u);
}

TEST_F(NotificationObserverTest, TheNotificationIsRetainedWhileTheHandlerHoldsIt) {
  std::shared_ptr<Cocoa::NSNotification> kept;
  auto observer = NotificationObserver::Create("GRTestNotification", nullptr);
  observer->HandleNotification = [&](const std::shared_ptr<Cocoa::NSNotification>& n) { kept = n; };
  {
    // The pool releases what the post autoreleased when the block ends. After that the
    // notification depends on the retain held through kept.
    objc::AutoreleasePool pool;
    post("GRTestNotification", sender);
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "name">(kept->Id())), "GRTestNotification");
}

TEST_F(NotificationObserverTest, AHandlersExceptionGoesToTheUnhandledHandlerNotThroughGNUstep) {
  std::vector<std::string> failures;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      failures.push_back(e.what());
    }
  });
  auto observer = NotificationObserver::Create("GRTestNotification", nullptr);
  observer->HandleNotification = [](const std::shared_ptr<Cocoa::NSNotification>&) { throw std::runtime_error("handler"); };
  EXPECT_NO_THROW(post("GRTestNotification", sender));
  // Put back before the test returns, because the installed handler refers to the local list of
  // failures.
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(failures, std::vector<std::string>{"handler"});
}

TEST_F(NotificationObserverTest, ANotificationPostedOnAnotherThreadIsHandledOnTheMainThread) {
  std::vector<Received> received;
  auto observer = observe("GRTestThreadNotification", nullptr, received);
  std::thread worker([this] {
    // A new thread starts without an autorelease pool, so it needs its own for the objects that
    // posting creates.
    objc::AutoreleasePool pool;
    post("GRTestThreadNotification", sender);
  });
  // After the join the post is complete, so an empty list means that the delivery is waiting for
  // the main thread, not that the worker was slow.
  worker.join();
  EXPECT_TRUE(received.empty()) << "nothing runs off the main thread";
  ::id runLoop = objc::send<::id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  // The waiting delivery needs a running run loop. Up to 100 turns of 0.05 seconds give it about 5
  // seconds, and the loop stops at the first arrival.
  for (int i = 0; i < 100 && received.empty(); ++i)
    objc::send<void, "runUntilDate:">(
        runLoop, objc::send<::id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].thread, std::this_thread::get_id());
}

}  // namespace

namespace {

// The class name taken here stays taken for the life of the process (the runtime cannot remove a
// registered class): the body runs in a process of its own.
TEST(NotificationObserverClassInAFreshProcess, ObserversRaiseWhileTheirClassCannotBeMade) {
  // On a false answer the body must not run here, since it would use up the class name for the
  // tests that share this process.
  if (!testing_support::inAFreshProcess()) return;
  // Takes the name with a plain NSObject subclass, so that the observer's attempt to make its own
  // class fails.
  Cocoa::MakeDelegateClass("durirezuNotificationObserver", "NSObject", {});
  // The second attempt shows that a failed first one is not remembered as done: it must raise the
  // same error again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Cocoa::NotificationObserver::Create();
      ADD_FAILURE() << "an observer without its class was made";
    } catch (const durirezuException& e) {
      EXPECT_EQ(e.Message(), "Unable to create ObjC subclass durirezuNotificationObserver from NSObject");
    }
  }
}

}  // namespace
