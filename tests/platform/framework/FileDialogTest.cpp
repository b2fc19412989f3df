#include "platform/framework/SaveAsDialog.h"
#include "platform/framework/SelectFolderDialog.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

// Sends `action` ("ok:" or "cancel:") to the modal panel once it is up.
void answerLater(SEL action, int attempts = 25) {
  gui_testing::after(0.2, [action, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      ASSERT_GT(attempts, 1) << "no modal panel";
      return answerLater(action, attempts - 1);
    }
    objc::send<void>(panel, action, static_cast<id>(nullptr));
    appkit::wakeEventLoop();
  });
}

TEST(FileDialog, SelectFolderAnswersTheFolderChosen) {
  auto folder = testing_support::Sandbox::current().makeFolder("Downloads");
  SelectFolderDialog dialog;
  dialog.Title = "Download Folder";
  dialog.ActionButtonCaption = "Choose";
  dialog.InitialFolder = folder;
  answerLater(objc::sel<"ok:">());
  EXPECT_EQ(dialog.ShowModal(), folder);
}

TEST(FileDialog, CancellingAnswersAnEmptyPath) {
  SaveAsDialog dialog;
  dialog.SuggestedFileName = "feeds.opml";
  dialog.InitialFolder = testing_support::Sandbox::current().documents();
  answerLater(objc::sel<"cancel:">());
  EXPECT_TRUE(dialog.ShowModal().empty());
}

TEST(FileDialog, TheCancelButtonShowsItsCaptionAndCancels) {
  SelectFolderDialog dialog;
  dialog.ActionButtonCaption = "Nehmen";
  dialog.CancelButtonCaption = "Abbrechen";
  gui_testing::pressLater("Abbrechen");
  EXPECT_TRUE(dialog.ShowModal().empty());
  SelectFolderDialog plain;
  gui_testing::pressLater("Cancel");
  EXPECT_TRUE(plain.ShowModal().empty()) << "the panel's own caption without one";
}

TEST(FileDialog, SaveAnswersTheSuggestedNameInTheFolder) {
  auto folder = testing_support::Sandbox::current().makeFolder("Export");
  SaveAsDialog dialog;
  dialog.SuggestedFileName = "feeds.opml";
  dialog.InitialFolder = folder;
  answerLater(objc::sel<"ok:">());
  EXPECT_EQ(dialog.ShowModal(), folder / "feeds.opml");
}

}  // namespace
