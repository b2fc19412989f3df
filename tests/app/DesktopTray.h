// The desktop the real program's end-to-end runs meet: the test's own display under its window
// manager and, on a private session bus, an xfce4-panel whose status tray is the status notifier
// host (the program shows its icon and exports its menu there) and holds the X11 tray selection.
// A panel takes seconds to start, so the tests of a suite share one: it comes up before the suite's
// first test and ends after its last (tests of other suites never see it), and each test starts once
// the host lists no icon of an earlier test's program.
#pragma once

#include "tests/platform/tray/BusClient.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/Daemons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace app_testing {

class DesktopTray {
 public:
  // Fails the running test or suite when xfce4-panel is not installed or does not come up.
  DesktopTray();
  ~DesktopTray();
  DesktopTray(const DesktopTray&) = delete;
  DesktopTray& operator=(const DesktopTray&) = delete;

  // The status items the host lists now, each "bus name/path".
  std::vector<std::string> items();
  // Whether the host is up and lists no item, waiting for an earlier program's icon to go.
  bool readyForATest();
  // A connection to the display, nullptr when it did not open.
  Display* display() const { return display_; }

  // The one a suite shares, between its SetUpTestSuite and TearDownTestSuite.
  static void startShared();
  static void endShared();
  static DesktopTray& shared();

 private:
  testing_support::Daemons bus_{testing_support::Daemon::SessionBus};
  Display* display_ = nullptr;
  tray_test::BusClient client_;
  std::optional<tray_test::StatusPanel> panel_;
};

// A suite whose tests run the real program on the shared desktop tray.
template <class Base = testing::Test>
class OnTheDesktop : public Base {
 protected:
  static void SetUpTestSuite() { DesktopTray::startShared(); }
  static void TearDownTestSuite() { DesktopTray::endShared(); }
  void SetUp() override {
    ASSERT_TRUE(desktop().readyForATest()) << "no status notifier host, or one still showing an icon";
    display = desktop().display();
  }

  static DesktopTray& desktop() { return DesktopTray::shared(); }

  Display* display = nullptr;
};

}  // namespace app_testing
