/*
 * Runs each tool in a Shell of its own, so no output or error code carries over from an earlier
 * run.
 */
#include "sysinfo/ShellToolRunner.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/Shell.h"

namespace sysinfo {

bool ShellToolRunner::IsInstalled(const std::string& tool) {
  FolderItem item(tool);
  return item.Exists() && !item.Directory();
}

std::string ShellToolRunner::Run(const std::vector<std::string>& arguments) {
  Shell shell;
  shell.TimeOut(timeOut_);
  shell.ExecuteArguments(arguments);
  // Partial output of a timed-out run is dropped; other error codes still return the output.
  if (shell.ErrorCode() == Shell::kTimedOut || shell.ErrorCode() == Shell::kNotStarted) return {};
  return shell.Result();
}

}  // namespace sysinfo
