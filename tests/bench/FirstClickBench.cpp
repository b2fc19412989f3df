// One fresh start of the real program's first click: the program starts for the first time in a
// sandbox of its own on an X server of its own with a tray and shows its preferences; once the
// window has the keyboard and is drawn, a click on "+" with its press and release sent together
// adds the list's first row; then move-then-click pairs on "+" add the rows below it. Each click is
// timed from the moment its events go to the server to the moment its new row shows in the
// screen's pixels, read by this process over its own connection (XGetImage, polled without pause).
// Prints one JSON line: the first click's time and the later clicks' times in milliseconds.
// GULLRAKE_SCREENSHOT_DIR set: also keeps a screenshot of the rows added.
// Usage: first_click_bench PROGRAM [LATER-CLICKS]. Run through scripts/click-bench.
#include "tests/app/PreferencesPlus.h"
#include "tests/bench/BenchSession.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The program's settings before its first start: the connection test answered locally, no update check.
void writePreferences(const std::string& connectivityURL) {
  std::ofstream(testing_support::Sandbox::current().defaults() / "com.kestly.gullrake.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      << "<key>ConnectivityTestURL</key><string>" << connectivityURL << "</string>"
      << "<key>TUCheckForUpdatesAtStartUp</key><false/></dict></plist>\n";
}

// Sends `click` and answers the milliseconds until the pixels `look` answers change; nothing when
// they stay the same for 20 s.
template <class Look, class Click>
std::optional<double> timeClick(const Look& look, const Click& click) {
  const auto before = look();
  if (before.empty()) return std::nullopt;
  const Clock::time_point sent = Clock::now();
  click();
  while (look() == before)
    if (Clock::now() - sent > std::chrono::seconds(20)) return std::nullopt;
  return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_click_bench PROGRAM [LATER-CLICKS]\n");
    return 2;
  }
  const int laterClicks = argc > 2 ? std::stoi(argv[2]) : 4;
  BenchSession session;
  writePreferences(session.connectivityURL());
  if (!session.open()) return 1;
  Display* display = session.display;

  testing_support::ChildProcess program({argv[1]});
  Window window = None;
  if (!tray_test::waitFor([&] { return (window = tray_test::namedWindow(display, "Preferences")) != None; }, 60)) {
    std::fprintf(stderr, "first_click_bench: the preferences window did not open\n");
    return 1;
  }
  // A click on a window that is not yet key only makes it key.
  if (!tray_test::waitFor([&] { return gui_testing::serverFocusWindow() == window; }, 30)) {
    std::fprintf(stderr, "first_click_bench: the preferences window did not take the keyboard\n");
    return 1;
  }
  const auto [x, y] = app_testing::plusOnScreen(display, window);
  const Window root = DefaultRootWindow(display);
  const auto row = [&](int index) {
    return [=] { return tray_test::pixelsIn(display, root, x, y - app_testing::kFirstRowAbove + index * app_testing::kFeedRowHeight, 400, 8); };
  };
  const auto first = timeClick(row(0), [&] { gui_testing::serverClick(x, y, 1, gui_testing::Speed::Machine); });
  if (!first) {
    std::fprintf(stderr, "first_click_bench: the first click added no row\n");
    return 1;
  }
  std::vector<double> later;
  for (int index = 1; index <= laterClicks; ++index) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    gui_testing::serverMove(x + 10, y - 4);
    const auto wait = timeClick(row(index), [&] { gui_testing::serverClick(x, y, 1, gui_testing::Speed::Machine); });
    if (!wait) {
      std::fprintf(stderr, "first_click_bench: click %d added no row\n", index + 1);
      return 1;
    }
    later.push_back(*wait);
  }
  if (std::getenv("GULLRAKE_SCREENSHOT_DIR") != nullptr) tray_test::screenshot(display, "first-click-bench.png");
  std::printf("{\"first_ms\": %.1f, \"later_ms\": [", *first);
  for (std::size_t index = 0; index < later.size(); ++index) std::printf("%s%.1f", index == 0 ? "" : ", ", later[index]);
  std::printf("]}\n");
  std::fflush(stdout);
  return 0;
}
