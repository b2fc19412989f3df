#include "app/App.h"

#include "app/AlertExtensions.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "engine/GurkCoreInternal.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Keyboard.h"
#include "platform/framework/bus/SessionServers.h"
#include "ui/menus/HelpMenuItemDebug.h"
#include "ui/menus/MainMenubar.h"
#include "ui/preferences/wndPreferences.h"

App::App() {
  PreferencesSoon.Period(0);
  PreferencesSoon.Action = [this] { ShowPreferences(); };
}

App::~App() = default;

App& App::Current() { return dynamic_cast<App&>(EngineApp::Current()); }

void App::Event_Open() {
  Application::Event_Open();
  AppSettings::AppInitialize();
  auto& prefs = AppSettings::Prefs();
  const bool firstBoot = prefs.Value("FirstBoot", true).BooleanValue();
  // The preferences window opens at first boot: its first click is not to wait for the daemons it
  // would start. They start before the rest of the start-up, to be ready by then.
  if (firstBoot) SessionServers::Start();
  CreateStatusItem();
  // The windows' menu bar is built once the icon is in the tray: no window is open before.
  MenuBar(MainMenubar::Shared());
  GurkCore::ForgetUnfinishedDownloads();
  GurkCore::RemoveLeftoverPartialFiles();
  GurkCore::StartTimer();
  if (firstBoot) {
    ShowPreferences();
    prefs.Value("FirstBoot") = false;
  }
}

void App::ShowPreferences() {
  wndPreferences::Implicit()->Show();
  Cocoa::NSApplication::App()->Activate(true);
}

bool App::Event_Reopen() {
  Application::Event_Reopen();
  PreferencesSoon.Mode(Timer::Modes::Single);
  return true;
}

void App::Event_Close() {
  AlertExtensions::Prefs().Sync(false);
  if (AlertExtensions::Prefs().IsDirty()) AppSettings::TellOfUnsavedSettings();
  RemoveStatusItem();
}

void App::Event_EnableMenuItems() {
  if (auto debug = HelpDebug()) debug->Visible(Keyboard::AsyncOptionKey());
}

bool App::Event_UnhandledException(const RuntimeException& error) {
  return AppSettings::HandleError(error, "Unknown (caught at app level)");
}

void App::RemoveStatusItem() {
  if (!GurkStatus) return;
  if (auto bar = Cocoa::NSStatusBar::SystemStatusBar()) bar->RemoveStatusItem(GurkStatus);
  GurkStatus.reset();
}
