/*
 * Notifications are built from a name, a sender and a user-info dictionary, then read back through
 * accessors and as a converted dictionary. The fixture supplies a sender and a one-entry
 * dictionary that the tests share by type but not by instance, since googletest builds a fresh
 * fixture per test. The later tests start from native objects instead: one passes a native
 * notification to the wrapper factory, the other posts through the default centre and looks at
 * what the observer's handler receives.
 */
#include "native/services/NSNotification.h"

#include "native/core/NotificationObserver.h"
#include "native/core/WrapperFactory.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NotificationWrappers.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Cocoa::NSNotification;

class Notification : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the pool, declared first, outlives the sender and
  // the dictionary. Moving it below them would drain it while they still hold their objects.
  objc::AutoreleasePool pool_;
  std::shared_ptr<Cocoa::NSObject> sender_ =
      std::make_shared<Cocoa::NSObject>(native_test::newObject("NSObject"), true);
  std::shared_ptr<Cocoa::NSDictionary> info_ =
      Cocoa::NSDictionary::CreateFromObject(objc::string("item"), objc::string("Feed"));
};

TEST_F(Notification, ANotificationWithEverythingConvertsToThreeEntries) {
  auto n = NSNotification::Create("GRChanged", sender_, info_);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Name(), "GRChanged");
  ASSERT_NE(n->AssociatedObject(), nullptr);
  EXPECT_EQ(n->AssociatedObject()->Operator_Compare(sender_.get()), 0);
  EXPECT_EQ(n->UserInfo()->Id(), info_->Id());
  auto converted = n->Operator_Convert();
  // An assertion rather than an expectation, because the lines below index keys 0 to 2 and rely on
  // three entries being there.
  ASSERT_EQ(converted->Count(), 3);
  EXPECT_EQ(converted->Key(0).StringValue(), "Name");
  EXPECT_EQ(converted->Key(1).StringValue(), "AssociatedObject");
  EXPECT_EQ(converted->Key(2).StringValue(), "UserInfo");
  EXPECT_EQ(converted->Value("Name").StringValue(), "GRChanged");
  EXPECT_EQ(converted->Value("AssociatedObject").As<Cocoa::NSObject>()->Id(), sender_->Id());
  auto info = converted->Value("UserInfo").As<Dictionary>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Value("item").StringValue(), "Feed");
}

TEST_F(Notification, MissingSenderAndInformationAreLeftOut) {
  // A wrapper that holds nil is a different input from a null shared pointer, yet both must give
  // the same answers, so the table below covers both.
  const std::shared_ptr<Cocoa::NSObject> nilSender = std::make_shared<Cocoa::NSObject>(nullptr, false);
  const std::shared_ptr<Cocoa::NSDictionary> nilInfo = std::make_shared<Cocoa::NSDictionary>(nullptr, false);
  const struct {
    const char* name;
    std::shared_ptr<Cocoa::NSObject> sender;
    std::shared_ptr<Cocoa::NSDictionary> info;
  } cases[] = {{"Nil", nullptr, nullptr}, {"wrappers of nil", nilSender, nilInfo}, {"", nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto n = NSNotification::Create(c.name, c.sender, c.info);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Name(), c.name);
    EXPECT_EQ(n->AssociatedObject(), nullptr);
    EXPECT_EQ(n->UserInfo(), nullptr);
    auto converted = n->Operator_Convert();
    // The two entries are Name and AssociatedObject. A missing sender keeps its key with a null
    // value, while missing user information has no key.
    EXPECT_EQ(converted->Count(), 2);
    EXPECT_TRUE(converted->HasKey("AssociatedObject"));
    EXPECT_TRUE(converted->Value("AssociatedObject").IsNull());
    EXPECT_EQ(n->VariantValue().As<Dictionary>()->Count(), 2);
  }
}

TEST_F(Notification, TheFactoryWrapsANativeNotificationInItsClass) {
  Cocoa::RegisterNotificationWrappers();
  ::id native = objc::send<::id, "notificationWithName:object:">(objc::cls<"NSNotification">(), objc::string("N"),
                                                                 static_cast<::id>(nullptr));
  auto wrapped = std::dynamic_pointer_cast<NSNotification>(Cocoa::NSObjectFromNSPtr(native, false, true));
  // The cast gives null if the factory returned a plain NSObject wrapper, so this checks the class
  // chosen as well as success.
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Name(), "N");
}

// Whether or not the notification wrappers were registered with the factory.
TEST_F(Notification, AnObserversHandlerReceivesTheNotificationInItsClass) {
  auto observer = Cocoa::NotificationObserver::Create("GRObserved", sender_->Id());
  std::vector<std::shared_ptr<NSNotification>> received;
  observer->HandleNotification = [&](const std::shared_ptr<NSNotification>& notification) { received.push_back(notification); };
  ::id centre = objc::send<::id, "defaultCenter">(objc::cls<"NSNotificationCenter">());
  objc::send<void, "postNotificationName:object:userInfo:">(centre, objc::string("GRObserved"), sender_->Id(), info_->Id());
  // The centre delivers synchronously: the handler has run by the time the post returns, so the
  // vector can be checked without waiting.
  ASSERT_EQ(received.size(), 1U);
  ASSERT_NE(received[0], nullptr);
  EXPECT_EQ(received[0]->Name(), "GRObserved");
  EXPECT_EQ(received[0]->AssociatedObject()->Id(), sender_->Id());
}

}  // namespace
