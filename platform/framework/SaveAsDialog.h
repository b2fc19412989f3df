// Choosing where to save a file over NSSavePanel.
#pragma once

#include "platform/framework/FileDialog.h"

class SaveAsDialog : public FileDialog {
 public:
  std::string SuggestedFileName;
  // The path chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();
};
