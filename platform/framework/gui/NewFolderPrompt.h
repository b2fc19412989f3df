// The name of a folder a file panel's New Folder makes, asked for in a small modal window: the name
// field holds a free name ("New Folder", "New Folder 2", ...) selected, so what is typed replaces it;
// Return makes the folder, Escape or the window's close makes none. A name that cannot be made is
// told in the window, which stays for another.
#pragma once

#include <filesystem>

class NewFolderPrompt {
 public:
  // The folder made inside `parent`, or an empty path when none was.
  static std::filesystem::path Ask(const std::filesystem::path& parent);
};
