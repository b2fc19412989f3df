/*
 * Checks the menu wrapper: building, indexing, searching, hiding, ownership and the events raised
 * through its delegate. The fixture gives each test a menu with Open, Save and Close. Titles are
 * read in two ways, through the wrapper, which counts hidden items at their places, and from the
 * native menu, which does not hold them. Delegate messages are sent by hand, and the delegate
 * passes them on to the handlers set on the wrapper. A few native classes and globals are shared
 * by the whole process, so they are made once or reset before use.
 */
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenuItem.h"
#include "native/text/NSFont.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/appkit/StatusMenu.h"
#include "tests/native/core/Retains.h"
#include "tests/support/Deallocations.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;

// Goes through the wrapper's Items, so hidden items are listed at their places.
std::vector<std::string> titles(const NSMenu& menu) {
  std::vector<std::string> made;
  for (const auto& item : menu.Items()) made.push_back(item->Title());
  return made;
}

class NSMenuTest : public testing::Test {
 protected:
  // The order of the titles sets the indexes that the tests rely on: Open 0, Save 1, Close 2, and
  // a Count of 3. A test may call this again to get a fresh menu, since the old one is simply
  // replaced.
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    menu = NSMenu::Make("File");
    for (const char* title : {"Open", "Save", "Close"}) menu->Append(appkit_test::item(title));
  }
  std::shared_ptr<NSMenu> menu;
};

TEST_F(NSMenuTest, MadeMenusHaveNoAutoEnablingAndADelegate) {
  auto empty = NSMenu::Make();
  EXPECT_EQ(empty->Title(), "");
  EXPECT_FALSE(empty->AutoenablesItems());
  EXPECT_NE(empty->MenuDelegate(), nullptr);
  EXPECT_EQ(empty->Count(), 0);
  EXPECT_TRUE(empty->Items().empty());
  EXPECT_EQ(NSMenu::Make("Save & Quit")->Title(), "Save & Quit");
  // The second wrapper finds a delegate already in place and must keep it. Installing another
  // would cut off the events of the first wrapper.
  EXPECT_EQ(NSMenu(menu->Id(), false).MenuDelegate(), menu->MenuDelegate()) << "a plain wrapper installs nothing";
}

TEST_F(NSMenuTest, AFrameworkMenuItemBecomesAMenuOfItsDirectChildren) {
  // The empty pointer is written with its type to choose this overload of Make.
  EXPECT_THROW(NSMenu::Make(std::shared_ptr<MenuItem>()), NilObjectException);
  auto framework = std::make_shared<MenuItem>("File & Edit");
  EXPECT_EQ(NSMenu::Make(framework)->Count(), 0);
  auto open = std::make_shared<MenuItem>("Open");
  open->Enabled(false);
  open->KeyboardShortcut("O");
  auto recent = std::make_shared<MenuItem>("Recent");
  recent->Append(std::make_shared<MenuItem>("Episode"));
  // The lone dash in the middle has to become a separator. Recent brings a child of its own, which
  // must not turn into a submenu.
  for (const auto& child : {open, std::make_shared<MenuItem>("-"), recent}) framework->Append(child);

  auto made = NSMenu::Make(framework);
  EXPECT_EQ(made->Title(), "File & Edit");
  EXPECT_FALSE(made->AutoenablesItems());
  EXPECT_NE(made->MenuDelegate(), nullptr);
  ASSERT_EQ(made->Count(), 3);
  EXPECT_EQ(titles(*made)[0], "Open");
  EXPECT_EQ(titles(*made)[2], "Recent");
  for (const auto& item : made->Items()) {
    SCOPED_TRACE(item->Title());
    // Open was disabled and had a shortcut as a framework item, yet its native item is enabled and
    // has no key: neither is carried over.
    EXPECT_TRUE(item->Enabled());
    EXPECT_EQ(item->Action(), "");
    EXPECT_EQ(item->KeyEquivalent(), "");
    EXPECT_EQ(item->Submenu(), nullptr);
  }
  EXPECT_TRUE(made->Item(1)->Separator());
}

TEST_F(NSMenuTest, TheMenuFontIsTheFontItsItemsAreSizedInAndNilIsRefused) {
  auto font = [](double size) {
    return std::make_shared<Cocoa::NSFont>(objc::send<::id, "systemFontOfSize:">(objc::cls<"NSFont">(), size), false);
  };
  // Refused before any font is set, and the assignments that follow must work as usual.
  EXPECT_THROW(menu->Font(nullptr), NilObjectException);
  menu->Font(font(10));
  ASSERT_NE(menu->Font(), nullptr);
  EXPECT_EQ(menu->Font()->PointSize(), 10);
  // The size with the font at 10 points, kept to compare with the one at 30 points. Exact sizes
  // depend on the installed fonts, so only the growth in height is checked.
  const Cocoa::NSSize small = menu->Size();
  EXPECT_GT(small.width, 0);
  EXPECT_GT(small.height, 0);
  menu->Font(font(30));
  EXPECT_EQ(menu->Font()->PointSize(), 30);
  EXPECT_GT(menu->Size().height, small.height);
}

TEST_F(NSMenuTest, IndexesOutsideTheMenuRaiseTheFrameworksError) {
  // With three items, reading, removing and performing take the indexes 0 to 2. Inserting also
  // takes 3, the place behind the last item, so 4 is the first index it refuses. An item that is
  // not in the menu counts as out of range too.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"Item(-1)", [&] { menu->Item(-1); }},
      {"Item(Count)", [&] { menu->Item(3); }},
      {"Remove(Count)", [&] { menu->Remove(3); }},
      {"Remove(-1)", [&] { menu->Remove(-1); }},
      {"Insert(Count + 1)", [&] { menu->Insert(appkit_test::item("Late"), 4); }},
      {"Insert title at -1", [&] { menu->Insert("Early", -1, "", ""); }},
      {"PerformActionForItemAtIndex(Count)", [&] { menu->PerformActionForItemAtIndex(3); }},
      {"Remove(foreign item)", [&] { menu->Remove(appkit_test::item("Foreign")); }},
      {"SetSubmenu(foreign item)", [&] { menu->SetSubmenu(NSMenu::Make(), appkit_test::item("Foreign")); }},
  };
  for (const auto& [name, call] : cases) {
    EXPECT_THROW(call(), OutOfBoundsException) << name;
    // A refused call must leave no half-done change, so the whole list is compared after each one.
    EXPECT_EQ(titles(*menu), (std::vector<std::string>{"Open", "Save", "Close"})) << name;
  }
  // Inserting at Count puts the item at the end. Removing index 0 then moves the others down by
  // one, which leaves Quit at 2.
  menu->Insert("Quit", 3, "", "");
  menu->Remove(0);
  EXPECT_EQ(titles(*menu), (std::vector<std::string>{"Save", "Close", "Quit"}));
  EXPECT_EQ(menu->Item(2)->Title(), "Quit");
}

TEST_F(NSMenuTest, AppendEnablesInsertLeavesEnabledStateAndNilIsRefused) {
  auto appended = appkit_test::item("Appended");
  appended->Enabled(false);
  menu->Append(appended);
  // Append enables the item even if it was disabled before, while Insert keeps its state. An item
  // that should be disabled at the end of a menu has to be disabled after it is appended.
  EXPECT_TRUE(appended->Enabled());
  auto inserted = appkit_test::item("Inserted");
  inserted->Enabled(false);
  menu->Insert(inserted, 0);
  EXPECT_FALSE(inserted->Enabled());
  EXPECT_THROW(menu->Append(std::shared_ptr<NSMenuItem>()), NilObjectException);
  // Three items from the fixture and the two added here; the refused null adds nothing.
  EXPECT_EQ(menu->Count(), 5);
}

TEST_F(NSMenuTest, SearchesAnswerNothingForNoMatch) {
  EXPECT_EQ(menu->ItemWithTitle("Missing"), nullptr);
  EXPECT_EQ(menu->ItemWithTag(99), nullptr);
  EXPECT_EQ(menu->IndexOfItemWithTitle("Missing"), -1);
  EXPECT_EQ(menu->IndexOfItemWithTag(99), -1);
  // Searching for null is no error; it answers -1 like any item that is not found.
  EXPECT_EQ(menu->IndexOf(nullptr), -1);
  EXPECT_EQ(menu->IndexOfItemWithTitle("Save"), 1);
  EXPECT_EQ(menu->IndexOf(menu->ItemWithTitle("Close")), 2);
  EXPECT_EQ(menu->Supermenu(), nullptr);
  auto first = menu->Items();
  auto second = menu->Items();
  ASSERT_EQ(first.size(), 3u);
  // Each call to Items makes new wrappers, so two pointers to the same native item differ.
  // Identity has to be checked with Operator_Compare or Id().
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(first[0]->Operator_Compare(second[0].get()), 0);
}

TEST_F(NSMenuTest, RemoveAllEmptiesTheMenu) {
  menu->RemoveAll();
  EXPECT_EQ(menu->Count(), 0);
}

TEST_F(NSMenuTest, DestroyedWrapperFreesItsMenuAndDelegate) {
  ::id native = nullptr;
  ::id delegate = nullptr;
  {
    // Declared before the wrapper, so it ends after it: autoreleased references left by the
    // wrapper's end are gone before the counts are read.
    objc::AutoreleasePool pool;
    auto made = NSMenu::Make("Edit");
    made->Append(appkit_test::item("Copy"));
    // These two retains keep the menu and its delegate alive past the wrapper, so that both can
    // still be looked at. After the block they must be the only ones left.
    native = objc::send<::id, "retain">(made->Id());
    delegate = objc::send<::id, "retain">(made->MenuDelegate());
  }
  // A menu does not own its delegate. The wrapper therefore has to clear the link when it goes
  // away, or a menu that lives on would point to a freed object.
  EXPECT_EQ((objc::send<::id, "delegate">(native)), nullptr);
  EXPECT_EQ(native_test::retainCount(native), 1u);
  EXPECT_EQ(native_test::retainCount(delegate), 1u);
  native_test::release(native);
  native_test::release(delegate);
}

// Messages the platform's menu machinery sends to a menu's delegate, sent here directly.
struct DelegateMessages {
  ::id menu;
  ::id delegate() const { return objc::send<::id, "delegate">(menu); }
  void highlight(::id item) const { objc::send<void, "menu:willHighlightItem:">(delegate(), menu, item); }
  void open() const { objc::send<void, "menuWillOpen:">(delegate(), menu); }
  void close() const { objc::send<void, "menuDidClose:">(delegate(), menu); }
  void needsUpdate() const { objc::send<void, "menuNeedsUpdate:">(delegate(), menu); }
  std::int64_t numberOfItems() const { return objc::send<std::int64_t, "numberOfItemsInMenu:">(delegate(), menu); }
  // The delegate may write a target and an action through the last two arguments, so both need
  // real storage. Only the yes or no is passed on, and the event is nil.
  bool hasKeyEquivalent() const {
    ::id target = nullptr;
    SEL action = nullptr;
    return objc::send<BOOL, "menuHasKeyEquivalent:forEvent:target:action:">(delegate(), menu,
                                                                            static_cast<::id>(nullptr), &target,
                                                                            &action) != 0;
  }
};

// Does nothing; it is there so that an item can have a target that answers the selector.
void chosen(::id, SEL, ::id) {}

::id chooser() {
  // The static keeps this to one registration per process, because the Objective-C runtime does
  // not take a second class of the same name. The type text stands for a method that returns
  // nothing and takes one object.
  static const Class made = objc::ClassBuilder("GRTestMenuChooser", "NSObject")
                                .method("chosen:", objc::implementation(chosen), "v@:@")
                                .registerClass();
  // One target for all callers, never released, so that an item set up with it can later be
  // searched for by the same object.
  static const ::id target = objc::send<::id, "new">(made);
  return target;
}

// The titles of the items the native menu holds, hidden ones (out of it) not among them.
std::vector<std::string> nativeTitles(const NSMenu& menu) {
  std::vector<std::string> made;
  ::id items = objc::send<::id, "itemArray">(menu.Id());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(items); ++i)
    made.push_back(objc::text(objc::send<::id, "title">(objc::send<::id, "objectAtIndex:">(items, i))));
  return made;
}

// A menu the program lets go of with items hidden, shown again or not, is freed with every item;
// a hidden item the program still holds outlives it, in no menu, and shows nowhere.
TEST_F(NSMenuTest, AMenuLetGoWithHiddenItemsIsFreedWithThem) {
  for (const bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain ? "one shown again" : "both still hidden");
    testing_support::Deallocations watch;
    std::vector<::id> made;
    std::shared_ptr<NSMenuItem> held;
    {
      // Ends after the menu's wrapper, so that the checks behind the block see the final state and
      // not objects still waiting for an autorelease.
      objc::AutoreleasePool inner;
      auto own = NSMenu::Make("Edit");
      for (const char* title : {"Undo", "Cut", "Paste"}) own->Append(appkit_test::item(title));
      // The list is filled as menu, Undo, Cut, Paste. The numbers in the failure text below follow
      // this order.
      made.push_back(watch.watch(own->Id()));
      for (const auto& item : own->Items()) made.push_back(watch.watch(item->Id()));
      own->Item(1)->Hidden(true);
      held = own->Item(2);
      held->Hidden(true);
      if (shownAgain) own->Item(1)->Hidden(false);
    }
    // Paste went in last and is the item still held, so it is taken off the list. The menu, Undo
    // and Cut that remain must all be freed.
    const ::id kept = made.back();
    made.pop_back();
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(watch.freed(made[i])) << "object " << i << " (0: the menu)";
    ASSERT_FALSE(watch.freed(kept));
    // Once its menu is gone, the item no longer counts as hidden. Showing it must then do nothing:
    // there is no menu to put it back into, and the old one is freed memory.
    EXPECT_FALSE(held->Hidden());
    held->Hidden(false);
    EXPECT_EQ((objc::send<::id, "menu">(kept)), nullptr);
    {
      // Dropping the last wrapper inside a pool makes sure that autoreleased references are gone
      // before the item is checked.
      objc::AutoreleasePool inner;
      held.reset();
    }
    EXPECT_TRUE(watch.freed(kept));
  }
}

// Hidden items keep their places in every index of the wrapper, and come back to them.
TEST_F(NSMenuTest, EveryIndexCountsHiddenItemsWhereTheyStand) {
  using Titles = std::vector<std::string>;
  // The titles in hidden are hidden before change runs. The expected list is compared twice:
  // through the wrapper while they are hidden, and in the native menu once they are shown again.
  struct Case {
    const char* name;
    Titles hidden;
    std::function<void()> change;
    Titles expected;
  };
  // With Open hidden the native menu holds Save at 0 and Close at 1, but index 1 given to the
  // wrapper still means Save. Remove(1) therefore leaves Open and Close; used as a native index it
  // would have removed Close instead.
  const Case cases[] = {
      {"Remove(1) after a hidden head", {"Open"}, [&] { menu->Remove(1); }, {"Open", "Close"}},
      {"Remove(0), the hidden head", {"Open"}, [&] { menu->Remove(0); }, {"Save", "Close"}},
      {"Remove(Count - 1), the hidden last", {"Close"}, [&] { menu->Remove(2); }, {"Open", "Save"}},
      {"Remove(hidden item)", {"Open"}, [&] { menu->Remove(menu->Item(0)); }, {"Save", "Close"}},
      {"Insert(item, 1) after a hidden head", {"Open"}, [&] { menu->Insert(appkit_test::item("New"), 1); },
       {"Open", "New", "Save", "Close"}},
      {"Insert(title, 0) before a hidden head", {"Open"}, [&] { menu->Insert("New", 0, "", ""); },
       {"New", "Open", "Save", "Close"}},
      {"Insert(title, Count) after a hidden last", {"Close"}, [&] { menu->Insert("New", 3, "", ""); },
       {"Open", "Save", "Close", "New"}},
      {"Insert(item, 2) between two hidden", {"Save", "Close"}, [&] { menu->Insert(appkit_test::item("New"), 2); },
       {"Open", "Save", "New", "Close"}},
      {"RemoveAll with a hidden item", {"Save"}, [&] { menu->RemoveAll(); }, {}},
      {"Append(item) after a hidden last", {"Close"}, [&] { menu->Append(appkit_test::item("New")); },
       {"Open", "Save", "Close", "New"}},
      {"Append(title) after a hidden last", {"Close"}, [&] { menu->Append("New", "", ""); },
       {"Open", "Save", "Close", "New"}},
      {"Append(item) after two hidden", {"Save", "Close"}, [&] { menu->Append(appkit_test::item("New")); },
       {"Open", "Save", "Close", "New"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh menu. The changes reach it through the fixture's member when
    // they run, so they act on the new menu and not on the one that was there when the table was
    // built.
    SetUp();
    std::vector<std::shared_ptr<NSMenuItem>> hidden;
    // The wrappers are collected first, because they are needed again after the change, also for
    // items that it removes.
    for (const std::string& title : c.hidden) hidden.push_back(menu->ItemWithTitle(title));
    for (const auto& item : hidden) item->Hidden(true);
    EXPECT_NO_THROW(c.change()) << c.name;
    EXPECT_EQ(titles(*menu), c.expected) << c.name;
    // Items that the change removed are shown again too, and must not come back: after Remove(0)
    // with Open hidden, the native menu stays at Save and Close.
    for (const auto& item : hidden) item->Hidden(false);
    EXPECT_EQ(nativeTitles(*menu), c.expected) << c.name << ": once shown again";
  }
}

// The highlighted item is the one the menu's view highlights.
TEST_F(NSMenuTest, TheHighlightedItemIsTheOneItsViewHighlights) {
  EXPECT_EQ(menu->HighlightedItem(), nullptr);
  ::id view = objc::send<::id, "menuRepresentation">(menu->Id());
  ASSERT_NE(view, nullptr);
  // Set on the view, as if the pointer stood on Save at index 1. An index of -1 further down takes
  // the highlight away again.
  objc::send<void, "setHighlightedItemIndex:">(view, std::int64_t{1});
  ASSERT_NE(menu->HighlightedItem(), nullptr);
  EXPECT_EQ(menu->HighlightedItem()->Title(), "Save");
  EXPECT_TRUE(menu->Item(1)->Highlighted());
  EXPECT_FALSE(menu->Item(0)->Highlighted());
  objc::send<void, "setHighlightedItemIndex:">(view, std::int64_t{-1});
  EXPECT_EQ(menu->HighlightedItem(), nullptr);
  EXPECT_FALSE(menu->Item(1)->Highlighted());
}

// GNUstep's menu view always keeps the column for the state images.
TEST_F(NSMenuTest, TheStateColumnIsAlwaysShown) {
  EXPECT_TRUE(menu->ShowsStateColumn());
  menu->ShowsStateColumn(false);
  EXPECT_TRUE(menu->ShowsStateColumn());
}

TEST_F(NSMenuTest, SearchesFindHiddenItemsAtTheirPlaces) {
  auto open = menu->Item(0);
  open->Tag(7);
  open->Target(chooser());
  open->Action("chosen:");
  open->RepresentedObject(objc::string("open"));
  menu->Item(1)->Tag(8);
  open->Hidden(true);
  // Each entry is arranged to come out as 0, so that one loop can check them. Where another index
  // is expected it is subtracted, as for Close with 2 - 2, and the search that must fail gives -1
  // + 1. The calls run here, while Open is hidden.
  std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"IndexOf(hidden)", menu->IndexOf(open)},
      {"IndexOf(shown)", menu->IndexOf(menu->ItemWithTitle("Save")) - 1},
      {"IndexOfItemWithTitle(hidden)", menu->IndexOfItemWithTitle("Open")},
      {"IndexOfItemWithTitle(shown)", menu->IndexOfItemWithTitle("Close") - 2},
      {"IndexOfItemWithTag(hidden)", menu->IndexOfItemWithTag(7)},
      {"IndexOfItemWithTag(shown)", menu->IndexOfItemWithTag(8) - 1},
      {"IndexOfItemWithRepresentedObject", menu->IndexOfItemWithRepresentedObject(objc::string("open"))},
      {"IndexOfItemWithTarget and action", menu->IndexOfItemWithTarget(chooser(), "chosen:")},
      {"IndexOfItemWithTarget, any action", menu->IndexOfItemWithTarget(chooser(), "")},
      {"IndexOfItemWithTarget, another action", menu->IndexOfItemWithTarget(chooser(), "other:") + 1},
  };
  // GNUstep points a head's target and action at its submenu.
  auto submenu = NSMenu::Make("Recent");
  // Open is shown while the submenu is attached and hidden again for the search. This comes after
  // the searches by target, which would no longer find the chooser on this item.
  open->Hidden(false);
  menu->SetSubmenu(submenu, open);
  open->Hidden(true);
  cases.push_back({"IndexOfItemWithSubmenu", menu->IndexOfItemWithSubmenu(submenu)});
  // Checks the numbers gathered above; the name tells which search failed.
  for (const auto& [name, index] : cases) EXPECT_EQ(index, 0) << name;
  EXPECT_EQ(menu->ItemWithTitle("Open")->Id(), open->Id());
  EXPECT_EQ(menu->ItemWithTag(7)->Id(), open->Id());
}

// Written by perform, which is a plain function behind a native method and cannot reach the locals
// of a test. The counter has to be set to 0 before each action that is counted.
int performed = 0;
std::string performedBy;
void perform(::id, SEL, ::id sender) {
  ++performed;
  // The sender is the item whose action runs, so its title tells which one was reached.
  performedBy = objc::text(objc::send<::id, "title">(sender));
}

TEST_F(NSMenuTest, PerformActionForItemAtIndexReachesTheItemAtThatIndexHiddenOrNot) {
  // Static, so that running the test again in the same process does not register the class twice.
  static const Class made = objc::ClassBuilder("GRTestMenuPerformer", "NSObject")
                                .method("perform:", objc::implementation(perform), "v@:@")
                                .registerClass();
  ::id target = objc::send<::id, "new">(made);
  for (const auto& item : menu->Items()) {
    item->Target(target);
    item->Action("perform:");
  }
  menu->Item(0)->Hidden(true);
  // With Open hidden the native menu has Save at 0 and Close at 1, yet the wrapper's indexes stay
  // 1 and 2. Index 0 must reach Open itself, although it is out of the native menu.
  for (const auto& [index, title] : std::vector<std::pair<int, std::string>>{{1, "Save"}, {2, "Close"}, {0, "Open"}}) {
    performed = 0;
    menu->PerformActionForItemAtIndex(index);
    EXPECT_EQ(performed, 1) << index;
    EXPECT_EQ(performedBy, title) << index;
  }
  menu->Item(0)->Enabled(false);
  performed = 0;
  menu->PerformActionForItemAtIndex(0);
  EXPECT_EQ(performed, 0) << "a disabled hidden item sends nothing";
  // Comes last because the items do not own their target: they still point to it, so no action may
  // be performed after this.
  native_test::release(target);
}

TEST_F(NSMenuTest, DelegateMessagesRaiseEventsWithTheMenuTheyAreAbout) {
  std::vector<std::string> events;
  // Handlers are given another wrapper than the one the test holds, but of the same native menu.
  // That is why the pointers differ while Operator_Compare gives 0.
  auto log = [&](const std::string& name, const std::shared_ptr<NSMenu>& about) {
    events.push_back(name);
    EXPECT_NE(about, menu);
    EXPECT_EQ(about->Operator_Compare(menu.get()), 0);
  };
  // The handlers refer to locals of this test, so no delegate message may reach them after it
  // returns.
  menu->WillOpen = [&](const std::shared_ptr<NSMenu>& m) { log("open", m); };
  menu->DidClose = [&](const std::shared_ptr<NSMenu>& m) { log("close", m); };
  menu->NeedsUpdate = [&](const std::shared_ptr<NSMenu>& m) { log("update", m); };
  menu->WillHighlightItem = [&](const std::shared_ptr<NSMenu>& m, const std::shared_ptr<NSMenuItem>& item) {
    log("highlight " + item->Title(), m);
  };
  menu->MenuAction = [&](const std::shared_ptr<NSMenu>& m, const std::shared_ptr<NSMenuItem>& item) {
    log("action " + item->Title(), m);
  };
  DelegateMessages messages{menu->Id()};
  messages.open();
  messages.needsUpdate();
  messages.highlight(menu->Item(0)->Id());
  messages.highlight(menu->Item(1)->Id());
  messages.close();
  // Save was the last item highlighted when the menu closed, and still no action is reported: only
  // performing an item's action counts as choosing it.
  EXPECT_EQ(events, (std::vector<std::string>{"open", "update", "highlight Open", "highlight Save", "close"}))
      << "a highlighted item is not a chosen one";

  events.clear();
  // Without a handler an update leaves no entry, so the lists below are about choosing, opening
  // and closing alone.
  menu->NeedsUpdate = nullptr;
  auto save = menu->Item(1);
  save->Target(chooser());
  save->Action("chosen:");
  // The menu is not open at this point, so the action is reported at once. The two closes that
  // follow must not report it again.
  menu->PerformActionForItemAtIndex(1);
  messages.close();
  messages.close();
  EXPECT_EQ(events, (std::vector<std::string>{"action Save", "close", "close"}));

  // Chosen while open: reported when the menu closes. Chosen after the close (GNUstep sends a
  // submenu's action then): reported at once, and never again at a later close.
  events.clear();
  messages.open();
  // Nothing but the opening is logged yet. The choice is kept until the close, where it is
  // reported just before the close event.
  menu->PerformActionForItemAtIndex(1);
  EXPECT_EQ(events, (std::vector<std::string>{"open"}));
  messages.close();
  menu->PerformActionForItemAtIndex(1);
  messages.open();
  messages.close();
  // The first "action Save" belongs to the choice made while open. The second was made after the
  // close and stands before the next "open"; the close at the end adds no third.
  EXPECT_EQ(events, (std::vector<std::string>{"open", "action Save", "close", "action Save", "open", "close"}));
}

TEST_F(NSMenuTest, AnswersWithoutHandlersMeanNoChange) {
  DelegateMessages messages{menu->Id()};
  // A count of -1 tells the menu to keep the items it has, while 0 would mean an empty menu.
  EXPECT_EQ(messages.numberOfItems(), -1);
  EXPECT_FALSE(messages.hasKeyEquivalent());
  menu->NumberOfItemsInMenu = [](const std::shared_ptr<NSMenu>&) -> std::int64_t { return 4; };
  // This handler answers in three ways: through its result and through the two pointers, which it
  // fills before it says yes.
  menu->HasKeyEquivalentForEventTargetAction = [](const std::shared_ptr<NSMenu>&, const std::shared_ptr<Cocoa::NSEvent>&,
                                                  ::id* target, SEL* action) {
    *target = nullptr;
    *action = objc::sel<"chosen:">();
    return true;
  };
  EXPECT_EQ(messages.numberOfItems(), 4);
  EXPECT_TRUE(messages.hasKeyEquivalent());
}

TEST_F(NSMenuTest, FailingHandlersAnswerTheDefaultAndAreReported) {
  std::vector<std::exception_ptr> reported;
  // The replacement writes into a vector of this test, so the handler from before has to be put
  // back before the test ends. A later failure would otherwise write to a dead object.
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) { reported.push_back(failure); });
  menu->NumberOfItemsInMenu = [](const std::shared_ptr<NSMenu>&) -> std::int64_t { throw IOException("count"); };
  menu->NeedsUpdate = [](const std::shared_ptr<NSMenu>&) { throw IOException("update"); };
  DelegateMessages messages{menu->Id()};
  // The exception must not run on into the native code that sent the message. The sender gets the
  // same -1 as with no handler at all.
  EXPECT_EQ(messages.numberOfItems(), -1);
  // Makes the menu ask its delegate for an update, which runs the second failing handler. With the
  // failed count before it, that makes the two reports checked below.
  menu->Update();
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(NSMenuTest, ReplacedDelegateEndsTheEvents) {
  int updates = 0;
  menu->NeedsUpdate = [&](const std::shared_ptr<NSMenu>&) { ++updates; };
  ::id own = menu->MenuDelegate();
  // Sent straight to the wrapper's own delegate, and counted once. After the delegate is replaced
  // by null, Update has nobody to tell, so the count stays at 1.
  objc::send<void, "menuNeedsUpdate:">(own, menu->Id());
  menu->MenuDelegate(nullptr);
  menu->Update();
  EXPECT_EQ(updates, 1);
}

// The members no other test sends. PopUpMenuPositioningItem is left out: it runs the menu's
// tracking loop until a click ends it.
TEST_F(NSMenuTest, TheRemainingMembersAnswerAsTheMenuStands) {
  for (bool value : {true, false}) {
    menu->SetAutoEnable(value);
    EXPECT_EQ(menu->AutoenablesItems(), value);
  }
  menu->AllowsContextMenuPlugIns(true);
  EXPECT_FALSE(menu->AllowsContextMenuPlugIns()) << "GNUstep's menus take no plug-ins";
  // No menu is being tracked here, so both calls have nothing to end and must simply return.
  menu->CancelTracking();
  menu->CancelTrackingWithoutAnimation();
  EXPECT_EQ(menu->HighlightedItem(), nullptr);
  EXPECT_FALSE(menu->IsTornOff());
  EXPECT_GT(menu->MenuBarHeight(), 0);
  const bool visible = NSMenu::MenuBarVisible();
  // The setting belongs to the class and not to one menu. It is written back with the value just
  // read, so that other tests find it unchanged.
  NSMenu::MenuBarVisible(visible);
  EXPECT_EQ(NSMenu::MenuBarVisible(), visible);

  ::id characters = objc::string("z");
  ::id keyDown = objc::send<::id, "keyEventWithType:location:modifierFlags:timestamp:windowNumber:context:characters:"
                                  "charactersIgnoringModifiers:isARepeat:keyCode:">(
      objc::cls<"NSEvent">(), std::int64_t{10}, Cocoa::NSPoint{0, 0}, std::uint64_t{0}, 0.0, std::int64_t{0},
      static_cast<::id>(nullptr), characters, characters, static_cast<BOOL>(0), static_cast<unsigned short>(52));
  EXPECT_FALSE(menu->PerformKeyEquivalent(std::make_shared<Cocoa::NSEvent>(keyDown, false)))
      << "no item has the key z";
}

}  // namespace
