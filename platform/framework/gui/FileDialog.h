// What the folder, open and save dialogs share: their texts, the folder they start in, and how they
// are shown: the desktop's chooser through its portal when one answers, else a modal run of their
// NSSavePanel or NSOpenPanel.
#pragma once

#include "platform/framework/gui/PortalFileChooser.h"
#include "platform/objc/Message.h"

#include <filesystem>
#include <string>
#include <vector>

class FileDialog {
 public:
  virtual ~FileDialog() = default;

  std::string Title;
  std::string PromptText;
  std::string ActionButtonCaption;
  std::string CancelButtonCaption;
  std::filesystem::path InitialFolder;

 protected:
  // Shows the portal's chooser over the key window, or without a portal (or on its error) the
  // panel, modally after `configure`; answers the chosen path, or an empty one when cancelled.
  std::filesystem::path show(PortalFileChooser::Mode mode, const std::string& suggestedName,
                             const std::vector<std::string>& extensions = {}) const;
  // A new panel of the dialog's kind (the caller releases it), run without a portal.
  virtual id newPanel() const = 0;
  // The dialog's own settings of the panel, made before its texts.
  virtual void configure(id) const {}
  // Whether the panel shows its name field, and a New Folder button.
  virtual bool namesFiles() const { return true; }
  virtual bool makesFolders() const { return false; }

 private:
  std::filesystem::path run(id panel, const std::string& suggestedName) const;
};
