// X11 helpers of the tests that look at a system tray or at another process's windows: the tray
// host, docked icons, windows by title, pixels, screenshots and clicks.
#pragma once

#include "tests/support/ChildProcess.h"

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace objc {
class DescriptorWatcher;
}

namespace tray_test {

// Runs `tick` every 100 ms from the run loop, menu tracking included.
class Ticker {
 public:
  explicit Ticker(std::function<void()> tick);
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

 private:
  int descriptor_;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
};

struct Pixel {
  int red, green, blue;
  bool operator==(const Pixel&) const = default;
};

// Polls `done` until it holds; false when `seconds` pass first.
bool waitFor(const std::function<bool()>& done, double seconds = 30);
// Whether `program` is an executable on PATH.
bool onPath(const std::string& program);
// The test's own X server made the display, with the real tray rather than the recorder, and a
// connection to it (nullptr when there is none).
Display* openPrivateDisplay();
// A connection to the display the process was given (DISPLAY), on which a request about a window
// that has gone fails without ending the process; nullptr when there is none.
Display* openDisplay();
// A trayer process at the bottom right of the display, its background the colour `tint` (0xRRGGBB), once
// it owns the tray selection; nullptr (and a test failure) when it does not come up.
std::unique_ptr<testing_support::ChildProcess> startTrayer(Display* display, const std::string& tint = "0x202020");
// A status notifier host: an xfce4-panel along the top of the display (32 pixels high) with its status
// tray, on the test's session bus, and the settings daemon it reads its layout from. Its status tray
// is the StatusNotifierWatcher and a host; it also takes the X11 tray selection when nobody holds it.
struct StatusPanel {
  std::unique_ptr<testing_support::ChildProcess> settings;
  std::unique_ptr<testing_support::ChildProcess> panel;
};
// Whether the panel is installed.
bool panelInstalled();
// Starts the panel; `ready` answers whether its watcher has a host registered (asked over the bus by
// the caller, who serves its own run loop meanwhile). Nothing (and a test failure) when it does not
// come up within 30 seconds. The panel is painted `background` when given, else in its theme's colour.
std::optional<StatusPanel> startPanel(const std::function<bool()>& ready, std::optional<Pixel> background = {});
// Ends the panel, keeping the settings daemon.
void stopPanel(StatusPanel& running);
// The test's own display with trayer running on it; false (and a test failure) when either does not
// come up.
bool openTrayDisplay(Display*& display, std::unique_ptr<testing_support::ChildProcess>& trayer);
// A docked icon: a window carrying _XEMBED_INFO and no class that a tray has taken from the root window; the
// first found below `under`, or None.
Window findIcon(Display* display, Window under);
// A mapped, undecorated top-level window of the client that made `icon`, other than the icon,
// at least `minimumHeight` high (a tool tip); None when there is none.
Window clientPopup(Display* display, Window icon, int minimumHeight = 0);
// The last mapped top-level window at least `minimumHeight` high (a menu); None when there is none.
Window tallWindow(Display* display, int minimumHeight);
// A mapped window whose title (_NET_WM_NAME, else WM_NAME) is `title`, the first found; None when
// there is none.
Window namedWindow(Display* display, const std::string& title);
// The pixel at (x, y) of `window`; {-1, -1, -1} outside it or when the window has gone.
Pixel pixelAt(Display* display, Window window, int x, int y);
// The pixels of the rectangle at (x, y) of `window`, row by row; none when it does not lie inside
// the window or the window has gone.
std::vector<Pixel> pixelsIn(Display* display, Window window, int x, int y, int width, int height);
// The whole screen as a PNG in the sandbox (and in GULLRAKE_SCREENSHOT_DIR when that is set).
void screenshot(Display* display, const std::string& name);
// A click of the first button at (x, y) of the root window.
void click(Display* display, int x, int y);
// As a person clicks a menu row: the pointer goes to (x, y) of the root window, and the button is
// pressed once the pixel there has changed (the menu shows the row highlighted). False when it
// does not change within `seconds`.
bool clickWhenHighlighted(Display* display, int x, int y, double seconds = 10);

}  // namespace tray_test
