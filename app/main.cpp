// Start-up: the application object runs the event loop until Quit or SIGTERM; then the ordered
// shutdown releases what has work to do on the way out.
#include "app/App.h"
#include "engine/GurkCore.h"
#include "native/appkit/AppKitWrappers.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/services/URLProcessWrappers.h"
#include "platform/objc/Process.h"
#include "platform/tray/StatusBar.h"
#include "ui/menus/MainMenubar.h"
#include "ui/preferences/FileTypeSet.h"
#include "update/UpdateInitiater.h"

#include <cstdio>
#include <syslog.h>

namespace {

void announce(const char* message) {
  syslog(LOG_NOTICE, "%s", message);
  std::printf("%s\n", message);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  openlog("Gullrake", LOG_PID, LOG_USER);
  tray::installStatusBar();
  Cocoa::RegisterFoundationWrappers();
  Cocoa::RegisterAppKitWrappers();
  Cocoa::RegisterGraphicsWrappers();
  Cocoa::RegisterURLProcessWrappers();
  _InitFileTypes();
  {
    App app;
    app.MenuBar(MainMenubar::Shared());
    app.Open = [] { announce("Gullrake started"); };
    app.Run();
    GurkCore::Shutdown();
  }
  // The last step: a pending update installs itself when its installer is released.
  Tide::PendingInitiater().reset();
  announce("Gullrake quit");
  closelog();
  return 0;
}
