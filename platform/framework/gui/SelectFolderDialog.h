// Choosing a folder: the desktop's chooser, or NSOpenPanel.
#pragma once

#include "platform/framework/gui/FileDialog.h"

class SelectFolderDialog : public FileDialog {
 public:
  // The folder chosen, or an empty path when cancelled. A folder the document portal lends is
  // refused with a note: the program keeps the folder it is given, and such a one goes away.
  std::filesystem::path ShowModal();

 protected:
  id newPanel() const override;
  bool namesFiles() const override { return false; }
  bool makesFolders() const override { return true; }
  void configure(id panel) const override;
};
