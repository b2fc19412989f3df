// Choosing a file to open over NSOpenPanel.
#pragma once

#include "platform/framework/FileDialog.h"

class OpenDialog : public FileDialog {
 public:
  // The name of a registered file type: only files of its extensions can be chosen. Empty: any file.
  std::string Filter;
  // The file chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();

 protected:
  void configure(id panel) const override;
};
