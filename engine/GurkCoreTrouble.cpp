// What keeps the engine from doing its work, told to the user without stopping it: by a
// notification, and for a lasting trouble by a line in the status menu.
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "engine/EngineApp.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"

#include <filesystem>
#include <utility>

namespace {

struct Troubles {
  // Whether the running check has told that downloads cannot be written.
  bool downloadsTold = false;
  // Whether the user has been told that the histories cannot be saved, and not since told otherwise.
  bool historyTold = false;
};

Troubles& troubles() {
  static Troubles told;
  return told;
}

void notify(const std::string& title, const std::string& text) {
  try {
    NotificationCenter::Notify(title, "", text, "", "");
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore :: " + text, error, Helpers::kError);
  }
}

// What keeps files out of the folder when it is the folder, its disk or its permissions; else
// `reason`.
std::string causeIn(const std::string& folder, const std::string& reason) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    return std::filesystem::is_directory(std::filesystem::path(folder).parent_path(), error)
               ? "the folder is missing"
               : "the folder holding it is missing";
  const auto space = std::filesystem::space(folder, error);
  if (!error && space.available == 0) return "the disk is full";
  if (!FolderItem(folder).IsWriteable()) return "the folder cannot be written";
  return reason;
}

void showInStatusMenu(const std::string& text) {
  try {
    EngineApp::Current().ShowTrouble(text);
  } catch (const NilObjectException&) {
    // No application object: nothing shows a status menu.
  }
}

}  // namespace

namespace GurkCore {

void DownloadsUnwritable(const std::string& folder, const std::string& reason) {
  const std::string cause = causeIn(folder, reason);
  Helpers::Log("GurkCore :: Downloads cannot be written into " + folder + ": " + cause, Helpers::kError);
  if (std::exchange(troubles().downloadsTold, true)) return;
  notify("Downloads failed", "Downloads cannot be saved in " + folder + " (" + cause +
                                 "). Later checks try them again.");
}

void HistoryUnwritable() {
  const std::string where = HistoryFolder()->NativePath();
  Helpers::Log("GurkCore :: The feed histories cannot be saved in " + where, Helpers::kError);
  if (std::exchange(troubles().historyTold, true)) return;
  notify("Feed histories cannot be saved", "Nothing new is downloaded until the feed histories can be saved in " +
                                                where + ".");
  showInStatusMenu("Not downloading: the histories cannot be saved");
}

void HistoryWritable() {
  if (!std::exchange(troubles().historyTold, false)) return;
  Helpers::Log("GurkCore :: The feed histories can be saved again", Helpers::kNotice);
  showInStatusMenu("");
}

void CheckBegins() { troubles().downloadsTold = false; }

}  // namespace GurkCore
