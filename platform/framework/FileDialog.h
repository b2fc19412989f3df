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
  // Runs `panel` modally; answers the chosen path, or an empty one when cancelled.
  std::filesystem::path run(id panel, const std::string& suggestedName) const;
};
