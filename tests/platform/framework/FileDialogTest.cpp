/*
 * Shows the real file panels and answers them from timers. ShowModal does not return until its
 * panel is answered, so each test schedules the answer first and then opens the dialog. The open
 * panel is one shared object, which is why a test also checks that no dialog leaves its texts or
 * file types behind for the next.
 */
#include "platform/framework/FileType.h"
#include "platform/framework/OpenDialog.h"
#include "platform/framework/SaveAsDialog.h"
#include "platform/framework/SelectFolderDialog.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ViewScreenshot.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Sends `action` ("ok:" or "cancel:") to the modal panel once it is up, after a screenshot of it
// named `screenshot` when that is given.
void answerLater(SEL action, const std::string& screenshot = {}, int attempts = 25) {
  // The function has returned by the time the timer fires, so everything is captured by value.
  // With 25 tries 0.2 s apart, the panel has about 5 s to come up.
  gui_testing::after(0.2, [action, screenshot, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      // The last try, with attempts at 1, fails the test here and schedules no further one.
      ASSERT_GT(attempts, 1) << "no modal panel";
      return answerLater(action, screenshot, attempts - 1);
    }
    if (!screenshot.empty()) {
      // Draws the panel now, so that the picture does not depend on a pending redraw. The content
      // view's superview is the window's frame view, which brings the title bar into the picture.
      objc::send<void, "display">(panel);
      gui_testing::saveScreenshot(objc::send<id, "superview">(objc::send<id, "contentView">(panel)), screenshot);
    }
    objc::send<void>(panel, action, static_cast<id>(nullptr));
    // The action came from a timer, not from an event, so the modal loop may still be waiting for
    // one; waking it lets it see that the panel was answered.
    appkit::wakeEventLoop();
  });
}

TEST(FileDialog, SelectFolderAnswersTheFolderChosen) {
  auto folder = testing_support::Sandbox::current().makeFolder("Downloads");
  SelectFolderDialog dialog;
  dialog.Title = "Download Folder";
  dialog.ActionButtonCaption = "Choose";
  dialog.InitialFolder = folder;
  // These give the panel something to list in the screenshot. None is selected, so the answer is
  // the initial folder itself.
  for (const char* name : {"Episodes", "Shows", "Torrents"})
    testing_support::Sandbox::current().makeFolder(std::string("Downloads/") + name);
  answerLater(objc::sel<"ok:">(), "select-folder-dialog.png");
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
  // The button is looked for by its caption, so pressing it also proves that the caption is shown.
  gui_testing::pressLater("Abbrechen");
  EXPECT_TRUE(dialog.ShowModal().empty());
  SelectFolderDialog plain;
  gui_testing::pressLater("Cancel");
  EXPECT_TRUE(plain.ShowModal().empty()) << "the panel's own caption without one";
}

// What the shared open panel shows: title, action caption, whether a Cancel button has
// `cancelCaption`, the number of allowed file types.
std::vector<std::string> shownBy(id panel, const std::string& cancelCaption) {
  // The order of the texts is fixed, as the test compares whole lists: title, action caption,
  // Cancel button, number of types.
  std::vector<std::string> texts;
  for (const char* getter : {"title", "prompt"})
    texts.push_back(objc::text(objc::send<id>(panel, objc::selector(getter))));
  texts.push_back(gui_testing::findButton(objc::send<id, "contentView">(panel), cancelCaption) ? "has " + cancelCaption
                                                                                                : "no " + cancelCaption);
  id types = objc::send<id, "allowedFileTypes">(panel);
  // A panel without a list of types gives null, counted as 0.
  texts.push_back(std::to_string(types ? objc::send<unsigned long, "count">(types) : 0UL) + " types");
  return texts;
}

// Once the modal panel is up: records what it shows, then cancels it.
void recordAndCancel(std::vector<std::string>& shown, const std::string& cancelCaption, int attempts = 25) {
  // The list is captured by reference, so it must live until the timer has run; the test's locals
  // do, since ShowModal returns only after the cancel below.
  gui_testing::after(0.2, [&shown, cancelCaption, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      ASSERT_GT(attempts, 1) << "no modal panel";
      return recordAndCancel(shown, cancelCaption, attempts - 1);
    }
    // Recorded before the cancel, because the panel gets its own texts back when the dialog ends.
    shown = shownBy(panel, cancelCaption);
    objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
    appkit::wakeEventLoop();
  });
}

// The panel is shared: a dialog shows its own texts and types, never those of the dialog before it.
TEST(FileDialog, EachDialogStartsFromThePanelsOwnTextsAndTypes) {
  appkit::application();
  id panel = objc::send<id, "openPanel">(objc::cls<"NSOpenPanel">());
  // Taken before this test's first dialog, as the measure for both later comparisons.
  const std::vector<std::string> own = shownBy(panel, "Cancel");
  FileType plist;
  plist.Name("text/plist");
  plist.Extensions(".plist");
  OpenDialog first;
  first.Title = "Import Feeds";
  first.ActionButtonCaption = "Import";
  first.CancelButtonCaption = "Not now";
  first.Filter = plist.ToString();
  std::vector<std::string> duringFirst, duringSecond;
  recordAndCancel(duringFirst, "Not now");
  EXPECT_TRUE(first.ShowModal().empty());
  EXPECT_EQ(duringFirst, (std::vector<std::string>{"Import Feeds", "Import", "has Not now", "1 types"}));
  // The panel must be back to its own state as soon as the first dialog is over, not only once the
  // next one sets it up.
  EXPECT_EQ(shownBy(panel, "Cancel"), own);
  SelectFolderDialog second;
  recordAndCancel(duringSecond, "Cancel");
  EXPECT_TRUE(second.ShowModal().empty());
  EXPECT_EQ(duringSecond, own);
}

TEST(FileDialog, SaveAnswersTheSuggestedNameInTheFolder) {
  auto folder = testing_support::Sandbox::current().makeFolder("Export");
  SaveAsDialog dialog;
  dialog.SuggestedFileName = "feeds.opml";
  dialog.InitialFolder = folder;
  // A file with a similar name already in the folder must not be taken for the suggested one.
  std::ofstream(folder / "old feeds.opml") << "<opml/>";
  answerLater(objc::sel<"ok:">(), "save-dialog.png");
  EXPECT_EQ(dialog.ShowModal(), folder / "feeds.opml");
}

}  // namespace
