// The status item in a real system tray: a trayer process on the test's X display.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/tray/StatusBar.h"
#include "tests/platform/tray/StatusMenuFixture.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FreshProcess.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Declared by hand because no Foundation header is included here; waitFor needs the mode's name to
// fetch events from the application.
extern "C" id NSDefaultRunLoopMode;

namespace {

using tray_test::choices;

// Stands in for AppKit's rectangle when objc::send returns or passes one by value, so the order
// and type of the fields are part of the call's ABI. In AppKit's screen coordinates y grows
// upwards from the bottom edge; X counts downwards from the top.
struct Rect {
  double x, y, width, height;
};

// A 16 x 16 picture: the top half opaque in `rgb`, the bottom half transparent.
id halfImage(Class kind, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // 8 of the 16 rows are opaque, so a sample at a quarter of the icon's height lands in the
  // picture and one at three quarters in the transparent half: rows 8 and 24 of an icon 32 high.
  return tray_test::filledImage(kind, red, green, blue, 8);
}

// The static registers the class on the first call and hands out the same one afterwards; the
// runtime accepts a class name once per process.
Class templateImageClass() {
  static Class made = objc::ClassBuilder("GRTestTrayTemplateImage", "NSImage")
                          .method("isTemplate", objc::implementation(+[](id, SEL) -> BOOL { return YES; }), "C@:")
                          .registerClass();
  return made;
}

using tray_test::Pixel;

using tray_test::Ticker;

// The status bar chooses between the tray and the recorder once per process, and GNUstep opens its
// display once: the tray on the test's own X server is there only in a process of the test's own.
class SystemTrayInAFreshProcess : public testing::Test {
 protected:
  // The order matters: the private display comes first so that the tray and the application both
  // connect to it, then the tray, then the application with its status item, which so finds a tray
  // to dock in unless trayAtStart is false.
  void SetUp() override {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    // When this is false the test runs elsewhere: SetUp stops with app, item and display still
    // null, and each test body must return at once on !here before it touches them.
    here = testing_support::inAFreshProcess();
    if (!here) return;
    display = tray_test::openPrivateDisplay();
    ASSERT_NE(display, nullptr);
    root = DefaultRootWindow(display);
    if (trayAtStart) {
      // A fatal assertion inside a helper ends just the helper; this wrapper makes SetUp stop too.
      ASSERT_NO_FATAL_FAILURE(startTrayer());
    }

    app = tray_test::startApplicationWithStatusBar();
    // No recorder means that the status bar has chosen the real tray; with a recorder there would
    // be no icon window to look for.
    ASSERT_EQ(tray::StatusBar::recorder(), nullptr);
    shown = tray_test::addStatusItemWithMenu();
    item = shown.item, target = shown.target, top = shown.top;
  }
  // googletest calls this after a skipped or failed SetUp as well, so trayer and display may still
  // be null here. The item leaves the bar while the tray and the display connection are still
  // there.
  void TearDown() override {
    tray_test::removeStatusItem(shown);
    if (trayer) trayer->stop();
    if (display) XCloseDisplay(display);
  }

  // Assigning replaces the earlier process object. Before a restart the caller must stop the old
  // tray and wait for its icon to vanish, since the start counts as done as soon as the tray
  // selection has an owner, whoever that is.
  void startTrayer(const std::string& tint = "0x202020") {
    trayer = tray_test::startTrayer(display, tint);
    ASSERT_NE(trayer, nullptr);
  }

  // Whether the icon is docked and its upper half shows `red` in the red channel.
  bool showsRed(int red) {
    // Looked up anew on each call, so a poll keeps working while the icon undocks and docks again
    // in another place in the tree.
    Window icon = findIcon(root);
    if (icon == None) return false;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, icon, &attributes);
    // A difference below 8 allows for blending and rounding: 255 is met by 248 and above. A pixel
    // that can't be read has -1 and does not pass for the 255 or 0xee asked for here.
    return std::abs(pixelAt(icon, attributes.width / 2, attributes.height / 4).red - red) < 8;
  }

  // Serves GNUstep's events and our run-loop sources until `done` or `seconds` have passed.
  bool waitFor(const std::function<bool()>& done, double seconds = 5) {
    // The condition is tested before the deadline, so one that already holds succeeds at once. The
    // deadline is not looked at while sendEvent: runs: a click that opens the menu stays in its
    // tracking loop until the menu closes, and a Ticker has to do the work meanwhile.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (app) {
        // Waits at most 20 ms for an event, so `done` is tested again soon even when nothing
        // arrives. The mask ~0UL accepts events of every type.
        id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.02);
        id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
            app, ~0UL, until, NSDefaultRunLoopMode, static_cast<BOOL>(YES));
        if (event) objc::send<void, "sendEvent:">(app, event);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return true;
  }

  Window findIcon(Window under) { return tray_test::findIcon(display, under); }
  Pixel pixelAt(Window window, int x, int y) { return tray_test::pixelAt(display, window, x, y); }
  void screenshot(const std::string& name) { tray_test::screenshot(display, name); }

  bool clickIconThenItems(const std::vector<long>& path, bool held = true);

  void click(int x, int y) { tray_test::click(display, x, y); }

  bool here = false;  // in the test's own process, where the body runs
  // Read by SetUp, so a derived fixture has to change it in its constructor; the test body would
  // be too late.
  bool trayAtStart = true;
  Display* display = nullptr;
  Window root = None;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  id app = nullptr;
  // Holds the +1 reference to the target, which TearDown gives back; item, target and top below
  // are plain copies for short access and own nothing.
  tray_test::StatusItemWithMenu shown;
  id item = nullptr;
  id target = nullptr;
  id top = nullptr;
};

// Filled by position in the test's list, so the order of the fields matters. With `none` set,
// isTemplate and the colour are not used.
struct PictureCase {
  const char* name;
  bool none;                      // no picture at all
  bool isTemplate;
  std::uint8_t red, green, blue;  // the picture's own colour
  Pixel shown;                    // what its opaque upper half looks like in the tray
};

TEST_F(SystemTrayInAFreshProcess, IconDocksAndShowsItsPictureAndTemplatesInALightColour) {
  if (!here) return;
  Window icon = None;
  // The application docks while waitFor serves its events, so a plain findIcon right after SetUp
  // could come too early.
  ASSERT_TRUE(waitFor([&] { return (icon = findIcon(root)) != None; }));
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  // Asks the server for the icon's parent: a docked icon sits in a window of the tray, while a
  // floating one would still be a child of the root.
  XQueryTree(display, icon, &rootReturn, &parent, &children, &count);
  if (children) XFree(children);
  EXPECT_NE(parent, root);

  // The expected colours follow from the tray's 0x202020 tint: red keeps its own colour, the black
  // template turns to the light 0xee, and without a picture the tint itself, 0x20, shows through.
  for (PictureCase c : {PictureCase{"plain red", false, false, 255, 0, 0, {255, 0, 0}},
                        PictureCase{"black template", false, true, 0, 0, 0, {0xee, 0xee, 0xee}},
                        PictureCase{"none", true, false, 0, 0, 0, {0x20, 0x20, 0x20}}}) {
    SCOPED_TRACE(c.name);
    id image = c.none ? nullptr
                      : halfImage(c.isTemplate ? templateImageClass() : objc::cls<"NSImage">(), c.red, c.green, c.blue);
    // Changes the picture of the docked item in place; `icon` is kept for all the cases, so the
    // item must go on using the same window.
    objc::send<void, "setImage:">(item, image);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, icon, &attributes);
    int x = attributes.width / 2;
    auto upper = [&] { return pixelAt(icon, x, attributes.height / 4); };
    // Waiting on red is enough to see each change: 255 to 0xee (238) is a step of 17 and 238 to
    // 0x20 (32) one of 206, both beyond the tolerance of 8. The other channels are checked on a
    // fresh read.
    EXPECT_TRUE(waitFor([&] { return std::abs(upper().red - c.shown.red) < 8; }));
    Pixel seen = upper();
    EXPECT_NEAR(seen.green, c.shown.green, 8);
    EXPECT_NEAR(seen.blue, c.shown.blue, 8);
    Pixel lower = pixelAt(icon, x, attributes.height * 3 / 4);
    // 0x60 (96) lies well between the tint's 32 and the 238 or 255 of a drawn picture, so a
    // picture that filled the lower half would fail here.
    EXPECT_LT(lower.red, 0x60) << "the transparent half shows the dark tray";
  }
}

// Clicks the status icon, then, inside the menu's tracking loop and one step a tick, points at the
// item at each index of `path` in turn (the later ones in the submenus the earlier ones open) and
// clicks the last: its press and release a tick apart, or with the move to it in one batch when
// not `held`. Answers whether the menu opened and closed again.
bool SystemTrayInAFreshProcess::clickIconThenItems(const std::vector<long>& path, bool held) {
  Window icon = None;
  if (!waitFor([&] { return (icon = findIcon(root)) != None; })) return false;
  int iconX = 0, iconY = 0;
  Window child;
  // The icon is nested in the tray's windows, so its own position says little; this gives its top
  // left corner on the root, where the fake pointer events are aimed.
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  int screenHeight = DisplayHeight(display, DefaultScreen(display));
  // The whole script is prepared before the click, because once the menu is up control stays in
  // its tracking loop. A held path {5, 1} gives four steps: point at row 5, point at row 1 of its
  // submenu, press, release. Not held, it is two.
  std::vector<std::function<bool()>> steps;
  id menu = top;
  // Makes a step that changes the button and is done in one tick. Press and release are separate
  // steps so that a tick passes between them.
  auto press = [this](bool down) { return [this, down] { XTestFakeButtonEvent(display, 1, down, 0); return true; }; };
  for (std::size_t level = 0; level < path.size(); ++level) {
    long index = path[level];
    // The quick click belongs to the last item alone; on earlier levels the pointer just has to
    // rest for the submenu to open.
    const bool clickHere = !held && level + 1 == path.size();
    // A step answers false until it could act and is then run again on the next tick. `menu` is
    // captured by value because the loop moves on to the submenu; `seen` lives in the stored step
    // and so survives from tick to tick.
    steps.push_back([this, menu, index, screenHeight, clickHere, seen = false]() mutable {
      id window = objc::send<id, "window">(menu);
      // A submenu's window appears some time after the pointer reaches its head, so the step waits
      // here.
      if (!objc::send<BOOL, "isVisible">(window)) return false;
      if (!seen) return seen = true, false;  // GNUstep has sent the menu's position by the next tick
      id view = objc::send<id, "menuRepresentation">(menu);
      Rect inView = objc::send<Rect, "rectOfItemAtIndex:">(view, index);
      // Converting to a null view gives window coordinates; adding the window's frame origin below
      // then gives screen coordinates.
      Rect inWindow = objc::send<Rect, "convertRect:toView:">(view, inView, static_cast<id>(nullptr));
      Rect frame = objc::send<Rect, "frame">(window);
      int x = static_cast<int>(frame.x + inWindow.x + inWindow.width / 2);
      // Turns AppKit's upward y into X's downward one: on a screen 600 high, a row centred at 150
      // is at X row 450.
      int y = screenHeight - static_cast<int>(frame.y + inWindow.y + inWindow.height / 2);
      screenshot("tray-menu-open.png");
      XTestFakeMotionEvent(display, -1, x, y, 0);
      if (clickHere) {
        // Queued behind the motion without a flush between, so the three events reach the server
        // together and the menu gets hardly any time to highlight the item first.
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
      }
      return true;
    });
    if (held && level + 1 == path.size()) {
      steps.push_back(press(true));
      steps.push_back(press(false));
    }
    // Goes down one level for the next index. After the last index the result is not used, so an
    // item without a submenu is fine there.
    menu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, index));
  }

  // Stays true once the menu has been seen. A menu that has closed looks just like one that has
  // not opened yet, and the final wait must tell them apart.
  bool menuOpened = false;
  std::size_t next = 0;
  // Must exist before the click, since its ticks are what drives the open menu. It is declared
  // after the variables it refers to, so it is destroyed before them.
  Ticker ticker([&] {
    menuOpened = menuOpened || objc::send<BOOL, "isVisible">(objc::send<id, "window">(top));
    // At most one step a tick; a step that answers false keeps its turn.
    if (menuOpened && next < steps.size() && steps[next]()) ++next;
    // The fake events wait in Xlib's buffer until flushed, and the tracking loop does not flush
    // this connection.
    XFlush(display);
  });
  click(iconX + 4, iconY + 4);
  return waitFor([&] { return menuOpened && !objc::send<BOOL, "isVisible">(objc::send<id, "window">(top)); });
}

// Items clicked at either speed: held, or pressed and released with the pointer's move to them.
class SystemTrayClickingInAFreshProcess : public SystemTrayInAFreshProcess,
                                          public testing::WithParamInterface<bool> {};

TEST_P(SystemTrayClickingInAFreshProcess, ClickOpensTheMenuAndChoosingAnItemReachesTheTarget) {
  if (!here) return;
  objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0, 0, 0));
  EXPECT_TRUE(clickIconThenItems({0}, GetParam()));
  // Fatal on purpose: the checks below index the list, which may be empty. Exactly one entry also
  // rules out a double send.
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Check Now");
  id checkNow = objc::send<id, "itemAtIndex:">(top, 0L);
  // The sender must be the very item in the menu, compared by identity, not a copy with the same
  // title.
  EXPECT_EQ(choices()[0].sender, checkNow);
}

TEST_F(SystemTrayInAFreshProcess, SubmenuHeadChosenInTheTrayMenuIsNotSent) {
  if (!here) return;
  // Separators count as rows: Check Now is 0, Recent 5 and Help 8. The fixture wires submenu heads
  // to the target as well, so an empty list means the choice was held back, not that the head had
  // no action.
  EXPECT_TRUE(clickIconThenItems({8}));  // "Help"
  // The message is evaluated on failure alone, when the list has a first entry.
  EXPECT_TRUE(choices().empty()) << choices().front().title;
}

TEST_P(SystemTrayClickingInAFreshProcess, ItemOfASubmenuChosenInTheTrayReachesTheTarget) {
  if (!here) return;
  // Row 5 of the top menu opens Recent, and row 1 is its second entry.
  EXPECT_TRUE(clickIconThenItems({5, 1}, GetParam()));  // "Recent", "Second Episode"
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Second Episode");
  EXPECT_EQ(choices()[0].tag, 15);
  EXPECT_EQ(choices()[0].toolTip, "http://example.test/Second Episode");
}

// The suffix names each run: true, with press and release a tick apart, is Person, and false is
// Machine.
INSTANTIATE_TEST_SUITE_P(BothSpeeds, SystemTrayClickingInAFreshProcess, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Person" : "Machine"; });

// The icon clicked at either speed, then the pointer on Help: its submenu opens beside the Help row,
// its top level with the row's, on the screen.
class SystemTrayAtSpeedInAFreshProcess : public SystemTrayInAFreshProcess,
                                         public testing::WithParamInterface<bool> {};

TEST_P(SystemTrayAtSpeedInAFreshProcess, ASubmenuOpensLevelWithItsRow) {
  if (!here) return;
  const bool held = GetParam();
  Window icon = None;
  ASSERT_TRUE(waitFor([&] { return (icon = findIcon(root)) != None; }));
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);
  const long helpRow = 8;
  id help = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(top, helpRow));
  const auto onScreen = [](id menu) { return objc::send<Rect, "frame">(objc::send<id, "window">(menu)); };
  // Filled in by the ticker and read after the wait. `row` is in the menu window's coordinates,
  // the other two on the screen, so menu's origin has to be added to row before they can be
  // compared.
  Rect row{}, submenu{}, menu{};
  int step = 0, ticks = 0;
  Ticker ticker([&] {
    ++ticks;
    if (step == 0 && objc::send<BOOL, "isVisible">(objc::send<id, "window">(top))) {
      // GNUstep has sent the menu's position by the next tick.
      if (ticks < 3) return;
      id view = objc::send<id, "menuRepresentation">(top);
      row = objc::send<Rect, "convertRect:toView:">(view, objc::send<Rect, "rectOfItemAtIndex:">(view, helpRow),
                                                   static_cast<id>(nullptr));
      menu = onScreen(top);
      const int height = DisplayHeight(display, DefaultScreen(display));
      XTestFakeMotionEvent(display, -1, static_cast<int>(menu.x + row.x + row.width / 2),
                           height - static_cast<int>(menu.y + row.y + row.height / 2), 0);
      // Starts the count again, so the submenu is measured on the third tick after the pointer
      // moved at the earliest, about 0.3 s later, when it has had time to settle.
      step = 1, ticks = 0;
    } else if (step == 1 && objc::send<BOOL, "isVisible">(objc::send<id, "window">(help)) && ticks > 2) {
      submenu = onScreen(help);
      screenshot(std::string("tray-help-submenu-") + (held ? "Person" : "Machine") + ".png");
      // Escape ends the tracking without choosing anything, which lets the wait below finish and
      // keeps choices() empty.
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), True, 0);
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), False, 0);
      step = 2;
    }
    XFlush(display);
  });
  XTestFakeMotionEvent(display, -1, iconX + 4, iconY + 4, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  // Here `held` is about the click on the icon: the server lets 100 ms pass between press and
  // release, or none.
  XTestFakeButtonEvent(display, 1, False, held ? 100 : 0);
  XFlush(display);
  EXPECT_TRUE(waitFor([&] { return step == 2 && !objc::send<BOOL, "isVisible">(objc::send<id, "window">(top)); }, 20));
  // Without step 2 the rectangles would still be zero, and the comparisons below would tell
  // nothing.
  ASSERT_EQ(step, 2) << "the Help submenu did not open";
  // With y growing upwards a top edge is y plus height. A menu at 40 with the row at 30 and 20
  // high has the row's top at 90, so a submenu 70 high must start at 20, give or take 1.
  EXPECT_NEAR(submenu.y + submenu.height, menu.y + row.y + row.height, 1) << "level with the Help row";
  EXPECT_GE(submenu.y, 0) << "on the screen";
  // Beside the menu: the icon is at the right edge of the screen, where the right has no room.
  EXPECT_NEAR(submenu.x + submenu.width, menu.x, 1) << "left of the menu";
  EXPECT_TRUE(choices().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, SystemTrayAtSpeedInAFreshProcess, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Person" : "Machine"; });

TEST_F(SystemTrayInAFreshProcess, IconDocksAgainWhenTheTrayRestarts) {
  if (!here) return;
  objc::send<void, "setImage:">(item, halfImage(objc::cls<"NSImage">(), 255, 0, 0));
  ASSERT_TRUE(waitFor([&] { return showsRed(255); }));
  trayer->stop();
  // The old icon has to be gone first; otherwise the last check could pass on the icon docked
  // before the restart.
  EXPECT_TRUE(waitFor([&] { return findIcon(root) == None; }));
  ASSERT_NO_FATAL_FAILURE(startTrayer());
  // The picture is not set again: the item itself must dock in the new tray and redraw what it
  // had.
  EXPECT_TRUE(waitFor([&] { return showsRed(255); }));
}

// A template picture is drawn in the colour the tray announces, else in one that stands out from the
// tray behind it.
TEST_F(SystemTrayInAFreshProcess, TemplatesTakeTheTraysForegroundOrAColourThatStandsOutFromIt) {
  if (!here) return;
  struct TrayCase {
    const char* name;
    const char* tint;
    std::vector<unsigned long> announced;  // _NET_SYSTEM_TRAY_COLORS, 16 bits a channel
    Pixel shown;
  };
  // The light tray announces nothing, so a dark colour has to be chosen against it. The other
  // announces full red in its first three values, the foreground: 0xffff of 16 bits becomes 0xff
  // of 8.
  for (const TrayCase& c : {TrayCase{"light tray", "0xf0f0f0", {}, {0x24, 0x24, 0x24}},
                            TrayCase{"dark tray announcing red", "0x202020",
                                     {0xffff, 0, 0, 0xffff, 0, 0, 0xffff, 0xffff, 0, 0, 0xffff, 0},
                                     {0xff, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    trayer->stop();
    // The next start is satisfied by any owner of the tray selection, so the old tray must be gone
    // before it.
    ASSERT_TRUE(waitFor([&] { return findIcon(root) == None; }));
    ASSERT_NO_FATAL_FAILURE(startTrayer(c.tint));
    // The colours are put on the window that owns the tray selection. Format 32 makes Xlib read an
    // array of longs, whatever their size, hence the vector of unsigned long.
    if (!c.announced.empty())
      XChangeProperty(display, XGetSelectionOwner(display, XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False)),
                      XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False), XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(c.announced.data()), static_cast<int>(c.announced.size()));
    // The application talks to the server over a connection of its own, and nothing orders the
    // two. This makes sure the property is in place before setImage: causes a redraw.
    XSync(display, False);
    // Mid grey 0x80 is far from both expected colours, so a picture drawn in its own colour cannot
    // pass.
    objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0x80, 0x80, 0x80));
    const auto upper = [&] {
      // Each tray start docks the icon anew, so its window is looked up on every read. While there
      // is none, the red of -1 is not near 0x24 or 0xff and the wait goes on.
      Window icon = findIcon(root);
      XWindowAttributes attributes{};
      if (icon == None || !XGetWindowAttributes(display, icon, &attributes)) return Pixel{-1, -1, -1};
      return pixelAt(icon, attributes.width / 2, attributes.height / 4);
    };
    const auto near = [](Pixel a, Pixel b) {
      return std::abs(a.red - b.red) < 8 && std::abs(a.green - b.green) < 8 && std::abs(a.blue - b.blue) < 8;
    };
    EXPECT_TRUE(waitFor([&] { return near(upper(), c.shown); }, 10))
        << upper().red << "," << upper().green << "," << upper().blue;
    screenshot(std::string("gullrake-tray-template-") + c.tint + ".png");
  }
}

class SystemTrayWithoutHostInAFreshProcess : public SystemTrayInAFreshProcess {
 protected:
  // Runs before SetUp, which reads the flag.
  SystemTrayWithoutHostInAFreshProcess() { trayAtStart = false; }
};

TEST_F(SystemTrayWithoutHostInAFreshProcess, ItemWorksWithoutATrayAndDocksWhenOneStarts) {
  if (!here) return;
  objc::send<void, "setImage:">(item, halfImage(objc::cls<"NSImage">(), 255, 0, 0));
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0"));
  objc::send<void, "setMenu:">(item, top);
  // Expected to time out: the full second passes with the application's events served, giving an
  // icon the chance to appear by mistake.
  EXPECT_FALSE(waitFor([&] { return findIcon(root) != None; }, 1));  // nothing to dock in
  EXPECT_EQ(objc::text(objc::send<id, "toolTip">(item)), "Gullrake 1.0");
  ASSERT_NO_FATAL_FAILURE(startTrayer());
  // Picture, tool tip and menu were all set before there was a tray; the docked icon must show
  // that picture without being told again.
  EXPECT_TRUE(waitFor([&] { return showsRed(255); }));
}

TEST_F(SystemTrayInAFreshProcess, AMenuThatGrowsWhileItIsUpStaysOnTheScreenAboveTheIcon) {
  if (!here) return;
  objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0, 0, 0));
  Window icon = None;
  ASSERT_TRUE(waitFor([&] { return (icon = findIcon(root)) != None; }));
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);
  const int screenWidth = DisplayWidth(display, DefaultScreen(display));
  const int screenHeight = DisplayHeight(display, DefaultScreen(display));

  // The trailing space is part of the title that is searched for.
  id lastUpdate = tray_test::itemTitled(top, "Last Update: - ");
  ASSERT_NE(lastUpdate, nullptr);
  Rect before{}, after{};
  int step = 0, ticks = 0;  // menu seen, title made longer, menu grown (or 5 s gone) and closed
  Ticker ticker([&] {
    id window = objc::send<id, "window">(top);
    if (step == 3 || !objc::send<BOOL, "isVisible">(window)) return;
    if (step == 0) {
      step = 1;  // GNUstep has sent the menu's position by the next tick
    } else if (step == 1) {
      before = objc::send<Rect, "frame">(window);
      // The title changes while the menu is tracking, so the menu has to lay itself out again
      // while it is up.
      objc::send<void, "setTitle:">(lastUpdate, objc::string("Last Update: a much longer line than any other"));
      step = 2;
    } else if ((after = objc::send<Rect, "frame">(window)).width > before.width || ++ticks > 50) {
      screenshot("tray-menu-grown.png");
      // The top left corner is far from the tray at the bottom right and from the menu above it.
      click(10, 10);  // outside the menu: closes it
      step = 3;
    }
    XFlush(display);
  });
  click(iconX + 4, iconY + 4);
  ASSERT_TRUE(waitFor([&] { return step == 3 && !objc::send<BOOL, "isVisible">(objc::send<id, "window">(top)); }, 10))
      << "step " << step;
  EXPECT_GT(after.width, before.width);
  EXPECT_GE(after.x, 0);
  EXPECT_LE(after.x + after.width, screenWidth) << "the right edge on the screen";
  // iconY counts from the top, so screenHeight - iconY is the icon's upper edge in AppKit
  // coordinates: 600 - 568 = 32. The menu's y is its bottom edge and must not be below that.
  EXPECT_GE(after.y, screenHeight - iconY) << "above the icon";
  EXPECT_EQ(after.y, before.y) << "its bottom where it was";
}

TEST_F(SystemTrayInAFreshProcess, ToolTipShowsItsLinesWhileThePointerIsOverTheIcon) {
  if (!here) return;
  objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0, 0, 0));
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0\nLast Update: 14:05\nNo new items available"));
  // Waits for the drawn template, not just for a window, so the findIcon that follows has a docked
  // icon to find.
  ASSERT_TRUE(waitFor([&] { return showsRed(0xee); }));
  Window icon = findIcon(root);
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  XTestFakeMotionEvent(display, -1, iconX + 4, iconY + 4, 0);
  XFlush(display);
  Window tip = None;
  // The tip is recognised as a visible popup of the same X client as the icon.
  ASSERT_TRUE(waitFor([&] { return (tip = tray_test::clientPopup(display, icon)) != None; }));
  XWindowAttributes threeLines;
  XGetWindowAttributes(display, tip, &threeLines);
  // These are X coordinates, counted from the top: the tip's lower edge must not pass the icon's
  // upper one.
  EXPECT_LE(threeLines.y + threeLines.height, iconY) << "above an icon at the bottom of the screen";
  screenshot("tray-tool-tip.png");

  // The tip is up while its text changes, and the same window is measured again: it must shrink in
  // place without the pointer leaving the icon.
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0"));
  XWindowAttributes oneLine{};
  EXPECT_TRUE(waitFor([&] {
    XGetWindowAttributes(display, tip, &oneLine);
    return oneLine.height < threeLines.height;
  }));
  EXPECT_LT(oneLine.width, threeLines.width);

  // Moving the pointer off the icon must take the tip down.
  XTestFakeMotionEvent(display, -1, 10, 10, 0);
  XFlush(display);
  EXPECT_TRUE(waitFor([&] { return tray_test::clientPopup(display, icon) == None; }));
}

}  // namespace
