// The desktop's own file chooser through the XDG desktop portal (org.freedesktop.portal.FileChooser
// on the session D-Bus). The bus is reached only at the address the environment names; the bus may
// start the portal. While the chooser is up the run loop goes on (timers, watched descriptors, menus)
// and the program's windows take no clicks or keys, as under a modal panel.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class PortalFileChooser {
 public:
  enum class Mode { OpenFile, OpenFolder, SaveFile };

  Mode Kind = Mode::OpenFile;
  std::string Title;
  std::string AcceptLabel;  // "" for the chooser's own
  std::filesystem::path CurrentFolder;  // "" for the chooser's own choice
  std::string CurrentName;  // the name a save starts with
  std::vector<std::string> Extensions;  // without the dot; none: any file

  // Shows the chooser over the X window `parent` (0 for none) and waits for the answer: the path
  // chosen, an empty path when the user cancelled, nothing when no portal answered or it failed.
  std::optional<std::filesystem::path> Choose(unsigned long parent) const;

  // The local path a file:// URI names; empty for any other URI.
  static std::filesystem::path LocalPath(const std::string& uri);
  // Whether `path` lies in the document portal's folder: such a path stands for a file the portal
  // lends to a sandboxed program and goes when the portal does.
  static bool IsLentByDocumentPortal(const std::filesystem::path& path);
};
