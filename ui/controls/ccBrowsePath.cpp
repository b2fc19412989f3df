/*
 * Lets the user pick a folder and keeps the label, help tag, icon and stored folder in step.
 * Construction sets the bounds and builds the label and button; the opening then fits the label to
 * the control's width. A press of the button runs the dialog through choose, and an existing
 * folder goes through SetFolderItem, the same path the embedding window uses, before FolderChanged
 * is raised. Painting and the contextual menu action both read pFolderItem and check again that it
 * exists.
 */
#include "ui/controls/ccBrowsePath.h"

#include "app/Keywords.h"
#include "common/FolderItemExtensions.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SelectFolderDialog.h"
#include "ui/menus/MenuItemTexts.h"

namespace ccBrowsePath {

namespace {

// Room left of the name for the icon, which is drawn from 2 to 18, and the space between the name
// and the button.
constexpr int kIconRoom = 22, kGap = 10;

}  // namespace

ccBrowsePath::ccBrowsePath() {
  Layout();
  CreateControls();
}

// The picker takes no focus itself: its button does.
void ccBrowsePath::Layout() {
  SetBounds(0, 0, 300, 22);
  AcceptTabs = true;
  AcceptFocus = false;
  HasBackColor = false;
}

void ccBrowsePath::CreateControls() { _CreateControls0(); }

void ccBrowsePath::_CreateControls0() {
  lblName_ = std::make_shared<Label>("...");
  lblName_->SetBounds(0, 0, 208, 20);
  lblName_->LockRight(true);
  lblName_->TextAlign(Label::AlignLeft);
  lblName_->TabIndex = 1;
  lblName_->AutoDeactivate(true);
  btnBrowse_ = std::make_shared<PushButton>(kBrowse());
  btnBrowse_->SetBounds(220, 0, 80, 20);
  btnBrowse_->LockLeft(false);
  btnBrowse_->LockRight(true);
  btnBrowse_->TabIndex = 0;
  btnBrowse_->AutoDeactivate(true);
  btnBrowse_->Action = [this] { btnBrowse_Action(); };
  AddControl(lblName_);
  AddControl(btnBrowse_);
}

void ccBrowsePath::Event_Open() {
  // At the width of 300 set in Layout, the name gets 300 - 80 - 10 - 22 = 188 points and runs from
  // 22 to 210, clear of the button at 220.
  lblName_->Width(Width() - btnBrowse_->Width() - kGap - kIconRoom);
  lblName_->Left(kIconRoom);
  ContainerControl::Event_Open();
}

void ccBrowsePath::SetFolderItem(const std::shared_ptr<FolderItem>& folder) {
  if (!folder || !folder->Exists()) return;
  pFolderItem = folder;
  pFolderIcon = MacOSFolderItemExtension::Icon(folder, 16);
  lblName_->Text(folder->Name());
  lblName_->HelpTag(folder->NativePath());
  Refresh(true);
}

void ccBrowsePath::SetDialogSettings(const std::string& title, const std::string& prompt) {
  pDialogTitle = title;
  pDialogPrompt = prompt;
}

// The dialog starts where the system places it, not at the folder shown.
void ccBrowsePath::btnBrowse_Action() {
  SelectFolderDialog dialog;
  dialog.ActionButtonCaption = Keywords::Dialog::Buttons::kOK();
  dialog.CancelButtonCaption = Keywords::Dialog::Buttons::kCancel();
  if (!pDialogTitle.empty()) dialog.Title = pDialogTitle;
  if (!pDialogPrompt.empty()) dialog.PromptText = pDialogPrompt;
  auto chosen = choose(dialog);
  if (!chosen || !chosen->Exists()) return;
  // State first, event second: a FolderChanged handler that reads pFolderItem already finds the
  // new folder.
  SetFolderItem(chosen);
  Event_FolderChanged(chosen);
}

std::shared_ptr<FolderItem> ccBrowsePath::choose(SelectFolderDialog& dialog) {
  auto path = dialog.ShowModal();
  return path.empty() ? nullptr : std::make_shared<FolderItem>(path);
}

// The icon is fetched afresh at every paint.
void ccBrowsePath::Event_Paint(Graphics& g) {
  if (!pFolderItem || !pFolderItem->Exists()) return;
  // The whole picture, whatever size it comes in, is scaled into the 16 by 16 square at (2, 2);
  // without an icon nothing is drawn.
  auto icon = MacOSFolderItemExtension::Icon(pFolderItem, 32);
  if (icon) g.DrawPicture(*icon, 2, 2, 16, 16, 0, 0, icon->Width(), icon->Height());
}

bool ccBrowsePath::Event_ConstructContextualMenu(MenuItem& base, int, int) {
  base.Append(std::make_shared<MenuItem>(FileMenuItemShowInFinder::LocalizedText(), std::string("ShowInFinder")));
  return true;
}

// The item is known by its text.
bool ccBrowsePath::Event_ContextualMenuAction(MenuItem& item) {
  // Compares with the same localized text the item was built from, so both places must change
  // together. The item is offered even with no folder set, hence the null check here.
  if (item.Text() == FileMenuItemShowInFinder::LocalizedText() && pFolderItem && pFolderItem->Exists())
    reveal(pFolderItem);
  return false;
}

void ccBrowsePath::reveal(const std::shared_ptr<FolderItem>& folder) { FolderItemExtensions::RevealInFileBrowser(folder); }

}  // namespace ccBrowsePath
