// The real program in a Wayland session, through Xwayland, with waybar's tray as its status
// notifier host: its icon reads on a dark and on a light bar, and the menu the bar draws for it,
// opened and chosen from with the compositor's own pointer, checks now and quits.
#include "tests/app/AppDomain.h"
#include "tests/app/ProgramRuns.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/wayland/WaylandSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tray_test::waitFor;
using wayland_test::Pixel;

struct Bar {
  const char* name;
  Pixel background;
};

void PrintTo(const Bar& bar, std::ostream* out) { *out << bar.name; }

using wayland_test::Area;

class OnWaybar : public testing::TestWithParam<std::tuple<Bar, wayland_test::Speed>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wayland_test::inSession()) << "run in scripts/with-wayland";
    bar = std::make_unique<wayland_test::Waybar>(std::get<Bar>(GetParam()).background);
    ASSERT_FALSE(HasFailure());
    app_testing::setQuietStart(server.url("/online"));
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    ASSERT_TRUE(waitFor([&] { return bar->items().size() == 1; })) << "the icon did not reach the host";
  }
  void TearDown() override {
    app.reset();
    bar.reset();
  }

  wayland_test::Speed speed() const { return std::get<wayland_test::Speed>(GetParam()); }
  std::string shot(const std::string& what) const {
    return std::string("wayland-") + std::get<Bar>(GetParam()).name + "-" + gui_testing::speedName(speed()) + "-" + what +
           ".png";
  }

  // How many times the program has tested the connection (once per check).
  long checks() const {
    const auto requests = server.requests();
    return std::count_if(requests.begin(), requests.end(),
                         [](const std::string& r) { return r.rfind("GET\t/online\t", 0) == 0; });
  }

  // Clicks the icon and answers where the menu the bar draws lies: what changed on the output,
  // the same in two looks in a row; empty when nothing came.
  Area openMenu(const std::pair<int, int>& icon) {
    wayland_test::pointerAway();
    beforeMenu = wayland_test::capture();
    wayland_test::click(icon.first, icon.second, speed());
    wayland_test::pointerAway();
    const auto look = [&] { return wayland_test::changed(beforeMenu, wayland_test::capture()); };
    Area last = look(), now;
    // Large enough for the program's rows and more.
    const auto tall = [&] { return last.bottom - last.top > 10 * 18; };
    waitFor([&] { return (now = std::exchange(last, look())) == last && tall(); }, 20);
    return tall() ? last : Area{};
  }
  // Whether the output shows again what it showed before the menu opened.
  bool menuDown() {
    wayland_test::pointerAway();
    return waitFor([&] { return wayland_test::changed(beforeMenu, wayland_test::capture()).empty(); });
  }

  std::unique_ptr<wayland_test::Waybar> bar;
  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  std::unique_ptr<testing_support::ChildProcess> app;
  wayland_test::Frame beforeMenu;
};

TEST_P(OnWaybar, TheIconReadsAndItsMenuChecksNowAndQuits) {
  // Drawn by name from the bundle's own icons (the idle one, or the one shown while a check runs).
  const std::string named = bar->itemText("IconName");
  EXPECT_THAT(named, testing::AnyOf("gullrake-rakebutton-symbolic", "gullrake-rakefeed-symbolic"));
  EXPECT_EQ(bar->itemText("IconThemePath"), GULLRAKE_BUNDLE_DIR "/Resources/icons");
  EXPECT_TRUE(std::filesystem::is_regular_file(GULLRAKE_BUNDLE_DIR "/Resources/icons/" + named + ".svg")) << named;
  const auto icon = bar->icon();
  wayland_test::screenshot(shot("icon"));
  ASSERT_TRUE(icon.has_value()) << "no icon stands out from the bar";
  EXPECT_GT(icon->first, wayland_test::capture().width * 3 / 4) << "the tray lies at the bar's right end";

  // The check the program runs as it starts.
  ASSERT_TRUE(waitFor([&] { return checks() == 1; })) << "the first check did not test the connection";
  Area menu = openMenu(*icon);
  wayland_test::screenshot(shot("menu"));
  ASSERT_FALSE(menu.empty()) << "the bar drew no menu";
  const int middle = (menu.left + menu.right) / 2;
  // Check Now is the first row.
  ASSERT_TRUE(wayland_test::clickRow(middle, menu.top + 12, speed())) << "Check Now was not highlighted";
  EXPECT_TRUE(waitFor([&] { return checks() == 2; })) << "Check Now did not check";
  EXPECT_TRUE(menuDown()) << "the menu did not come down";

  menu = openMenu(*icon);
  ASSERT_FALSE(menu.empty()) << "the bar drew no menu the second time";
  // Quit is the last row.
  ASSERT_TRUE(wayland_test::clickRow(middle, menu.bottom - 12, speed())) << "Quit was not highlighted";
  EXPECT_EQ(app->readLine(20), "Gullrake quit");
  const auto status = app->waitForExit(20);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
  EXPECT_TRUE(waitFor([&] { return bar->items().empty(); })) << "the icon stayed on the host";
  EXPECT_TRUE(waitFor([&] { return bar->drawnPixels() == 0; })) << "the bar still shows the icon";
  wayland_test::screenshot(shot("quit"));
}

INSTANTIATE_TEST_SUITE_P(DarkAndLightAtBothSpeeds, OnWaybar,
                         testing::Combine(testing::Values(Bar{"Dark", {0x22, 0x22, 0x22}}, Bar{"Light", {0xee, 0xee, 0xee}}),
                                          testing::ValuesIn(gui_testing::kSpeeds)),
                         [](const testing::TestParamInfo<OnWaybar::ParamType>& info) {
                           return std::string(std::get<Bar>(info.param).name) + "_" +
                                  gui_testing::speedName(std::get<wayland_test::Speed>(info.param));
                         });

}  // namespace
