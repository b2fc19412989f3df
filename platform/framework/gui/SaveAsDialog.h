// Choosing where to save a file: the desktop's chooser, or NSSavePanel.
#pragma once

#include "platform/framework/gui/FileDialog.h"

class SaveAsDialog : public FileDialog {
 public:
  std::string SuggestedFileName;
  // The path chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();

 protected:
  id newPanel() const override;
  bool makesFolders() const override { return true; }
};
