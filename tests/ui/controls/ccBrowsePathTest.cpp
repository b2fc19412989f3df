#include "ui/controls/ccBrowsePath.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SelectFolderDialog.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/Window.h"
#include "platform/shims/Shims.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Asked {
  std::string title, prompt, action, cancel;
  std::filesystem::path initial;
};

// A picker whose dialog answers `answer` and whose reveals the test sees.
class TestPicker : public ccBrowsePath::ccBrowsePath {
 public:
  std::shared_ptr<FolderItem> answer;
  std::vector<Asked> dialogs;
  std::vector<std::string> revealed;

 protected:
  std::shared_ptr<FolderItem> choose(SelectFolderDialog& dialog) override {
    dialogs.push_back({dialog.Title, dialog.PromptText, dialog.ActionButtonCaption, dialog.CancelButtonCaption,
                       dialog.InitialFolder});
    return answer;
  }
  void reveal(const std::shared_ptr<FolderItem>& folder) override { revealed.push_back(folder->NativePath()); }
};

// The application object and the methods the program's start-up adds (icons as pictures).
void start() {
  gui_testing::app();
  shims::install();
}

std::shared_ptr<FolderItem> folder(const std::string& name) {
  return std::make_shared<FolderItem>(testing_support::Sandbox::current().makeFolder(name));
}

TEST(ccBrowsePath, TheLabelSitsBetweenTheIconAndTheButtonAfterOpen) {
  start();
  for (const auto& [width, labelWidth] : std::vector<std::pair<int, int>>{{300, 188}, {400, 288}}) {
    TestPicker picker;
    picker.Width(width);
    bool opened = false;
    picker.Open = [&] { opened = true; };
    picker.Event_Open();
    EXPECT_EQ(picker.lblName()->Left(), 22);
    EXPECT_EQ(picker.lblName()->Width(), labelWidth);
    EXPECT_EQ(picker.btnBrowse()->Caption(), "Browse");
    EXPECT_EQ(picker.lblName()->Text(), "...");
    EXPECT_TRUE(opened);
  }
}

TEST(ccBrowsePath, ChoosingAnExistingFolderShowsItAndReportsItOnceCancellingChangesNothing) {
  start();
  TestPicker picker;
  std::vector<std::string> changes;
  picker.FolderChanged = [&](const std::shared_ptr<FolderItem>& chosen) {
    changes.push_back(chosen->Name() + " shown as " + picker.lblName()->Text());
  };
  picker.btnBrowse_Action();  // cancelled
  EXPECT_EQ(picker.lblName()->Text(), "...");
  EXPECT_EQ(picker.pFolderItem, nullptr);
  EXPECT_TRUE(changes.empty());

  picker.answer = std::make_shared<FolderItem>(testing_support::Sandbox::current().root() / "not there");
  picker.btnBrowse_Action();
  EXPECT_TRUE(changes.empty());

  auto downloads = folder("Downloads");
  picker.answer = downloads;
  picker.SetDialogSettings("Downloads Folder", "Choose where downloads go");
  picker.btnBrowse_Action();
  EXPECT_EQ(changes, std::vector<std::string>{"Downloads shown as Downloads"});
  EXPECT_EQ(picker.lblName()->HelpTag(), downloads->NativePath());
  EXPECT_EQ(picker.pFolderItem, downloads);
  picker.SetDialogSettings("", "");
  picker.btnBrowse_Action();

  ASSERT_EQ(picker.dialogs.size(), 4u);
  for (const Asked& a : picker.dialogs) {
    EXPECT_EQ(a.action, "OK");
    EXPECT_EQ(a.cancel, "Cancel");
    EXPECT_TRUE(a.initial.empty()) << "the dialog starts where the system puts it";
  }
  EXPECT_EQ(picker.dialogs[0].title, "");
  EXPECT_EQ(picker.dialogs[2].title, "Downloads Folder");
  EXPECT_EQ(picker.dialogs[2].prompt, "Choose where downloads go");
  EXPECT_EQ(picker.dialogs[3].title, "");
  EXPECT_EQ(picker.dialogs[3].prompt, "");
}

TEST(ccBrowsePath, SettingAFolderShowsItSilentlyAndNilOrAMissingFolderKeepsTheOldOne) {
  start();
  TestPicker picker;
  int changes = 0;
  picker.FolderChanged = [&](const std::shared_ptr<FolderItem>&) { ++changes; };
  auto first = folder("First");
  picker.SetFolderItem(first);
  for (const auto& ignored :
       {std::shared_ptr<FolderItem>(), std::make_shared<FolderItem>(first->NativePath() + "-missing")}) {
    picker.SetFolderItem(ignored);
    EXPECT_EQ(picker.pFolderItem, first);
    EXPECT_EQ(picker.lblName()->Text(), "First");
    EXPECT_EQ(picker.lblName()->HelpTag(), first->NativePath());
  }
  EXPECT_EQ(changes, 0);
}

TEST(ccBrowsePath, TheContextualMenuOffersShowInFinderAlwaysWhichRevealsOnlyAnExistingFolder) {
  start();
  TestPicker picker;
  for (bool withFolder : {false, true}) {
    if (withFolder) picker.SetFolderItem(folder("Shown"));
    MenuItem base;
    EXPECT_TRUE(picker.Event_ConstructContextualMenu(base, 5, 5));
    ASSERT_EQ(base.Count(), 1);
    EXPECT_EQ(base.Item(0)->Text(), "Show in Finder");
    EXPECT_EQ(std::any_cast<std::string>(base.Item(0)->Tag), "ShowInFinder");
    EXPECT_FALSE(picker.Event_ContextualMenuAction(*base.Item(0)));
    MenuItem other("Show in Finder?", std::string("ShowInFinder"));
    EXPECT_FALSE(picker.Event_ContextualMenuAction(other));
    EXPECT_EQ(picker.revealed.size(), withFolder ? 1u : 0u);
  }
  EXPECT_EQ(picker.revealed[0], picker.pFolderItem->NativePath());
}

TEST(ccBrowsePath, AShownPickerDrawsTheFolderIconInItsSquare) {
  start();
  auto window = std::make_shared<Window>();
  window->Width(320);
  window->Height(40);
  auto picker = std::make_shared<TestPicker>();
  picker->SetBounds(10, 9, 300, 22);
  window->AddControl(picker);
  window->Show();
  picker->SetFolderItem(folder("Feeds"));
  gui_testing::pump();
  ui_testing::screenshot(*window, "ccbrowsepath.png");
  gui_testing::Capture shot(picker->Handle());
  ASSERT_NE(picker->pFolderIcon, nullptr);
  int coloured = 0;
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 18; ++x) coloured += shot.at(x, y) != shot.at(0, 21);
  EXPECT_GT(coloured, 16) << "the icon is drawn in the square at 2, 2";
  for (int y = 0; y < 22; ++y) EXPECT_EQ(shot.at(19, y), shot.at(0, 21)) << "nothing right of the square, row " << y;
  window->Close();
}

TEST(ccBrowsePath, APressOnThePickerLeavesTheFocusWhereItWas) {
  start();
  auto window = std::make_shared<Window>();
  window->Width(320);
  window->Height(70);
  auto picker = std::make_shared<TestPicker>();
  picker->SetBounds(10, 9, 300, 22);
  auto field = std::make_shared<TextField>("feed");
  field->SetBounds(10, 40, 300, 22);
  window->AddControl(picker);
  window->AddControl(field);
  window->Show();
  field->SetFocus();
  auto firstResponder = [&] { return objc::send<id, "firstResponder">(window->Handle()); };
  id focused = firstResponder();
  ASSERT_NE(focused, window->Handle());
  for (unsigned long type : {appkit::kLeftMouseDown, appkit::kLeftMouseUp})  // on the icon's square
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::mouseEvent(window->Handle(), type,
                                                                                          gui_testing::inWindow(window->Handle(), 20.5, 19.5)));
  EXPECT_EQ(firstResponder(), focused);
  picker->SetFocus();
  EXPECT_EQ(firstResponder(), focused);
  window->Close();
}

}  // namespace
