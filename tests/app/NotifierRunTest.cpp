// The real program's icon on a status notifier host (the desktop's panel): a click on it opens the
// program's status menu, and Quit chosen there ends the program in order, at both input speeds.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/AppDomain.h"
#include "tests/app/DesktopTray.h"
#include "tests/app/ProgramRuns.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"

#include <X11/Xlib.h>
#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tray_test::waitFor;

// The panel's height along the top of the screen.
constexpr int kPanelHeight = 32;

class NotifierRun : public app_testing::OnTheDesktop<testing::TestWithParam<gui_testing::Speed>> {
 protected:
  void SetUp() override {
    OnTheDesktop::SetUp();
    if (HasFatalFailure()) return;
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", false);
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    ASSERT_TRUE(waitFor([&] { return desktop().items().size() == 1; })) << "the icon did not reach the host";
  }
  void TearDown() override { app.reset(); }

  // The middle of the program's icon in the panel: its dark strokes on the light panel, drawn the
  // same at two looks in a row.
  std::optional<std::pair<int, int>> icon() {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const auto look = [&] {
      const auto pixels = tray_test::pixelsIn(display, DefaultRootWindow(display), 0, 0, width, kPanelHeight);
      long sumX = 0, sumY = 0, count = 0;
      for (std::size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i].red < 0x80 && pixels[i].green < 0x80 && pixels[i].blue < 0x80)
          sumX += static_cast<long>(i) % width, sumY += static_cast<long>(i) / width, ++count;
      return count < 16 ? std::nullopt
                        : std::optional(std::pair{static_cast<int>(sumX / count), static_cast<int>(sumY / count)});
    };
    std::optional<std::pair<int, int>> last = look(), now;
    if (!waitFor([&] { return (now = std::exchange(last, look())) == last && last.has_value(); }))
      return std::nullopt;
    return last;
  }

  // Clicks the icon until the host shows the menu; its window, or None.
  Window openMenu() {
    Window menu = None;
    // A loaded panel may lay its icons out again after the first is drawn: then the icon is looked
    // for again and clicked where it is now.
    for (int click = 0; click < 3 && menu == None; ++click) {
      const auto at = icon();
      if (!at) break;
      gui_testing::serverClick(at->first, at->second, 1, GetParam());
      waitFor([&] { return (menu = tray_test::tallWindow(display, 120)) != None; }, 10);
    }
    if (menu == None) tray_test::screenshot(display, "gullrake-notifier-menu-missing.png");
    return menu;
  }

  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  std::unique_ptr<testing_support::ChildProcess> app;
};

TEST_P(NotifierRun, QuitInTheMenuTheHostOpensEndsTheProgram) {
  const Window menu = openMenu();
  ASSERT_NE(menu, None) << "no menu opened";
  XWindowAttributes shape{};
  ASSERT_TRUE(waitFor([&] { return XGetWindowAttributes(display, menu, &shape) && shape.map_state == IsViewable; }));
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, menu, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  EXPECT_GT(shape.height, 10 * 18) << "the program's ten rows and more";
  tray_test::screenshot(display, std::string("gullrake-notifier-menu-") + gui_testing::speedName(GetParam()) + ".png");
  // Quit is the menu's last row.
  const int quitX = x + shape.width / 2, quitY = y + shape.height - 14;
  if (GetParam() == gui_testing::Speed::Person)
    ASSERT_TRUE(tray_test::clickWhenHighlighted(display, quitX, quitY)) << "Quit was not highlighted";
  else
    gui_testing::serverClick(quitX, quitY, 1, GetParam());
  EXPECT_EQ(app->readLine(20), "Gullrake quit");
  const auto status = app->waitForExit(20);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
  EXPECT_TRUE(waitFor([&] { return desktop().items().empty(); })) << "the icon stayed on the host";
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, NotifierRun, testing::ValuesIn(gui_testing::kSpeeds), gui_testing::SpeedNames());

}  // namespace
