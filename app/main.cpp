// Start-up: the application object runs the event loop until Quit or SIGTERM; then the ordered
// shutdown releases what has work to do on the way out.
#include "app/App.h"
#include "app/AppSettings.h"
#include "app/InstanceLock.h"
#include "common/NotificationCenter.h"
#include "engine/GurkCoreInternal.h"
#include "native/appkit/AppKitWrappers.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/services/URLProcessWrappers.h"
#include "native/text/TextWrappers.h"
#include "platform/cf/CFPreferences.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/files/SpecialFolder.h"
#include "platform/objc/Process.h"
#include "platform/tray/StatusBar.h"
#include "ui/preferences/FileTypeSet.h"
#include "update/FileHelpers.h"
#include "update/UpdateInitiater.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void announce(const char* message) {
  System::SystemNotice(message);
  std::printf("%s\n", message);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  // Before anything makes GNUstep's defaults, which read these files with a parser that aborts on cut ones.
  cf::setAsideUnreadableSearchedDomains();
  System::OpenSystemLog("Gullrake");
  Cocoa::RegisterFoundationWrappers();
  Cocoa::RegisterAppKitWrappers();
  Cocoa::RegisterGraphicsWrappers();
  Cocoa::RegisterURLProcessWrappers();
  Cocoa::RegisterTextWrappers();
  // A second instance on the account would fetch every item the first one fetches.
  auto support = AppSettings::SupportFolder();
  InstanceLock instance(support ? support->Path() / "Gullrake.lock" : std::filesystem::path());
  if (instance.HolderShowsAWindow()) {
    announce("Gullrake is running already: it brings its preferences window forward");
    System::CloseSystemLog();
    return 0;
  }
  if (instance.HeldElsewhere()) {
    announce("Gullrake is running already: this one quits without checking the feeds");
    // Started from a menu, a second instance would otherwise seem to do nothing.
    NotificationCenter::Register();
    NotificationCenter::Notify("Gullrake is running already", "",
                               "The running Gullrake checks the feeds; its menu is in the status bar.", "", "");
    System::CloseSystemLog();
    return 0;
  }
  tray::installStatusBar();
  _InitFileTypes();
  Tide::KeepLeftoversIn(support);
  Tide::RemoveInterruptedInstall(Tide::TrueExecutableFile());
  const std::vector<std::string> arguments(argv, argv + argc);
  {
    App app;
    app.Open = [&arguments] {
      announce("Gullrake started");
      Tide::ReportRelaunch(arguments);
    };
    app.Run();
    GurkCore::Shutdown();
  }
  // The last step: a pending update starts its replacement script, which waits for this process to
  // end and reads the new application from the temporary folder; otherwise that folder goes now.
  if (!Tide::InstallPendingUpdate()) SpecialFolder::RemoveTemporary();
  announce("Gullrake quit");
  System::CloseSystemLog();
  return 0;
}
