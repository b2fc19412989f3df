#include "tests/platform/framework/DesktopChooser.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <X11/Xutil.h>

#include <memory>
#include <set>
#include <sstream>
#include <tuple>

namespace gui_testing {

DesktopPortal::DesktopPortal() : bus_{testing_support::Daemon::SessionBus} {}

namespace {

constexpr int kLooks = 3000;  // every 20 ms: 60 s, for the bus to start the portal under load

Display* connection() { return static_cast<Display*>(serverConnection()); }

// What the window shows, row by row; none once it has gone.
std::vector<tray_test::Pixel> shown(Display* display, ::Window window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return {};
  return tray_test::pixelsIn(display, window, 0, 0, a.width, a.height);
}

// Whether the window shows more than one colour: it has drawn itself.
bool drawn(const std::vector<tray_test::Pixel>& pixels) {
  for (const tray_test::Pixel& p : pixels)
    if (!(p == pixels.front())) return true;
  return false;
}

// "Control_L+l" presses Control and l together.
std::vector<std::string> chord(const std::string& keys) {
  std::vector<std::string> names;
  std::stringstream in(keys);
  for (std::string name; std::getline(in, name, '+');) names.push_back(name);
  return names;
}

void press(const std::string& key) {
  if (key.rfind("type:", 0) == 0) serverType(key.substr(5), Speed::Machine);
  else serverKeys(chord(key));
}

// As a person does: each key once the chooser shows what the one before did.
void pressInTurn(std::shared_ptr<std::vector<std::string>> keys, ::Window window) {
  if (keys->empty()) return;
  Display* display = connection();
  const auto before = shown(display, window);
  press(keys->front());
  keys->erase(keys->begin());
  if (keys->empty()) return;
  auto held = std::make_shared<bool>(false);
  onceItHolds([display, window, before] { return shown(display, window) != before; },
              [keys, window, held] {
                EXPECT_TRUE(*held) << "the chooser showed no change after a key";
                pressInTurn(keys, window);
              },
              held.get(), kLooks);
}

}  // namespace

void answerChooser(const std::string& title, std::vector<std::string> keys, ChooserSeen& seen,
                   const std::string& screenshot) {
  auto held = std::make_shared<bool>(false);
  onceItHolds(
      [title, &seen] {
        Display* display = connection();
        seen.window = display == nullptr ? 0 : tray_test::namedWindow(display, title);
        return seen.window != 0 && drawn(shown(display, seen.window)) && serverGiveFocus(seen.window);
      },
      [held, keys, &seen, screenshot] {
        seen.shown = *held;
        if (!seen.shown) return;
        Display* display = connection();
        ::Window parent = None;
        if (XGetTransientForHint(display, seen.window, &parent)) seen.parent = parent;
        if (!screenshot.empty()) tray_test::screenshot(display, screenshot);
        pressInTurn(std::make_shared<std::vector<std::string>>(keys), seen.window);
      },
      held.get(), kLooks);
}

std::vector<std::string> typedLocation(const std::string& path) {
  return {"Alt_L+Home", "Control_L+l", "type:" + path + "\r"};
}

}  // namespace gui_testing
