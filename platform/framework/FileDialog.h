// What the folder, open and save dialogs share: their texts, the folder they start in, and the
// modal run of their NSSavePanel or NSOpenPanel.
#pragma once

#include "platform/objc/Message.h"

#include <filesystem>
#include <string>

class FileDialog {
 public:
  virtual ~FileDialog() = default;

  std::string Title;
  std::string PromptText;
  std::string ActionButtonCaption;
  std::string CancelButtonCaption;
  std::filesystem::path InitialFolder;

 protected:
  // Runs `panel` modally after `configure`; answers the chosen path, or an empty one when cancelled.
  // What the dialog changes on the shared panel is put back afterwards.
  std::filesystem::path run(id panel, const std::string& suggestedName) const;
  // The dialog's own settings of the panel, made before its texts.
  virtual void configure(id) const {}
};
