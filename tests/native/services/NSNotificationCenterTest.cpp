/*
 * Tests posting to and removing from the notification centre through its wrapper, with a native
 * observer listening on the other side. The observer class is built at run time, and its one
 * method appends what it receives to a global list. Posting calls observers before it returns, so
 * tests can read that list right away without serving a loop. The default centre is shared by the
 * whole process, so each test removes its observer at the end.
 */
#include "native/services/NSNotificationCenter.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSNotification.h"
#include "native/services/NotificationWrappers.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cocoa::NSNotificationCenter;

// A native observer that records the name and sender of every notification it receives.
struct Received {
  // The two objects are kept as bare pointers without a reference. That suffices for comparing
  // identity while the test still holds the originals.
  std::string name;
  ::id sender;
  ::id userInfo;
};
std::vector<Received> received;

void observe(::id, SEL, ::id notification) {
  received.push_back({objc::text(objc::send<::id, "name">(notification)), objc::send<::id, "object">(notification),
                      objc::send<::id, "userInfo">(notification)});
}

// Built once, since a class name can't be registered twice. "v@:@" stands for a method that
// returns nothing and takes self, the selector and one object.
Class observerClass() {
  static Class made = [] {
    objc::ClassBuilder builder("GRCentreTestObserver", "NSObject");
    builder.method("observe:", objc::implementation(observe), "v@:@");
    return builder.registerClass();
  }();
  return made;
}

class NotificationCentre : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    observer_ = std::make_shared<Cocoa::NSObject>(objc::send<::id, "new">(observerClass()), true);
    listen("GRCentreTest");
  }
  // The centre does not retain its observers. This runs before observer_ is destroyed, so no
  // registration stays behind for the next test.
  void TearDown() override { objc::send<void, "removeObserver:">(native(), observer_->Id()); }

  static ::id native() { return objc::send<::id, "defaultCenter">(objc::cls<"NSNotificationCenter">()); }
  void listen(const char* name) {
    // A nil object registers for every sender, so posts with and without one arrive.
    objc::send<void, "addObserver:selector:name:object:">(native(), observer_->Id(), objc::selector("observe:"),
                                                          objc::string(name), static_cast<::id>(nullptr));
  }

  objc::AutoreleasePool pool_;
  std::shared_ptr<Cocoa::NSObject> observer_;
  std::shared_ptr<Cocoa::NSObject> sender_ = std::make_shared<Cocoa::NSObject>(native_test::newObject("NSObject"), true);
};

TEST_F(NotificationCentre, TheDefaultCentreIsOneWrapperOfTheNativeDefaultCentre) {
  auto first = NSNotificationCenter::DefaultCenter();
  ASSERT_NE(first, nullptr);
  // Compares the wrappers themselves, so a new wrapper around the same native centre would fail
  // here.
  EXPECT_EQ(first.get(), NSNotificationCenter::DefaultCenter().get());
  EXPECT_EQ(first->Id(), native());
  Cocoa::RegisterNotificationWrappers();
  EXPECT_NE(std::dynamic_pointer_cast<NSNotificationCenter>(Cocoa::NSObjectFromNSPtr(native(), false, true)), nullptr);
}

TEST_F(NotificationCentre, PostsReachObserversWithTheirSenderAndInformation) {
  auto centre = NSNotificationCenter::DefaultCenter();
  auto info = Cocoa::NSDictionary::CreateFromObject(objc::string("k"), objc::string("v"));
  centre->PostNotification("GRCentreTest", sender_);
  centre->PostNotification("GRCentreTest", nullptr);
  // A wrapper that holds nil must count as no sender, just like the null pointer in the post
  // before it.
  centre->PostNotification("GRCentreTest", std::make_shared<Cocoa::NSObject>(nullptr, false), info);
  centre->PostNotification(Cocoa::NSNotification::Create("GRCentreTest", sender_, info));
  centre->PostNotification("GRCentreOther", sender_);
  // Five posts but four deliveries, as nobody listens for "GRCentreOther". The exact count also
  // has to hold before the entries are indexed.
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].sender, sender_->Id());
  EXPECT_EQ(received[0].userInfo, nullptr);
  EXPECT_EQ(received[1].sender, nullptr);
  EXPECT_EQ(received[2].sender, nullptr);
  EXPECT_EQ(received[2].userInfo, info->Id());
  EXPECT_EQ(received[3].sender, sender_->Id());
  EXPECT_EQ(received[3].userInfo, info->Id());
  for (const Received& r : received) EXPECT_EQ(r.name, "GRCentreTest");
}

// Covers both forms of absence, a null pointer and a wrapper around nil. The native centre must
// not be handed nil, since it would raise an exception.
TEST_F(NotificationCentre, AnAbsentNotificationPostsNothingAndRaisesNothing) {
  auto centre = NSNotificationCenter::DefaultCenter();
  EXPECT_NO_THROW(centre->PostNotification(std::shared_ptr<Cocoa::NSNotification>()));
  EXPECT_NO_THROW(centre->PostNotification(std::make_shared<Cocoa::NSNotification>(nullptr, false)));
  EXPECT_TRUE(received.empty());
}

TEST_F(NotificationCentre, RemovingAnObserverStopsItsDeliveries) {
  auto centre = NSNotificationCenter::DefaultCenter();
  listen("GRCentreSecond");
  // Removes one of the observer's two registrations. The next two posts then give a single
  // delivery, under the second name.
  centre->RemoveObserver(observer_, "GRCentreTest", nullptr);
  centre->PostNotification("GRCentreTest", sender_);
  centre->PostNotification("GRCentreSecond", sender_);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].name, "GRCentreSecond");
  // nil removes nothing; the observer itself removes every registration.
  centre->RemoveObserver(nullptr);
  centre->PostNotification("GRCentreSecond", sender_);
  EXPECT_EQ(received.size(), 2u);
  centre->RemoveObserver(observer_);
  // Called without arguments this must register nothing, so the count stays at 2 after the last
  // post.
  centre->AddObserver();
  centre->PostNotification("GRCentreSecond", sender_);
  EXPECT_EQ(received.size(), 2u);
}

}  // namespace
