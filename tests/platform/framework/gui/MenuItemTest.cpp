/*
 * Builds trees of menu items and reads the outcome back from the native menu objects, so a
 * property that changed in the wrapper alone would be noticed. Small helpers make a menu from a
 * list of texts and turn a native menu back into such a list, which lets structure, hiding and
 * separators be compared as plain strings. Shortcut tests read the native key and modifier mask,
 * some of them under several locales. The last tests go the other way: they send native messages
 * to a menu and watch the items' callbacks run.
 */
#include "platform/framework/gui/MenuItem.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the native menu, not the item tree, so hidden items do not appear. A separator is given as
// "-", the same text that creates one in menuOf, so inputs and expected lists read alike.
std::vector<std::string> nativeTitles(id menu) {
  std::vector<std::string> titles;
  long count = objc::send<long, "numberOfItems">(menu);
  for (long i = 0; i < count; ++i) {
    id item = objc::send<id, "itemAtIndex:">(menu, i);
    titles.push_back(objc::send<BOOL, "isSeparatorItem">(item) ? "-" : objc::text(objc::send<id, "title">(item)));
  }
  return titles;
}

std::shared_ptr<MenuItem> menuOf(std::initializer_list<const char*> texts) {
  auto menu = std::make_shared<MenuItem>("File");
  for (const char* text : texts) menu->Append(std::make_shared<MenuItem>(text));
  return menu;
}

TEST(MenuItem, ChildrenBecomeTheNativeSubmenu) {
  auto menu = menuOf({"Open", "-", "Quit"});
  EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), (std::vector<std::string>{"Open", "-", "Quit"}));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((objc::send<id, "submenu">(menu->Handle())), menu->SubmenuHandle());
  // With automatic enabling on, the native menu would decide each item's enabled state from its
  // target and override the state set through Enabled.
  BOOL autoenables = objc::send<BOOL, "autoenablesItems">(menu->SubmenuHandle());
  EXPECT_FALSE(autoenables);
  EXPECT_TRUE(menu->Item(1)->IsSeparator());
  EXPECT_EQ(menu->Item(2)->Parent(), menu.get());

  // Inserting gives New, Open, "-", Quit, so index 2 is then the separator, and removing it leaves
  // three items with valid indexes 0 to 2.
  menu->Insert(0, std::make_shared<MenuItem>("New"));
  menu->Remove(2);
  EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), (std::vector<std::string>{"New", "Open", "Quit"}));
  EXPECT_THROW(menu->Insert(9, std::make_shared<MenuItem>("x")), OutOfBoundsException);
  // Item 0 already belongs to this menu, and an item that has a parent cannot be appended again.
  EXPECT_THROW(menu->Append(menu->Item(0)), InvalidParentException);
  EXPECT_THROW(menu->Item(3), OutOfBoundsException);
}

TEST(MenuItem, HiddenItemsLeaveTheNativeMenuAndComeBackInPlace) {
  struct Case {
    std::vector<int> hide;
    std::vector<int> showAgain;
    std::vector<std::string> expected;
  };
  // Indexes count all children, hidden or not, so they can differ from native positions. In the
  // third case only D is left in the native menu when item 1 is shown again, so B must go in at
  // native position 0, before D.
  const std::vector<Case> cases = {
      {{1}, {}, {"A", "C", "D"}},
      {{0, 3}, {}, {"B", "C"}},
      {{0, 1, 2}, {1}, {"B", "D"}},
      {{2, 1}, {2, 1}, {"A", "B", "C", "D"}},
  };
  for (const auto& c : cases) {
    auto menu = menuOf({"A", "B", "C", "D"});
    for (int i : c.hide) menu->Item(i)->Visible(false);
    for (int i : c.showAgain) menu->Item(i)->Visible(true);
    EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), c.expected);
    // Hiding changes the native menu alone: the item stays a child and keeps its index.
    EXPECT_EQ(menu->Count(), 4);
  }
}

// A separator that only hidden items follow leaves the native menu with them; one that ends the
// menu stays (the Window menu lists windows after its last).
TEST(MenuItem, ASeparatorBeforeHiddenItemsOnlyLeavesWithThem) {
  struct Case {
    std::vector<const char*> items;
    std::vector<int> hide;
    std::vector<int> showAgain;
    std::vector<std::string> expected;
  };
  // Hiding items 2 and 4 of A, -, B, -, C leaves nothing visible but A, so both separators go.
  // Hiding item 2 alone leaves two separators side by side, because the visible C still follows
  // both of them.
  const std::vector<Case> cases = {
      {{"A", "-", "B"}, {2}, {}, {"A"}},
      {{"A", "-", "B", "-", "C"}, {4}, {}, {"A", "-", "B"}},
      {{"A", "-", "B", "-", "C"}, {2, 4}, {}, {"A"}},
      {{"A", "-", "B", "-", "C"}, {2}, {}, {"A", "-", "-", "C"}},
      {{"A", "-", "B"}, {2}, {2}, {"A", "-", "B"}},
      {{"A", "-"}, {}, {}, {"A", "-"}},
  };
  for (const auto& c : cases) {
    auto menu = std::make_shared<MenuItem>("Help");
    for (const char* text : c.items) menu->Append(std::make_shared<MenuItem>(text));
    for (int i : c.hide) menu->Item(i)->Visible(false);
    for (int i : c.showAgain) menu->Item(i)->Visible(true);
    EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), c.expected) << c.items.size() << " items";
  }
  // Built with its last item hidden, as the Help menu's Debug item is.
  auto menu = menuOf({"About", "-"});
  auto debug = std::make_shared<MenuItem>("Debug");
  // Hidden before it is appended, so appending must itself take out the separator that the native
  // menu already shows. Removing the item afterwards makes that separator the last child again,
  // and it returns.
  debug->Visible(false);
  menu->Append(debug);
  EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), (std::vector<std::string>{"About"}));
  menu->Remove(debug);
  EXPECT_EQ(nativeTitles(menu->SubmenuHandle()), (std::vector<std::string>{"About", "-"}));
}

TEST(MenuItem, PropertiesReachTheNativeItem) {
  MenuItem item("Quit");
  item.KeyboardShortcut("Shift+Q");
  EXPECT_EQ(objc::text(objc::send<id, "keyEquivalent">(item.Handle())), "Q");
  // "Shift+Q" names no command key, yet the mask holds it as well as Shift.
  EXPECT_EQ((objc::send<unsigned long, "keyEquivalentModifierMask">(item.Handle())),
            appkit::kCommandKeyMask | appkit::kShiftKeyMask);
  EXPECT_EQ(item.KeyboardShortcut(), "Shift+Q");
  // An unknown modifier name is refused with an exception, not ignored.
  EXPECT_THROW(item.KeyboardShortcut("Hyper+Q"), InvalidArgumentException);
  item.Checked(true);
  EXPECT_EQ((objc::send<long, "state">(item.Handle())), 1);
  item.Enabled(false);
  EXPECT_FALSE(item.Enabled());
  item.Enable();
  EXPECT_NE((objc::send<BOOL, "isEnabled">(item.Handle())), 0);
  item.Text("Leave");
  EXPECT_EQ(objc::text(objc::send<id, "title">(item.Handle())), "Leave");
  // The native handle leads back to the very same wrapper object, hence the comparison of
  // addresses.
  EXPECT_EQ(MenuItem::FromHandle(item.Handle()), &item);
}

// A shortcut's modifiers are those it names; one naming no modifier but Shift also takes the command
// key.
TEST(MenuItem, AShortcutRegistersTheModifiersItNames) {
  // The letter's case as written does not count: "Cmd+W" registers "w", while "Cmd+Shift+z"
  // registers "Z". A bare "Q" becomes a lower-case "q" with the command key.
  const struct {
    const char* shortcut;
    const char* key;
    unsigned long modifiers;
  } cases[] = {
      {"Option+ESC", "\x1b", appkit::kAlternateKeyMask},
      {"Cmd+W", "w", appkit::kCommandKeyMask},
      {"Cmd+Shift+Option+V", "V", appkit::kCommandKeyMask | appkit::kShiftKeyMask | appkit::kAlternateKeyMask},
      {"Cmd+Shift+z", "Z", appkit::kCommandKeyMask | appkit::kShiftKeyMask},
      {"Cmd+Control+F", "f", appkit::kCommandKeyMask | appkit::kControlKeyMask},
      {"Q", "q", appkit::kCommandKeyMask},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortcut);
    MenuItem item("Item");
    item.KeyboardShortcut(c.shortcut);
    EXPECT_EQ(objc::text(objc::send<id, "keyEquivalent">(item.Handle())), c.key);
    EXPECT_EQ((objc::send<unsigned long, "keyEquivalentModifierMask">(item.Handle())), c.modifiers);
  }
}

// The key's letter case follows Shift alone: Turkish's i and I and UTF-8's bytes in a Latin-1
// locale come out as in any other.
TEST(MenuItem, AShortcutsKeyIsTheSameInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  // The accented letters are two UTF-8 bytes each and must pass through unchanged, with or without
  // Shift. Lowering byte by byte in a Latin-1 locale would turn 0xc3 into 0xe3 and break the
  // character; Turkish rules would turn "I" into a dotless i.
  const std::pair<const char*, const char*> cases[] = {
      {"Cmd+I", "i"}, {"Shift+i", "I"}, {"Cmd+\xc3\x84", "\xc3\x84"}, {"Cmd+Shift+\xc3\xa9", "\xc3\xa9"}, {"Cmd+ESC", "\x1b"}};
  for (const std::string& locale : testing_support::UserLocales()) {
    // Lives for one turn of the loop, so the items below are built and given their shortcuts under
    // that locale.
    const testing_support::ScopedLocale in(locale);
    for (const auto& [shortcut, key] : cases) {
      MenuItem item("Item");
      item.KeyboardShortcut(shortcut);
      EXPECT_EQ(objc::text(objc::send<id, "keyEquivalent">(item.Handle())), key) << shortcut;
    }
  }
}

TEST(MenuItem, ChoosingAnItemRaisesItsOwnAction) {
  auto menu = menuOf({"One", "Two"});
  std::vector<std::string> chosen;
  for (int i = 0; i < 2; ++i) {
    auto item = menu->Item(i);
    item->Action = [&chosen, item] {
      chosen.push_back(item->Text());
      return true;
    };
  }
  // The second item is chosen first, so the recorded texts show which item's action ran each time,
  // not just that two actions did.
  objc::send<void, "performActionForItemAtIndex:">(menu->SubmenuHandle(), 1L);
  objc::send<void, "performActionForItemAtIndex:">(menu->SubmenuHandle(), 0L);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Two", "One"}));
}

TEST(MenuItem, EnablingPassRunsBeforeTheMenuShows) {
  Application app;
  auto bar = std::make_shared<MenuItem>();
  auto file = menuOf({"Save"});
  bar->Append(file);
  app.MenuBar(bar);
  std::vector<std::string> pass;
  app.EnableMenuItems = [&] { pass.push_back("application"); };
  // Starts disabled, so the enabled state checked at the end can come only from the pass.
  file->Item(0)->Enabled(false);
  file->Item(0)->EnableMenu = [&] {
    pass.push_back("item");
    file->Item(0)->Enabled(true);
  };
  // Sends the native menu the update message it gets before it is shown, without opening it on the
  // screen. The application's callback must come first and the item's own last, so the item has
  // the final say.
  objc::send<void, "update">(file->SubmenuHandle());
  // Stops the test here when nothing ran, since front and back of an empty vector are undefined.
  ASSERT_FALSE(pass.empty());
  EXPECT_EQ(pass.front(), "application");
  EXPECT_EQ(pass.back(), "item");
  EXPECT_TRUE(file->Item(0)->Enabled());
  EXPECT_EQ((objc::send<id, "mainMenu">(app.Handle())), bar->SubmenuHandle());
}

}  // namespace
