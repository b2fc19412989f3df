// The application-wide services: the settings store every part reads and writes, the start-up
// step, error handling, the version text, the support folder and the update checker's set-up.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

#include <memory>
#include <string>

struct AppVersion;
class FolderItem;
class QelSmartPreferences;

namespace Tide {
class UpdateChecker;
}

namespace AppSettings {

// The process-wide settings store, in the application's preferences domain.
QelSmartPreferences& Prefs();

// Whether Shift was held when the program started; fixed for the run.
extern bool ExperimentalMode;
// The update checker, made once by InitializeTide.
extern std::shared_ptr<Tide::UpdateChecker> UpdateChecker;

// Start-up: experimental mode from the Shift key, the notification centre, an unreadable settings
// file set aside and told of, the update checker.
void AppInitialize();
// Renames the settings file aside when it cannot be read (it is kept, and never written over) and
// tells the user so in a notification; tells also of a settings file that cannot be opened or a
// settings folder that cannot be written (no change is saved then).
void TellOfUnreadableSettings();
// Tells the user, with its cause, that the settings could not be saved. A cause already told, at
// start or at an earlier failed save, is not told again.
void TellOfUnsavedSettings();
// Logs `error`, shows it in a new feedback window, then asks whether to quit or continue (quitting
// when the user says so). Answers True.
bool HandleError(const RuntimeException& error, const std::string& location);
// Runs an update check and tells its outcome (some outcomes in a message box, all in the log).
void CheckForUpdates(bool interactive);
// Makes the update checker once and gives it its settings.
void InitializeTide();
// The text CheckForUpdates gives for a result code, and whether it shows it in a message box.
std::string UpdateResultText(int result, bool& shown);
// A version as people read it: "1.2", "1.2.3", "2.0b4", "1.5dev12".
std::string VersionText(const AppVersion& version);
// The running build's VersionText, built on the first call.
std::string PrettyVersion();
// <application data>/Gullrake, made when missing on the first call.
std::shared_ptr<FolderItem> SupportFolder();
// A value of the bundle's Info plist that the preferences domain can override with a key of the same
// name: "ConnectivityTestURL", "WebsiteURL", "DonationURL", "FeedbackAddress", "UpdateURL",
// "UpdatePublicKey".
std::string InfoValue(const std::string& key);

}  // namespace AppSettings
