// Choosing a file to open: the desktop's chooser, or NSOpenPanel.
#pragma once

#include "platform/framework/gui/FileDialog.h"

class OpenDialog : public FileDialog {
 public:
  // The name of a registered file type: only files of its extensions can be chosen. Empty: any file.
  std::string Filter;
  // The file chosen, or an empty path when cancelled.
  std::filesystem::path ShowModal();

 protected:
  id newPanel() const override;
  void configure(id panel) const override;

 private:
  std::vector<std::string> extensions() const;
};
