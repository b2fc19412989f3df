/*
 * Keeps login items as .desktop files in the user's autostart folder. An item is known by the Name
 * inside its file, not by the file name, so entries written by other programs are found as well.
 * Creating an item first removes those of the same name, then writes a new file; listing and
 * removing read the folder afresh on each call, and nothing is cached.
 */
#include "common/Applescripts.h"

#include "platform/framework/files/FileReplacement.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path autostartFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is ignored, as the base directory rules ask.
  if (config != nullptr && fs::path(config).is_absolute()) return fs::path(config) / "autostart";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "/") / ".config/autostart";
}

// A file name of letters, digits, "-", "_" and "." that does not start with ".".
std::string fileNameFor(const std::string& name) {
  std::string safe;
  // Works byte by byte: "My App" gives "My_App", ".app" gives "_app", and a two-byte UTF-8 letter
  // gives two underscores.
  for (char c : name) safe += ascii::isAlnum(c) || c == '-' || c == '_' || (c == '.' && !safe.empty()) ? c : '_';
  // The cut keeps the name, with its 8-byte suffix, within 208 bytes; it cannot split a character,
  // since only ASCII is left.
  return (safe.empty() ? "login-item" : safe.substr(0, 200)) + ".desktop";
}

// A value of type string: backslash and line ends escaped.
std::string escapedValue(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\\') result += "\\\\";
    else if (c == '\n') result += "\\n";
    else if (c == '\r') result += "\\r";
    else if (c == '\t') result += "\\t";
    else result += c;
  }
  return result;
}

std::string unescapedValue(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    char c = text[++i];
    // An unknown escape loses its backslash; the same branch turns a doubled backslash into one.
    result += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == 's' ? ' ' : c;
  }
  return result;
}

// One argument of Exec: quoted, with '"', '`', '$' and '\' escaped and '%' doubled.
std::string execArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    // A lone % would start a field code: 50% is written as 50%%.
    if (c == '%') quoted += '%';
  }
  return quoted + "\"";
}

struct Entry {
  std::string name;
  bool disabled = false;
};

// The Name of the [Desktop Entry] group, and whether it is hidden or switched off by the desktop's
// own key; nothing when the file has no name.
std::optional<Entry> readEntry(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  bool inGroup = false;
  Entry entry;
  bool named = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Another group's header ends the search, so the Name of a desktop action is not taken for the
    // entry's own.
    if (line.starts_with("[")) inGroup = line == "[Desktop Entry]";
    else if (inGroup && line.starts_with("Name=")) named = true, entry.name = unescapedValue(line.substr(5));
    else if (inGroup && line.starts_with("Hidden=")) entry.disabled |= Trim(line.substr(7)) == "true";
    else if (inGroup && line.starts_with("X-GNOME-Autostart-enabled="))
      entry.disabled |= Trim(line.substr(26)) == "false";
  }
  if (!named) return std::nullopt;
  return entry;
}

std::vector<fs::path> entryFiles() {
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& item : fs::directory_iterator(autostartFolder(), error))
    if (item.path().extension() == ".desktop" && item.is_regular_file(error)) files.push_back(item.path());
  // Directory order is unspecified; sorting makes the results repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace

namespace Applescripts {

bool CreateLogin(const std::string& name, const std::string& path) {
  std::error_code error;
  fs::path program = fs::weakly_canonical(path, error);
  // RemoveLogin comes last so that an empty name or unresolvable path leaves existing entries
  // alone.
  if (name.empty() || error || !RemoveLogin(name)) return false;
  fs::create_directories(autostartFolder(), error);
  try {
    FileReplacement file(autostartFolder() / fileNameFor(name));
    // Exec is escaped twice, first as an argument, then as a string: a$b becomes "a\$b", then
    // "a\\$b".
    file.Write("[Desktop Entry]\nType=Application\nName=" + escapedValue(name) +
               "\nExec=" + escapedValue(execArgument(program.string())) + "\nHidden=false\n");
    file.Commit();
    return true;
  } catch (const RuntimeException&) {
    return false;
  }
}

bool RemoveLogin(const std::string& name) {
  bool removed = true;
  for (const auto& file : entryFiles()) {
    auto entry = readEntry(file);
    std::error_code error;
    // Goes on after a failure; no match at all counts as success. Disabled entries are removed
    // too.
    if (entry && StrComp(entry->name, name) == 0 && !fs::remove(file, error)) removed = false;
  }
  return removed;
}

std::vector<std::string> LoginItems() {
  std::vector<std::string> names;
  for (const auto& file : entryFiles())
    if (auto entry = readEntry(file); entry && !entry->disabled) names.push_back(entry->name);
  return names;
}

}  // namespace Applescripts
