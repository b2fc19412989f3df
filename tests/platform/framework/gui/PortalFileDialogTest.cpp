// The framework's dialogs with the desktop's own chooser: xdg-desktop-portal and its GTK back end on
// the test's private session bus, answered with a person's keys. Without a bus the same dialogs
// show GNUstep's panels (FileDialogTest).
#include "platform/framework/gui/Canvas.h"
#include "platform/framework/files/FileType.h"
#include "platform/framework/gui/OpenDialog.h"
#include "platform/framework/gui/PortalFileChooser.h"
#include "platform/framework/gui/SaveAsDialog.h"
#include "platform/framework/gui/SelectFolderDialog.h"
#include "platform/framework/gui/Window.h"

#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/DesktopChooser.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Gives each test a desktop portal, a shown parent window and a scratch folder. Members are built
// in the order declared, so the portal is there before the window, and they are destroyed in
// reverse.
class PortalFileDialog : public testing::Test {
 protected:
  PortalFileDialog() {
    parent_->Title("Parent of the chooser");
    parent_->Width(420);
    parent_->Height(300);
    parent_->Show();
    // Pumps events until the window is the key window, so that a test's chooser opens over an
    // active parent.
    gui_testing::pumpUntil([this] { return objc::send<BOOL, "isKeyWindow">(parent_->Handle()) != 0; });
  }

  // The parent's window number as the X server knows it, which is the form in which the chooser's
  // recorded parent is compared.
  unsigned long parentOnServer() const { return gui_testing::serverWindow(parent_->Handle()); }

  gui_testing::DesktopPortal portal_;
  std::shared_ptr<Window> parent_ = std::make_shared<Window>();
  // Must stay below parent_, because it is initialised from that pointer.
  gui_testing::ClosesAtEnd closing_{parent_};
  gui_testing::ChooserSeen seen_;
  testing_support::ScratchFolder scratch_{"portal"};

  // Creates any missing levels of a nested name and accepts a folder that exists already.
  std::filesystem::path folderNamed(const std::string& name) const {
    std::filesystem::create_directories(scratch_ / name);
    return scratch_ / name;
  }
};


TEST_F(PortalFileDialog, AFolderTypedInTheChooserIsTheFolderChosen) {
  const auto folder = folderNamed("Portal picks/Chosen downloads");
  SelectFolderDialog dialog;
  dialog.Title = "Pick the downloads folder";
  dialog.ActionButtonCaption = "Choose";
  // The chooser starts one level above the expected answer, so merely confirming the starting
  // folder would not pass. The spaces in the names also have to survive the trip through the
  // portal's file URI.
  dialog.InitialFolder = folder.parent_path();
  // The answer is arranged before ShowModal, which does not return until the chooser has been
  // answered.
  gui_testing::answerChooser(dialog.Title, gui_testing::typedLocation(folder.string()), seen_, "portal-folder.png");
  EXPECT_EQ(dialog.ShowModal(), folder);
  ASSERT_TRUE(seen_.shown) << "the desktop's chooser never came up";
  EXPECT_EQ(seen_.parent, parentOnServer()) << "the chooser stands over the program's window";
}

TEST_F(PortalFileDialog, EscapeCancelsAndEachDialogKindAsksTheChooser) {
  SelectFolderDialog folder;
  folder.Title = "Folder to cancel";
  gui_testing::answerChooser(folder.Title, {"Escape"}, seen_);
  EXPECT_TRUE(folder.ShowModal().empty());
  EXPECT_TRUE(seen_.shown);
  SaveAsDialog save;
  save.Title = "Save to cancel";
  save.SuggestedFileName = "feeds.plist";
  // A fresh record is needed here, because seen_ already says shown from the folder dialog and
  // would hide a save chooser that never appeared.
  gui_testing::ChooserSeen saveSeen;
  gui_testing::answerChooser(save.Title, {"Escape"}, saveSeen);
  EXPECT_TRUE(save.ShowModal().empty());
  EXPECT_TRUE(saveSeen.shown);
}

// A click meant for the program's window goes nowhere while the chooser is up; timers fire.
TEST_F(PortalFileDialog, TheParentTakesNoClicksWhileTheChooserIsUpAndTimersRunOn) {
  auto canvas = std::make_shared<Canvas>();
  // Fills the parent's 420 by 300 area, so the click at 30, 30 lands on the canvas.
  canvas->SetBounds(0, 0, 420, 300);
  int clicks = 0;
  canvas->MouseDown = [&clicks](int, int) {
    ++clicks;
    return false;
  };
  parent_->AddControl(canvas);
  // Posts a press and a release at the end of the event queue. Nothing is counted until some loop
  // takes the events out.
  auto click = [this] {
    const appkit::Point inside = gui_testing::inWindow(parent_->Handle(), 30, 30);
    for (unsigned long type : {appkit::kLeftMouseDown, appkit::kLeftMouseUp})
      objc::send<void, "postEvent:atStart:">(gui_testing::app(), gui_testing::mouseEvent(parent_->Handle(), type, inside),
                                              appkit::no);
  };
  // This first click shows that a posted click does reach the canvas. Without it, an unchanged
  // count at the end would prove nothing.
  click();
  ASSERT_TRUE(gui_testing::pumpUntil([&clicks] { return clicks == 1; })) << "a click reaches the window";
  SelectFolderDialog dialog;
  dialog.Title = "Modal over its parent";
  bool fired = false;
  // Set before ShowModal, so it falls due while the chooser is up and posts the second click then.
  // The captured locals outlive the modal call.
  gui_testing::after(0.05, [&] {
    fired = true;
    click();
  });
  gui_testing::answerChooser(dialog.Title, {"Escape"}, seen_);
  EXPECT_TRUE(dialog.ShowModal().empty());
  EXPECT_TRUE(seen_.shown);
  EXPECT_TRUE(fired) << "a timer fires while the chooser waits";
  // Handles whatever is still queued, so a click that was only delayed by the chooser would be
  // counted now and fail the test.
  gui_testing::pump();
  EXPECT_EQ(clicks, 1) << "the click made while the chooser was up went nowhere";
}

TEST_F(PortalFileDialog, OpenTypedAndSaveTypedAnswerTheirPaths) {
  const auto folder = folderNamed("Portal files");
  const auto feeds = folder / "Some feeds.plist";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // chooser opens it.
  std::ofstream(feeds) << "<plist/>";
  FileType plist;
  plist.Name("text/portal-plist");
  plist.Extensions(".plist");
  OpenDialog open;
  open.Title = "Open a feeds file";
  open.Filter = plist.ToString();
  gui_testing::answerChooser(open.Title, gui_testing::typedLocation(feeds.string()), seen_, "portal-open.png");
  EXPECT_EQ(open.ShowModal(), feeds);
  EXPECT_TRUE(seen_.shown);

  SaveAsDialog save;
  save.Title = "Save the feeds";
  save.SuggestedFileName = "Exported feeds.plist";
  save.InitialFolder = folder;
  gui_testing::ChooserSeen saveSeen;
  const auto target = folder / "Saved feeds.plist";
  // Selecting all first makes the typed path replace the suggested name instead of adding to it,
  // and the final return confirms. The target's name differs from the suggestion, so the answer
  // must come from the typing.
  gui_testing::answerChooser(save.Title, {"Control_L+a", "type:" + target.string() + "\r"}, saveSeen, "portal-save.png");
  EXPECT_EQ(save.ShowModal(), target);
  EXPECT_TRUE(saveSeen.shown);
}

// What a portal's answer becomes: the local path of a file URI, nothing for any other.
TEST(PortalAnswer, AFileURIIsALocalPathAndADocumentPortalPathIsLent) {
  // Percent codes are decoded once, so "100%25%20new" becomes "100% new", while a plus sign stays
  // a plus. An empty host or localhost is local and another host is not. Dot segments are
  // resolved, and an encoded null byte makes the whole answer empty.
  const std::pair<const char*, const char*> uris[] = {
      {"file:///home/me/Downloads", "/home/me/Downloads"},
      {"file:///home/me/My%20Shows/100%25%20new", "/home/me/My Shows/100% new"},
      {"file://localhost/srv/feeds+more", "/srv/feeds+more"},
      {"file:///home/me/a/../b/", "/home/me/b/"},
      {"file://otherhost/srv", ""},
      {"https://example.com/feed", ""},
      {"file:///bad%00name", ""},
      {"", ""},
  };
  for (const auto& [uri, path] : uris) EXPECT_EQ(PortalFileChooser::LocalPath(uri), std::filesystem::path(path)) << uri;
  const auto runtime = testing_support::Sandbox::current().root() / "run";
  EXPECT_TRUE(PortalFileChooser::IsLentByDocumentPortal(runtime / "doc/1a2b3c/Downloads"));
  EXPECT_TRUE(PortalFileChooser::IsLentByDocumentPortal("/run/flatpak/doc/1a2b3c/Downloads"));
  // Starts with the same letters as "doc", so the folder name must be compared whole, not as a
  // text prefix.
  EXPECT_FALSE(PortalFileChooser::IsLentByDocumentPortal(runtime / "documents/Downloads"));
  // Passes through "doc" but leads back out of it, so the path has to be resolved before it is
  // judged.
  EXPECT_FALSE(PortalFileChooser::IsLentByDocumentPortal(runtime / "doc/../Downloads"));
  EXPECT_FALSE(PortalFileChooser::IsLentByDocumentPortal(testing_support::Sandbox::current().home() / "Downloads"));
}

}  // namespace
