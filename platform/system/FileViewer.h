// Showing files selected in the desktop's file manager: the freedesktop FileManager1 ShowItems
// call on the session bus (reached only at the address the environment names, waiting at most
// one second), else the parent folder of the first file opened with the opener.
#pragma once

#include <filesystem>
#include <vector>

namespace systemshims {

// False when there is nothing to show or neither way could be started.
bool RevealInFileViewer(const std::vector<std::filesystem::path>& files);

}  // namespace systemshims
