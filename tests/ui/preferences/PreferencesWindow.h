// The preferences window with its platform services replaced: messages are recorded, the file
// dialogs answer what the test sets, and closing restarts no checks.
#pragma once

#include "ui/preferences/wndPreferences.h"

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/shims/Shims.h"
#include "ui/controls/SuperListbox.h"
#include "tests/platform/framework/GuiTesting.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PreferencesWindow : public wndPreferences {
 public:
  static std::shared_ptr<PreferencesWindow> opened() {
    gui_testing::app();
    shims::install();
    auto window = std::make_shared<PreferencesWindow>();
    window->Show();
    gui_testing::pump();
    return window;
  }

  std::vector<std::string> messages;
  std::vector<std::string> openedFolders;
  std::filesystem::path exportTo, importFrom;
  // The window's own file dialogs instead of exportTo and importFrom.
  bool ownDialogs = false;
  int restarts = 0;

  std::vector<std::vector<std::string>> rows() const {
    std::vector<std::vector<std::string>> all;
    for (int row = 0; row < lstFeeds->ListCount(); ++row)
      all.push_back({lstFeeds->Cell(row, 0), lstFeeds->Cell(row, 1), lstFeeds->Cell(row, 2)});
    return all;
  }

 protected:
  void showMessage(const std::string& message) override { messages.push_back(message); }
  void openFolder(const std::shared_ptr<FolderItem>& folder) override { openedFolders.push_back(folder->NativePath()); }
  std::filesystem::path chooseExportFile() override { return ownDialogs ? wndPreferences::chooseExportFile() : exportTo; }
  std::filesystem::path chooseImportFile() override { return ownDialogs ? wndPreferences::chooseImportFile() : importFrom; }
  void restartChecks() override { ++restarts; }
};

// The stored feed list as (key, name, tag, url) rows, sorted; one row {"nil"} when none is stored.
std::vector<std::vector<std::string>> storedFeeds();
