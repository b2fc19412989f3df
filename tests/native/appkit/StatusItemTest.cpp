/*
 * Exercises the status item wrapper against a recorder instead of a real tray, so a menu choice
 * can be made by its path of titles and the shown state read back. The fixture puts one item on
 * the bar with the sample menu attached and a handler that copies what was chosen into `choices`.
 * Attaching a menu is what points its items, submenus included, at the status item's target; a
 * choice then runs from the recorder through that target to the handler. A test that swaps a
 * submenu must therefore attach the menu again before the new items can be chosen.
 */
#include "native/text/NSAttributedString.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "native/appkit/NSView.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"
#include "platform/tray/Recorder.h"
#include "platform/tray/StatusBar.h"
#include "tests/native/appkit/StatusMenu.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using Cocoa::NSMenu;
using Cocoa::NSMenuItem;
using Cocoa::NSStatusBar;
using Cocoa::NSStatusItem;

// What the handler saw of a chosen item. The texts are copies, so they can be checked after the
// callback's wrapper has gone; `sender` is a bare id, kept for comparing identity and not retained
// here.
struct Choice {
  ::id sender;
  std::string title;
  std::int64_t tag;
  std::string toolTip;
};

// Every item of `menu` and its submenus, depth first.
void forEachItem(const std::shared_ptr<NSMenu>& menu, const std::function<void(NSMenuItem&)>& visit) {
  for (const auto& item : menu->Items()) {
    visit(*item);
    // A submenu's head is visited before the items below it, and an item without a submenu ends
    // the descent.
    if (auto submenu = item->Submenu()) forEachItem(submenu, visit);
  }
}

// Googletest builds a new fixture for each test, so the item, menu and choices start fresh, while
// the status bar is chosen once for the process. That is why TearDown has to take the item off
// again.
class StatusItemTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::AutoreleasePool pool;
    // Must be set before installStatusBar(), which settles the process's status bar; the assertion
    // on `recorder` below stops the test if another kind was chosen.
    setenv("GULLRAKE_STATUS_BAR", "recorder", 1);
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    tray::installStatusBar();
    recorder = tray::StatusBar::recorder();
    ASSERT_NE(recorder, nullptr);
    bar = NSStatusBar::SystemStatusBar();
    ASSERT_NE(bar, nullptr);
    // The handler holds a bare `this`, so the item must not send choices once the fixture has
    // gone. The length -1 is read back by a later test.
    status = bar->CreateStatusItem(-1, [this](const std::shared_ptr<NSMenuItem>& item) { record(item); });
    ASSERT_NE(status, nullptr);
    menu = appkit_test::statusMenu();
    // Wires the whole menu in one go; items added to it afterwards are not covered.
    status->Menu(menu.top);
  }
  void TearDown() override {
    // Null when SetUp stopped early or a test reset the wrapper. A test may also have removed the
    // item already, so a second removal has to be harmless.
    if (status != nullptr) bar->RemoveStatusItem(status);
  }

  void record(const std::shared_ptr<NSMenuItem>& item) {
    // A fatal assertion returns from this function alone: the null item is not recorded and the
    // test carries on with the failure noted.
    ASSERT_NE(item, nullptr);
    choices.push_back({item->Id(), item->Title(), item->Tag(), item->ToolTip()});
  }
  // Answers whether the recorder found an item at `path` that it could send, not whether the
  // handler succeeded: it is true even when the handler is null or throws.
  bool choose(const std::vector<std::string>& path) { return recorder->choose(status->Id(), path); }

  tray::Recorder* recorder = nullptr;
  std::shared_ptr<NSStatusBar> bar;
  std::shared_ptr<NSStatusItem> status;
  appkit_test::StatusMenu menu;
  std::vector<Choice> choices;
};

// Covers one to three levels of nesting; the tags and tool tips are the ones statusMenu() gives
// its items.
TEST_F(StatusItemTest, ChosenLeavesReachTheHandlerWithTheChosenItem) {
  struct Case {
    std::vector<std::string> path;
    std::int64_t tag;
    std::string toolTip;
  };
  const Case cases[] = {
      {{"Check Now"}, 1, ""},
      {{"Quit"}, 9, ""},
      {{"Recent", "two"}, 15, "https://example.org/two"},
      {{"Help", "Check for Updates"}, 3, ""},
      {{"Help", "More", "Deep Item"}, 7, "deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.back());
    // Emptied for each case, so that a size of 1 proves this choice arrived exactly once.
    choices.clear();
    ASSERT_TRUE(choose(c.path));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].title, c.path.back());
    EXPECT_EQ(choices[0].tag, c.tag);
    EXPECT_EQ(choices[0].toolTip, c.toolTip);
    std::shared_ptr<NSMenu> holder = menu.top;
    // Walks through every title but the last. For Help, More, Deep Item it steps into Help's
    // submenu, then More's, and stops there, leaving `holder` as the menu that contains the leaf.
    for (std::size_t i = 0; i + 1 < c.path.size(); ++i) holder = holder->ItemWithTitle(c.path[i])->Submenu();
    EXPECT_EQ(choices[0].sender, holder->ItemWithTitle(c.path.back())->Id());
  }
}

TEST_F(StatusItemTest, EveryItemAtEveryLevelIsWiredToTheTarget) {
  ASSERT_NE(status->TargetObject(), nullptr);
  int items = 0;
  forEachItem(menu.top, [&](NSMenuItem& item) {
    ++items;
    EXPECT_EQ(item.Target(), status->TargetObject()) << item.Title();
    EXPECT_EQ(item.Action(), "menuAction:") << item.Title();
  });
  // 10 items in the top menu, 2 in Recent, 3 in Help and 1 in More. Separators and submenu heads
  // count too, so they are wired like the leaves.
  EXPECT_EQ(items, 16);
}

// Three paths end at a submenu's head, one at a disabled item and one at a title the menu does not
// have; each must be refused without calling the handler.
TEST_F(StatusItemTest, HeadsSeparatorsAndDisabledItemsAreNeverSent) {
  for (const std::vector<std::string>& path : std::vector<std::vector<std::string>>{
           {"Recent"}, {"Help"}, {"Help", "More"}, {"Last Update: never"}, {"Nothing Here"}}) {
    EXPECT_FALSE(choose(path)) << path.back();
  }
  EXPECT_TRUE(choices.empty());
}

TEST_F(StatusItemTest, ReplacedSubmenuRoutesOnceTheMenuIsAttachedAgain) {
  auto fresh = appkit_test::recentMenu({"https://example.org/three"});
  menu.recentHead->Submenu(fresh);
  EXPECT_FALSE(choose({"Recent", "three"})) << "not wired before it is attached again";
  // The same menu is set again for its side effect: the setter walks the tree anew and wires the
  // items of `fresh`.
  status->Menu(status->Menu());
  ASSERT_TRUE(choose({"Recent", "three"}));
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].toolTip, "https://example.org/three");
  EXPECT_EQ(choices[0].sender, fresh->Item(0)->Id());
  // The old links went with the submenu that was replaced.
  EXPECT_FALSE(choose({"Recent", "one"}));
}

TEST_F(StatusItemTest, ToolTipUpdatesAreShown) {
  // Two different texts, so the second round shows that an update replaces the earlier tool tip in
  // both the wrapper and the recorder.
  for (const std::string tip : {"Gullrake\nLast check: never\n0 new", "Gullrake\nLast check: 10:42\n3 new"}) {
    status->ToolTip(tip);
    EXPECT_EQ(status->ToolTip(), tip);
    ASSERT_TRUE(recorder->shown(status->Id()).has_value());
    EXPECT_EQ(recorder->shown(status->Id())->toolTip, tip);
  }
}

TEST_F(StatusItemTest, StatusIconsAreShownAndNilClearsThem) {
  shims::install();
  EXPECT_EQ(status->Image(), nullptr);
  EXPECT_EQ(status->AlternateImage(), nullptr);
  auto icon = Cocoa::NSImage::CreateWithPicture(std::make_shared<Picture>(32, 32));
  icon->Template(true);
  icon->Size(Cocoa::NSMakeSize(16, 16));
  status->Image(icon);
  status->AlternateImage(icon);
  ASSERT_NE(status->Image(), nullptr);
  EXPECT_EQ(status->Image()->Id(), icon->Id());
  EXPECT_EQ(status->AlternateImage()->Id(), icon->Id());
  ASSERT_TRUE(recorder->shown(status->Id()).has_value());
  EXPECT_EQ(recorder->shown(status->Id())->image, icon->Id());
  EXPECT_TRUE(recorder->shown(status->Id())->imageIsTemplate);
  status->Image(nullptr);
  // A wrapper around nil must clear the icon just as a null pointer does; both getters then answer
  // null rather than an empty wrapper.
  status->AlternateImage(std::make_shared<Cocoa::NSImage>(nullptr, false));
  EXPECT_EQ(status->Image(), nullptr);
  EXPECT_EQ(status->AlternateImage(), nullptr);
  EXPECT_EQ(recorder->shown(status->Id())->image, nullptr);
}

TEST_F(StatusItemTest, AttributedTitleAndViewReadBackAndNilIsHandledPerMember) {
  // Without a styled title the answer is a wrapper of nil; a nil title is refused and changes nothing.
  ASSERT_NE(status->AttributedTitle(), nullptr);
  EXPECT_EQ(status->AttributedTitle()->Id(), nullptr);
  status->AttributedTitle(std::make_shared<Cocoa::NSAttributedString>("Gullrake"));
  EXPECT_EQ(status->AttributedTitle()->StringValue(), "Gullrake");
  // The exception has to come before any change, which the unchanged text below confirms.
  EXPECT_THROW(status->AttributedTitle(nullptr), NilObjectException);
  EXPECT_EQ(status->AttributedTitle()->StringValue(), "Gullrake");

  EXPECT_EQ(status->View(), nullptr);
  auto view = std::make_shared<Cocoa::NSView>(Cocoa::NSRect{{0, 0}, {22, 22}});
  status->View(view);
  ASSERT_NE(status->View(), nullptr);
  EXPECT_EQ(status->View()->Id(), view->Id());
  // Unlike the title, the view accepts null and is cleared by it.
  status->View(nullptr);
  EXPECT_EQ(status->View(), nullptr);
}

// PopUpStatusItemMenu is left out: it runs the menu's tracking loop until a click ends it.
TEST_F(StatusItemTest, DoubleActionActionMaskAndBackgroundAnswer) {
  const SEL twice = objc::selector("statusDoubleClicked:");
  status->DoubleAction(twice);
  EXPECT_TRUE(sel_isEqual(status->DoubleAction(), twice));
  status->SendActionOn(1 << 1);
  // Each call answers the mask it replaces, so this one returns the 2 set just above, not its own
  // 4.
  EXPECT_EQ(status->SendActionOn(1 << 2), 1 << 1) << "the mask before is answered";
  // Nothing is read back here; the test only fails if the call raises.
  status->DrawStatusBarBackground(Cocoa::NSRect{{0, 0}, {22, 22}}, true);
}

TEST_F(StatusItemTest, HiddenItemsAreWiredWithTheirMenuAndComeBackInOrder) {
  const std::vector<std::string> before = [&] {
    std::vector<std::string> made;
    for (const auto& item : menu.top->Items()) made.push_back(item->Title());
    return made;
  }();
  // "Pause" (unwired) and the separator after it, hidden one after the other, then the menu attached.
  auto pause = menu.top->Item(3);
  auto separator = menu.top->Item(4);
  ASSERT_EQ(pause->Title(), "Pause");
  // Hidden items keep their places: the count stays the same and they are still found at rows 3
  // and 4.
  pause->Hidden(true);
  separator->Hidden(true);
  // Unwired by hand, so that the target and action found after attaching can only come from that
  // attachment.
  pause->Target(nullptr);
  pause->Action("");
  ASSERT_EQ(menu.top->Count(), static_cast<std::int64_t>(before.size()));
  EXPECT_EQ(menu.top->Item(3)->Id(), pause->Id());
  EXPECT_EQ(menu.top->Item(4)->Id(), separator->Id());
  status->Menu(menu.top);
  EXPECT_EQ(pause->Target(), status->TargetObject());
  EXPECT_EQ(pause->Action(), "menuAction:");
  // Wired but still hidden, so it cannot be chosen; the same path succeeds once it is shown again.
  EXPECT_FALSE(choose({"Pause"}));
  // Shown in the order they were hidden, each takes its own place again.
  pause->Hidden(false);
  separator->Hidden(false);
  std::vector<std::string> after;
  for (const auto& item : menu.top->Items()) after.push_back(item->Title());
  EXPECT_EQ(after, before);
  EXPECT_EQ(menu.top->IndexOf(pause), 3);
  ASSERT_TRUE(choose({"Pause"}));
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].tag, 4);
}

// Removal through the bar must unwire submenus as well as the top menu, though the wrapper itself
// is still alive.
TEST_F(StatusItemTest, RemovingTheItemClearsTargetsAndEndsChoices) {
  bar->RemoveStatusItem(status);
  forEachItem(menu.top, [](NSMenuItem& item) { EXPECT_EQ(item.Target(), nullptr) << item.Title(); });
  EXPECT_FALSE(choose({"Check Now"}));
  EXPECT_TRUE(choices.empty());
}

TEST_F(StatusItemTest, DestroyedWrapperLeavesNoItemPointingAtItsTarget) {
  ::id native = status->Id();
  ::id target = status->TargetObject();
  // Keeps the target alive past its wrapper, so its count can be read; a count of 1 is then this
  // reference alone.
  objc::send<::id, "retain">(target);
  status.reset();
  EXPECT_EQ(native_test::retainCount(target), 1u) << "the wrapper gave its target back";
  native_test::release(target);
  forEachItem(menu.top, [](NSMenuItem& item) { EXPECT_EQ(item.Target(), nullptr) << item.Title(); });
  EXPECT_FALSE(recorder->choose(native, {"Check Now"}));
  // With `status` reset, TearDown skips its removal, so the native item is taken off the bar here.
  objc::send<void, "removeStatusItem:">(bar->Id(), native);
}

// A wrapper made around an object that is no status item has no menu to unwire when it goes; its
// destructor raised through the object's missing "menu" and ended the process.
TEST_F(StatusItemTest, AWrapperOfAnotherObjectGoesQuietly) {
  ::id text = objc::send<::id, "retain">(objc::string("not a status item"));
  // The wrapper gets a target even around a string, so its destructor has one to give up. The
  // extra retain on `text` keeps the string valid until after that.
  auto other = NSStatusItem::Make(text, [](const std::shared_ptr<NSMenuItem>&) {}, false);
  ASSERT_NE(other->TargetObject(), nullptr);
  EXPECT_NO_THROW(other.reset());
  native_test::release(text);
}

// Replacing the handler takes effect for the next choice without attaching the menu again.
TEST_F(StatusItemTest, HandlerReplacementNilHandlerAndFailingHandler) {
  int replaced = 0;
  status->ActionHandler([&](const std::shared_ptr<NSMenuItem>&) { ++replaced; });
  ASSERT_TRUE(choose({"Pause"}));
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(choices.empty());

  status->ActionHandler(nullptr);
  // Without a handler the choice is still delivered and simply has no effect.
  EXPECT_TRUE(choose({"Pause"}));

  std::exception_ptr reported;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) { reported = failure; });
  status->ActionHandler([](const std::shared_ptr<NSMenuItem>&) { throw IOException("handler failed"); });
  EXPECT_TRUE(choose({"Pause"})) << "the failure stays inside the callback";
  // Put back before `reported` goes out of scope, since the temporary handler refers to it. The
  // check above is an EXPECT so that a failure there cannot skip this line.
  objc::setUnhandledHandler(previous);
  EXPECT_NE(reported, nullptr);
}

TEST_F(StatusItemTest, TwoItemsKeepTheirOwnTargetsAndHandlers) {
  std::vector<std::string> second;
  auto other = bar->CreateStatusItem(-1, [&](const std::shared_ptr<NSMenuItem>& item) {
    second.push_back(item->Title());
  });
  auto otherMenu = NSMenu::Make();
  otherMenu->Append(appkit_test::item("Other"));
  other->Menu(otherMenu);
  EXPECT_NE(other->TargetObject(), status->TargetObject());
  ASSERT_TRUE(recorder->choose(other->Id(), {"Other"}));
  ASSERT_TRUE(choose({"Check Now"}));
  EXPECT_EQ(second, std::vector<std::string>{"Other"});
  // One entry, from "Check Now": the other item's choice did not leak into this handler.
  ASSERT_EQ(choices.size(), 1u);
  bar->RemoveStatusItem(other);
}

// Asks the target directly, as a menu would before showing an item; nil must answer NO instead of
// raising.
TEST_F(StatusItemTest, ValidationAnswersTheItemsOwnEnabledState) {
  ::id target = status->TargetObject();
  auto validate = [target](::id item) { return objc::send<BOOL, "validateMenuItem:">(target, item) != 0; };
  EXPECT_FALSE(validate(nullptr));
  EXPECT_FALSE(validate(menu.top->ItemWithTitle("Last Update: never")->Id()));
  EXPECT_TRUE(validate(menu.top->ItemWithTitle("Pause")->Id()));
}

TEST_F(StatusItemTest, AttachingNothingTouchesNoItemAndGettersWrapTheBar) {
  auto unrelated = NSMenu::Make();
  unrelated->Append(appkit_test::item("Loose"));
  status->Menu(nullptr);
  EXPECT_EQ(status->Menu(), nullptr);
  EXPECT_EQ(unrelated->Item(0)->Target(), nullptr);
  EXPECT_EQ(status->StatusBar()->Operator_Compare(bar.get()), 0);
  // Each call makes a new wrapper of the same bar, so pointers differ and identity has to be
  // tested with Operator_Compare, which answers 0 for the same native object.
  EXPECT_NE(NSStatusBar::SystemStatusBar(), bar);
  EXPECT_EQ(NSStatusBar::SystemStatusBar()->Operator_Compare(bar.get()), 0);
  EXPECT_FALSE(bar->IsVertical());
  EXPECT_GT(bar->Thickness(), 0);
  EXPECT_DOUBLE_EQ(status->Length(), -1);
  status->HighlightMode(true);
  EXPECT_TRUE(status->HighlightMode());
}

TEST_F(StatusItemTest, RebuildingRecentFreesEveryOldMenuAndDelegate) {
  int survivors = 0;
  for (int rebuild = 0; rebuild < 1000; ++rebuild) {
    ::id oldMenu = nullptr;
    ::id oldDelegate = nullptr;
    {
      // Has to drain before the counts are read below, or references still waiting in the pool
      // would look like leaks.
      objc::AutoreleasePool pool;
      // One reference each to the old menu and delegate, so both can be inspected after their
      // wrappers have gone. Any count other than 1 means something else still holds them.
      oldMenu = objc::send<::id, "retain">(menu.recent->Id());
      oldDelegate = objc::send<::id, "retain">(menu.recent->MenuDelegate());
      menu.recent = appkit_test::recentMenu({"https://example.org/a", "https://example.org/b"});
      menu.recentHead->Submenu(menu.recent);
      status->Menu(status->Menu());
    }
    if (native_test::retainCount(oldMenu) != 1 || native_test::retainCount(oldDelegate) != 1) ++survivors;
    native_test::release(oldMenu);
    native_test::release(oldDelegate);
  }
  EXPECT_EQ(survivors, 0) << "old Recent menus or their delegates outlived their wrappers";
  // The last rebuilt submenu must still work after a thousand replacements.
  ASSERT_TRUE(choose({"Recent", "b"}));
  EXPECT_EQ(choices.back().toolTip, "https://example.org/b");
}

}  // namespace
