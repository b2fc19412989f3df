#include "common/NotificationCenter.h"

#include "native/appkit/NSApplication.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/common/CentreScope.h"
#include "tests/support/Daemons.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/ServeUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::Daemon;
using testing_support::Daemons;
using testing_support::NotificationServer;
using testing_support::serveUntil;

::id centresDelegate() { return objc::send<::id, "delegate">(NotificationCenter::m()->Id()); }

class Notifications : public ::testing::Test {
 protected:
  objc::AutoreleasePool pool_;
  Daemons bus_{Daemon::SessionBus};
  common_test::CentreScope centre_;
};

TEST_F(Notifications, NotifyBeforeRegisterIsANilObjectError) {
  EXPECT_THROW(NotificationCenter::Notify("New item", "", "text", "", ""), NilObjectException);
}

TEST_F(Notifications, NotifySetsOnlyTheTextsGiven) {
  struct Case {
    const char* name;
    const char* title;
    const char* subtitle;
    const char* text;
    const char* action;
    const char* other;
    const char* body;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {"nothing", "", "", "", "", "", "", {"default", "Open"}},
      {"a new item", "New item", "", "Daily feed has been added!", "", "", "Daily feed has been added!",
       {"default", "Open"}},
      {"everything", "T", "S", "I", "Get", "Skip", "S\nI", {"default", "Open", "action", "Get"}},
      {"only the other button", "T", "", "", "", "Skip", "", {"default", "Open"}},
  };
  NotificationServer server;
  NotificationCenter::Register();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotificationCenter::Notify(c.title, c.subtitle, c.text, c.action, c.other);
    auto call = server.nextCall();
    EXPECT_EQ(call->Value("summary").StringValue(), c.title);
    EXPECT_EQ(call->Value("body").StringValue(), c.body);
    EXPECT_EQ(NotificationServer::actionsOf(*call), c.actions);
    auto delivered = NotificationCenter::m()->DeliveredNotifications().back();
    EXPECT_EQ(delivered->otherButtonTitle(), c.other);
    EXPECT_EQ(delivered->HasActionButton(), *c.action != '\0');
    EXPECT_EQ(delivered->ActionButtonTitle(), c.action);
  }
}

TEST_F(Notifications, AClickOnTheNotificationOrItsButtonBringsTheProgramToTheFront) {
  auto application = Cocoa::NSApplication::App();
  NotificationServer server;
  NotificationCenter::Register();
  for (const char* action : {"default", "action"}) {
    SCOPED_TRACE(action);
    application->Deactivate();
    ASSERT_FALSE(application->IsActive());
    NotificationCenter::Notify("New item", "", "text", "Get", "");
    const auto shownAs = static_cast<unsigned>(server.nextCall()->Value("id").IntegerValue());
    server.invoke(shownAs, action);
    EXPECT_TRUE(serveUntil([&] { return application->IsActive(); }));
  }
}

TEST_F(Notifications, ANotificationThatWasNotClickedLeavesTheProgramBehind) {
  auto application = Cocoa::NSApplication::App();
  application->Deactivate();
  NotificationCenter::Register();
  auto notification = std::make_shared<Cocoa::NSUserNotification>();
  objc::send<void, "userNotificationCenter:didActivateNotification:">(centresDelegate(), NotificationCenter::m()->Id(),
                                                                      notification->Id());
  EXPECT_FALSE(application->IsActive());
}

TEST_F(Notifications, NotificationsAreShownWhileTheProgramIsInFront) {
  NotificationCenter::Register();
  auto first = NotificationCenter::m();
  NotificationCenter::Register();
  EXPECT_NE(NotificationCenter::m(), first);
  auto notification = std::make_shared<Cocoa::NSUserNotification>();
  EXPECT_NE((objc::send<unsigned char, "userNotificationCenter:shouldPresentNotification:">(
                centresDelegate(), NotificationCenter::m()->Id(), notification->Id())),
            0);
}

}  // namespace
