// What the tests see of and do in the Wayland session that scripts/with-wayland runs them in:
// the compositor's screen (grim), its own pointer (swaymsg's seat commands, not XTest), its
// windows and focus (its tree), and a waybar along the top whose tray is the status notifier host.
#pragma once

#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/BusClient.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wayland_test {

using tray_test::Pixel;

// The whole output as the compositor shows it.
struct Frame {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // row by row
  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The largest difference of one channel.
int distance(const Pixel& a, const Pixel& b);

// Whether the test runs in the session (WAYLAND_DISPLAY and SWAYSOCK set).
bool inSession();
// The output now; an empty frame (and a test failure) when grim fails.
Frame capture();
// The output as a PNG in the sandbox (and in GULLRAKE_SCREENSHOT_DIR when that is set).
void screenshot(const std::string& name);
using gui_testing::Speed;

// The compositor's pointer: moved to (x, y) of the output, and its first button pressed and
// released there: by a machine in one request to the compositor, by a person after a pause and
// held a while. The compositor draws it into what grim captures.
void pointerTo(int x, int y);
void click(int x, int y, Speed speed);
// The pointer to the output's bottom left corner, where it covers nothing looked at.
void pointerAway();
// Clicks a menu row at (x, y). A person's pointer goes there first, and the button is pressed once
// the row has changed left of the pointer (it shows highlighted): false when it does not within
// `seconds`. A machine clicks there at once.
bool clickRow(int x, int y, Speed speed, double seconds = 10);
// The rectangle of `now` that differs from `before`; empty when nothing does.
struct Area {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool operator==(const Area&) const = default;
  bool empty() const { return right < left; }
};
Area changed(const Frame& before, const Frame& now);

// A window sway manages, found by its title.
struct Managed {
  bool found = false;
  bool focused = false;
  long id = 0;  // sway's container id
  int x = 0, y = 0, width = 0, height = 0;  // where the compositor lays out its content
};
Managed window(const std::string& title);
// Closes the container `id` as the compositor's own close does (the window's delete request).
void closeWindow(long id);
// Gives the container `id` the seat's focus, as the compositor's own focus command does.
void focusWindow(long id);

// A waybar of the test along the top of the output, `height` pixels high and painted `background`,
// with only its tray, on the test's session bus. The constructor returns once its tray is the
// registered host and the bar is drawn; it fails the test when it does not come up.
class Waybar {
 public:
  static constexpr int kHeight = 30;
  explicit Waybar(Pixel background);
  ~Waybar();
  Waybar(const Waybar&) = delete;
  Waybar& operator=(const Waybar&) = delete;

  Pixel background() const { return background_; }
  // The status items the host lists now, each "bus name/path".
  std::vector<std::string> items();
  // A text property of the one item the host lists, read as the host reads it.
  std::string itemText(const std::string& property);
  // The middle of the tray's one icon: the pixels of the bar that differ clearly from its
  // background, the same in two looks in a row; nothing when fewer than `least` such pixels show.
  // Both move the pointer away first.
  std::optional<std::pair<int, int>> icon(int least = 16);
  // How many pixels of the bar differ clearly from its background now.
  int drawnPixels();

 private:
  Pixel background_;
  testing_support::ScratchFolder folder_{"waybar"};
  tray_test::BusClient client_;
  std::unique_ptr<testing_support::ChildProcess> bar_;
};

}  // namespace wayland_test
