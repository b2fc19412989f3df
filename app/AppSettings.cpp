/*
 * Start-up, error reports, update checks, the version text and the support folder are served here
 * by free functions over two shared globals and a few function-local caches. AppInitialize comes
 * first: CheckForUpdates raises until InitializeTide has made the checker. The checker in turn
 * takes its folder from SupportFolder and its address, key and allowed stage from the settings
 * store. Errors end in HandleError, which logs before it opens a window, so the record exists
 * whatever the user then chooses.
 */
#include "app/AppSettings.h"

#include "app/Keywords.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/AppVersion.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Keyboard.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/files/SpecialFolder.h"
#include "ui/feedback/wndFeedback.h"
#include "update/UpdateChecker.h"

namespace AppSettings {

bool ExperimentalMode = false;
std::shared_ptr<Tide::UpdateChecker> UpdateChecker;

void AppInitialize() {
  ExperimentalMode = Keyboard::AsyncShiftKey();
  Helpers::SetExperimentalMode(ExperimentalMode);
  NotificationCenter::Register();
  // Follows Register because it may post notifications, and precedes InitializeTide, which reads
  // settings: an unreadable file is set aside before that.
  TellOfUnreadableSettings();
  InitializeTide();
}

bool HandleError(const RuntimeException& error, const std::string& location) {
  Helpers::Log(location, error, Helpers::kRuntime);
  auto feedback = std::make_shared<wndFeedback>();
  feedback->AddErrorLog(error, location);
  feedback->ShowModal();

  MessageDialog dialog;
  dialog.Icon = MessageDialog::GraphicCaution;
  dialog.Message = Keywords::Dialog::kErrorMessage();
  dialog.Explanation = Keywords::Dialog::kErrorMessageDescription();
  dialog.ActionButton.Caption = "Quit";
  dialog.CancelButton.Caption = Keywords::Dialog::Buttons::kContinue();
  dialog.CancelButton.Visible = true;
  if (dialog.ShowModal() == &dialog.ActionButton) {
    // Without an application object the choice to quit has no effect, and the error still counts
    // as handled.
    if (Application* app = Application::Current()) app->Quit();
  }
  return true;
}

// The codes fall into two groups: the first switch returns with `shown` false, and whatever passes
// it is shown. Thus 0 gives "No updates available" for the log only, while 404 also gets a message
// box, as does an unlisted code such as 7 with "UNKNOWN RESULT".
std::string UpdateResultText(int result, bool& shown) {
  shown = false;
  switch (result) {
    case -1: return "Error, user chose to try later";
    case 0: return "No updates available";
    case 1: return "Updates available, but ignored";
    case 2: return "Updates available";
    case 3: return "Required update available";
  }
  shown = true;
  switch (result) {
    case -100: return "Update already in progress";
    case -70: return "This OS is not supported (missing required tools)";
    case -50: return "Aborted (no write permission)";
    case 404: return "The update information was not found on the server (HTTP status 404)";
  }
  return "UNKNOWN RESULT";
}

void CheckForUpdates(bool) {
  if (!UpdateChecker) throw NilObjectException("AppSettings.CheckForUpdates: no update checker");
  UpdateChecker->Execute();
  bool shown = false;
  std::string text = UpdateResultText(UpdateChecker->Result(), shown);
  if (shown) MsgBox(text);
  Helpers::Log("Tide.CheckForUpdates :: " + text, Helpers::kDebug);
}

void InitializeTide() {
  // A repeated call keeps the checker and only assigns its settings again.
  if (!UpdateChecker) UpdateChecker = std::make_shared<Tide::UpdateChecker>(SupportFolder(), "Tide_Preferences");
  UpdateChecker->ServerPublicRSAKey = InfoValue("UpdatePublicKey");
  UpdateChecker->UpdateURL = InfoValue("UpdateURL");
  UpdateChecker->DefaultUseTransparency = true;
  UpdateChecker->HonorIgnored = true;
  UpdateChecker->AllowedInteraction = 136;
  // Final releases only, unless the user opted in to earlier stages (0 development ... 2 beta).
  UpdateChecker->AllowedStage = Prefs().Value("TUAllowedStage", Variant(AppVersion::kFinal)).IntegerValue();
  UpdateChecker->AllowRedirection = true;
}

// A bug version of 0 is left out, and a final version matches no stage case, so 1.2.0 final gives
// "1.2" whatever its non-release number.
std::string VersionText(const AppVersion& version) {
  std::string text = std::to_string(version.MajorVersion) + "." + std::to_string(version.MinorVersion);
  if (version.BugVersion > 0) text += "." + std::to_string(version.BugVersion);
  std::string nonRelease = std::to_string(version.NonReleaseVersion);
  switch (version.StageCode) {
    case AppVersion::kBeta: text += "b" + nonRelease; break;
    case AppVersion::kAlpha: text += "a" + nonRelease; break;
    case AppVersion::kDevelopment: text += "dev" + nonRelease; break;
  }
  return text;
}

std::string PrettyVersion() {
  static std::string cache;
  // Empty can stand for "not built yet" because VersionText gives at least two numbers and a dot.
  if (cache.empty()) cache = VersionText(AppVersion::Current());
  return cache;
}

std::shared_ptr<FolderItem> SupportFolder() {
  static std::shared_ptr<FolderItem> cache;
  // Only a folder that was found is kept; after a nil result the next call looks again.
  if (cache) return cache;
  auto data = SpecialFolder::ApplicationData();
  auto folder = data ? data->Child("Gullrake") : nullptr;
  if (folder && !folder->Exists()) {
    folder->CreateAsFolder();
    // Creation can fail, hence the second check. A folder that existed before keeps the
    // permissions it has.
    if (folder->Exists()) folder->Permissions(0700);  // the program's own folder is private to the user
  }
  cache = folder;
  return cache;
}

}  // namespace AppSettings
