// A one-line folder picker embedded as one control: the chosen folder's icon and name, a button that
// opens the folder dialog, FolderChanged for a folder the user chose, and "Show in Finder" in its
// contextual menu. It keeps no setting: the embedding window hands it the folder (SetFolderItem) and
// stores what it reports.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/ContainerControl.h"

#include <functional>
#include <memory>
#include <string>

class FolderItem;
class Label;
class Picture;
class PushButton;
class SelectFolderDialog;

namespace ccBrowsePath {

class ccBrowsePath : public ContainerControl {
 public:
  static constexpr LocalizableText kBrowse{"ccBrowsePath.kBrowse", "Browse"};

  ccBrowsePath();
  std::string typeName() const override { return "ccBrowsePath"; }

  // The folder shown: only SetFolderItem sets it, and only to an existing folder.
  std::shared_ptr<FolderItem> pFolderItem;
  // Empty: the dialog's own title and prompt.
  std::string pDialogTitle;
  std::string pDialogPrompt;
  // The shown folder's icon at 16 points.
  std::shared_ptr<Picture> pFolderIcon;

  std::shared_ptr<Label> lblName() const { return lblName_; }
  std::shared_ptr<PushButton> btnBrowse() const { return btnBrowse_; }

  // Shows the folder when it exists; otherwise nothing changes. Raises no FolderChanged.
  void SetFolderItem(const std::shared_ptr<FolderItem>& folder);
  // Replaces both texts, empty ones included; the next Browse uses them.
  void SetDialogSettings(const std::string& title, const std::string& prompt);

  std::function<void(const std::shared_ptr<FolderItem>& folder)> FolderChanged;
  virtual void Event_FolderChanged(const std::shared_ptr<FolderItem>& folder) {
    if (FolderChanged) FolderChanged(folder);
  }

  // The dialog, then SetFolderItem and FolderChanged for an existing folder chosen.
  void btnBrowse_Action();
  void Event_Paint(Graphics& g) override;
  // Places the name between the icon and the button, then raises Open.
  void Event_Open() override;
  bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
  bool Event_ContextualMenuAction(MenuItem& item) override;

 protected:
  // Runs the dialog modally; the folder chosen, or nullptr when cancelled.
  virtual std::shared_ptr<FolderItem> choose(SelectFolderDialog& dialog);
  // Shows the folder in the file browser.
  virtual void reveal(const std::shared_ptr<FolderItem>& folder);

 private:
  void Layout();
  void CreateControls();
  // Makes the name and the button and connects the button.
  void _CreateControls0();

  std::shared_ptr<Label> lblName_;
  std::shared_ptr<PushButton> btnBrowse_;
};

}  // namespace ccBrowsePath
