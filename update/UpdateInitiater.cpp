#include "update/UpdateInitiater.h"

#include "app/InstanceLock.h"
#include "common/Helpers.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FileLock.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/files/Spawn.h"
#include "update/FileHelpers.h"
#include "update/TideException.h"
#include "update/Versions.h"

#include <algorithm>
#include <utility>

namespace Tide {

namespace {

constexpr const char* kLockName = "tide.lock";

// A plain file name (no folder part, not "." or "..").
bool plainName(const std::string& name) { return FolderItem("/").Child(name) != nullptr; }

std::shared_ptr<FolderItem> executableIn(const std::shared_ptr<FolderItem>& folder, const std::string& name) {
  auto file = plainName(name) ? folder->Child(name) : nullptr;
  if (!file || !file->Exists() || file->Directory() || !file->IsExecutable())
    throw TideException("The new application has no executable named \"" + name + "\"",
                        "Tide.UpdateInitiater.RunScriptLinux");
  return file;
}

// Held (exclusively locked) from the start of the script until this process ends; the script
// waits for the lock. Close-on-exec, so no child holds it.
void lockUntilExit(const std::shared_ptr<FolderItem>& file) {
  FileLock lock(file->Path());
  if (!lock.Held()) throw IOException("cannot lock " + file->NativePath());
  lock.KeepUntilExit();
}

}  // namespace

void UpdateInitiater::Cancel() { ReplacementAppFolder.reset(); }

bool UpdateInitiater::RunScript() {
  if (!ReplacementAppFolder || !ReplacementAppFolder->Exists()) {
    ReplacementAppFolder.reset();
    return false;
  }
  std::shared_ptr<FolderItem> folder;
  try {
    folder = GetTemporaryFolder();
    if (!folder) throw IOException("cannot make a temporary folder");
    if (RunScriptLinux(folder, folder->Child(kLockName))) return true;
  } catch (const std::exception& error) {
    const std::string message = std::string("Could not complete update - ") + error.what();
    Helpers::Log("Tide.UpdateInitiater.RunScript :: " + message, Helpers::kError);
    MsgBox(message);
  }
  DeleteRecursive(folder);
  return false;
}

bool UpdateInitiater::RunScriptLinux(const std::shared_ptr<FolderItem>& temporaryFolder,
                                     const std::shared_ptr<FolderItem>& pidFile) {
  const auto bundle = TrueExecutableFile();
  if (!bundle || !bundle->Parent()) throw TideException("The application bundle has no folder", "Tide.UpdateInitiater.RunScriptLinux");
  executableIn(ReplacementAppFolder, ReplacementExecutableName);
  std::string appExecutable = System::BundleInfoText("CFBundleExecutable");
  if (appExecutable.empty()) appExecutable = System::ExecutableFile().filename().string();
  if (!plainName(appExecutable)) throw TideException("The running executable has no name", "Tide.UpdateInitiater.RunScriptLinux");

  const auto exchange = std::make_shared<FolderItem>(bundle->Path() / kExchangeTool);
  if (!exchange->Exists() || !exchange->IsExecutable())
    throw TideException("The application bundle has no " + std::string(kExchangeTool), "Tide.UpdateInitiater.RunScriptLinux");
  const auto manifest = GetManifest(ReplacementAppFolder, ReplacementExecutableName);
  const auto programTemporary = temporaryFolder->Parent();
  const auto log = programTemporary->Child(kLogName);
  const std::string text = FillTemplate(
      LinuxTemplate(), {{"@@APP_NAME@@", ShellQuote(appExecutable)},
                        {"@@APP_PARENT@@", ShellPathQuote(bundle)},
                        {"@@APP_VERSION@@", ShellQuote(GetAppVersionForScript())},
                        {"@@NEW_APP_NAME@@", ShellQuote(ReplacementExecutableName)},
                        {"@@NEW_APP_PARENT@@", ShellPathQuote(ReplacementAppFolder)},
                        {"@@TEMP_FOLDER@@", ShellPathQuote(temporaryFolder)},
                        {"@@PID_FILE_PATH@@", ShellPathQuote(pidFile)},
                        {"@@LOG_FILE@@", ShellPathQuote(log)},
                        {"@@PROGRAM_TEMPORARY@@", ShellPathQuote(programTemporary)},
                        {"@@INSTANCE_LOCK@@", ShellQuote(InstanceLock::HeldFile().string())},
                        {"@@EXCHANGE_TOOL@@", ShellPathQuote(exchange)},
                        {"@@NEW_APP_OTHER_UB@@", std::to_string(static_cast<long>(manifest.size()) - 1)},
                        {"@@NEW_APP_OTHER_ARRAY@@", ArrayToShellScript(manifest, "NEW_APP_OTHER_NAME")}});
  const auto script = SaveScript(text, temporaryFolder);
  if (!script) return false;
  lockUntilExit(pidFile);
  if (!spawning::startDetached({"/bin/bash", script->NativePath()}))
    throw IOException("cannot start " + script->NativePath());
  Helpers::Log("Tide.UpdateInitiater.RunScript :: started " + ShellPathQuote(script), Helpers::kNotice);
  return true;
}

void UpdateInitiater::RunScriptMac(const std::shared_ptr<FolderItem>&, const std::shared_ptr<FolderItem>&) {
  throw TideException(TideException::kErrorImproperFunction(), "Tide.UpdateInitiater.RunScriptMac");
}

void UpdateInitiater::RunScriptWindows(const std::shared_ptr<FolderItem>&, const std::shared_ptr<FolderItem>&) {
  throw TideException(TideException::kErrorImproperFunction(), "Tide.UpdateInitiater.RunScriptWindows");
}

std::string UpdateInitiater::GetAppVersionForScript() {
  return AppVersionString() + (sizeof(void*) == 8 ? "_64-bit" : "_32-bit");
}

std::shared_ptr<FolderItem> UpdateInitiater::SaveScript(const std::string& text, const std::shared_ptr<FolderItem>& folder) {
  const auto file = folder->Child(kScriptName);
  const auto stream = file ? file->CreateBinaryFile() : nullptr;
  int code = file ? file->LastErrorCode() : 0;
  if (stream) {
    stream->Write(text);
    code = stream->LastErrorCode();
    stream->Close();
  }
  if (!stream || code != 0) {
    const std::string message = "Error writing script file: " + std::to_string(code);
    Helpers::Log("Tide.UpdateInitiater.SaveScript :: " + message, Helpers::kError);
    MsgBox(message);
    return nullptr;
  }
  file->Permissions(0700);
  return file;
}

std::shared_ptr<UpdateInitiater>& PendingInitiater() {
  static std::shared_ptr<UpdateInitiater> initiater;
  return initiater;
}

void StartUpdate(std::shared_ptr<UpdateInitiater> initiater) {
  auto& pending = PendingInitiater();
  if (pending && pending != initiater) pending->Cancel();
  pending = std::move(initiater);
}

void CancelUpdate() {
  auto& pending = PendingInitiater();
  if (!pending) return;
  pending->Cancel();
  pending.reset();
}

bool InstallPendingUpdate() {
  auto pending = std::exchange(PendingInitiater(), nullptr);
  return pending && pending->RunScript();
}

void RemoveInterruptedInstall(const std::shared_ptr<FolderItem>& bundle) {
  const auto folder = bundle ? bundle->Parent() : nullptr;
  if (!folder || !bundle->Directory()) return;
  const std::string staged = "." + bundle->Name() + ".new-";
  for (const auto& entry : folder->Items()) {
    if (entry->Name().rfind(staged, 0) != 0) continue;
    Helpers::Log("Tide.RemoveInterruptedInstall :: removing " + entry->NativePath(), Helpers::kNotice);
    DeleteRecursive(entry);
  }
}

RelaunchOutcome RelaunchOutcomeOf(const std::vector<std::string>& arguments) {
  if (std::find(arguments.begin(), arguments.end(), "--tide-fail") != arguments.end()) return RelaunchOutcome::Failed;
  if (std::find(arguments.begin(), arguments.end(), "--tide-success") != arguments.end()) return RelaunchOutcome::Succeeded;
  return RelaunchOutcome::None;
}

void ReportRelaunch(const std::vector<std::string>& arguments) {
  switch (RelaunchOutcomeOf(arguments)) {
    case RelaunchOutcome::Succeeded: Helpers::Log("Tide.ReportRelaunch :: the update was installed", Helpers::kNotice); break;
    case RelaunchOutcome::Failed:
      Helpers::Log("Tide.ReportRelaunch :: the update could not be installed", Helpers::kError);
      MsgBox(UpdateInitiater::kUpdateFailedNotice());
      break;
    case RelaunchOutcome::None: break;
  }
}

}  // namespace Tide
