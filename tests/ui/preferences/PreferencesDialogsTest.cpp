// The preferences window's file dialogs as a person uses them: Browse beside the downloads folder,
// Import and Export of the feed list, answered in the desktop's own chooser (xdg-desktop-portal on
// the test's private session bus) with real keys, and in GNUstep's panel without a portal.
#include "tests/ui/preferences/PreferencesWindow.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PagePanel.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "tests/platform/framework/DesktopChooser.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerProperty.h"
#include "tests/ui/DesktopTest.h"
#include "ui/controls/LabelFor.h"
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/ccBrowsePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path kFixtures = GULLRAKE_PREFERENCES_FIXTURES;

// A folder in the test's own fresh folder.
std::filesystem::path madeFolder(const std::string& name) {
  // Creates missing parents too, so a nested name such as "Other place/Typed downloads" needs one
  // call, and a folder that exists already is no error.
  std::filesystem::create_directories(ui_testing::testFolder() / name);
  return ui_testing::testFolder() / name;
}

// Reads the preference and not the window, so a test sees what was really stored. With nothing
// stored it gives an empty string.
std::string storedDownloads() { return AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(); }

// Fixture for the tests answered in the desktop's chooser. The portal is a member, so it is there
// before the test body starts and outlasts TearDown.
class PreferencesDialogs : public ui_testing::DesktopTest {
 protected:
  // The downloads folder is set on the shared GurkCore, so it is shut down after each test and the
  // next one does not inherit the folder.
  void TearDown() override { GurkCore::Shutdown(); }

  // The window on its feeds page, its downloads folder `held`.
  std::shared_ptr<PreferencesWindow> opened(const std::filesystem::path& held) {
    // Set before the window opens, so that the window comes up with this folder.
    GurkCore::DownloadsFolder(std::make_shared<FolderItem>(held));
    auto w = PreferencesWindow::opened();
    // Makes ImportFeeds and ExportFeeds put up real dialogs, which the tests then answer.
    w->ownDialogs = true;
    w->ppPrefs->Value(0);
    // The tests go on to click and type through the X server, so the window should have the
    // server's focus first.
    gui_testing::pumpUntil([&w] { return gui_testing::serverFocused(w->Handle()); });
    return w;
  }

  // Clicks `button` through the X server and handles events until its action, which runs the
  // dialog, has ended.
  static void click(PushButton& button) {
    // The button's action is wrapped so that the flag is set only after the action returns. The
    // dialog runs inside the action, so the wait below lasts until the dialog has been answered
    // and its result handled.
    bool done = false;
    auto action = button.Action;
    button.Action = [&done, action] {
      action();
      done = true;
    };
    gui_testing::serverClickOn(button.Handle());
    EXPECT_TRUE(gui_testing::waitUntil([&done] { return done; }));
    // The wrapper refers to the local flag, so it must not stay on the button once this function
    // returns.
    button.Action = action;
  }

  gui_testing::DesktopPortal portal_;
  // Filled in by answerChooser when the dialog comes up: whether it was shown, and over which
  // window.
  gui_testing::ChooserSeen seen_;
};

TEST_F(PreferencesDialogs, BrowseTypedInTheDesktopsChooserStoresTheDownloadsFolder) {
  const auto held = madeFolder("Held downloads");
  const auto chosen = madeFolder("Other place/Typed downloads");
  auto w = opened(held);
  // The answer is arranged before the click, because click does not return until the dialog is
  // over.
  gui_testing::answerChooser("Choose a Folder", gui_testing::typedLocation(chosen.string()), seen_,
                             "portal-chooser-over-preferences.png");
  click(*w->ccBrowseDownloadsPath->btnBrowse());
  ASSERT_TRUE(seen_.shown) << "the desktop's chooser never came up";
  // The chooser must belong to the preferences window, so its parent is compared with that
  // window's id on the X server.
  EXPECT_EQ(seen_.parent, gui_testing::serverWindow(w->Handle()));
  EXPECT_EQ(storedDownloads(), chosen.string());
  // The label shows only the last part of the path, while the preference holds all of it.
  EXPECT_EQ(w->ccBrowseDownloadsPath->lblName()->Text(), "Typed downloads");
  w->Close();
}

TEST_F(PreferencesDialogs, EscapeInTheDesktopsChooserChangesNothing) {
  const auto held = madeFolder("Kept downloads");
  auto w = opened(held);
  w->lstFeeds->AddRow("Alpha", "", "http://a.example/rss");
  const auto rows = w->rows();
  gui_testing::answerChooser("Choose a Folder", {"Escape"}, seen_);
  click(*w->ccBrowseDownloadsPath->btnBrowse());
  EXPECT_TRUE(seen_.shown);
  EXPECT_EQ(storedDownloads(), held.string());
  // The control keeps a folder of its own beside the stored preference, and a cancelled dialog
  // must leave both alone.
  EXPECT_EQ(w->ccBrowseDownloadsPath->pFolderItem->NativePath(), held.string());
  // Each dialog gets its own record, so shown cannot be left over from the Browse dialog above.
  gui_testing::ChooserSeen importSeen, exportSeen;
  gui_testing::answerChooser("Select a feeds file", {"Escape"}, importSeen);
  w->ImportFeeds();
  gui_testing::answerChooser("Save", {"Escape"}, exportSeen);
  w->ExportFeeds();
  EXPECT_TRUE(importSeen.shown && exportSeen.shown);
  EXPECT_EQ(w->rows(), rows);
  EXPECT_TRUE(w->messages.empty());
  w->Close();
}

TEST_F(PreferencesDialogs, ExportAndImportTypedInTheDesktopsChooserRoundTripTheList) {
  auto w = opened(madeFolder("Exchange downloads"));
  gui_testing::answerChooser("Select a feeds file", gui_testing::typedLocation((kFixtures / "merge.plist").string()),
                             seen_, "portal-import.png");
  w->ImportFeeds();
  ASSERT_TRUE(seen_.shown);
  // Without this check an import that added nothing would let the round trip pass by comparing two
  // empty lists.
  ASSERT_FALSE(w->rows().empty()) << "the typed file's entries are in the list";
  const auto rows = w->rows();
  const auto exported = ui_testing::testFolder() / "Typed export.plist";
  gui_testing::ChooserSeen exportSeen;
  // Control+A selects the name the dialog proposes, so the typed path replaces it, and the final
  // return confirms.
  gui_testing::answerChooser("Save", {"Control_L+a", "type:" + exported.string() + "\r"}, exportSeen, "portal-export.png");
  w->ExportFeeds();
  ASSERT_TRUE(exportSeen.shown);
  ASSERT_TRUE(std::filesystem::exists(exported));
  while (w->lstFeeds->ListCount() > 0) w->lstFeeds->RemoveRow(0);
  // The list has just been emptied, so the rows compared at the end can come only from the
  // exported file.
  gui_testing::ChooserSeen againSeen;
  gui_testing::answerChooser("Select a feeds file", gui_testing::typedLocation(exported.string()), againSeen);
  w->ImportFeeds();
  EXPECT_EQ(w->rows(), rows);
  EXPECT_TRUE(w->messages.empty());
  w->Close();
}

// Without a portal: GNUstep's panels.
class PreferencesPanels : public ui_testing::DesktopTest {
 protected:
  void TearDown() override { GurkCore::Shutdown(); }
};

// Finds the file browser inside a view, or gives null. answerPanel uses the null case to tell a
// file panel from other modal windows.
id browserIn(id view) { return gui_testing::viewOfClass(view, objc::cls<"NSBrowser">()); }

// Answers the next panel in `folder` with OK after `choose(panel)`.
void answerPanel(const std::filesystem::path& folder, std::function<void(id)> choose) {
  // Only arranges the answer and returns; the second function runs later, once a modal window with
  // a browser is up. It therefore holds folder and choose by value.
  gui_testing::whenModal([](id panel) { return browserIn(objc::send<id, "contentView">(panel)) != nullptr; },
                         [folder, choose] {
                           id panel = objc::send<id, "modalWindow">(gui_testing::app());
                           // The folder is set before choose runs, since the callers pick a row or
                           // enter a name relative to it.
                           objc::send<void, "setDirectory:">(panel, objc::string(folder.string()));
                           choose(panel);
                           objc::send<void, "ok:">(panel, static_cast<id>(nullptr));
                           // The panel is closed by a direct call and not by a key or click, so
                           // the loop is woken to notice that the modal session has ended.
                           appkit::wakeEventLoop();
                         });
}

TEST_F(PreferencesPanels, BrowseStoresTheFolderPickedInThePanel) {
  const auto held = madeFolder("Panel downloads");
  const auto picked = madeFolder("Panel downloads/Picked");
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(held));
  auto w = PreferencesWindow::opened();
  w->ppPrefs->Value(0);
  // The folder holds the one folder: the last column's only row.
  answerPanel(held, [](id panel) {
    id browser = browserIn(objc::send<id, "contentView">(panel));
    objc::send<void, "selectRow:inColumn:">(browser, 0L, objc::send<long, "lastColumn">(browser));
  });
  // Push runs the action in place and returns after the panel has closed, so the result can be
  // checked at once.
  w->ccBrowseDownloadsPath->btnBrowse()->Push();
  EXPECT_EQ(storedDownloads(), picked.string());
  w->Close();
}

TEST_F(PreferencesPanels, ExportAndImportThroughThePanelsRoundTripTheList) {
  auto w = PreferencesWindow::opened();
  w->ownDialogs = true;
  w->lstFeeds->AddRow("Alpha", "shows", "http://a.example/rss");
  w->lstFeeds->AddRow("Beta", "", "https://b.example/feed");
  const auto rows = w->rows();
  answerPanel(ui_testing::testFolder(), [](id panel) {
    // Only the name is entered here; the folder comes from answerPanel, and the two together give
    // the path checked below.
    objc::send<void, "setNameFieldStringValue:">(panel, objc::string("Panel export.plist"));
  });
  w->ExportFeeds();
  ASSERT_TRUE(std::filesystem::exists(ui_testing::testFolder() / "Panel export.plist"));
  while (w->lstFeeds->ListCount() > 0) w->lstFeeds->RemoveRow(0);
  // The folder holds the one file: the last column's only row.
  answerPanel(ui_testing::testFolder(), [](id panel) {
    id browser = browserIn(objc::send<id, "contentView">(panel));
    objc::send<void, "selectRow:inColumn:">(browser, 0L, objc::send<long, "lastColumn">(browser));
  });
  w->ImportFeeds();
  EXPECT_EQ(w->rows(), rows);
  EXPECT_TRUE(w->messages.empty());
  w->Close();
}

}  // namespace

namespace {

// Runs with the panels of the base fixture, once for each mouse speed given as the parameter.
class PreferencesPanelsOverThePage : public PreferencesPanels, public testing::WithParamInterface<gui_testing::Speed> {
 protected:
  const gui_testing::FollowingWindows following_;
};

// The colours `view` draws now, row by row.
std::vector<int> drawnBy(id view) {
  const gui_testing::Capture shot(view);
  std::vector<int> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const Color c = shot.at(x, y);
      // Packs a pixel into one number with red on top: red 255, green 128, blue 0 gives 16711680 +
      // 32768 = 16744448.
      colours.push_back(c.Red << 16 | c.Green << 8 | c.Blue);
    }
  return colours;
}

// Browse, Import and Export clicked on the server open their panels over the General page, which
// stays drawn as it was: its controls, washed as inactive while the window was neither key nor main,
// drew as blank as the window's background once it redrew.
TEST_P(PreferencesPanelsOverThePage, ThePageStaysDrawnWhileAPanelIsOpen) {
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(madeFolder("Drawn downloads")));
  auto w = PreferencesWindow::opened();
  w->ownDialogs = true;
  w->ppPrefs->Value(0);
  w->lstFeeds->AddRow("Alpha", "shows", "https://a.example/feed");
  // The reference pictures must show the window while it is active, so they wait for the focus.
  ASSERT_TRUE(gui_testing::pumpUntil([&w] { return gui_testing::serverFocused(w->Handle()); }));
  // Samples a checkbox, a label and a text field. The same function takes the pictures before and
  // during a panel, so they can be compared directly.
  const auto page = [&w] {
    return std::vector<std::vector<int>>{drawnBy(w->chkPreferMagnets->Handle()), drawnBy(w->lblArrayFor[0]->Handle()),
                                         drawnBy(w->edtInterval->Handle())};
  };
  const auto before = page();
  id segments = w->segExpImp->Handle();
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(segments);
  // The clicks are kept as functions because each may happen only after the answer to its panel is
  // arranged. Import and Export are two halves of one segmented control, so they are hit at a
  // quarter and three quarters of its width: at x 25 and 75 if it is 100 wide.
  const struct {
    const char* name;
    std::function<void()> click;
  } openers[] = {
      {"browse", [&] { gui_testing::serverClickOn(w->ccBrowseDownloadsPath->btnBrowse()->Handle(), GetParam()); }},
      {"import", [&] { gui_testing::serverClickAt(segments, {bounds.size.width / 4, bounds.size.height / 2}, GetParam()); }},
      {"export", [&] { gui_testing::serverClickAt(segments, {bounds.size.width * 3 / 4, bounds.size.height / 2}, GetParam()); }},
  };
  for (const auto& opener : openers) {
    SCOPED_TRACE(opener.name);
    // The panel of the round before took the focus, so the next click waits until the window has
    // it back.
    ASSERT_TRUE(gui_testing::pumpUntil([&w] { return gui_testing::serverFocused(w->Handle()); }));
    bool seen = false;
    std::vector<std::vector<int>> during;
    // Waits for the panel to have the server's focus and not merely to exist, because the page is
    // to be judged while its window has lost it.
    gui_testing::whenModal([](id panel) { return gui_testing::serverFocused(panel); },
                           [&] {
                             seen = true;
                             id panel = objc::send<id, "modalWindow">(gui_testing::app());
                             // Forces a redraw, since a page drawn wrongly as inactive would still
                             // show its old, correct picture until then.
                             objc::send<void, "display">(w->Handle());
                             objc::send<void, "display">(panel);
                             // The drawing has to have reached the server before the pictures are
                             // taken.
                             EXPECT_TRUE(gui_testing::serverSettled());
                             during = page();
                             gui_testing::serverScreenshot(std::string("page-under-") + opener.name + "-panel.png");
                             // Cancelling leaves the folder and the list as they were, so the next
                             // opener starts from the same page and the first pictures still
                             // apply.
                             objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
                             appkit::wakeEventLoop();
                           });
    opener.click();
    EXPECT_TRUE(gui_testing::waitUntil([&seen] { return seen; })) << "no panel came up";
    // Compared inside EXPECT_TRUE, so a failure prints this sentence and not pixel values.
    EXPECT_TRUE(during == before) << "the page is drawn otherwise while the panel is open";
    // Handles the events left over from the closed panel before the next opener is tried.
    gui_testing::pump();
  }
  w->Close();
}

// Runs the test once for each entry of kSpeeds, with SpeedNames supplying the ending of each
// test's name.
INSTANTIATE_TEST_SUITE_P(BothSpeeds, PreferencesPanelsOverThePage, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames());

}  // namespace
