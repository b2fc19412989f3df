#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/core/WrapperFactory.h"
#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSApplication;

TEST(NSApplicationTest, OneSharedWrapperWithItsMenus) {
  auto app = NSApplication::App();
  ASSERT_NE(app->Id(), nullptr);
  EXPECT_EQ(NSApplication::App(), app);
  auto main = Cocoa::NSMenu::Make("Main");
  app->MainMenu(main);
  ASSERT_NE(app->MainMenu(), nullptr);
  EXPECT_EQ(app->MainMenu()->Operator_Compare(main.get()), 0);
  EXPECT_NE(app->CurrentEvent(), nullptr);
  EXPECT_FALSE(NSApplication::NSEventTrackingRunLoopMode().empty());
}

TEST(NSApplicationTest, RequiredEventsAndMissingMessages) {
  auto app = NSApplication::App();
  EXPECT_THROW(app->PostEvent(nullptr, false), NilObjectException);
  EXPECT_THROW(app->SendEvent(nullptr), NilObjectException);
  // GNUstep answers neither: nothing is sent, nothing raises, the policy reads as regular.
  EXPECT_NO_THROW(app->ActivationPolicy(1));
  EXPECT_EQ(app->ActivationPolicy(), 0);
  EXPECT_NO_THROW(app->CompleteStateRestoration());
  EXPECT_EQ(app->UserInterfaceLayoutDirection(), NSApplication::NSUserInterfaceLayoutDirection::LeftToRight);
}

TEST(NSApplicationTest, FactoryAnswersTheAppKitWrappers) {
  NSApplication::App();
  Cocoa::RegisterAppKitWrappers();
  auto menu = Cocoa::NSMenu::Make();
  auto item = Cocoa::NSMenuItem::Make("a", 1);
  EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSMenu>(Cocoa::NSObjectFromNSPtr(menu->Id(), false, true)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSMenuItem>(Cocoa::NSObjectFromNSPtr(item->Id(), false, true)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<NSApplication>(Cocoa::NSObjectFromNSPtr(NSApplication::App()->Id(), false, true)),
            nullptr);
}

}  // namespace
