#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "platform/framework/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;

class NSMenuItemTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
};

TEST_F(NSMenuItemTest, ValuesPassUnchangedBothWays) {
  auto item = NSMenuItem::Make("Check Now", -42);
  EXPECT_EQ(item->Title(), "Check Now");
  EXPECT_EQ(item->Tag(), -42);
  item->State(NSMenuItem::NSCellStateValue::Mixed);
  EXPECT_EQ(item->State(), NSMenuItem::NSCellStateValue::Mixed);
  item->Action("menuAction:");
  EXPECT_EQ(item->Action(), "menuAction:");
  item->SetAction("other:");
  EXPECT_EQ(item->Action(), "other:");
  item->KeyEquivalent("q");
  EXPECT_EQ(item->KeyEquivalent(), "q");
  item->IndentationLevel(2);
  EXPECT_EQ(item->IndentationLevel(), 2);
  item->ToolTip("https://example.org/a?b=c&d");
  EXPECT_EQ(item->ToolTip(), "https://example.org/a?b=c&d");
  ::id target = native_test::newObject("NSObject");
  item->SetTarget(target);
  EXPECT_EQ(item->Target(), target);
  native_test::release(target);
}

TEST_F(NSMenuItemTest, EmptyTextsGiveNoActionAndEmptyValues) {
  auto item = NSMenuItem::Make("", "", "");
  EXPECT_EQ(item->Action(), "");
  EXPECT_EQ((objc::send<SEL, "action">(item->Id())), nullptr);
  EXPECT_EQ(item->ToolTip(), "");
  EXPECT_EQ(item->KeyEquivalent(), "");
  EXPECT_EQ(item->Submenu(), nullptr);
  EXPECT_EQ(item->Menu(), nullptr);
  EXPECT_EQ(item->ParentItem(), nullptr);
  EXPECT_FALSE(item->HasSubmenu());
  EXPECT_FALSE(item->Separator());
  EXPECT_THROW(item->Submenu(nullptr), NilObjectException);
}

TEST_F(NSMenuItemTest, MadeItemsHoldTheOnlyRetainAndSeparatorsAreSeparators) {
  for (auto made : {NSMenuItem::Make("a", "b:", "c"), NSMenuItem::Make("a", 1)}) {
    EXPECT_EQ(native_test::retainCount(made->Id()), 1u);
  }
  auto separator = NSMenuItem::CreateSeparatorItem();
  ASSERT_NE(separator->Id(), nullptr);
  EXPECT_TRUE(separator->Separator());
}

TEST_F(NSMenuItemTest, SubmenuAndMenuLeadToTheirMenus) {
  auto parent = NSMenu::Make("Top");
  auto head = NSMenuItem::Make("Help", 0);
  auto submenu = NSMenu::Make("Help");
  head->Submenu(submenu);
  parent->Append(head);
  EXPECT_TRUE(head->HasSubmenu());
  EXPECT_EQ(head->Submenu()->Operator_Compare(submenu.get()), 0);
  EXPECT_EQ(head->Menu()->Operator_Compare(parent.get()), 0);
  EXPECT_EQ(submenu->Supermenu()->Operator_Compare(parent.get()), 0);
}

TEST_F(NSMenuItemTest, HiddenItemsLeaveTheirMenuAndComeBackInPlace) {
  auto menu = NSMenu::Make();
  for (const char* title : {"Open", "Pause", "Quit"}) menu->Append(NSMenuItem::Make(title, 0));
  auto pause = menu->Item(1);
  const auto retainsShown = native_test::retainCount(pause->Id());
  pause->Hidden(true);
  pause->Hidden(true);
  EXPECT_TRUE(pause->Hidden());
  EXPECT_TRUE(pause->IsHiddenOrHasHiddenAncestor());
  EXPECT_EQ(menu->Count(), 2);
  EXPECT_EQ(menu->IndexOfItemWithTitle("Pause"), -1);
  {
    objc::AutoreleasePool pool;
    pause->Hidden(false);
  }
  EXPECT_FALSE(pause->Hidden());
  EXPECT_EQ(menu->IndexOf(pause), 1);
  EXPECT_EQ(native_test::retainCount(pause->Id()), retainsShown) << "hiding keeps no retain once shown again";

  auto quit = menu->Item(2);
  quit->Hidden(true);
  menu->Remove(1);
  quit->Hidden(false);
  EXPECT_EQ(menu->IndexOf(quit), 1) << "back at the end of a shorter menu";
}

}  // namespace
