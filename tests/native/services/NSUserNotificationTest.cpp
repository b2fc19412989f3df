/*
 * Tests the wrapper of a single native notification by writing each property and reading it back,
 * on a fresh notification per test. Texts come back as equal strings, while object properties come
 * back as new wrappers around the same native object. Much of the work is in the edge cases: unset
 * values, null pointers, wrappers of nil, and values that are refused or ignored. Some checks go
 * past the wrapper and ask the native object, where the wrapper alone could not tell nil from
 * empty.
 */
#include "native/services/NSUserNotification.h"

#include "native/foundation/NSDate.h"
#include "native/foundation/NSDateComponents.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSTimeZone.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Cocoa::NSUserNotification;

// The pool is declared first, so it is there before the notification is made and is drained only
// after the notification's wrapper has been destroyed.
class UserNotification : public ::testing::Test {
 protected:
  objc::AutoreleasePool pool_;
  std::shared_ptr<NSUserNotification> notification_ = std::make_shared<NSUserNotification>();
};

TEST_F(UserNotification, TextsReadBackAsWritten) {
  // Getter and setter share one name, so each row wraps the two overloads in lambdas; a bare
  // member pointer would be ambiguous.
  struct Property {
    const char* name;
    std::function<void(NSUserNotification&, const std::string&)> set;
    std::function<std::string(const NSUserNotification&)> get;
  };
  const Property properties[] = {
      {"Title", [](auto& n, auto& v) { n.Title(v); }, [](auto& n) { return n.Title(); }},
      {"Subtitle", [](auto& n, auto& v) { n.Subtitle(v); }, [](auto& n) { return n.Subtitle(); }},
      {"InformativeText", [](auto& n, auto& v) { n.InformativeText(v); }, [](auto& n) { return n.InformativeText(); }},
      {"ActionButtonTitle", [](auto& n, auto& v) { n.ActionButtonTitle(v); },
       [](auto& n) { return n.ActionButtonTitle(); }},
      {"otherButtonTitle", [](auto& n, auto& v) { n.otherButtonTitle(v); },
       [](auto& n) { return n.otherButtonTitle(); }},
  };
  for (const Property& p : properties) {
    SCOPED_TRACE(p.name);
    // Nothing has been written to this property yet, so an unset text has to read as an empty
    // string.
    EXPECT_EQ(p.get(*notification_), "");
    // The values cover letters outside ASCII, markup characters and a line break. The empty string
    // comes last to show that a text can be cleared after it held something.
    for (const std::string value : {"Crème brûlée < & >", "line\nbreak", ""}) {
      p.set(*notification_, value);
      EXPECT_EQ(p.get(*notification_), value);
    }
  }
}

TEST_F(UserNotification, FlagsReadBackAsWritten) {
  // These are the values of a new notification, read before any write, with the action button off.
  EXPECT_FALSE(notification_->HasActionButton());
  EXPECT_FALSE(notification_->IsRemote());
  EXPECT_FALSE(notification_->IsPresented());
  notification_->HasActionButton(true);
  notification_->IsRemote(true);
  EXPECT_TRUE(notification_->HasActionButton());
  EXPECT_TRUE(notification_->IsRemote());
  EXPECT_EQ(notification_->ActivationType(), NSUserNotification::NSUserNotificationActivationType::None);
}

// An unset object property gives a wrapper whose native object is nil, so callers test Id() and
// not the pointer.
TEST_F(UserNotification, MissingObjectsReadAsWrappersOfNil) {
  const std::vector<std::pair<const char*, std::shared_ptr<Cocoa::NSObject>>> values = {
      {"UserInfo", notification_->UserInfo()},
      {"DeliveryDate", notification_->DeliveryDate()},
      {"DeliveryRepeatInterval", notification_->DeliveryRepeatInterval()},
      {"DeliveryTimeZone", notification_->DeliveryTimeZone()},
      {"ActualDeliveryDate", notification_->ActualDeliveryDate()},
  };
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Id(), nullptr);
    // Comparing a wrapper of nil with a null pointer gives 0, so both count as equal to nothing.
    EXPECT_EQ(value->Operator_Compare(nullptr), 0);
  }
}

TEST_F(UserNotification, ObjectsReadBackAsNewWrappersOfTheSameObject) {
  auto info = Cocoa::NSDictionary::CreateFromObject(objc::string("key"), objc::string("value"));
  auto date = std::make_shared<Cocoa::NSDate>();
  auto zone = std::make_shared<Cocoa::NSTimeZone>(objc::send<::id, "localTimeZone">(objc::cls<"NSTimeZone">()), false);
  // The components were made with new and are owned, hence true; the time zone above comes from a
  // class method that gives no ownership, hence false.
  auto interval = std::make_shared<Cocoa::NSDateComponents>(native_test::newObject("NSDateComponents"), true);
  notification_->UserInfo(info);
  notification_->DeliveryDate(date);
  notification_->DeliveryTimeZone(zone);
  notification_->DeliveryRepeatInterval(interval);
  auto first = notification_->UserInfo();
  auto second = notification_->UserInfo();
  // Two reads give two wrappers, so pointer equality says nothing about the property;
  // Operator_Compare or Id() does.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Operator_Compare(second.get()), 0);
  EXPECT_EQ(first->Id(), info->Id());
  EXPECT_EQ(notification_->DeliveryDate()->Id(), date->Id());
  EXPECT_EQ(notification_->DeliveryTimeZone()->Id(), zone->Id());
  EXPECT_EQ(notification_->DeliveryRepeatInterval()->Id(), interval->Id());
}

// A null pointer throws, but a wrapper of nil is a value that clears the property. The first
// writes are there so that a refused call which still changed something would show.
TEST_F(UserNotification, NilObjectsAreRefusedAndChangeNothing) {
  auto info = Cocoa::NSDictionary::CreateFromObject(objc::string("key"), objc::string("value"));
  auto date = std::make_shared<Cocoa::NSDate>();
  notification_->UserInfo(info);
  notification_->DeliveryDate(date);
  EXPECT_THROW(notification_->UserInfo(nullptr), NilObjectException);
  EXPECT_THROW(notification_->DeliveryDate(nullptr), NilObjectException);
  EXPECT_THROW(notification_->DeliveryRepeatInterval(nullptr), NilObjectException);
  EXPECT_THROW(notification_->DeliveryTimeZone(nullptr), NilObjectException);
  // Both values set at the start are still in place after the throws.
  EXPECT_EQ(notification_->UserInfo()->Id(), info->Id());
  EXPECT_EQ(notification_->DeliveryDate()->Id(), date->Id());
  // A wrapper of nil is sent as nil.
  notification_->UserInfo(std::make_shared<Cocoa::NSDictionary>(nullptr, false));
  EXPECT_EQ(notification_->UserInfo()->Id(), nullptr);
}

// The property takes a Variant, and the number 5 comes back as the text "5".
TEST_F(UserNotification, SoundNameTakesTextNumbersAndNil) {
  notification_->SoundName(Variant("Glass"));
  EXPECT_EQ(notification_->SoundName().StringValue(), "Glass");
  notification_->SoundName(Variant(5));
  EXPECT_EQ(notification_->SoundName().StringValue(), "5");
  notification_->SoundName(Variant());
  // The native property is read directly because the wrapper's getter cannot show nil: it answers
  // a Variant of string type in that case too.
  EXPECT_EQ((objc::send<::id, "soundName">(notification_->Id())), nullptr);
  EXPECT_EQ(notification_->SoundName().Type(), Variant::TypeString);
}

// Unlike the setters that throw on null, this one ignores both a null pointer and a wrapper of nil
// and keeps the earlier image.
TEST_F(UserNotification, AContentImageCannotBeRemoved) {
  auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{4, 4});
  notification_->ContentImage(image);
  ASSERT_NE(notification_->ContentImage(), nullptr);
  EXPECT_EQ(notification_->ContentImage()->Id(), image->Id());
  notification_->ContentImage(nullptr);
  notification_->ContentImage(std::make_shared<Cocoa::NSImage>(nullptr, false));
  EXPECT_EQ(notification_->ContentImage()->Id(), image->Id());
}

TEST_F(UserNotification, TheWrapperHoldsTheOnlyRetainOfANewNotification) {
  // A count of 1 means that creation left no extra retain behind, so destroying the wrapper frees
  // the native object.
  EXPECT_EQ(native_test::retainCount(notification_->Id()), 1u);
  EXPECT_TRUE(NSUserNotification::Available());
}

TEST_F(UserNotification, PrintWritesTheDescription) {
  std::vector<std::string> lines;
  // The sink captures lines by reference, and the old sink returns before the ASSERT, which could
  // otherwise leave the test with the capture still installed.
  auto previous = System::SetLogSink([&](const std::string& text) { lines.push_back(text); });
  notification_->Print();
  // Printing a wrapper of nil still writes one line, an empty one, so two calls give two lines.
  NSUserNotification(nullptr, false).Print();
  System::SetLogSink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("NSUserNotification"), std::string::npos);
  EXPECT_EQ(lines[1], "");
}

}  // namespace
