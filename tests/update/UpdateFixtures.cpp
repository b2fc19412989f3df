/*
 * Puts files, archives and small applications on disk for the update tests, and offers ways to
 * wait for a condition and to search a folder. Archives come from two places: MakeZip() has Python
 * write exactly the entries it is given, links and modes included, while PackFolder() runs the
 * archive tool on a real folder. Both throw when their command does not exit with 0.
 */
#include "tests/update/UpdateFixtures.h"

#include "tests/support/ChildProcess.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "update/ZipShell.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace update_testing {

namespace fs = std::filesystem;

namespace {

bool succeeds(const std::vector<std::string>& command) {
  testing_support::ChildProcess process(command);
  return process.waitForExit(60) == 0;
}

}  // namespace

void UseArchiveTool() { Tide::ZipShell::ToolPath(GULLRAKE_ARCHIVE_TOOL); }

void WriteFile(const fs::path& path, const std::string& text, int mode) {
  // The stream would not create missing folders. It is closed before the mode is set, and setting
  // the mode afterwards keeps the umask from changing it.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, static_cast<fs::perms>(mode));
}

void MakeZip(const fs::path& archive, const std::vector<ZipEntry>& entries) {
  std::string list = "[";
  // The list starts as "[", of length 1, so the first entry gets no comma. Modes are written in
  // decimal, as JSON has no octal: 0644 becomes 420.
  for (const auto& entry : entries)
    list += (list.size() > 1 ? "," : "") + std::string("[") + JSONQuoted(entry.name) + "," + JSONQuoted(entry.content) +
            "," + (entry.link ? "true" : "false") + "," + std::to_string(entry.mode) + "]";
  list += "]";
  const fs::path script = TestFolder::Current().Make("zipmaker") / "make.py";
  // System 3 marks the entry as made on Unix, so the upper 16 bits of the attributes are read as
  // type and mode: 0o100000 with 420 gives 0o100644. A link ignores `mode`, and its content is the
  // target path.
  WriteFile(script,
            "import json, sys, zipfile\n"
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "    for name, content, link, mode in json.load(open(sys.argv[2])):\n"
            "        info = zipfile.ZipInfo(name)\n"
            "        info.create_system = 3\n"
            "        info.compress_type = zipfile.ZIP_DEFLATED\n"
            "        info.external_attr = ((0o120777 if link else 0o100000 | mode) << 16)\n"
            "        z.writestr(info, content)\n");
  WriteFile(script.parent_path() / "entries.json", list);
  if (!succeeds({"python3", script.string(), archive.string(), (script.parent_path() / "entries.json").string()}))
    throw std::runtime_error("cannot make " + archive.string());
}

void PackFolder(const fs::path& folder, const fs::path& archive) {
  if (!succeeds({GULLRAKE_ARCHIVE_TOOL, "-c", "-k", "--keepParent", folder.string(), archive.string()}))
    throw std::runtime_error("cannot pack " + folder.string());
}

fs::path MakeApplication(const fs::path& parent, const std::string& name, const std::string& executable,
                         const std::string& who, const fs::path& marker) {
  const fs::path folder = parent / name;
  // printf repeats its format, so the marker receives `who` and then each argument on a line of
  // its own. `who` and the marker's path stand in single quotes and must not contain one.
  WriteFile(folder / executable,
            "#!/bin/sh\nprintf '%s\\n' '" + who + "' \"$@\" > '" + marker.string() + "'\n", 0755);
  WriteFile(folder / "lib/x.txt", who);
  return folder;
}

bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so it counts even with a limit of 0 or when it comes
  // true during the last sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::vector<fs::path> FindNamed(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  std::error_code error;
  // With an error code nothing is thrown here: a missing folder gives an empty list, and an error
  // on the way ends the search with what was found so far.
  for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->path().filename() == name) found.push_back(it->path());
  return found;
}

}  // namespace update_testing
