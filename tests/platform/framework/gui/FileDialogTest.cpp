#include "platform/framework/gui/Application.h"
#include "platform/framework/files/FileType.h"
#include "platform/framework/gui/OpenDialog.h"
#include "platform/framework/gui/SaveAsDialog.h"
#include "platform/framework/gui/SelectFolderDialog.h"
#include "platform/framework/mends/SystemColors.h"
#include "platform/framework/gui/Window.h"

#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/platform/framework/ServerProperty.h"
#include "tests/platform/framework/ViewScreenshot.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A dialog of each kind over `folder`, by name, run as the program runs it.
struct NamedDialog {
  const char* name;
  std::function<std::filesystem::path()> run;
};

std::vector<NamedDialog> dialogsOver(const std::filesystem::path& folder) {
  return {
      {"folder", [folder] {
         SelectFolderDialog dialog;
         dialog.InitialFolder = folder;
         return dialog.ShowModal();
       }},
      {"open", [folder] {
         OpenDialog dialog;
         dialog.InitialFolder = folder;
         return dialog.ShowModal();
       }},
      {"save", [folder] {
         SaveAsDialog dialog;
         dialog.InitialFolder = folder;
         dialog.SuggestedFileName = "feeds.plist";
         return dialog.ShowModal();
       }},
  };
}

// Sends `action` ("ok:" or "cancel:") to the modal panel once it is up, after a screenshot of it
// named `screenshot` when that is given.
void answerLater(SEL action, const std::string& screenshot = {}, int attempts = 25) {
  gui_testing::after(0.2, [action, screenshot, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      ASSERT_GT(attempts, 1) << "no modal panel";
      return answerLater(action, screenshot, attempts - 1);
    }
    if (!screenshot.empty()) {
      objc::send<void, "display">(panel);
      // The content: the frame view also spans the window manager's border, which the panel's own
      // surface does not hold, and reads back black there.
      gui_testing::saveScreenshot(objc::send<id, "contentView">(panel), screenshot);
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
  gui_testing::pressLater("Abbrechen");
  EXPECT_TRUE(dialog.ShowModal().empty());
  SelectFolderDialog plain;
  gui_testing::pressLater("Cancel");
  EXPECT_TRUE(plain.ShowModal().empty()) << "the panel's own caption without one";
}

// Whether the panel shows a button whose action is `action`.
bool showsButton(id view, const char* action) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSButton">()) &&
      sel_isEqual(objc::send<SEL, "action">(view), objc::selector(action)))
    return objc::send<BOOL, "isHiddenOrHasHiddenAncestor">(view) == 0;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (showsButton(objc::send<id, "objectAtIndex:">(subviews, i), action)) return true;
  return false;
}

id browserIn(id view) { return gui_testing::viewOfClass(view, objc::cls<"NSBrowser">()); }

// Checks the panel, then cancels it.
void lookAtFolderPanel(id panel) {
  id content = objc::send<id, "contentView">(panel);
  EXPECT_FALSE(showsButton(content, "_mountMedia"));
  EXPECT_FALSE(showsButton(content, "_unmountMedia"));
  EXPECT_TRUE(showsButton(content, "_setHomeDirectory"));
  id browser = browserIn(content);
  const long column = objc::send<long, "lastColumn">(browser);
  gui_testing::Capture titles(browser);
  const appkit::Rect title = objc::send<appkit::Rect, "titleFrameOfColumn:">(browser, column);
  const int titleY = static_cast<int>(title.origin.y + title.size.height / 2);
  const bool flipped = objc::send<BOOL, "isFlipped">(browser) != 0;
  EXPECT_EQ(titles.at(static_cast<int>(title.origin.x) + 3, flipped ? titleY : titles.height() - 1 - titleY),
            appkit::systemColor("headerColor"));
  id matrix = objc::send<id, "matrixInColumn:">(browser, column);
  const appkit::Rect row = objc::send<appkit::Rect, "cellFrameAtRow:column:">(matrix, 0L, 0L);
  gui_testing::Capture rows(matrix);
  EXPECT_EQ(rows.at(static_cast<int>(row.size.width * 0.7), static_cast<int>(row.origin.y + row.size.height / 2)),
            appkit::systemColor("controlBackgroundColor"));
  objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
  appkit::wakeEventLoop();
}

// The panel as a current desktop's file chooser draws it: no mount buttons, a home button, flat
// column titles over white rows.
TEST(FileDialog, TheFolderColumnsAreFlatWhiteListsWithoutMountButtons) {
  testing_support::Sandbox::current().makeFolder("Downloads/Shows");
  SelectFolderDialog dialog;
  dialog.InitialFolder = testing_support::Sandbox::current().makeFolder("Downloads");
  bool looked = false;
  gui_testing::whenModal(
      [](id panel) {
        id browser = browserIn(objc::send<id, "contentView">(panel));
        return browser != nullptr && objc::send<long, "lastColumn">(browser) >= 1;
      },
      [&looked] {
        looked = true;
        lookAtFolderPanel(objc::send<id, "modalWindow">(gui_testing::app()));
      });
  EXPECT_TRUE(dialog.ShowModal().empty());
  EXPECT_TRUE(looked);
}

// The panel's action button.
id okButtonIn(id view) {
  return gui_testing::viewWhere(view, [](id v) {
    return objc::send<BOOL, "isKindOfClass:">(v, objc::cls<"NSButton">()) &&
           sel_isEqual(objc::send<SEL, "action">(v), objc::sel<"ok:">());
  });
}

// What the shared open panel shows: title, action caption, whether a Cancel button has
// `cancelCaption`, the number of allowed file types.
std::vector<std::string> shownBy(id panel, const std::string& cancelCaption) {
  std::vector<std::string> texts;
  texts.push_back(objc::text(objc::send<id, "title">(panel)));
  texts.push_back(objc::text(objc::send<id, "title">(okButtonIn(objc::send<id, "contentView">(panel)))));
  texts.push_back(gui_testing::findButton(objc::send<id, "contentView">(panel), cancelCaption) ? "has " + cancelCaption
                                                                                                : "no " + cancelCaption);
  id types = objc::send<id, "allowedFileTypes">(panel);
  texts.push_back(std::to_string(types ? objc::send<unsigned long, "count">(types) : 0UL) + " types");
  return texts;
}

// Once the modal panel is up: records what it shows, then cancels it.
void recordAndCancel(std::vector<std::string>& shown, const std::string& cancelCaption, int attempts = 25) {
  gui_testing::after(0.2, [&shown, cancelCaption, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      ASSERT_GT(attempts, 1) << "no modal panel";
      return recordAndCancel(shown, cancelCaption, attempts - 1);
    }
    shown = shownBy(panel, cancelCaption);
    objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
    appkit::wakeEventLoop();
  });
}

// The panel is shared: a dialog shows its own texts and types, never those of the dialog before it.
TEST(FileDialog, EachDialogStartsFromThePanelsOwnTextsAndTypes) {
  appkit::application();
  id panel = objc::send<id, "openPanel">(objc::cls<"NSOpenPanel">());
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
  std::ofstream(folder / "old feeds.opml") << "<opml/>";
  answerLater(objc::sel<"ok:">(), "save-dialog.png");
  EXPECT_EQ(dialog.ShowModal(), folder / "feeds.opml");
}

// A panel that has ended lets go of the keyboard: GNUstep would otherwise bring it back on the
// screen when a window closed later.
TEST(FileDialog, AnEndedPanelStaysAwayWhenAWindowClosesLater) {
  const struct {
    const char* name;
    std::function<void()> run;
  } dialogs[] = {
      {"open", [] { OpenDialog().ShowModal(); }},
      {"folder", [] { SelectFolderDialog().ShowModal(); }},
      {"save", [] { SaveAsDialog().ShowModal(); }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    id panel = nullptr;
    gui_testing::whenModal([](id) { return true; },
                           [&panel] {
                             panel = objc::send<id, "modalWindow">(gui_testing::app());
                             objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
                             appkit::wakeEventLoop();
                           });
    dialog.run();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE((objc::send<id, "keyWindow">(gui_testing::app())), panel);
    EXPECT_NE((objc::send<id, "mainWindow">(gui_testing::app())), panel);
    Application app;
    gui_testing::launch();
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Show();
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
    window->Close();
    gui_testing::pump();
    EXPECT_EQ(gui_testing::visiblePanels(), std::vector<std::string>{});
  }
}

}  // namespace

namespace {

// The panel over an empty folder, after a dialog of another kind: the empty column is as white as
// the rows of a full one, not the control grey.
TEST(FileDialog, AnEmptyColumnIsWhiteNotGrey) {
  const testing_support::ScratchFolder scratch("reused");
  const auto empty = scratch / "Empty";
  std::filesystem::create_directory(empty);
  SaveAsDialog first;
  first.InitialFolder = empty.parent_path();
  first.SuggestedFileName = "feeds.plist";
  answerLater(objc::sel<"cancel:">());
  EXPECT_TRUE(first.ShowModal().empty());
  SelectFolderDialog second;
  second.InitialFolder = empty;
  bool looked = false;
  gui_testing::whenModal(
      [](id panel) { return browserIn(objc::send<id, "contentView">(panel)) != nullptr; },
      [&looked] {
        looked = true;
        id panel = objc::send<id, "modalWindow">(gui_testing::app());
        objc::send<void, "display">(panel);
        gui_testing::serverScreenshot("empty-column-dialog.png");
        id browser = browserIn(objc::send<id, "contentView">(panel));
        id matrix = objc::send<id, "matrixInColumn:">(browser, objc::send<long, "lastColumn">(browser));
        gui_testing::Capture column(objc::send<id, "superview">(matrix));
        for (int y : {4, column.height() / 4, column.height() / 2})
          EXPECT_EQ(column.at(column.width() / 2, y), appkit::systemColor("controlBackgroundColor")) << "row " << y;
        objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
        appkit::wakeEventLoop();
      });
  EXPECT_TRUE(second.ShowModal().empty());
  EXPECT_TRUE(looked);
}

// What a dialog's panel shows apart from its columns: whether the name field is there and its label,
// the action button's caption, whether a New Folder button is.
struct PanelParts {
  bool nameField;
  std::string label, action;
  bool newFolder;
  bool operator==(const PanelParts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PanelParts& p) {
  return out << (p.nameField ? "name field \"" + p.label + "\"" : std::string("no name field")) << ", action \""
             << p.action << "\", " << (p.newFolder ? "New Folder" : "no New Folder");
}

PanelParts partsOf(id panel) {
  id content = objc::send<id, "contentView">(panel);
  id form = gui_testing::viewOfClass(content, objc::cls<"NSForm">());
  id ok = okButtonIn(content);
  id newFolder = gui_testing::findButton(content, "New Folder");
  return {form != nullptr && objc::send<BOOL, "isHiddenOrHasHiddenAncestor">(form) == 0,
          form == nullptr ? "" : objc::text(objc::send<id, "title">(objc::send<id, "cellAtIndex:">(form, 0L))),
          objc::text(objc::send<id, "title">(ok)),
          newFolder != nullptr && objc::send<BOOL, "isHiddenOrHasHiddenAncestor">(newFolder) == 0};
}

// GNUstep put the action's caption before the name field, which a folder dialog does not need, and
// had no button to make a folder.
TEST(FileDialog, ThePanelsShowTheActionOnTheirButtonANameFieldOnlyForFilesAndNewFolderWhereOneIsMade) {
  const testing_support::ScratchFolder folder("parts");
  std::vector<PanelParts> seen;
  auto record = [&seen] {
    gui_testing::whenModal([](id) { return true; },
                           [&seen] {
                             id panel = objc::send<id, "modalWindow">(gui_testing::app());
                             seen.push_back(partsOf(panel));
                             objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
                             appkit::wakeEventLoop();
                           });
  };
  SelectFolderDialog pick;
  pick.ActionButtonCaption = "OK";
  pick.InitialFolder = folder.path();
  record();
  pick.ShowModal();
  SaveAsDialog save;
  save.ActionButtonCaption = "Export";
  save.InitialFolder = folder.path();
  save.SuggestedFileName = "feeds.plist";
  record();
  save.ShowModal();
  OpenDialog open;
  open.ActionButtonCaption = "Import";
  open.InitialFolder = folder.path();
  record();
  open.ShowModal();
  EXPECT_EQ(seen, (std::vector<PanelParts>{{false, "Name:", "OK", true},
                                           {true, "Name:", "Export", true},
                                           {true, "Name:", "Import", false}}));
}

// New Folder asks for a name, offering one that is free; a name that is there already or cannot name
// a folder is refused in the asking window, which stays; the folder made is shown.
TEST(FileDialog, NewFolderOffersAFreeNameAndRefusesOneThatIsTaken) {
  const testing_support::ScratchFolder folder("making");
  std::filesystem::create_directory(folder / "New Folder");
  SaveAsDialog dialog;
  dialog.InitialFolder = folder.path();
  std::string offered, shown;
  std::vector<std::string> told;
  gui_testing::whenModal([](id) { return true; }, [&] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    gui_testing::whenModal([panel](id asking) { return asking != panel; }, [&, panel] {
      id asking = objc::send<id, "modalWindow">(gui_testing::app());
      id content = objc::send<id, "contentView">(asking);
      id field = gui_testing::viewWhere(content, [](id v) {
        return objc::send<BOOL, "isKindOfClass:">(v, objc::cls<"NSTextField">()) != 0 &&
               objc::send<BOOL, "isEditable">(v) != 0;
      });
      offered = objc::text(objc::send<id, "stringValue">(field));
      for (const char* name : {"New Folder", "a/b", "", "Fresh"}) {
        objc::send<void, "setStringValue:">(field, objc::string(name));
        objc::send<void, "performClick:">(gui_testing::findButton(content, "Create"), static_cast<id>(nullptr));
        if (objc::send<BOOL, "isVisible">(asking) != 0) told.push_back(gui_testing::textsIn(content));
      }
      gui_testing::whenModal([panel](id modal) { return modal == panel; }, [&, panel] {
        shown = objc::text(objc::send<id, "directory">(panel));
        objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
        appkit::wakeEventLoop();
      });
    });
    objc::send<void, "performClick:">(gui_testing::findButton(objc::send<id, "contentView">(panel), "New Folder"),
                                      static_cast<id>(nullptr));
  });
  EXPECT_TRUE(dialog.ShowModal().empty());
  EXPECT_EQ(offered, "New Folder 2");
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NE(told[0].find("\"New Folder\" is there already"), std::string::npos) << told[0];
  EXPECT_NE(told[1].find("cannot be named \"a/b\""), std::string::npos) << told[1];
  EXPECT_NE(told[2].find("Type a name"), std::string::npos) << told[2];
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Fresh"));
  EXPECT_FALSE(std::filesystem::exists(folder / "New Folder 2"));
  EXPECT_EQ(shown, (folder / "Fresh").string());
}

}  // namespace

namespace {

// Whether the top and bottom rows of the panel, as the server shows it, are all `background`.
bool drawnToItsEdges(id panel, std::uint32_t background) {
  const unsigned long window = gui_testing::serverWindow(panel);
  for (int row : {0, -1}) {
    const std::vector<std::uint32_t> colours = gui_testing::serverRow(window, row);
    if (colours.empty() || std::count(colours.begin(), colours.end(), background) != std::ssize(colours)) return false;
  }
  return true;
}

// A panel comes on the screen whole: GNUstep's shared panel, shown again, or grown by a message line,
// had a black band across its top and bottom and its buttons cut off below.
TEST(FileDialog, APanelShownAgainIsDrawnWholeToItsTopAndBottom) {
  gui_testing::launch();
  const testing_support::ScratchFolder folder("whole");
  const Color background = appkit::systemColor("windowBackgroundColor");
  const std::uint32_t backgroundRGB = background.Red << 16 | background.Green << 8 | background.Blue;
  auto pick = [&folder](const std::string& message) {
    SelectFolderDialog dialog;
    dialog.InitialFolder = folder.path();
    dialog.PromptText = message;
    return dialog.ShowModal();
  };
  auto save = [&folder] {
    SaveAsDialog dialog;
    dialog.InitialFolder = folder.path();
    dialog.SuggestedFileName = "feeds.plist";
    return dialog.ShowModal();
  };
  const struct {
    const char* name;
    std::function<std::filesystem::path()> run;
  } dialogs[] = {
      {"folder", [&] { return pick(""); }},
      {"save", save},
      {"folder-after-save", [&] { return pick(""); }},
      {"folder-with-message", [&] { return pick("Where new episodes are saved"); }},
      {"save-again", save},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    bool whole = false;
    gui_testing::whenModal([backgroundRGB](id panel) { return drawnToItsEdges(panel, backgroundRGB); },
                           [&whole, &dialog] {
                             whole = true;
                             gui_testing::serverScreenshot(std::string("whole-panel-") + dialog.name + ".png");
                             objc::send<void, "cancel:">(objc::send<id, "modalWindow">(gui_testing::app()),
                                                         static_cast<id>(nullptr));
                             appkit::wakeEventLoop();
                           });
    EXPECT_TRUE(dialog.run().empty());
    EXPECT_TRUE(whole) << "the panel's top or bottom row is not its background";
  }
}

}  // namespace

namespace {

class FileDialogKeys : public testing::TestWithParam<gui_testing::Speed> {};

// A panel opened over the program's window takes the keyboard (GNUstep made it key but left the
// keyboard with the window behind), and Escape pressed on it cancels it, also while the save panel's
// name field has the keyboard.
TEST_P(FileDialogKeys, EscapeCancelsThePanel) {
  gui_testing::launch();
  const testing_support::ScratchFolder folder("escape");
  std::ofstream(folder / "feeds.plist") << "<plist/>";
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  window->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
  for (const auto& dialog : dialogsOver(folder.path())) {
    SCOPED_TRACE(dialog.name);
    auto answered = std::make_shared<bool>(false);
    gui_testing::whenModal([](id panel) { return gui_testing::serverFocused(panel); }, [answered] {
      gui_testing::serverKeys({"Escape"}, GetParam());
      gui_testing::after(20, [answered] {
        if (*answered) return;
        ADD_FAILURE() << "Escape did not cancel the panel";
        objc::send<void, "stopModal">(gui_testing::app());
        appkit::wakeEventLoop();
      });
    });
    EXPECT_TRUE(dialog.run().empty());
    *answered = true;
    gui_testing::pump();
    EXPECT_EQ(gui_testing::visiblePanels(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, FileDialogKeys, testing::ValuesIn(gui_testing::kSpeeds), gui_testing::SpeedNames());

}  // namespace

namespace {

// Clicks the middle of `rect` of `view` through the test's X server.
void serverClickIn(id view, appkit::Rect rect, gui_testing::Speed speed) {
  gui_testing::serverClickAt(view, {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2}, speed);
}

// The row of the browser's column `column` titled `title`, or -1.
long rowTitled(id browser, long column, const std::string& title) {
  id matrix = objc::send<id, "matrixInColumn:">(browser, column);
  if (matrix == nullptr) return -1;
  for (long row = 0, rows = objc::send<long, "numberOfRows">(matrix); row < rows; ++row)
    if (objc::text(objc::send<id, "stringValue">(objc::send<id, "cellAtRow:column:">(matrix, row, 0L))) == title) return row;
  return -1;
}

class NewFolderInput : public testing::TestWithParam<gui_testing::Speed> {};

// A person clicks a folder in the panel, then New Folder, and types the new folder's name: the folder
// of that name is made inside the one clicked, and the panel goes into it.
TEST_P(NewFolderInput, TheNewFolderIsMadeInTheSelectedFolderUnderTheTypedName) {
  gui_testing::launch();
  const testing_support::ScratchFolder folder("selected");
  for (const char* name : {"Films", "Shows"}) std::filesystem::create_directory(folder / name);
  for (const auto& dialog : dialogsOver(folder.path())) {
    if (std::string(dialog.name) == "open") continue;  // a file is opened: no folder is made
    SCOPED_TRACE(dialog.name);
    const auto made = folder / "Shows" / (std::string("Season ") + dialog.name);
    std::string shown;
    bool asked = false;
    gui_testing::whenModal(
        [&](id panel) {
          id browser = browserIn(objc::send<id, "contentView">(panel));
          return gui_testing::serverFocused(panel) && browser != nullptr &&
                 rowTitled(browser, objc::send<long, "lastColumn">(browser), "Shows") >= 0;
        },
        [&] {
          id panel = objc::send<id, "modalWindow">(gui_testing::app());
          id browser = browserIn(objc::send<id, "contentView">(panel));
          const long column = objc::send<long, "lastColumn">(browser);
          id matrix = objc::send<id, "matrixInColumn:">(browser, column);
          serverClickIn(matrix, objc::send<appkit::Rect, "cellFrameAtRow:column:">(matrix, rowTitled(browser, column, "Shows"), 0L),
                        GetParam());
          ASSERT_TRUE(gui_testing::pumpUntil([&] {
            return objc::text(objc::send<id, "stringValue">(objc::send<id, "selectedCell">(browser))) == "Shows";
          }));
          id button = gui_testing::findButton(objc::send<id, "contentView">(panel), "New Folder");
          serverClickIn(button, objc::send<appkit::Rect, "bounds">(button), GetParam());
          // The name is asked for in a window of its own, which takes the keyboard.
          gui_testing::whenModal(
              [panel](id asking) { return asking != panel && gui_testing::serverFocused(asking); },
              [&, panel] {
                asked = true;
                gui_testing::serverScreenshot(std::string("new-folder-name-") + dialog.name + ".png");
                gui_testing::serverType(made.filename().string() + "\r", GetParam());
                gui_testing::whenModal([panel](id modal) { return modal == panel; },
                                       [&, panel] {
                                         shown = objc::text(objc::send<id, "directory">(panel));
                                         gui_testing::serverScreenshot(std::string("new-folder-made-") + dialog.name + ".png");
                                         objc::send<void, "cancel:">(panel, static_cast<id>(nullptr));
                                         appkit::wakeEventLoop();
                                       });
              });
        });
    EXPECT_TRUE(dialog.run().empty());
    EXPECT_TRUE(asked) << "no window asked for the name";
    EXPECT_TRUE(std::filesystem::is_directory(made));
    EXPECT_FALSE(std::filesystem::exists(folder / "New Folder")) << "made beside the selected folder";
    EXPECT_FALSE(std::filesystem::exists(folder / "Shows" / "New Folder"));
    EXPECT_EQ(shown, made.string());
  }
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, NewFolderInput, testing::ValuesIn(gui_testing::kSpeeds), gui_testing::SpeedNames());

}  // namespace
