// The items against GNUstep's own responders, in a key window on the test's X server.
#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/EditMenuItems.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/MouseButtons.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/Window.h"
#include "platform/framework/mends/WindowMenuBar.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "tests/native/menuitems/FakeResponder.h"
#include "tests/native/menuitems/Screenshot.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/MenuTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr unsigned long titledClosable = 1 | 2;
constexpr unsigned long buffered = 2;

struct Range {
  unsigned long location, length;
};

// A titled native window on screen holding `view`, key once shown.
id showWindow(const std::string& title, id view, const char* className = "NSWindow") {
  id window = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      objc::send<id, "alloc">(objc::lookUpClass(className)), appkit::Rect{{100, 100}, {300, 200}}, titledClosable,
      buffered, appkit::no);
  objc::send<void, "setReleasedWhenClosed:">(window, appkit::no);
  objc::send<void, "setTitle:">(window, objc::string(title));
  if (view != nullptr) objc::send<void, "setContentView:">(window, view);
  // The application's menu bar shows inside it, as inside the framework's windows.
  appkit::showMenuBar(window, objc::send<id, "mainMenu">(gui_testing::app()));
  objc::send<void, "makeKeyAndOrderFront:">(window, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([window] { return objc::send<BOOL, "isKeyWindow">(window) != 0; })) << title;
  return window;
}

// An item of the class titled as the class names it in English.
template <class T>
std::shared_ptr<T> add(MenuItem& menu, const std::string& title = T::LocalizedText("")) {
  auto item = std::make_shared<T>();
  item->Text(title);
  menu.Append(item);
  return item;
}

// Chooses `item` as a click on its native item does: GNUstep sends the native item's action.
void choose(MenuItem& item) {
  id menu = item.Parent()->SubmenuHandle();
  objc::send<void, "performActionForItemAtIndex:">(menu, objc::send<long, "indexOfItem:">(menu, item.Handle()));
  gui_testing::pump();
}

// A picture of `head`'s menu, shown torn off as GNUstep shows an open submenu, then closed: a menu
// left on screen stays there after its test, and the next test's windows are no longer drawn.
void screenshotMenu(MenuItem& head, const std::string& name) {
  id menu = head.SubmenuHandle();
  objc::send<void, "display">(menu);
  menu_testing::screenshot(objc::send<id, "window">(menu), name);
  objc::send<void, "close">(menu);
}

// A framework window with a text area and a text field, shown under the stage's menu bar.
struct EditingWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<TextArea> area = std::make_shared<TextArea>();
  std::shared_ptr<TextField> field = std::make_shared<TextField>();

  EditingWindow() {
    window->Title("Editing");
    window->Left(60);
    window->Top(60);
    window->Width(360);
    window->Height(220);
    area->Left(10);
    area->Top(50);
    area->Width(340);
    area->Height(160);
    field->Left(10);
    field->Top(10);
    field->Width(340);
    field->Height(24);
    window->AddControl(field);
    window->AddControl(area);
    window->Show();
    // The window manager's focus comes after the window is key, and GNUstep then starts the first
    // field's editing afresh, dropping what it could undo.
    EXPECT_TRUE(gui_testing::pumpUntil([this] {
      return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0 && gui_testing::hasInputFocus(window->Handle());
    }));
    gui_testing::pump();
  }
  ~EditingWindow() { window->Close(); }

  // Gives the area (or the field) the focus and answers the text view that edits it.
  id focus(bool inArea) {
    id control = inArea ? objc::send<id, "documentView">(area->Handle()) : field->Handle();
    // A field being edited already (as a new window's first field is) refuses to become first
    // responder again.
    if (inArea || objc::send<id, "currentEditor">(control) == nullptr) {
      EXPECT_NE((objc::send<BOOL, "makeFirstResponder:">(window->Handle(), control)), 0);
    }
    gui_testing::pump();
    return inArea ? control : objc::send<id, "currentEditor">(control);
  }
  void type(const std::string& characters) {
    for (char c : characters)
      objc::catchNative([&] {
        objc::send<void, "sendEvent:">(window->Handle(), gui_testing::keyEvent(window->Handle(), std::string(1, c)));
      });
    gui_testing::pump();
  }
};

std::string textOf(id textView) { return objc::text(objc::send<id, "string">(textView)); }

// The window manager's focus, and GNUstep's activation of the application with it, keep following an
// earlier test's windows after they have closed, with no event that tells when they are done: a
// window of the next test then does not become key, or a panel hides. Each test runs in a process
// of its own, on an X server of its own.
class MenusOnScreenInAFreshProcess : public testing::Test {
 protected:
  gui_testing::FollowingWindows following;
  menu_testing::Stage stage;
  std::vector<id> windows;

  void TearDown() override {
    for (id window : windows) objc::send<void, "close">(window);
    // A closed window stays key and main in an application that was never launched: the next
    // test's actions would go to it, and to a window released here.
    id app = gui_testing::app();
    if (id key = objc::send<id, "keyWindow">(app)) objc::send<void, "resignKeyWindow">(key);
    if (id main = objc::send<id, "mainWindow">(app)) objc::send<void, "resignMainWindow">(main);
    for (id window : windows) objc::send<void, "release">(window);
  }
  id window(const std::string& title, id view, const char* className = "NSWindow") {
    return windows.emplace_back(showWindow(title, view, className));
  }
  void update() { stage.bar()->RunEnableMenu(); }
};

TEST_F(MenusOnScreenInAFreshProcess, CutAndCopyFollowTheSelectionInTextViewsAndFields) {
  if (!testing_support::inAFreshProcess()) return;
  auto cut = add<CocoaMenuItemCut>(stage.edit());
  auto copy = add<CocoaMenuItemCopy>(stage.edit());
  auto paste = add<CocoaMenuItemPaste>(stage.edit());
  auto selectAll = add<CocoaMenuItemSelectAll>(stage.edit());
  EditingWindow w;
  update();
  EXPECT_FALSE(cut->Enabled()) << "nothing has the focus";
  for (bool inArea : {true, false}) {
    SCOPED_TRACE(inArea ? "text view" : "text field");
    id editor = w.focus(inArea);
    ASSERT_NE(editor, nullptr);
    objc::send<void, "setString:">(editor, objc::string("Hello world"));
    objc::send<void, "setSelectedRange:">(editor, Range{11, 0});
    update();
    EXPECT_FALSE(cut->Enabled());
    EXPECT_FALSE(copy->Enabled());
    EXPECT_TRUE(paste->Enabled());
    EXPECT_TRUE(selectAll->Enabled());

    objc::send<void, "setSelectedRange:">(editor, Range{0, 6});
    update();
    EXPECT_TRUE(cut->Enabled());
    EXPECT_TRUE(copy->Enabled());
    if (inArea) {
      menu_testing::screenshot(w.window->Handle(), "gullrake-edit-selection.png");
      screenshotMenu(stage.edit(), "gullrake-edit-menu-selection.png");
    }
    choose(*cut);
    EXPECT_EQ(textOf(editor), "world");
    update();
    EXPECT_FALSE(cut->Enabled()) << "the cut took the selection";
    choose(*selectAll);
    update();
    EXPECT_TRUE(copy->Enabled());
  }
}

TEST_F(MenusOnScreenInAFreshProcess, UndoAndRedoFollowTheEdits) {
  if (!testing_support::inAFreshProcess()) return;
  auto undo = add<CocoaMenuItemUndo>(stage.edit());
  auto redo = add<CocoaMenuItemRedo>(stage.edit());
  for (bool inArea : {true, false}) {
    SCOPED_TRACE(inArea ? "text view" : "text field");
    EditingWindow w;  // with an undo manager of its own
    id editor = w.focus(inArea);
    update();
    EXPECT_FALSE(undo->Enabled());
    EXPECT_FALSE(redo->Enabled());

    w.type("abc");
    ASSERT_EQ(textOf(editor), "abc");
    update();
    EXPECT_TRUE(undo->Enabled());
    EXPECT_FALSE(redo->Enabled());

    choose(*undo);
    EXPECT_EQ(textOf(editor), "");
    update();
    EXPECT_FALSE(undo->Enabled());
    EXPECT_TRUE(redo->Enabled());

    choose(*redo);
    EXPECT_EQ(textOf(editor), "abc");
    update();
    EXPECT_TRUE(undo->Enabled());
    EXPECT_FALSE(redo->Enabled());
    if (!inArea) menu_testing::screenshot(w.window->Handle(), "gullrake-edit-undo-field.png");
  }
}

// GNUstep's text view answers two of the toggles' queries and none of the others.
TEST_F(MenusOnScreenInAFreshProcess, TogglesChecksFollowTheTextViewsAnswers) {
  if (!testing_support::inAFreshProcess()) return;
  auto smartCopyPaste = add<CocoaMenuItemSmartCopyPaste>(stage.edit());
  auto spelling = add<CocoaMenuItemCheckSpellingWhileTyping>(stage.edit());
  auto quotes = add<CocoaMenuItemSmartQuotes>(stage.edit());
  auto upper = add<CocoaMenuItemMakeUppercase>(stage.edit());
  EditingWindow w;
  id textView = w.focus(true);
  update();
  EXPECT_TRUE(smartCopyPaste->Enabled());
  EXPECT_TRUE(smartCopyPaste->Checked());
  EXPECT_TRUE(spelling->Enabled());
  EXPECT_FALSE(spelling->Checked());
  EXPECT_FALSE(quotes->Enabled());
  EXPECT_FALSE(quotes->Checked());
  EXPECT_FALSE(upper->Enabled());

  choose(*smartCopyPaste);
  choose(*spelling);
  EXPECT_EQ((objc::send<BOOL, "smartInsertDeleteEnabled">(textView)), 0);
  EXPECT_TRUE(smartCopyPaste->Checked()) << "the mark changes at the next update only";
  update();
  EXPECT_FALSE(smartCopyPaste->Checked());
  EXPECT_TRUE(spelling->Checked());
  screenshotMenu(stage.edit(), "gullrake-edit-menu-toggles.png");
}

TEST_F(MenusOnScreenInAFreshProcess, ShowToolbarFlipsWithTheWindowsToolbar) {
  if (!testing_support::inAFreshProcess()) return;
  auto view = std::make_shared<MenuItem>("View");
  stage.bar()->Append(view);
  auto show = add<CocoaMenuItemShowToolbar>(*view, CocoaMenuItemShowToolbar::LocalizedTextShow(""));
  id window = this->window("Toolbar", nullptr);
  update();
  EXPECT_FALSE(show->Enabled()) << "a window without a toolbar";
  EXPECT_EQ(show->Text(), "Show Toolbar");

  id toolbar = objc::send<id, "initWithIdentifier:">(appkit::alloc<"NSToolbar">(), objc::string("MenuTestToolbar"));
  objc::send<void, "setToolbar:">(window, toolbar);
  objc::send<void, "release">(toolbar);
  update();
  EXPECT_TRUE(show->Enabled());
  EXPECT_EQ(show->Text(), "Hide Toolbar");
  for (const char* expected : {"Show Toolbar", "Hide Toolbar"}) {
    bool wasVisible = objc::send<BOOL, "isVisible">(toolbar) != 0;
    choose(*show);
    EXPECT_NE((objc::send<BOOL, "isVisible">(toolbar)) != 0, wasVisible);
    update();
    EXPECT_EQ(show->Text(), expected);
  }
  menu_testing::screenshot(window, "gullrake-toolbar-window.png");
  screenshotMenu(*view, "gullrake-view-menu.png");
}

TEST_F(MenusOnScreenInAFreshProcess, SubmenuHeadsNeverSend) {
  if (!testing_support::inAFreshProcess()) return;
  auto head = add<CocoaMenuItemEditSpeech>(stage.edit(), "Speech");
  auto start = add<CocoaMenuItemStartSpeaking>(*head, "Start Speaking");
  stage.edit().RunEnableMenu();
  EXPECT_TRUE(head->Enabled());
  EXPECT_EQ(menu_testing::actionOf(start->Handle()), "startSpeaking:") << "found through both menus by title";
  EXPECT_FALSE(start->Enabled()) << "nothing speaks";
  EXPECT_FALSE(head->Event_Action());
}

// Windows of this class have drawing pending whenever they are asked, as one with a blinking caret
// has much of the time.
BOOL viewsNeedDisplay(id, SEL) { return appkit::yes; }
const char* drawingWindowClass() {
  static Class made = objc::ClassBuilder("GRDrawingWindow", "NSWindow")
                          .method("viewsNeedDisplay", objc::implementation(viewsNeedDisplay), "C@:")
                          .registerClass();
  return class_getName(made);
}

// The Window menu opened by a click on its head in the main window's bar, or by Alt+W, at either
// speed: it lists the windows on the screen, those with drawing still pending too.
class WindowMenuAtSpeedInAFreshProcess : public MenusOnScreenInAFreshProcess,
                                         public testing::WithParamInterface<gui_testing::Speed> {};

TEST_P(WindowMenuAtSpeedInAFreshProcess, ListsTheOpenWindowsHoweverItOpens) {
  if (!testing_support::inAFreshProcess()) return;
  const gui_testing::Speed speed = GetParam();
  auto head = std::make_shared<MenuItemWindowMenu>();
  head->Text("Window");
  stage.bar()->Append(head);
  add<MenuItemMinimize>(*head, "Minimize");
  id menu = head->SubmenuHandle();
  // Opens the menu with `open` and, once it shows on top, takes its picture and closes it with
  // `close`: GNUstep's menu view begins tracking (and says so) and tracks until then.
  auto track = [&](const std::function<void()>& open, const std::function<void()>& close, const std::string& picture) {
    EXPECT_TRUE(gui_testing::runSteps({
        [&] { return open(), true; },
        // Seen open once the button or the keys that opened it are up.
        [&] {
          return gui_testing::isOpen(menu) && gui_testing::showsOnTop(objc::send<id, "window">(menu)) &&
                 appkit::PressedMouseButtons() == 0 && !gui_testing::heldOnServer("Alt_L");
        },
        [&] { return menu_testing::screenshot(objc::send<id, "window">(menu), picture), close(), true; },
        [&] { return !gui_testing::isOpen(menu); },
    })) << picture;
  };
  const std::string speedName = gui_testing::speedName(speed);
  auto click = [&](const std::string& picture) {
    id window = objc::send<id, "mainWindow">(gui_testing::app());
    ASSERT_TRUE(gui_testing::placeOnServer(window));
    const auto [x, y] = gui_testing::menuItemOnScreen(gui_testing::menuBarIn(window), stage.bar()->Count() - 1);
    const auto at = [x, y, speed] { gui_testing::serverClick(x, y, 1, speed); };
    track(at, at, "gullrake-window-menu-clicked-" + speedName + "-" + picture + ".png");
  };
  auto keys = [&](const std::string& picture) {
    track([speed] { gui_testing::serverKeys({"Alt_L", "w"}, speed); },
          [speed] { gui_testing::serverKeys({"Escape"}, speed); },
          "gullrake-window-menu-keys-" + speedName + "-" + picture + ".png");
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
  // Listed in the order of the application's window list, GNUstep's own windows left out.
  auto inListOrder = [](const std::vector<id>& windows) {
    Listed titles;
    id all = objc::send<id, "windows">(gui_testing::app());
    for (unsigned long i = 0; i < objc::send<unsigned long, "count">(all); ++i)
      if (id w = objc::send<id, "objectAtIndex:">(all, i); std::find(windows.begin(), windows.end(), w) != windows.end())
        titles.push_back(objc::text(objc::send<id, "title">(w)));
    return titles;
  };

  // A window on the screen whose drawing is pending when the menu opens (GNUstep marks a window so
  // at each blink of a field's caret and at each change it shows) is listed all the same; one never
  // shown is not.
  id pending = window("Pending", nullptr, drawingWindowClass());
  id unshown = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      objc::send<id, "alloc">(objc::lookUpClass(drawingWindowClass())), appkit::Rect{{100, 100}, {300, 200}},
      titledClosable, buffered, appkit::no);
  objc::send<void, "setReleasedWhenClosed:">(unshown, appkit::no);
  objc::send<void, "setTitle:">(unshown, objc::string("Unshown"));
  windows.push_back(unshown);
  id first = window("First", nullptr);
  click("first");
  const Listed both = listed();
  ASSERT_EQ(both, inListOrder({pending, first}));
  keys("first");
  EXPECT_EQ(listed(), both) << "nothing is listed twice";

  // A window opened since is listed however the menu opens next, after those listed before.
  id second = window("Second", nullptr);
  keys("second");
  const Listed all{both[0], both[1], "Second"};
  EXPECT_EQ(listed(), all) << "added after the others";
  EXPECT_TRUE(gui_testing::pumpUntil([second] { return objc::send<BOOL, "isMainWindow">(second) != 0; }));

  objc::send<void, "makeKeyAndOrderFront:">(first, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([first] { return objc::send<BOOL, "isMainWindow">(first) != 0; }));
  EXPECT_EQ(listed(), all);

  objc::send<void, "close">(second);
  EXPECT_EQ(listed(), both);
  objc::send<void, "setTitle:">(first, objc::string("Renamed"));
  objc::send<void, "makeKeyAndOrderFront:">(second, static_cast<id>(nullptr));
  EXPECT_TRUE(gui_testing::pumpUntil([second] { return objc::send<BOOL, "isMainWindow">(second) != 0; }));
  click("reopened");
  EXPECT_EQ(listed(), all) << "the renamed window keeps its title";
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, WindowMenuAtSpeedInAFreshProcess, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames());

// GNUstep miniaturizes no window without a window manager: windows of this class say they are
// miniaturized while `miniaturized` holds.
bool miniaturized = false;
BOOL isMiniaturized(id, SEL) { return miniaturized; }
const char* miniaturizingWindowClass() {
  static Class made = objc::ClassBuilder("GRMiniaturizingWindow", "NSWindow")
                          .method("isMiniaturized", objc::implementation(isMiniaturized), "C@:")
                          .registerClass();
  return class_getName(made);
}

// GNUstep's own windows (the icon window, caches, the menus' panels) get no item either: every list
// below holds the test's windows only.
TEST_F(MenusOnScreenInAFreshProcess, WindowMenuSkipsPanelsAndExcludedWindowsAndShowsMiniaturizedOnes) {
  if (!testing_support::inAFreshProcess()) return;
  auto head = std::make_shared<MenuItemWindowMenu>();
  head->Text("Window");
  stage.bar()->Append(head);
  add<MenuItemZoom>(*head);
  id menu = head->SubmenuHandle();
  id plain = window("Plain", nullptr, miniaturizingWindowClass());
  window("Panel", nullptr, "NSPanel");
  id excluded = window("Excluded", nullptr);
  objc::send<void, "setExcludedFromWindowsMenu:">(excluded, appkit::yes);
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    for (id w : windows)
      if (objc::send<BOOL, "viewsNeedDisplay">(w) != 0) return false;
    return true;
  }));
  id center = objc::send<id, "defaultCenter">(objc::cls<"NSNotificationCenter">());
  auto post = [center](const char* name, id object) {
    objc::send<void, "postNotificationName:object:">(center, objc::string(name), object);
  };
  auto targets = [menu] {
    std::vector<id> listed;
    for (long i = 1; i < objc::send<long, "numberOfItems">(menu); ++i)
      listed.push_back(objc::send<id, "target">(objc::send<id, "itemAtIndex:">(menu, i)));
    return listed;
  };
  post("NSMenuDidBeginTrackingNotification", stage.edit().SubmenuHandle());
  EXPECT_TRUE(targets().empty()) << "a tracking menu without a Window item";
  post("NSMenuDidBeginTrackingNotification", nullptr);
  EXPECT_TRUE(targets().empty());
  post("NSMenuDidBeginTrackingNotification", stage.bar()->SubmenuHandle());
  ASSERT_EQ(targets(), std::vector<id>{plain});
  id item = objc::send<id, "itemAtIndex:">(menu, 1L);
  screenshotMenu(*head, "gullrake-window-menu.png");

  miniaturized = true;
  post("NSWindowDidMiniaturizeNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), -1);
  // Becoming or resigning main sets the mark whatever it was.
  post("NSWindowDidBecomeMainNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), 1);
  post("NSWindowDidMiniaturizeNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), -1);
  post("NSWindowDidResignMainNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), 0);
  post("NSWindowDidMiniaturizeNotification", plain);

  // Restored: the window's own state decides, whichever notification comes; only the mixed state
  // goes (GNUstep has no mixed-state template image, so the item keeps its own).
  miniaturized = false;
  post("NSWindowDidMiniaturizeNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), 0);
  objc::send<void, "setState:">(item, 1L);
  post("NSWindowDidDeminiaturizeNotification", plain);
  EXPECT_EQ((objc::send<long, "state">(item)), 1) << "restoring leaves any state but the mixed one";
}

}  // namespace
