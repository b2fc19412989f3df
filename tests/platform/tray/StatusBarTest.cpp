/*
 * Drives the status bar through its in-process recorder instead of a real screen. The fixture
 * forces the recorder through the environment, creates a status item, and gives it a menu whose
 * items are wired to a test target. Tests then change the item or menu with plain Objective-C
 * messages, read the result back with shown(), or pick entries with choose(). A pick that goes
 * through lands in the process-wide choices() list, so tests clear that list before counting. The
 * final test needs a process of its own, because the kind of status bar is settled at
 * installation.
 */
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/tray/Recorder.h"
#include "platform/tray/StatusBar.h"
#include "tests/platform/tray/StatusMenuFixture.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using tray_test::choices;

// Passed by value to initWithSize:, so the order and type of the fields must match the layout the
// receiver expects for its size argument.
struct Size {
  double width, height;
};
// Flat form of an origin followed by a size. It has the same memory layout as the nested struct,
// which is what counts when it is passed by value.
struct Rect {
  double x, y, width, height;
};

// Plain calls for use inside test macros.
id object(id receiver, const char* selector) { return objc::send<id>(receiver, objc::selector(selector)); }
bool flag(id receiver, const char* selector) { return objc::send<BOOL>(receiver, objc::selector(selector)); }

id systemStatusBar() { return objc::send<id, "systemStatusBar">(objc::cls<"NSStatusBar">()); }

class StatusBarTest : public testing::Test {
 protected:
  // The order matters: the variable has to be set before installStatusBar() picks a status bar,
  // and the item can be made only after that. A failed ASSERT here returns early, and gtest then
  // skips the test body but still runs TearDown.
  void SetUp() override {
    setenv("GULLRAKE_STATUS_BAR", "recorder", 1);
    objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
    tray::installStatusBar();
    recorder = tray::StatusBar::recorder();
    ASSERT_NE(recorder, nullptr);
    item = objc::send<id, "statusItemWithLength:">(systemStatusBar(), -1.0);
    target = tray_test::makeTarget();
    top = tray_test::applicationMenu();
    attach();
    choices().clear();
  }
  // The item goes before its target is released, so the menu does not point at a freed target in
  // between. The removal test arrives here with the item already removed and target null; the
  // removal is then repeated, and release goes to nil, which Objective-C ignores.
  void TearDown() override {
    objc::send<void, "removeStatusItem:">(systemStatusBar(), item);
    objc::send<void, "release">(target);
  }

  // Wires first, so the items have their target and action by the time the status item receives
  // the menu. Call it again after replacing items, since new ones start without either.
  void attach() {
    tray_test::wire(top, target);
    objc::send<void, "setMenu:">(item, top);
  }
  // ASSERT macros cannot be used in a function that returns a value, so a missing item is reported
  // with EXPECT and an empty Shown is returned. Callers can then go on without touching an empty
  // optional.
  tray::Recorder::Shown shown() {
    auto now = recorder->shown(item);
    EXPECT_TRUE(now.has_value());
    return now.value_or(tray::Recorder::Shown{});
  }

  // Borrowed from the status bar; the fixture does not release it.
  tray::Recorder* recorder = nullptr;
  id item = nullptr;
  // Owned by the fixture, because makeTarget() returns a new object that TearDown has to release.
  id target = nullptr;
  // Autoreleased when built and not retained here, so a test that needs it after the item has gone
  // must retain it first.
  id top = nullptr;
};

TEST_F(StatusBarTest, SharedBarAnswersTheClassSideAndBarMessages) {
  id bar = systemStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(systemStatusBar(), bar);
  EXPECT_FALSE(flag(bar, "isVertical"));
  // The selector is an ordinary argument here because the comma in a two-argument template list
  // would split the macro's arguments.
  EXPECT_GT(objc::send<double>(bar, objc::sel<"thickness">()), 0);
  EXPECT_EQ(object(item, "statusBar"), bar);
  EXPECT_DOUBLE_EQ(objc::send<double>(item, objc::sel<"length">()), -1);
  // Removing null must be accepted and must leave the existing item on the bar.
  objc::send<void, "removeStatusItem:">(bar, static_cast<id>(nullptr));
  EXPECT_TRUE(recorder->shown(item).has_value());
}

// One row of the table below: the titles from the top menu down to the leaf, and the tag and tool
// tip the target should then see.
struct Route {
  std::vector<std::string> path;
  long tag;
  std::string toolTip;
};

// The three routes are one, two and three titles long, so sending is checked at each nesting depth
// of the fixture menu.
TEST_F(StatusBarTest, ChosenLeafReachesTheTargetWithItsOwnItem) {
  for (const Route& route : {Route{{"Check Now"}, 0, ""}, Route{{"Recent", "Second Episode"}, 15,
                                                                 "http://example.test/Second Episode"},
                             Route{{"Help", "More", "Deep Item"}, 7, "deep"}}) {
    SCOPED_TRACE(route.path.back());
    // Cleared on each round so that the count of one below belongs to this route alone.
    choices().clear();
    EXPECT_TRUE(recorder->choose(item, route.path));
    ASSERT_EQ(choices().size(), 1u);
    EXPECT_EQ(choices()[0].title, route.path.back());
    EXPECT_EQ(choices()[0].tag, route.tag);
    EXPECT_EQ(choices()[0].toolTip, route.toolTip);
    auto now = shown();
    const tray::MenuEntry* entry = tray::MenuTree::find(now.menu, route.path);
    ASSERT_NE(entry, nullptr);
    // Compares pointers: the sender must be the very menu item the recorder lists at this path,
    // not one that merely looks the same.
    EXPECT_EQ(choices()[0].sender, entry->item);
  }
}

// The paths cover submenu heads at two depths, a disabled leaf, unknown titles at two depths, a
// path that goes on past a leaf, and the empty path. Each must return false and send nothing.
TEST_F(StatusBarTest, SubmenuHeadsDisabledItemsAndUnknownPathsAreNeverSent) {
  for (const std::vector<std::string>& path : std::vector<std::vector<std::string>>{
           {"Recent"}, {"Help"}, {"Help", "More"}, {"Last Update: - "}, {"Nothing"}, {"Help", "Nothing"},
           {"Check Now", "Deeper"}, {}}) {
    EXPECT_FALSE(recorder->choose(item, path)) << path.size();
  }
  EXPECT_TRUE(choices().empty());
}

// Separators take up an index like other entries. With separators at 1, 4 and 7, "Recent" is entry
// 5, "Help" is 8 and "Quit" is 9.
TEST_F(StatusBarTest, RecordsTheTreeAsShown) {
  auto menu = shown().menu;
  ASSERT_EQ(menu.size(), 10u);
  EXPECT_EQ(menu[0].title, "Check Now");
  EXPECT_TRUE(menu[1].separator);
  EXPECT_FALSE(menu[2].enabled);
  EXPECT_TRUE(menu[3].enabled);
  ASSERT_TRUE(menu[5].hasSubmenu);
  ASSERT_EQ(menu[5].submenu.size(), 2u);
  EXPECT_EQ(menu[5].submenu[1].tag, 15);
  EXPECT_EQ(menu[5].submenu[1].toolTip, "http://example.test/Second Episode");
  ASSERT_EQ(menu[8].submenu.size(), 3u);
  ASSERT_EQ(menu[8].submenu[2].submenu.size(), 1u);
  EXPECT_EQ(menu[8].submenu[2].submenu[0].title, "Deep Item");
  EXPECT_FALSE(menu[9].hasSubmenu);
}

// Changes the items without setting the menu again, so choose() must work from their current
// state: the disabled item is refused, the old title is no longer found, and the new one is.
TEST_F(StatusBarTest, TitlesAndEnabledStatesAreReadWhenTheMenuOpens) {
  objc::send<void, "setTitle:">(tray_test::itemTitled(top, "Pause"), objc::string("Resume"));
  objc::send<void, "setEnabled:">(tray_test::itemTitled(top, "Check Now"), static_cast<BOOL>(NO));
  EXPECT_FALSE(recorder->choose(item, {"Check Now"}));
  EXPECT_FALSE(recorder->choose(item, {"Pause"}));
  EXPECT_TRUE(recorder->choose(item, {"Resume"}));
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Resume");
}

// Once the item is retitled, a repeated call finds no "Pause" and does nothing, so the delegate
// may be asked more than once.
void retitlePause(id, SEL, id menu) {
  id pause = tray_test::itemTitled(menu, "Pause");
  if (pause) objc::send<void, "setTitle:">(pause, objc::string("Resume"));
}

TEST_F(StatusBarTest, MenuDelegateUpdatesTheMenuBeforeItIsShown) {
  // Static because a class name can be registered only once per process. The encoding "v@:@" means
  // a void method taking self, the selector and one object.
  static Class delegateClass = objc::ClassBuilder("GRTestStatusMenuDelegate", "NSObject")
                                   .method("menuNeedsUpdate:", objc::implementation(retitlePause), "v@:@")
                                   .registerClass();
  id delegate = objc::send<id, "new">(delegateClass);
  objc::send<void, "setDelegate:">(top, delegate);
  EXPECT_TRUE(recorder->choose(item, {"Resume"}));
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Resume");
  // Detaches the delegate before releasing it, so the menu is not left pointing at a freed object.
  objc::send<void, "setDelegate:">(top, static_cast<id>(nullptr));
  objc::send<void, "release">(delegate);
}

// Replaces the "Recent" submenu inside the menu already set. Its new item has no action until
// attach() wires it and sets the same menu again, which must count as another showing and drop the
// old episodes.
TEST_F(StatusBarTest, SettingTheSameMenuAgainRefreshesAndRoutesReplacedItems) {
  int before = shown().menuShows;
  objc::send<void, "setSubmenu:forItem:">(top, tray_test::recentMenu({"Third Episode"}),
                                          tray_test::itemTitled(top, "Recent"));
  EXPECT_FALSE(recorder->choose(item, {"Recent", "Third Episode"}));  // not wired yet
  EXPECT_TRUE(choices().empty());

  attach();
  auto now = shown();
  EXPECT_GT(now.menuShows, before);
  ASSERT_EQ(now.menu[5].submenu.size(), 1u);
  EXPECT_EQ(now.menu[5].submenu[0].title, "Third Episode");
  EXPECT_FALSE(recorder->choose(item, {"Recent", "First Episode"}));
  EXPECT_TRUE(recorder->choose(item, {"Recent", "Third Episode"}));
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].tag, 15);
}

// Returns an image the caller owns and must release.
id newImage(Class kind) {
  return objc::send<id, "initWithSize:">(objc::send<id, "alloc">(kind), Size{16, 16});
}

TEST_F(StatusBarTest, ImageAndToolTipUpdatesAreRecorded) {
  id plain = newImage(objc::cls<"NSImage">());
  id marked = newImage(tray_test::templateImageClass());
  objc::send<void, "setImage:">(item, plain);
  EXPECT_EQ(shown().image, plain);
  EXPECT_FALSE(shown().imageIsTemplate);
  objc::send<void, "setImage:">(item, marked);
  EXPECT_EQ(shown().image, marked);
  EXPECT_TRUE(shown().imageIsTemplate);
  objc::send<void, "setImage:">(item, static_cast<id>(nullptr));
  EXPECT_EQ(shown().image, nullptr);

  const std::string tip = "Gullrake 1.0\nLast Update: -\nNo new items available";
  objc::send<void, "setToolTip:">(item, objc::string(tip));
  EXPECT_EQ(shown().toolTip, tip);
  EXPECT_EQ(objc::text(object(item, "toolTip")), tip);
  objc::send<void, "release">(plain);
  objc::send<void, "release">(marked);
}

TEST_F(StatusBarTest, RemovedItemIsNoLongerShownAndItsMenuPointsAtNoTarget) {
  // Keeps the menu alive past the removal, since the item may hold the last reference to it.
  objc::send<id, "retain">(top);
  objc::send<void, "removeStatusItem:">(systemStatusBar(), item);
  objc::send<void, "release">(target);  // the owner lets its target go at quit
  target = nullptr;

  EXPECT_FALSE(recorder->shown(item).has_value());
  EXPECT_FALSE(recorder->choose(item, {"Check Now"}));
  // Looks at the first item of the top menu and of the nested "Help" menu, to show that targets
  // are cleared below the top level too.
  for (id parent : {top, objc::send<id, "submenu">(tray_test::itemTitled(top, "Help"))})
    {
      id first = objc::send<id, "itemAtIndex:">(parent, 0L);
      EXPECT_EQ(object(first, "target"), nullptr);
    }
  // A late choice through the menu itself goes nowhere instead of to the freed target.
  objc::send<void, "performActionForItemAtIndex:">(top, 0L);
  EXPECT_TRUE(choices().empty());
  objc::send<void, "release">(top);
}

unsigned long retainCount(id object) { return objc::send<unsigned long, "retainCount">(object); }

struct ObjectProperty {
  const char* setter;
  const char* getter;
};

// Puts two objects in turn through each setter and follows their retain counts. The first goes
// from base to base + 1 when set, back to base when replaced, and up again when set once more, so
// a missing or doubled retain shows up as a wrong number.
TEST_F(StatusBarTest, ObjectPropertiesAnswerWhatWasSetAndBalanceRetains) {
  id first = nullptr;
  id second = nullptr;
  id extra = nullptr;
  {
    // Draining this pool drops the autoreleased reference from creation, so the later release can
    // be the one that ends the item.
    objc::AutoreleasePool pool;
    extra = objc::send<id, "statusItemWithLength:">(systemStatusBar(), 24.0);
    objc::send<id, "retain">(extra);
  }
  for (ObjectProperty property : {ObjectProperty{"setImage:", "image"}, {"setAlternateImage:", "alternateImage"},
                                  {"setMenu:", "menu"}, {"setView:", "view"}}) {
    SCOPED_TRACE(property.getter);
    if (std::string(property.getter) == "menu") {
      // menu() returns an autoreleased object, so the test takes its own reference. The other
      // branches use alloc and init, which already give one.
      first = objc::send<id, "retain">(tray_test::menu("First", {}));
      second = objc::send<id, "retain">(tray_test::menu("Second", {}));
    } else if (std::string(property.getter) == "view") {
      first = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(objc::cls<"NSView">()), Rect{0, 0, 1, 1});
      second = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(objc::cls<"NSView">()), Rect{0, 0, 1, 1});
    } else {
      first = newImage(objc::cls<"NSImage">());
      second = newImage(objc::cls<"NSImage">());
    }
    unsigned long base = retainCount(first);
    SEL set = objc::selector(property.setter);
    SEL get = objc::selector(property.getter);
    objc::send<void>(extra, set, first);
    EXPECT_EQ(objc::send<id>(extra, get), first);
    EXPECT_EQ(retainCount(first), base + 1);
    objc::send<void>(extra, set, second);
    EXPECT_EQ(objc::send<id>(extra, get), second);
    EXPECT_EQ(retainCount(first), base);
    // Uses the first object's base for the second as well, which works because both were made in
    // the same way.
    EXPECT_EQ(retainCount(second), base + 1);
    // Putting the first object back makes the item let go of the second, so the release that
    // follows gives up the test's own reference.
    objc::send<void>(extra, set, first);
    objc::send<void, "release">(second);
    second = nullptr;
  }
  // The last values set stay held by the item until it goes.
  unsigned long held = retainCount(first);
  {
    objc::AutoreleasePool pool;
    objc::send<void, "removeStatusItem:">(systemStatusBar(), extra);
  }
  objc::send<void, "release">(extra);
  // After the loop, first is the view from the last round. The item going away must take exactly
  // one reference from it.
  EXPECT_EQ(retainCount(first), held - 1);
  objc::send<void, "release">(first);
}

// A menu attached as a submenu would gain a supermenu; this one must stay a top-level menu with
// its empty title. Setting null must clear both the property and the recorded tree.
TEST_F(StatusBarTest, MenuIsTheVeryMenuSetWithoutSubmenuSideEffects) {
  EXPECT_EQ(object(item, "menu"), top);
  EXPECT_EQ(objc::text(object(top, "title")), "");
  EXPECT_EQ(object(top, "supermenu"), nullptr);
  objc::send<void, "setMenu:">(item, static_cast<id>(nullptr));
  EXPECT_EQ(object(item, "menu"), nullptr);
  EXPECT_TRUE(shown().menu.empty());
}

TEST_F(StatusBarTest, ValuePropertiesRoundTrip) {
  // Checks the starting values first, so the opposite values read back later can only come from
  // the setters.
  EXPECT_TRUE(flag(item, "isEnabled"));
  EXPECT_FALSE(flag(item, "highlightMode"));
  objc::send<void, "setHighlightMode:">(item, static_cast<BOOL>(YES));
  objc::send<void, "setEnabled:">(item, static_cast<BOOL>(NO));
  objc::send<void, "setLength:">(item, 30.5);
  objc::send<void, "setAction:">(item, objc::sel<"open:">());
  objc::send<void, "setDoubleAction:">(item, objc::sel<"close:">());
  objc::send<void, "setTarget:">(item, target);
  objc::send<void, "setTitle:">(item, objc::string("Rake"));
  EXPECT_TRUE(flag(item, "highlightMode"));
  EXPECT_FALSE(flag(item, "isEnabled"));
  EXPECT_DOUBLE_EQ(objc::send<double>(item, objc::sel<"length">()), 30.5);
  EXPECT_TRUE(sel_isEqual(objc::send<SEL, "action">(item), objc::sel<"open:">()));
  EXPECT_TRUE(sel_isEqual(objc::send<SEL, "doubleAction">(item), objc::sel<"close:">()));
  EXPECT_EQ(object(item, "target"), target);
  EXPECT_EQ(objc::text(object(item, "title")), "Rake");
  EXPECT_EQ(object(item, "attributedTitle"), nullptr);
  long first = objc::send<long, "sendActionOn:">(item, 1L << 1);
  EXPECT_EQ(first, 1L << 2);  // left mouse up, the default
  // sendActionOn: returns the mask it replaces, so the second call gives back the 1 << 1 passed to
  // the first.
  long second = objc::send<long, "sendActionOn:">(item, 0L);
  EXPECT_EQ(second, 1L << 1);
  // Nothing is checked afterwards; the item only has to accept the message.
  objc::send<void, "drawStatusBarBackgroundInRect:withHighlight:">(item, Rect{0, 0, 22, 22}, static_cast<BOOL>(YES));
}

// The popped-up menu takes the place of the item's own in the record: one entry instead of the
// fixture's ten.
TEST_F(StatusBarTest, PopUpStatusItemMenuShowsTheGivenMenu) {
  objc::send<void, "popUpStatusItemMenu:">(item, tray_test::menu("Other", {tray_test::menuItem("Only")}));
  ASSERT_EQ(shown().menu.size(), 1u);
  EXPECT_EQ(shown().menu[0].title, "Only");
}

// The status bar is chosen once per process, when it is installed.
TEST(StatusBarChoiceInAFreshProcess, WithoutADisplayTheRecorderShowsTheItems) {
  // The fixture tests may already have installed a status bar in this process, so the steps below
  // run only where nothing has been chosen yet.
  if (!testing_support::inAFreshProcess()) return;
  // With the override gone and the display name unreachable, the recorder has to be picked as the
  // fallback.
  unsetenv("GULLRAKE_STATUS_BAR");
  setenv("DISPLAY", ":no-such-display", 1);
  tray::installStatusBar();
  ASSERT_NE(tray::StatusBar::recorder(), nullptr);
  id item = objc::send<id, "statusItemWithLength:">(systemStatusBar(), -1.0);
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake"));
  EXPECT_EQ(tray::StatusBar::recorder()->shown(item)->toolTip, "Gullrake");
  objc::send<void, "removeStatusItem:">(systemStatusBar(), item);
}

}  // namespace
