/*
 * Checks menu item wrappers: values written and read back, conversion from framework menu items,
 * the links between items and menus, hiding, and images. Links may be answered with new wrappers,
 * so the tests compare native ids or use Operator_Compare instead of comparing pointers. Hiding
 * takes an item out of the native menu while the wrappers go on counting it at its place, and the
 * later tests on places and ancestry build on that.
 */
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;

class NSMenuItemTest : public testing::Test {
 protected:
  // The application object has to exist before menus and items are used. sharedApplication makes
  // it on the first call and returns the same one afterwards, so repeating this for each test
  // changes nothing.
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
  // SetAction and Action write the same selector, so the later call replaces the earlier one.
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
  // In Cocoa a menu item does not own its target, so the object is released only after this read.
  EXPECT_EQ(item->Target(), target);
  native_test::release(target);
}

TEST_F(NSMenuItemTest, ModifierMaskAlternateAndHighlightKeepTheirValues) {
  auto item = NSMenuItem::Make("Quit", 0);
  // Bits 18 and 17 are AppKit's control and shift flags, together 0x60000. The mask must come back
  // with exactly these bits.
  const std::uint64_t controlShift = (1u << 18) | (1u << 17);
  item->KeyEquivalentModifierMask(controlShift);
  EXPECT_EQ(item->KeyEquivalentModifierMask(), controlShift);
  item->Alternate(true);
  EXPECT_TRUE(item->Alternate());
  EXPECT_FALSE(item->Highlighted()) << "an item of no open menu";
}

TEST_F(NSMenuItemTest, EmptyTextsGiveNoActionAndEmptyValues) {
  auto item = NSMenuItem::Make("", "", "");
  EXPECT_EQ(item->Action(), "");
  // Asked of the native item directly: an empty action text has to become a null selector. A
  // selector with an empty name would look the same through the wrapper's Action().
  EXPECT_EQ((objc::send<SEL, "action">(item->Id())), nullptr);
  EXPECT_EQ(item->ToolTip(), "");
  EXPECT_EQ(item->KeyEquivalent(), "");
  EXPECT_EQ(item->Submenu(), nullptr);
  EXPECT_EQ(item->Menu(), nullptr);
  EXPECT_EQ(item->ParentItem(), nullptr);
  EXPECT_FALSE(item->HasSubmenu());
  EXPECT_FALSE(item->Separator());
  // A null submenu is refused with an exception, so this setter cannot be used to take a submenu
  // off.
  EXPECT_THROW(item->Submenu(nullptr), NilObjectException);
}

TEST_F(NSMenuItemTest, MadeItemsHoldTheOnlyRetainAndSeparatorsAreSeparators) {
  for (auto made : {NSMenuItem::Make("a", "b:", "c"), NSMenuItem::Make("a", 1)}) {
    // A count of 1 means that the wrapper is the sole owner and the native item goes away with it.
    // One retain more would leak the item.
    EXPECT_EQ(native_test::retainCount(made->Id()), 1u);
  }
  auto separator = NSMenuItem::CreateSeparatorItem();
  ASSERT_NE(separator->Id(), nullptr);
  EXPECT_TRUE(separator->Separator());
}

TEST_F(NSMenuItemTest, FrameworkItemsBecomePlainItemsOrSeparators) {
  // Null gives null here, without an exception, unlike building a whole menu from a null framework
  // item.
  EXPECT_EQ(NSMenuItem::CreateFromMenuItem(nullptr), nullptr);
  struct Case {
    std::string text;
    bool separator;
  };
  // Only the exact text "-" makes a separator. The same dash between spaces stays a plain item,
  // and a doubled ampersand is kept as two characters in the title.
  for (const Case& c : {Case{"-", true}, Case{"", false}, Case{" - ", false}, Case{"Save && Quit", false}}) {
    SCOPED_TRACE(c.text);
    // Shortcut, check mark, disabled state and children are not carried over.
    auto framework = std::make_shared<MenuItem>(c.text);
    framework->KeyboardShortcut("S");
    framework->Checked(true);
    framework->Enabled(false);
    framework->Append(std::make_shared<MenuItem>("Child"));
    auto converted = NSMenuItem::CreateFromMenuItem(framework);
    ASSERT_NE(converted, nullptr);
    ASSERT_NE(converted->Id(), nullptr);
    // The new item remembers the framework item it was made from.
    EXPECT_EQ(converted->fromFrameworkMenuItem, framework);
    EXPECT_EQ(converted->Separator(), c.separator);
    // The conversion makes a native item of its own and does not share the one behind the
    // framework item.
    EXPECT_NE(converted->Id(), framework->Handle());
    if (c.separator) continue;
    EXPECT_EQ(converted->Title(), c.text);
    EXPECT_EQ(converted->Tag(), 0);
    EXPECT_EQ(converted->KeyEquivalent(), "");
    EXPECT_EQ(converted->Action(), "");
    EXPECT_EQ(converted->State(), NSMenuItem::NSCellStateValue::Off);
    EXPECT_EQ(converted->Submenu(), nullptr);
    EXPECT_EQ(native_test::retainCount(converted->Id()), 1u);
  }
}

TEST_F(NSMenuItemTest, SubmenuAndMenuLeadToTheirMenus) {
  auto parent = NSMenu::Make("Top");
  auto head = NSMenuItem::Make("Help", 0);
  auto submenu = NSMenu::Make("Help");
  // The submenu is attached while its head is in no menu yet. Appending the head afterwards must
  // still give the submenu its supermenu, which the last check asks for.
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
  // Counted while the item is shown, as the measure for the count after hiding and showing it
  // again.
  const auto retainsShown = native_test::retainCount(pause->Id());
  pause->Hidden(true);
  // Hiding twice must act once; a second retain or removal would show in the count or the places
  // checked below.
  pause->Hidden(true);
  EXPECT_TRUE(pause->Hidden());
  EXPECT_TRUE(pause->IsHiddenOrHasHiddenAncestor());
  // Out of the native menu, yet counted and reached where it stood.
  EXPECT_EQ(menu->IndexOfItemWithTitle("Pause"), 1);
  EXPECT_EQ(menu->Count(), 3);
  EXPECT_EQ(menu->Item(1)->Id(), pause->Id());
  EXPECT_EQ(menu->Items().at(2)->Title(), "Quit");
  ASSERT_NE(pause->Menu(), nullptr) << "a hidden item still belongs to its menu";
  EXPECT_EQ(pause->Menu()->Id(), menu->Id());
  {
    // The pool ends before the count is read. Retains still waiting for an autorelease would make
    // it too high.
    objc::AutoreleasePool pool;
    pause->Hidden(false);
  }
  EXPECT_FALSE(pause->Hidden());
  EXPECT_EQ(menu->IndexOf(pause), 1);
  EXPECT_EQ(native_test::retainCount(pause->Id()), retainsShown) << "hiding keeps no retain once shown again";

  auto quit = menu->Item(2);
  quit->Hidden(true);
  // Quit stood at 2 when it was hidden. With Pause removed only Open is left in front of it, so it
  // has to come back at 1.
  menu->Remove(1);
  quit->Hidden(false);
  EXPECT_EQ(menu->IndexOf(quit), 1) << "back at the end of a shorter menu";
}

// Top > Help (head) > Help menu > More (head) > More menu > Deep: the parent is the item whose
// submenu holds the item's menu, and hiding shows down the line, a hidden head included.
TEST_F(NSMenuItemTest, AncestryRunsThroughTheHeadsOfSubmenusHiddenOrNot) {
  auto top = NSMenu::Make("Top");
  auto help = NSMenu::Make("Help");
  auto more = NSMenu::Make("More");
  auto helpHead = NSMenuItem::Make("Help", 0);
  auto moreHead = NSMenuItem::Make("More", 0);
  auto deep = NSMenuItem::Make("Deep", 7);
  top->Append(NSMenuItem::Make("Quit", 0));
  top->Append(helpHead);
  helpHead->Submenu(help);
  help->Append(moreHead);
  moreHead->Submenu(more);
  more->Append(deep);
  // Quit sits in the topmost menu, which is the submenu of no item, so it has no parent.
  EXPECT_EQ(top->Item(0)->ParentItem(), nullptr);
  ASSERT_NE(deep->ParentItem(), nullptr);
  EXPECT_EQ(deep->ParentItem()->Id(), moreHead->Id());
  ASSERT_NE(moreHead->ParentItem(), nullptr);
  EXPECT_EQ(moreHead->ParentItem()->Id(), helpHead->Id());
  EXPECT_FALSE(deep->IsHiddenOrHasHiddenAncestor());

  struct Case {
    const char* hidden;
    std::shared_ptr<NSMenuItem> item;
  };
  // Each round hides one level and shows it again before the next, so only one item is hidden at a
  // time.
  for (const Case& c : {Case{"the item", deep}, Case{"its head", moreHead}, Case{"the head above", helpHead}}) {
    c.item->Hidden(true);
    EXPECT_TRUE(deep->IsHiddenOrHasHiddenAncestor()) << c.hidden;
    // Hiding works downward only: the Help head counts as hidden in the round that hides it, and
    // not when More or Deep below it is hidden.
    EXPECT_EQ(helpHead->IsHiddenOrHasHiddenAncestor(), c.item == helpHead) << c.hidden;
    ASSERT_NE(deep->ParentItem(), nullptr) << c.hidden;
    // The parent must be found even while the head itself is out of its native menu, as More is in
    // the second round.
    EXPECT_EQ(deep->ParentItem()->Id(), moreHead->Id()) << c.hidden;
    ASSERT_NE(moreHead->ParentItem(), nullptr) << c.hidden;
    EXPECT_EQ(moreHead->ParentItem()->Id(), helpHead->Id()) << c.hidden;
    c.item->Hidden(false);
    EXPECT_FALSE(deep->IsHiddenOrHasHiddenAncestor()) << c.hidden;
  }
}

// One image property as a pair of member pointers, so that the three properties run through the
// same checks. Getter and setter share a name; the member types choose the overload, the const one
// without arguments for reading and the other for writing.
struct StateImage {
  const char* name;
  std::shared_ptr<Cocoa::NSImage> (NSMenuItem::*get)() const;
  void (NSMenuItem::*set)(const std::shared_ptr<Cocoa::NSImage>&);
};

TEST_F(NSMenuItemTest, StateImagesAreAlwaysWrappersAndRefuseNil) {
  objc::AutoreleasePool pool;
  const StateImage cases[] = {
      {"MixedStateImage", &NSMenuItem::MixedStateImage, &NSMenuItem::MixedStateImage},
      {"OffStateImage", &NSMenuItem::OffStateImage, &NSMenuItem::OffStateImage},
      {"OnStateImage", &NSMenuItem::OnStateImage, &NSMenuItem::OnStateImage},
  };
  auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSMakeSize(7, 7));
  for (const StateImage& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = NSMenuItem::Make("Window", 0);
    ((*item).*c.set)(image);
    auto read = ((*item).*c.get)();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Id(), image->Id());
    EXPECT_THROW(((*item).*c.set)(nullptr), NilObjectException);
    // The refused assignment must leave the image from before in place.
    EXPECT_EQ(((*item).*c.get)()->Id(), image->Id());
    ((*item).*c.set)(std::make_shared<Cocoa::NSImage>(nullptr, false));
    // A wrapper of nil is accepted where a null pointer throws. Afterwards the getter still
    // answers with a wrapper, just no longer one of this image; what it wraps instead is left open
    // here.
    auto cleared = ((*item).*c.get)();
    ASSERT_NE(cleared, nullptr);
    EXPECT_NE(cleared->Id(), image->Id());
  }
}

TEST_F(NSMenuItemTest, ImageIsKeptWhenNilIsAssigned) {
  objc::AutoreleasePool pool;
  shims::install();
  auto item = NSMenuItem::Make("Open", 0);
  auto none = item->Image();
  // An item without an image still answers with a wrapper, so callers test Id() and not the
  // pointer.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Id(), nullptr);
  auto image = Cocoa::NSImage::CreateWithPicture(std::make_shared<Picture>(4, 4));
  const auto retains = native_test::retainCount(image->Id());
  item->Image(image);
  EXPECT_EQ(item->Image()->Id(), image->Id());
  // The item has to hold a retain of its own, or the image could go away while the item still
  // shows it.
  EXPECT_GT(native_test::retainCount(image->Id()), retains);
  // Both kinds of nil, the null pointer and the wrapper of nil, leave the image as it is. The
  // state images differ: there the first throws and the second replaces the image.
  item->Image(nullptr);
  item->Image(std::make_shared<Cocoa::NSImage>(nullptr, false));
  EXPECT_EQ(item->Image()->Id(), image->Id());
}

}  // namespace
