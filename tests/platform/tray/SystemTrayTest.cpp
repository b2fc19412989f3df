// The status item in a real system tray: a trayer process on the test's X display.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/DescriptorWatcher.h"
#include "platform/objc/Strings.h"
#include "platform/tray/StatusBar.h"
#include "tests/platform/tray/PrivateDisplay.h"
#include "tests/platform/tray/StatusMenuFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

extern "C" id NSDefaultRunLoopMode;

namespace {

using tray_test::choices;

struct Size {
  double width, height;
};
struct Rect {
  double x, y, width, height;
};

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find(':', start);
    if (end == std::string::npos) end = rest.size();
    if (access((rest.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A 16 x 16 picture: the top half opaque in `rgb`, the bottom half transparent.
id halfImage(Class kind, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  id rep = objc::send<id, "alloc">(objc::cls<"NSBitmapImageRep">());
  rep = objc::send<id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:"
                       "isPlanar:colorSpaceName:bytesPerRow:bitsPerPixel:">(
      rep, static_cast<unsigned char**>(nullptr), 16L, 16L, 8L, 4L, static_cast<BOOL>(YES), static_cast<BOOL>(NO),
      objc::string("NSDeviceRGBColorSpace"), 0L, 0L);
  auto* data = objc::send<std::uint8_t*, "bitmapData">(rep);
  long rowBytes = objc::send<long, "bytesPerRow">(rep);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = data + y * rowBytes + x * 4;
      bool top = y < 8;
      p[0] = top ? red : 0, p[1] = top ? green : 0, p[2] = top ? blue : 0, p[3] = top ? 255 : 0;
    }
  id image = objc::send<id, "initWithSize:">(objc::send<id, "alloc">(kind), Size{16, 16});
  objc::send<void, "addRepresentation:">(image, rep);
  objc::send<void, "release">(rep);
  return objc::send<id, "autorelease">(image);
}

Class templateImageClass() {
  static Class made = objc::ClassBuilder("GRTestTrayTemplateImage", "NSImage")
                          .method("isTemplate", objc::implementation(+[](id, SEL) -> BOOL { return YES; }), "C@:")
                          .registerClass();
  return made;
}

struct Pixel {
  int red, green, blue;
};

// Runs `tick` every 100 ms from the run loop, menu tracking included.
class Ticker {
 public:
  explicit Ticker(std::function<void()> tick) : descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK)) {
    itimerspec every{{0, 100'000'000}, {0, 100'000'000}};
    timerfd_settime(descriptor_, 0, &every, nullptr);
    watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor_, [this, tick] {
      std::uint64_t expirations;
      if (read(descriptor_, &expirations, sizeof expirations) > 0) tick();
    });
  }
  ~Ticker() {
    watcher_.reset();
    close(descriptor_);
  }

 private:
  int descriptor_;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
};

class SystemTrayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    unsetenv("GULLRAKE_STATUS_BAR");
    tray_test::usePrivateDisplay();
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    root = DefaultRootWindow(display);
    if (trayAtStart) {
      ASSERT_NO_FATAL_FAILURE(startTrayer());
    }

    id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    objc::send<void, "setBool:forKey:">(defaults, static_cast<BOOL>(YES), objc::string("GSSuppressAppIcon"));
    app = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
    tray::installStatusBar();
    ASSERT_EQ(tray::StatusBar::recorder(), nullptr);
    item = objc::send<id, "statusItemWithLength:">(tray::StatusBar::shared(), -1.0);
    target = tray_test::makeTarget();
    top = tray_test::applicationMenu();
    tray_test::wire(top, target);
    objc::send<void, "setMenu:">(item, top);
    choices().clear();
  }
  void TearDown() override {
    if (item) objc::send<void, "removeStatusItem:">(tray::StatusBar::shared(), item);
    objc::send<void, "release">(target);
    if (trayer) trayer->stop();
    if (display) XCloseDisplay(display);
  }

  void startTrayer() {
    trayer = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{
        "trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "120", "--height", "32",
        "--SetDockType", "false", "--SetPartialStrut", "false", "--transparent", "true", "--alpha", "0", "--tint",
        "0x202020"});
    Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    ASSERT_TRUE(waitFor([&] { return XGetSelectionOwner(display, selection) != None; }));
  }

  // Whether the icon is docked and its upper half shows `red` in the red channel.
  bool showsRed(int red) {
    Window icon = findIcon(root);
    if (icon == None) return false;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, icon, &attributes);
    return std::abs(pixelAt(icon, attributes.width / 2, attributes.height / 4).red - red) < 8;
  }

  // Serves GNUstep's events and our run-loop sources until `done` or `seconds` have passed.
  bool waitFor(const std::function<bool()>& done, double seconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (app) {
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

  // Our docked icon: the window carrying _XEMBED_INFO that the tray has taken from the root window.
  Window findIcon(Window under) {
    Atom info = XInternAtom(display, "_XEMBED_INFO", False);
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &rootReturn, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i) {
      int propertyCount = 0;
      Atom* properties = XListProperties(display, children[i], &propertyCount);
      for (int p = 0; p < propertyCount; ++p)
        if (properties[p] == info && under != root) found = children[i];
      if (properties) XFree(properties);
      if (found == None) found = findIcon(children[i]);
    }
    if (children) XFree(children);
    return found;
  }

  Pixel pixelAt(Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return {-1, -1, -1};
    unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff)};
  }

  // The whole screen as a PNG in the sandbox (and in GULLRAKE_SCREENSHOT_DIR when that is set).
  void screenshot(const std::string& name) {
    int width = DisplayWidth(display, DefaultScreen(display));
    int height = DisplayHeight(display, DefaultScreen(display));
    XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
    XDestroyImage(image);
    cairo_surface_mark_dirty(surface);
    auto path = testing_support::Sandbox::current().root() / name;
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
      std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    cairo_surface_destroy(surface);
  }

  bool clickIconThenItems(const std::vector<long>& path);

  void click(int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
  }

  bool trayAtStart = true;
  Display* display = nullptr;
  Window root = None;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  id app = nullptr;
  id item = nullptr;
  id target = nullptr;
  id top = nullptr;
};

struct PictureCase {
  const char* name;
  bool none;                      // no picture at all
  bool isTemplate;
  std::uint8_t red, green, blue;  // the picture's own colour
  Pixel shown;                    // what its opaque upper half looks like in the tray
};

TEST_F(SystemTrayTest, IconDocksAndShowsItsPictureAndTemplatesInALightColour) {
  Window icon = None;
  ASSERT_TRUE(waitFor([&] { return (icon = findIcon(root)) != None; }));
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, icon, &rootReturn, &parent, &children, &count);
  if (children) XFree(children);
  EXPECT_NE(parent, root);

  for (PictureCase c : {PictureCase{"plain red", false, false, 255, 0, 0, {255, 0, 0}},
                        PictureCase{"black template", false, true, 0, 0, 0, {0xee, 0xee, 0xee}},
                        PictureCase{"none", true, false, 0, 0, 0, {0x20, 0x20, 0x20}}}) {
    SCOPED_TRACE(c.name);
    id image = c.none ? nullptr
                      : halfImage(c.isTemplate ? templateImageClass() : objc::cls<"NSImage">(), c.red, c.green, c.blue);
    objc::send<void, "setImage:">(item, image);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, icon, &attributes);
    int x = attributes.width / 2;
    auto upper = [&] { return pixelAt(icon, x, attributes.height / 4); };
    EXPECT_TRUE(waitFor([&] { return std::abs(upper().red - c.shown.red) < 8; }));
    Pixel seen = upper();
    EXPECT_NEAR(seen.green, c.shown.green, 8);
    EXPECT_NEAR(seen.blue, c.shown.blue, 8);
    Pixel lower = pixelAt(icon, x, attributes.height * 3 / 4);
    EXPECT_LT(lower.red, 0x60) << "the transparent half shows the dark tray";
  }
}

// Clicks the status icon, then, inside the menu's tracking loop and one step a tick, points at the
// item at each index of `path` in turn (the later ones in the submenus the earlier ones open) and
// clicks the last. Answers whether the menu opened and closed again.
bool SystemTrayTest::clickIconThenItems(const std::vector<long>& path) {
  Window icon = None;
  if (!waitFor([&] { return (icon = findIcon(root)) != None; })) return false;
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  int screenHeight = DisplayHeight(display, DefaultScreen(display));
  std::vector<std::function<bool()>> steps;
  id menu = top;
  auto press = [this](bool down) { return [this, down] { XTestFakeButtonEvent(display, 1, down, 0); return true; }; };
  for (std::size_t level = 0; level < path.size(); ++level) {
    long index = path[level];
    steps.push_back([this, menu, index, screenHeight, seen = false]() mutable {
      id window = objc::send<id, "window">(menu);
      if (!objc::send<BOOL, "isVisible">(window)) return false;
      if (!seen) return seen = true, false;  // GNUstep has sent the menu's position by the next tick
      id view = objc::send<id, "menuRepresentation">(menu);
      Rect inView = objc::send<Rect, "rectOfItemAtIndex:">(view, index);
      Rect inWindow = objc::send<Rect, "convertRect:toView:">(view, inView, static_cast<id>(nullptr));
      Rect frame = objc::send<Rect, "frame">(window);
      int x = static_cast<int>(frame.x + inWindow.x + inWindow.width / 2);
      int y = screenHeight - static_cast<int>(frame.y + inWindow.y + inWindow.height / 2);
      screenshot("tray-menu-open.png");
      XTestFakeMotionEvent(display, -1, x, y, 0);
      return true;
    });
    if (level + 1 == path.size()) {
      steps.push_back(press(true));
      steps.push_back(press(false));
    }
    menu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, index));
  }

  bool menuOpened = false;
  std::size_t next = 0;
  Ticker ticker([&] {
    menuOpened = menuOpened || objc::send<BOOL, "isVisible">(objc::send<id, "window">(top));
    if (menuOpened && next < steps.size() && steps[next]()) ++next;
    XFlush(display);
  });
  click(iconX + 4, iconY + 4);
  return waitFor([&] { return menuOpened && !objc::send<BOOL, "isVisible">(objc::send<id, "window">(top)); });
}

TEST_F(SystemTrayTest, ClickOpensTheMenuAndChoosingAnItemReachesTheTarget) {
  objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0, 0, 0));
  EXPECT_TRUE(clickIconThenItems({0}));
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Check Now");
  id checkNow = objc::send<id, "itemAtIndex:">(top, 0L);
  EXPECT_EQ(choices()[0].sender, checkNow);
}

TEST_F(SystemTrayTest, SubmenuHeadChosenInTheTrayMenuIsNotSent) {
  EXPECT_TRUE(clickIconThenItems({8}));  // "Help"
  EXPECT_TRUE(choices().empty()) << choices().front().title;
}

TEST_F(SystemTrayTest, ItemOfASubmenuChosenInTheTrayReachesTheTarget) {
  EXPECT_TRUE(clickIconThenItems({5, 1}));  // "Recent", "Second Episode"
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Second Episode");
  EXPECT_EQ(choices()[0].tag, 15);
  EXPECT_EQ(choices()[0].toolTip, "http://example.test/Second Episode");
}

TEST_F(SystemTrayTest, IconDocksAgainWhenTheTrayRestarts) {
  objc::send<void, "setImage:">(item, halfImage(objc::cls<"NSImage">(), 255, 0, 0));
  ASSERT_TRUE(waitFor([&] { return showsRed(255); }));
  trayer->stop();
  EXPECT_TRUE(waitFor([&] { return findIcon(root) == None; }));
  ASSERT_NO_FATAL_FAILURE(startTrayer());
  EXPECT_TRUE(waitFor([&] { return showsRed(255); }));
}

class SystemTrayWithoutHostTest : public SystemTrayTest {
 protected:
  SystemTrayWithoutHostTest() { trayAtStart = false; }
};

TEST_F(SystemTrayWithoutHostTest, ItemWorksWithoutATrayAndDocksWhenOneStarts) {
  objc::send<void, "setImage:">(item, halfImage(objc::cls<"NSImage">(), 255, 0, 0));
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0"));
  objc::send<void, "setMenu:">(item, top);
  EXPECT_FALSE(waitFor([&] { return findIcon(root) != None; }, 1));  // nothing to dock in
  EXPECT_EQ(objc::text(objc::send<id, "toolTip">(item)), "Gullrake 1.0");
  ASSERT_NO_FATAL_FAILURE(startTrayer());
  EXPECT_TRUE(waitFor([&] { return showsRed(255); }));
}

// A mapped, undecorated top-level window of the client that made `icon`, other than the icon.
Window shownToolTip(Display* display, Window icon) {
  constexpr Window kClientBits = 0x1fffff;
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count);
  Window found = None;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if ((children[i] & ~kClientBits) == (icon & ~kClientBits) && children[i] != icon &&
        XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

TEST_F(SystemTrayTest, ToolTipShowsItsLinesWhileThePointerIsOverTheIcon) {
  objc::send<void, "setImage:">(item, halfImage(templateImageClass(), 0, 0, 0));
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0\nLast Update: 14:05\nNo new items available"));
  ASSERT_TRUE(waitFor([&] { return showsRed(0xee); }));
  Window icon = findIcon(root);
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  XTestFakeMotionEvent(display, -1, iconX + 4, iconY + 4, 0);
  XFlush(display);
  Window tip = None;
  ASSERT_TRUE(waitFor([&] { return (tip = shownToolTip(display, icon)) != None; }));
  XWindowAttributes threeLines;
  XGetWindowAttributes(display, tip, &threeLines);
  EXPECT_LE(threeLines.y + threeLines.height, iconY) << "above an icon at the bottom of the screen";
  screenshot("tray-tool-tip.png");

  objc::send<void, "setToolTip:">(item, objc::string("Gullrake 1.0"));
  XWindowAttributes oneLine{};
  EXPECT_TRUE(waitFor([&] {
    XGetWindowAttributes(display, tip, &oneLine);
    return oneLine.height < threeLines.height;
  }));
  EXPECT_LT(oneLine.width, threeLines.width);

  XTestFakeMotionEvent(display, -1, 10, 10, 0);
  XFlush(display);
  EXPECT_TRUE(waitFor([&] { return shownToolTip(display, icon) == None; }));
}

}  // namespace
