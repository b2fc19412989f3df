// Choosing a file to open over NSOpenPanel.
#pragma once

#include "platform/framework/FileDialog.h"

class OpenDialog : public FileDialog {
 public:
  // The file chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();
};
