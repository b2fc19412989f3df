// The items against GNUstep's own responders, in a key window on the test's X server.
#include "native/menuitems/EditMenuItems.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/Strings.h"
#include "tests/native/menuitems/FakeResponder.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long titledClosable = 1 | 2;
constexpr unsigned long buffered = 2;

// A titled window on screen holding `view`, key once shown.
id showWindow(const std::string& title, id view) {
  id window = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      appkit::alloc<"NSWindow">(), appkit::Rect{{100, 100}, {300, 200}}, titledClosable, buffered, appkit::no);
  objc::send<void, "setReleasedWhenClosed:">(window, appkit::no);
  objc::send<void, "setTitle:">(window, objc::string(title));
  if (view != nullptr) objc::send<void, "setContentView:">(window, view);
  objc::send<void, "makeKeyAndOrderFront:">(window, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([window] { return objc::send<BOOL, "isKeyWindow">(window) != 0; })) << title;
  return window;
}

template <class T>
std::shared_ptr<T> add(MenuItem& menu, const std::string& title) {
  auto item = std::make_shared<T>();
  item->Text(title);
  menu.Append(item);
  return item;
}

class MenusOnScreen : public testing::Test {
 protected:
  menu_testing::Stage stage;
  std::vector<id> windows;

  void TearDown() override {
    for (id window : windows) {
      objc::send<void, "close">(window);
      objc::send<void, "release">(window);
    }
  }
  id window(const std::string& title, id view) { return windows.emplace_back(showWindow(title, view)); }
};

TEST_F(MenusOnScreen, SubmenuHeadsNeverSend) {
  auto head = add<CocoaMenuItemEditSpeech>(stage.edit(), "Speech");
  add<CocoaMenuItemStartSpeaking>(*head, "Start Speaking");
  stage.edit().RunEnableMenu();
  EXPECT_TRUE(head->Enabled());
  EXPECT_FALSE(head->Event_Action());
}

TEST_F(MenusOnScreen, WindowMenuListsTheOpenWindows) {
  auto head = std::make_shared<MenuItemWindowMenu>();
  head->Text("Window");
  stage.bar()->Append(head);
  add<MenuItemMinimize>(*head, "Minimize");
  id menu = head->SubmenuHandle();
  id first = window("First", nullptr);
  id second = window("Second", nullptr);
  id center = objc::send<id, "defaultCenter">(objc::cls<"NSNotificationCenter">());
  auto track = [&] {
    objc::send<void, "postNotificationName:object:">(center, objc::string("NSMenuDidBeginTrackingNotification"),
                                                     stage.bar()->SubmenuHandle());
  };
  // The titles listed after the Window menu's own items, each checked exactly while its window is main.
  auto listed = [&] {
    std::vector<std::string> titles;
    for (long i = 1; i < objc::send<long, "numberOfItems">(menu); ++i) {
      id item = objc::send<id, "itemAtIndex:">(menu, i);
      id window = objc::send<id, "target">(item);
      long main = objc::send<BOOL, "isMainWindow">(window) != 0 ? 1 : 0;
      EXPECT_EQ((objc::send<long, "state">(item)), main);
      titles.push_back(objc::text(objc::send<id, "title">(item)));
    }
    return titles;
  };
  using Listed = std::vector<std::string>;
  EXPECT_TRUE(gui_testing::pumpUntil([second] { return objc::send<BOOL, "isMainWindow">(second) != 0; }));
  // A window whose views still need display is left for a later tracking.
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    return objc::send<BOOL, "viewsNeedDisplay">(first) == 0 && objc::send<BOOL, "viewsNeedDisplay">(second) == 0;
  }));
  track();
  track();
  EXPECT_EQ(listed(), (Listed{"First", "Second"}));

  objc::send<void, "makeKeyAndOrderFront:">(first, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([first] { return objc::send<BOOL, "isMainWindow">(first) != 0; }));
  EXPECT_EQ(listed(), (Listed{"First", "Second"}));

  objc::send<void, "close">(second);
  EXPECT_EQ(listed(), (Listed{"First"}));
  objc::send<void, "setTitle:">(first, objc::string("Renamed"));
  objc::send<void, "makeKeyAndOrderFront:">(second, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([second] { return objc::send<BOOL, "viewsNeedDisplay">(second) == 0; }));
  track();
  EXPECT_EQ(listed(), (Listed{"First", "Second"}));
}

}  // namespace
