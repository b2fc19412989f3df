/*
 * Drives and observes an X display for the tray tests: it starts a tray or a desktop panel as a
 * child process, finds windows by walking the window tree, reads pixels, saves pictures of the
 * screen and sends fake pointer input. A display is opened first, which also installs an error
 * handler that lets requests about vanished windows fail quietly; searches then answer None and
 * pixel reads an empty list or channels of -1. A started program is handed back once it owns its
 * selection or the caller's condition holds. Ticker calls back from the run loop, so it works
 * during menu tracking, while waitFor here sleeps and serves no events.
 */
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/platform/tray/TrayDisplay.h"

#include "platform/objc/DescriptorWatcher.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Sandbox.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace tray_test {

// The timer descriptor is made before the watcher that is given it. Non-blocking, so a read with
// no expiry pending returns at once and does not stall the run loop.
Ticker::Ticker(std::function<void()> tick) : descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK)) {
  // First expiry and interval are both 100,000,000 ns, a tenth of a second. A first expiry of zero
  // would leave the timer disarmed.
  itimerspec every{{0, 100'000'000}, {0, 100'000'000}};
  timerfd_settime(descriptor_, 0, &every, nullptr);
  // The closure keeps a copy of `tick` but a pointer to this Ticker, which must therefore stay
  // where it is while the watcher lives.
  watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor_, [this, tick] {
    std::uint64_t expirations;
    // The read takes the count of expirations and so makes the descriptor quiet again. If the loop
    // was busy for 0.3 s the count is 3, but `tick` runs once: ticks are merged, not made up for.
    if (read(descriptor_, &expirations, sizeof expirations) > 0) tick();
  });
}

Ticker::~Ticker() {
  // The watcher goes first: closing the descriptor under it would leave it watching a number the
  // system may give to another file.
  watcher_.reset();
  close(descriptor_);
}

// Polls every 50 ms without running the run loop, so it suits conditions that other processes
// bring about. The condition is tested before the deadline, so one that already holds succeeds at
// once.
bool waitFor(const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  // Walks the colon-separated folders. In "/usr/bin:/bin" the first ends at 8, the next runs from
  // 9 to 13, and start = 14 then ends the loop. Without PATH the list is an empty string.
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find(':', start);
    if (end == std::string::npos) end = rest.size();
    if (access((rest.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

namespace {

// Windows the tests look at come and go (a menu closes while its pixels are read): a request about a
// window that has gone fails, and the test goes on (Xlib's own handler would end the process).
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

Display* openPrivateDisplay() {
  // Clears a value inherited from the caller's environment before the status bar is set up in this
  // process.
  unsetenv("GULLRAKE_STATUS_BAR");
  // Must come before openDisplay, which names no display and so takes the one in the environment.
  testing_support::usePrivateDisplay();
  return openDisplay();
}

Display* openDisplay() {
  // Xlib has one error handler for the whole process, so it covers other connections too. The
  // caller closes the returned display; it is nullptr when none could be opened.
  XSetErrorHandler(ignoreError);
  return XOpenDisplay(nullptr);
}

namespace {

// `program`, once it owns the selection `name`; nullptr (and a test failure) when it does not.
std::unique_ptr<testing_support::ChildProcess> startOwner(Display* display, std::vector<std::string> program,
                                                          const char* name) {
  auto owner = std::make_unique<testing_support::ChildProcess>(std::move(program));
  // False creates the atom when it does not exist yet, so the selection can be asked about before
  // the program has claimed it.
  Atom selection = XInternAtom(display, name, False);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Any owner ends the wait, so the caller must make sure that an earlier one is gone.
  while (XGetSelectionOwner(display, selection) == None) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "no program took the selection " << name;
      // The process object is dropped with `owner` on this path, so the caller has nothing to
      // stop.
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return owner;
}

}  // namespace

std::unique_ptr<testing_support::ChildProcess> startTrayer(Display* display, const std::string& tint) {
  // Puts a tray 120 pixels wide and 32 high in the bottom right corner. Tests rely on that place:
  // menus and tool tips open above the icon and submenus to its left. The tint is the background
  // that picture colours are judged against.
  return startOwner(display,
                    {"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "120",
                     "--height", "32", "--SetDockType", "false", "--SetPartialStrut", "false", "--transparent", "true",
                     "--alpha", "0", "--tint", tint},
                    "_NET_SYSTEM_TRAY_S0");
}

namespace {

// The panel's settings daemon, in the machine's multiarch library folder; "" when there is none.
std::string settingsDaemon() {
  // With the error code a folder that cannot be opened gives an empty loop rather than an
  // exception, and the answer is then "".
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib", failed)) {
    const auto daemon = entry.path() / "xfce4/xfconf/xfconfd";
    if (access(daemon.c_str(), X_OK) == 0) return daemon.string();
  }
  return "";
}

// One panel at the top, as wide as the screen, with only the status tray on it; %BACKGROUND% holds
// the properties of a background of its own.
constexpr const char* kPanelLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>%BACKGROUND%
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
)";

}  // namespace

// Both programs are needed, because startPanel runs the settings daemon itself before the panel.
bool panelInstalled() { return onPath("xfce4-panel") && !settingsDaemon().empty(); }

// Writes the layout, starts the settings daemon and then the panel that gets its layout from it,
// and waits for `ready`. That order must stay: a daemon started before the file is written could
// serve other settings.
std::optional<StatusPanel> startPanel(const std::function<bool()>& ready, std::optional<Pixel> background) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const auto folder = std::filesystem::path(configHome ? configHome : testing_support::Sandbox::current().home() / ".config") /
                      "xfce4/xfconf/xfce-perchannel-xml";
  std::filesystem::create_directories(folder);
  // Written anew each time: a panel started before with another background leaves its layout behind.
  std::string layout = kPanelLayout;
  // Stays empty without a background, so the placeholder simply disappears from the layout.
  std::string painted;
  if (background) {
    painted = R"(
      <property name="background-style" type="uint" value="1"/>
      <property name="background-rgba" type="array">)";
    // Channels from 0 to 255 are written as fractions: 51 becomes 0.200000 and 255 becomes
    // 1.000000. The fourth value, 255, is the alpha and makes the background opaque.
    for (int channel : {background->red, background->green, background->blue, 255})
      painted += "<value type=\"double\" value=\"" + std::to_string(channel / 255.0) + "\"/>";
    painted += "</property>";
  }
  // 12 is the length of "%BACKGROUND%"; it has to change along with the placeholder.
  layout.replace(layout.find("%BACKGROUND%"), 12, painted);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the daemon is started.
  std::ofstream(folder / "xfce4-panel.xml") << layout;
  StatusPanel running;
  // No accessibility bus of its own: it would outlive the test.
  const std::vector<std::string> quiet{"env", "NO_AT_BRIDGE=1", "GTK_A11Y=none"};
  // Puts `env` and its settings in front of the command, so they apply to that child alone and not
  // to the test process.
  auto with = [&](std::vector<std::string> command) {
    command.insert(command.begin(), quiet.begin(), quiet.end());
    return std::make_unique<testing_support::ChildProcess>(command);
  };
  running.settings = with({settingsDaemon()});
  running.panel = with({"xfce4-panel", "--disable-wm-check"});
  if (!waitFor(ready)) {
    ADD_FAILURE() << "the panel's status tray did not register as a host";
    // Leaving here destroys `running` and with it the objects of both processes.
    return std::nullopt;
  }
  return running;
}

void stopPanel(StatusPanel& running) {
  // Stops the panel and leaves the settings daemon in `running`. The check and the reset make a
  // second call harmless.
  if (running.panel) running.panel->stop();
  running.panel.reset();
}

// On false the display may already be open, when just the tray failed to start; `display` is set
// in that case and remains the caller's to close.
bool openTrayDisplay(Display*& display, std::unique_ptr<testing_support::ChildProcess>& trayer) {
  display = openPrivateDisplay();
  if (display == nullptr) {
    ADD_FAILURE() << "the test's display did not open";
    return false;
  }
  trayer = startTrayer(display);
  return trayer != nullptr;
}

// Searches the tree depth first for a window that carries _XEMBED_INFO, is not a direct child of
// the root and has no class. A window still at the top level is therefore not taken for a docked
// icon.
Window findIcon(Display* display, Window under) {
  Window root = DefaultRootWindow(display);
  Atom info = XInternAtom(display, "_XEMBED_INFO", False);
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  // A window that vanished during the search has no children to offer; the search goes on with its
  // siblings.
  if (!XQueryTree(display, under, &rootReturn, &parent, &children, &count)) return None;
  Window found = None;
  for (unsigned i = 0; i < count && found == None; ++i) {
    int propertyCount = 0;
    Atom* properties = XListProperties(display, children[i], &propertyCount);
    // GTK marks its top-level windows too (a panel's, framed by the window manager): they have a class.
    XClassHint kind{};
    const bool classed = XGetClassHint(display, children[i], &kind) != 0;
    if (classed) XFree(kind.res_name), XFree(kind.res_class);
    for (int p = 0; p < propertyCount; ++p)
      if (properties[p] == info && under != root && !classed) found = children[i];
    if (properties) XFree(properties);
    // Looks inside a child when the child itself does not match; the loop ends with the first
    // find.
    if (found == None) found = findIcon(display, children[i]);
  }
  if (children) XFree(children);
  return found;
}

Window clientPopup(Display* display, Window icon, int minimumHeight) {
  // The X server gives each client its own range of ids and the low 21 bits number the windows
  // within it. 0x2400007 and 0x240001c share 0x2400000 and so belong to one client; 0x2600003
  // belongs to another.
  constexpr Window kClientBits = 0x1fffff;
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count);
  Window found = None;
  // Looks at the root's children alone, where popups live, and does not stop at a match: the
  // server lists them from bottom to top, so the topmost one wins. Override-redirect tells popups
  // from windows that a window manager handles.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if ((children[i] & ~kClientBits) == (icon & ~kClientBits) && children[i] != icon &&
        XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
        a.height >= minimumHeight)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Takes windows of any client, framed or not, and like clientPopup answers the topmost of the
// root's children that fits.
Window tallWindow(Display* display, int minimumHeight) {
  Window rootReturn, parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count);
  Window found = None;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.height >= minimumHeight)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

namespace {

// The window's title: its UTF-8 _NET_WM_NAME, else its WM_NAME; "" without either.
std::string titleOf(Display* display, Window window) {
  // Atoms belong to a server. They are kept from the first call, so later calls must be about the
  // same one.
  static const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length counts 32-bit units, so up to 4096 bytes of title are read. A property of another
  // type succeeds with a count of 0, which leaves the title empty and leads to WM_NAME below.
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  char* plain = nullptr;
  if (title.empty() && XFetchName(display, window, &plain) && plain != nullptr) {
    title = plain;
    XFree(plain);
  }
  return title;
}

}  // namespace

Window namedWindow(Display* display, const std::string& title) {
  // A stack in place of recursion. Windows pushed last are looked at first, so among equal titles
  // a later child of the same parent is preferred.
  std::vector<Window> pending{DefaultRootWindow(display)};
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    XWindowAttributes a{};
    // A window that is gone or not viewable is skipped with everything in it, since nothing inside
    // an unmapped window can be seen. The root is exempt, as the start of the walk.
    if (window != DefaultRootWindow(display) &&
        (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable))
      continue;
    if (titleOf(display, window) == title) return window;
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) continue;
    pending.insert(pending.end(), children, children + count);
    if (children) XFree(children);
  }
  return None;
}

// Answers the pixels row by row, so the one at (column, row) is at row * width + column. The area
// must lie wholly inside the window; otherwise the list is empty, not clipped.
std::vector<Pixel> pixelsIn(Display* display, Window window, int x, int y, int width, int height) {
  XWindowAttributes shape{};
  if (!XGetWindowAttributes(display, window, &shape) || x < 0 || y < 0 || width <= 0 || height <= 0 ||
      x + width > shape.width || y + height > shape.height)
    return {};
  // The window may close between the check above and this request, which then gives no image.
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<Pixel> pixels;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      // Takes the channels from a 0xRRGGBB value: 0xee2010 becomes 238, 32 and 16. This relies on
      // a display with 8 bits a channel in that order.
      const unsigned long value = XGetPixel(image, column, row);
      pixels.push_back({static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
                        static_cast<int>(value & 0xff)});
    }
  XDestroyImage(image);
  return pixels;
}

Pixel pixelAt(Display* display, Window window, int x, int y) {
  const auto pixels = pixelsIn(display, window, x, y, 1, 1);
  // -1 is outside the range of a real channel, so an unreadable pixel differs from black.
  return pixels.empty() ? Pixel{-1, -1, -1} : pixels.front();
}

void screenshot(Display* display, const std::string& name) {
  int width = DisplayWidth(display, DefaultScreen(display));
  int height = DisplayHeight(display, DefaultScreen(display));
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Rows start a stride apart, counted in bytes, which may be more than width * 4. Cairo's RGB24
  // keeps each pixel in 32 bits with red above green above blue, so the X value is stored
  // unchanged.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
  XDestroyImage(image);
  // The pixels were written past cairo, which has to be told before it uses the surface.
  cairo_surface_mark_dirty(surface);
  auto path = testing_support::Sandbox::current().root() / name;
  EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
  // With this variable set, a copy goes to that folder too and replaces an earlier picture of the
  // same name.
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
  cairo_surface_destroy(surface);
}

namespace {

void pressAndRelease(Display* display) {
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  // Sends everything queued on this connection, including a motion that the caller put in front of
  // the click.
  XFlush(display);
}

}  // namespace

void click(Display* display, int x, int y) {
  // Motion, press and release leave in one batch, so the program under the pointer gets no time to
  // react to the move before the press.
  XTestFakeMotionEvent(display, -1, x, y, 0);
  pressAndRelease(display);
}

bool clickWhenHighlighted(Display* display, int x, int y, double seconds) {
  Window root = DefaultRootWindow(display);
  // Must be read before the pointer moves, as the highlight is recognised by a change from this
  // colour. If the spot is already highlighted, nothing changes and the call ends in false.
  const Pixel before = pixelAt(display, root, x, y);
  XTestFakeMotionEvent(display, -1, x, y, 0);
  XFlush(display);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (pixelAt(display, root, x, y) == before) {
    // Gives up without clicking, but the pointer stays at the new place.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pressAndRelease(display);
  return true;
}

}  // namespace tray_test
