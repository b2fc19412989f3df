/*
 * Brings up a private display and a panel on it, and asks over the bus which status items the
 * panel lists. One instance is kept for a whole suite.
 */
#include "tests/app/DesktopTray.h"

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <thread>

namespace app_testing {

namespace {

// The program answers the host's calls itself: this process has nothing to serve meanwhile.
void idle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

// Null before startShared and after endShared; shared() dereferences it unchecked, so it may be
// called only between the two.
std::unique_ptr<DesktopTray>& sharedTray() {
  static std::unique_ptr<DesktopTray> tray;
  return tray;
}

}  // namespace

DesktopTray::DesktopTray() : display_(tray_test::openPrivateDisplay()), client_(idle) {
  if (display_ == nullptr) {
    ADD_FAILURE() << "the test's display did not open";
    return;
  }
  if (!tray_test::panelInstalled()) {
    ADD_FAILURE() << "xfce4-panel and its settings daemon are needed: the program's runs show their icon there";
    return;
  }
  panel_ = tray_test::startPanel([this] { return client_.hostRegistered(); });
}

DesktopTray::~DesktopTray() {
  // The panel ends while the display is still open. The members, with the session bus last of all,
  // are destroyed after this body.
  panel_.reset();
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::vector<std::string> DesktopTray::items() { return client_.registeredItems(); }

bool DesktopTray::readyForATest() {
  return panel_.has_value() && tray_test::waitFor([this] { return client_.hostRegistered() && items().empty(); });
}

void DesktopTray::startShared() { sharedTray() = std::make_unique<DesktopTray>(); }

void DesktopTray::endShared() { sharedTray().reset(); }

DesktopTray& DesktopTray::shared() { return *sharedTray(); }

}  // namespace app_testing
