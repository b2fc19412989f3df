// Choosing a folder over NSOpenPanel.
#pragma once

#include "platform/framework/FileDialog.h"

class SelectFolderDialog : public FileDialog {
 public:
  // The folder chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();

 protected:
  void configure(id panel) const override;
};
