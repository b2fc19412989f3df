// The installer of a downloaded update. Armed with the unpacked new application folder and the
// name of its executable, it is handed to StartUpdate; after the event loop has ended the program
// calls InstallPendingUpdate, which writes the replacement script (its names and paths filled in as
// single-quoted words) into a fresh private folder and starts it detached. The script waits (flock)
// until this process has ended, copies the new folder beside the bundle, swaps the two by renaming,
// and relaunches the program with "--tide-success <version>", then removes the program's temporary
// folder (its own folder, the download and its log in it); or restores the old bundle and
// relaunches it with "--tide-fail", keeping the log. Destroying an installer installs nothing.
#pragma once

#include "app/LocalizableText.h"

#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace Tide {

class UpdateInitiater {
 public:
  static constexpr LocalizableText kUpdateFailedNotice{
      "UpdateInitiater.kUpdateFailedNotice",
      "The update could not be installed, so this version is still in use. The system log holds the "
      "details under \u201cTide Update Script\u201d."};
  static constexpr const char* kScriptName = "tide_updater.sh";
  static constexpr const char* kLogName = "tide_updater.log";
  // The bundle's tool that swaps two folders in one step.
  static constexpr const char* kExchangeTool = "Tools/exchange";

  UpdateInitiater() = default;
  virtual ~UpdateInitiater() = default;
  UpdateInitiater(const UpdateInitiater&) = delete;
  UpdateInitiater& operator=(const UpdateInitiater&) = delete;

  // Forgets the unpacked update, so that nothing is installed.
  virtual void Cancel();

  // Writes and starts the replacement script; True when it was started. Nothing to install (no
  // folder, or one that is gone) answers False quietly; a failure is logged, told in a message box
  // and answers False.
  bool RunScript();

  // The unpacked new application folder; nil when there is nothing to install.
  std::shared_ptr<FolderItem> ReplacementAppFolder;
  // The file name of the new executable inside ReplacementAppFolder.
  std::string ReplacementExecutableName;

  // `text` as one single-quoted bash word.
  static std::string ShellQuote(const std::string& text);
  // The item's path without trailing "/" as ShellQuote gives it.
  static std::string ShellPathQuote(const std::shared_ptr<FolderItem>& item);
  // One bash array assignment a line: name[0]='a' and so on.
  static std::string ArrayToShellScript(const std::vector<std::string>& values, const std::string& variableName);
  // The entries of `folder` other than the executable and ".DS_Store" (letter case ignored).
  static std::vector<std::string> GetManifest(const std::shared_ptr<FolderItem>& folder, const std::string& executableName);
  // The script template filled in one pass: each placeholder is replaced once, inserted text is
  // never read again.
  static std::string FillTemplate(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);
  // The Linux script template.
  static const std::string& LinuxTemplate();

 private:
  // Starts the script; True when it runs.
  bool RunScriptLinux(const std::shared_ptr<FolderItem>& temporaryFolder, const std::shared_ptr<FolderItem>& pidFile);
  // The steps of other platforms' builds; they raise here.
  [[noreturn]] void RunScriptMac(const std::shared_ptr<FolderItem>& temporaryFolder, const std::shared_ptr<FolderItem>& pidFile);
  [[noreturn]] void RunScriptWindows(const std::shared_ptr<FolderItem>& temporaryFolder,
                                     const std::shared_ptr<FolderItem>& pidFile);
  static std::string GetAppVersionForScript();
  // Writes the script (mode 0700) into `folder`; nil, with a message box, when it cannot be written.
  static std::shared_ptr<FolderItem> SaveScript(const std::string& text, const std::shared_ptr<FolderItem>& folder);
};

// The pending installer; nil when no update waits.
std::shared_ptr<UpdateInitiater>& PendingInitiater();
// Keeps `initiater` as the pending installer; one held before is cancelled first.
void StartUpdate(std::shared_ptr<UpdateInitiater> initiater);
// Cancels and drops the pending installer, if any.
void CancelUpdate();
// The program's last step: runs the pending installer, if any, and drops it; whether its script was
// started (it then uses the program's temporary folder after the program has ended).
bool InstallPendingUpdate();

// At a start: removes what a killed installer left beside `bundle`, the copies it staged there
// (".<bundle name>.new-<stamp>": the new build not swapped in yet, or the old one swapped out); the
// bundle itself is always one whole build. No installer is at work then: while one is, it holds the
// instance lock, and a start is a second instance that ends before it comes here.
void RemoveInterruptedInstall(const std::shared_ptr<FolderItem>& bundle);

// What the arguments of a start say about an update just installed: "--tide-success <version>"
// is logged; "--tide-fail" tells the user that the update failed.
enum class RelaunchOutcome { None, Succeeded, Failed };
RelaunchOutcome RelaunchOutcomeOf(const std::vector<std::string>& arguments);
void ReportRelaunch(const std::vector<std::string>& arguments);

}  // namespace Tide
