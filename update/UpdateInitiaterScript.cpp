// The replacement script and the text helpers that fill it.
#include "update/UpdateInitiater.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/TextFunctions.h"

namespace Tide {

// Built once and returned by reference, so FillTemplate has to write its result into a new string.
// The order of the script's steps matters: it waits up to ten more seconds for PID_FILE, takes the
// instance lock on descriptor 9, copies and checks the new build, and only then swaps. After the
// swap STAGED_APP_PATH holds the old bundle, so the rm that drops a failed copy before it drops
// the old build after it. A program that never quit or was started again ends the script without a
// relaunch; a failed copy or swap relaunches with --tide-fail.
const std::string& UpdateInitiater::LinuxTemplate() {
  // The SCRIPT delimiter is needed because the text itself contains a closing parenthesis followed
  // by a quote, as after the date call, which would end a plain raw string. The shebang follows
  // the opening parenthesis directly so that it forms the first bytes of the text. The script sets
  // true=1 and false=0 as variables, so its arithmetic loop compares STAGED with 1; a
  // NEW_APP_OTHER_UB of -1 gives no pass. An empty INSTANCE_LOCK skips that lock, while an empty
  // value in the ":?" line ends the script.
  static const std::string text = R"SCRIPT(#!/bin/bash
# Replaces the application bundle once the program that started this script has ended, then
# relaunches it. The program holds a lock on PID_FILE until it ends.
log_cmd() {
  /usr/bin/logger -t "Tide Update Script" -- "$@" 2>/dev/null
  printf '%s %s\n' "$(date '+%Y-%m-%d %H:%M:%S')" "$*" >> "$LOG_FILE"
}

APP_NAME=@@APP_NAME@@
APP_PARENT=@@APP_PARENT@@
APP_VERSION=@@APP_VERSION@@
NEW_APP_NAME=@@NEW_APP_NAME@@
NEW_APP_PARENT=@@NEW_APP_PARENT@@
TEMP_FOLDER_PATH=@@TEMP_FOLDER@@
PID_FILE=@@PID_FILE_PATH@@
LOG_FILE=@@LOG_FILE@@
PROGRAM_TEMPORARY=@@PROGRAM_TEMPORARY@@
INSTANCE_LOCK=@@INSTANCE_LOCK@@
EXCHANGE_TOOL=@@EXCHANGE_TOOL@@
NEW_APP_OTHER_UB=@@NEW_APP_OTHER_UB@@
@@NEW_APP_OTHER_ARRAY@@
: "${APP_NAME:?}" "${APP_PARENT:?}" "${NEW_APP_NAME:?}" "${NEW_APP_PARENT:?}" "${TEMP_FOLDER_PATH:?}" "${PID_FILE:?}" "${LOG_FILE:?}" "${PROGRAM_TEMPORARY:?}" "${EXCHANGE_TOOL:?}"

readonly true=1
readonly false=0

# APP_PARENT is the bundle that holds the running executable APP_NAME; the bundle is swapped whole.
STAMP=$(date +%Y%m%d%H%M%S)
APP_PATH=$APP_PARENT/$APP_NAME
NEW_APP_PATH=$NEW_APP_PARENT/$NEW_APP_NAME
BUNDLE_NAME=${APP_PARENT##*/}
BUNDLE_FOLDER=${APP_PARENT%/*}
BUNDLE_FOLDER=${BUNDLE_FOLDER:-/}
STAGED_APP_PATH=$BUNDLE_FOLDER/.$BUNDLE_NAME.new-$STAMP

# Lets go of the instance lock first: the build launched takes it itself.
launch() {
  exec 9>&-
  nohup "$1" "${@:2}" >/dev/null 2>&1 < /dev/null &
}

log_cmd "STARTING UPDATE OF $BUNDLE_NAME"

if ! flock -n "$PID_FILE" true; then
  log_cmd "Checking to see if $PID_FILE exists, 10"
  if ! flock -w 10 "$PID_FILE" true; then
    log_cmd 'ERROR: Could not update app, it never quit'
    exit 1
  fi
fi

# The program's instance lock (when it held one), held from here until a build is launched: a start
# meanwhile is a second instance, which ends at once and leaves the bundle and what is staged beside
# it alone. A start that took the lock as the program ended keeps the old build.
if [ -n "$INSTANCE_LOCK" ] && { exec 9>>"$INSTANCE_LOCK"; } 2>/dev/null && ! flock -n 9; then
  log_cmd 'ERROR: Could not update app, it was started again'
  exit 1
fi

# The new build is copied beside the bundle first, so that the swap is a rename on one file system.
log_cmd "Copying new application $NEW_APP_PARENT to $STAGED_APP_PATH"
STAGED=$true
[ -f "$NEW_APP_PATH" ] && [ -x "$NEW_APP_PATH" ] || STAGED=$false
[ $STAGED == $true ] && cp -R -P -p -- "$NEW_APP_PARENT" "$STAGED_APP_PATH" || STAGED=$false
if [ $STAGED == $true ] && { [ ! -f "$STAGED_APP_PATH/$NEW_APP_NAME" ] || [ ! -x "$STAGED_APP_PATH/$NEW_APP_NAME" ]; }; then
  STAGED=$false
fi
for ((i = 0; STAGED == true && i <= NEW_APP_OTHER_UB; i++)); do
  if [ ! -e "$STAGED_APP_PATH/${NEW_APP_OTHER_NAME[i]}" ] && [ ! -L "$STAGED_APP_PATH/${NEW_APP_OTHER_NAME[i]}" ]; then
    STAGED=$false
  fi
done
if [ $STAGED == $false ]; then
  log_cmd "Could not copy the new application beside $APP_PARENT"
  rm -rf -- "${STAGED_APP_PATH:?}"
  launch "$APP_PATH" --tide-fail
  exit 1
fi

# One step swaps the two folders (the staged copy then holds the old bundle): killed at any moment,
# the bundle's name holds one whole build, and the next start removes what is staged beside it.
PROCEED=$true
log_cmd "Renaming old application $BUNDLE_NAME to ${STAGED_APP_PATH##*/} and the new one in its place"
if "$EXCHANGE_TOOL" "$STAGED_APP_PATH" "$APP_PARENT"; then
  log_cmd '...confirmed'
else
  log_cmd "Could not move in new application"
  log_cmd "Attempting to restore old application and launch it"
  rm -rf -- "${STAGED_APP_PATH:?}"
  launch "$APP_PATH" --tide-fail
  PROCEED=$false
fi

if [ $PROCEED == $true ]; then
  log_cmd "Removing old application, now ${STAGED_APP_PATH##*/}"
  rm -rf -- "${STAGED_APP_PATH:?}"
  APP_PATH=$APP_PARENT/$NEW_APP_NAME
  log_cmd "Starting new application at $APP_PATH"
  launch "$APP_PATH" --tide-success "$APP_VERSION"
fi

# The program's temporary folder, which holds this script's folder, the download and the log, was
# left for this script: done with, it goes whole.
if [ $PROCEED == $true ]; then
  log_cmd 'Removing temp folder'
  rm -rf -- "${TEMP_FOLDER_PATH:?}" "${PROGRAM_TEMPORARY:?}"
fi
)SCRIPT";
  return text;
}

// Copies the text up to each marker pair, then the value, and goes on behind the closing marker. A
// path that happens to contain "@@APP_NAME@@" is therefore kept as it is.
std::string UpdateInitiater::FillTemplate(const std::string& text,
                                          const std::vector<std::pair<std::string, std::string>>& values) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find("@@", at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("@@", open + 2);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open, close + 2 - open);
    const std::string* value = nullptr;
    // The keys must include their "@@" markers, as name does. With a duplicate key the last entry
    // wins.
    for (const auto& [key, replacement] : values)
      if (key == name) value = &replacement;
    out.append(text, at, open - at);
    if (value) {
      out += *value;
      at = close + 2;
    } else {
      // An unknown name keeps its opening marker and the scan resumes right behind it, so its
      // closing "@@" can still open the next placeholder.
      out += "@@";
      at = open + 2;
    }
  }
  // Appends the rest, including an opening marker that has no partner.
  out.append(text, at);
  return out;
}

// Bash expands nothing inside single quotes, so only the quote itself needs care: it's becomes
// 'it'\''s'.
std::string UpdateInitiater::ShellQuote(const std::string& text) {
  return "'" + ReplaceAll(text, "'", "'\\''") + "'";
}

// The script splits APP_PARENT at its last slash, so "/opt/Tide.app/" must lose the final one to
// give the name "Tide.app". A nil item and "/" both give ''.
std::string UpdateInitiater::ShellPathQuote(const std::shared_ptr<FolderItem>& item) {
  std::string path = item ? item->NativePath() : "";
  while (!path.empty() && path.back() == '/') path.pop_back();
  return ShellQuote(path);
}

std::string UpdateInitiater::ArrayToShellScript(const std::vector<std::string>& values, const std::string& variableName) {
  std::string out;
  // The name goes in unquoted and must be a valid bash name; an empty list gives empty text.
  for (std::size_t i = 0; i < values.size(); ++i)
    out += variableName + "[" + std::to_string(i) + "]=" + ShellQuote(values[i]) + "\n";
  return out;
}

// The script uses these names to check that its copy is whole, and tests the executable
// separately. A nil folder gives an empty list.
std::vector<std::string> UpdateInitiater::GetManifest(const std::shared_ptr<FolderItem>& folder,
                                                      const std::string& executableName) {
  std::vector<std::string> names;
  if (!folder) return names;
  for (const auto& entry : folder->Items()) {
    const std::string name = entry->Name();
    if (StrComp(name, executableName, 1) != 0 && StrComp(name, ".DS_Store", 1) != 0) names.push_back(name);
  }
  return names;
}

}  // namespace Tide
