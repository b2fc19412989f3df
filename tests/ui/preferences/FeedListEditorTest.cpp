#include "tests/ui/preferences/PreferencesWindow.h"

#include "engine/FeedHistory.h"
#include "engine/GurkCore.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/DragItem.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/Daemons.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/controls/Screenshot.h"
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/ccBrowsePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class FeedListEditor : public ui_testing::DesktopTest {};

using Rows = std::vector<std::vector<std::string>>;

std::shared_ptr<Dictionary> entry(const std::string& name, const std::string& tag, const std::string& url) {
  auto made = std::make_shared<Dictionary>();
  made->Value("name", name);
  made->Value("tag", tag);
  made->Value("url", url);
  return made;
}

// Two feeds stored out of name order.
void storeTwoFeeds() {
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value("https://b.example/feed", entry("Bravo", "shows", "https://b.example/feed"));
  feeds->Value("https://a.example/feed", entry("Alpha", "", "https://a.example/feed"));
  GurkCore::RSSFeeds(feeds);
}

TEST_F(FeedListEditor, AFeedAddedFromTheClipboardIsStoredForTheEngineAndRemovingStoresTheRest) {
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  storeTwoFeeds();
  auto w = PreferencesWindow::opened();
  EXPECT_EQ(w->rows(), (Rows{{"Alpha", "", "https://a.example/feed"}, {"Bravo", "shows", "https://b.example/feed"}}))
      << "sorted by name";

  Clipboard().Text("  HTTP://news.example.org/rss.xml\n");
  w->btnAddRemove->Event_Action(0);
  EXPECT_EQ(w->rows().back(), (std::vector<std::string>{"news.example.org", "", "HTTP://news.example.org/rss.xml"}));
  EXPECT_NE(w->lstFeeds->ActiveCellEditor(), nullptr) << "the new row's name is being edited";
  EXPECT_EQ(storedFeeds(), (Rows{{"HTTP://news.example.org/rss.xml", "news.example.org", "",
                                  "HTTP://news.example.org/rss.xml"},
                                 {"https://a.example/feed", "Alpha", "", "https://a.example/feed"},
                                 {"https://b.example/feed", "Bravo", "shows", "https://b.example/feed"}}));

  w->lstFeeds->Cell(2, 1, " evening ");
  w->lstFeeds->Event_CellAction(2, 1);
  EXPECT_EQ(storedFeeds().front()[2], " evening ") << "names and tags are stored as typed";
  gui_testing::pump();
  ui_testing::screenshot(*w, "preferences-feeds.png");

  w->lstFeeds->Selected(0, true);
  w->lstFeeds->Selected(2, true);
  w->lstFeeds_Change();
  EXPECT_TRUE(w->btnAddRemove->RemoveEnabled());
  w->btnAddRemove->Event_Action(1);
  EXPECT_EQ(storedFeeds(), (Rows{{"https://b.example/feed", "Bravo", "shows", "https://b.example/feed"}}));
  EXPECT_FALSE(w->btnAddRemove->RemoveEnabled());

  w->lstFeeds->Selected(0, true);
  w->lstFeeds_Change();
  w->btnAddRemove->Event_Action(1);
  EXPECT_EQ(storedFeeds(), Rows{}) << "an empty list is stored, not removed";
  EXPECT_TRUE(w->messages.empty());
  w->Close();
}

// Clicks the middle of the "+" segment through the test's X server.
void clickPlus(const PreferencesWindow& w, gui_testing::Speed speed = gui_testing::Speed::Person) {
  id view = w.btnAddRemove->Handle();
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  gui_testing::serverClickAt(view, {bounds.size.width / 4, bounds.size.height / 2}, speed);
}

// A real click on "+" with a listed address on the clipboard adds an empty row and says nothing;
// what is typed next on the keyboard is the new feed's address, and the next click adds the next
// row. The first click a process handles has GNUstep wait for another process while it handles the
// press, and the release was queued before it.
TEST_F(FeedListEditor, PlusWithAListedAddressOnTheClipboardAddsAnEmptyRowToTypeInto) {
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  const gui_testing::FollowingWindows following;
  storeTwoFeeds();
  auto w = PreferencesWindow::opened();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  Clipboard().Text(" HTTPS://A.EXAMPLE/FEED\n");
  clickPlus(*w);
  ASSERT_TRUE(gui_testing::waitUntil([&] { return w->rows().size() == 3u; })) << "the click was not acted on";
  EXPECT_EQ(w->rows(), (Rows{{"Alpha", "", "https://a.example/feed"}, {"Bravo", "shows", "https://b.example/feed"},
                             {"", "", ""}}));
  EXPECT_NE(w->lstFeeds->ActiveCellEditor(), nullptr);
  EXPECT_EQ(w->messages, std::vector<std::string>{});
  EXPECT_EQ(storedFeeds().size(), 2u);

  gui_testing::serverType("https://c.example/feed\r");
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return storedFeeds().size() == 3u; }));
  EXPECT_EQ(w->rows().back(), (std::vector<std::string>{"", "", "https://c.example/feed"}));
  EXPECT_EQ(w->messages, std::vector<std::string>{});

  Clipboard().Text("https://d.example/feed");
  clickPlus(*w);
  ASSERT_TRUE(gui_testing::waitUntil([&] { return storedFeeds().size() == 4u; })) << "the second click";
  EXPECT_EQ(w->rows().back(), (std::vector<std::string>{"d.example", "", "https://d.example/feed"}));
  w->Close();
}

// Real input at both speeds: a machine's click sends the release with the press, and its keys follow
// one another with no pause, also right after Tab moves the editor to the next cell.
class FeedListEditorInput : public ui_testing::DesktopTest, public testing::WithParamInterface<gui_testing::Speed> {
 protected:
  // The window on two stored feeds, once it has the keyboard.
  static std::shared_ptr<PreferencesWindow> openedWithTheKeyboard() {
    storeTwoFeeds();
    auto w = PreferencesWindow::opened();
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
    return w;
  }

  // The number of keys the list has handled, counted as each handler returns.
  static std::shared_ptr<int> countKeysHandled(PreferencesWindow& w) {
    auto handled = std::make_shared<int>(0);
    w.lstFeeds->KeyDown = [handled, own = w.lstFeeds->KeyDown](const std::string& key) {
      const bool used = own(key);
      ++*handled;
      return used;
    };
    return handled;
  }

  const testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  const gui_testing::FollowingWindows following;
};

// Each click on "+" with a new address on the clipboard adds its row, the first one too.
TEST_P(FeedListEditorInput, EveryClickOnPlusAddsTheAddressOnTheClipboard) {
  auto w = openedWithTheKeyboard();
  for (const std::string host : {"c.example", "d.example"}) {
    SCOPED_TRACE(host);
    Clipboard().Text("https://" + host + "/feed");
    const std::size_t before = w->rows().size();
    clickPlus(*w, GetParam());
    ASSERT_TRUE(gui_testing::waitUntil([&] { return w->rows().size() == before + 1; })) << "the click was lost";
    EXPECT_EQ(w->rows().back(), (std::vector<std::string>{host, "", "https://" + host + "/feed"}));
  }
  EXPECT_EQ(storedFeeds().size(), 4u);
  w->Close();
}

// What is typed into the new row's name, then after Tab into its tag, is kept whole.
TEST_P(FeedListEditorInput, KeysTypedRightAfterTabReachTheNextCell) {
  auto w = openedWithTheKeyboard();
  Clipboard().Text("https://c.example/feed");
  w->btnAddRemove->Event_Action(0);
  ASSERT_NE(w->lstFeeds->ActiveCellEditor(), nullptr);
  gui_testing::serverType("Evening\tnews\r", GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    return w->rows().back() == std::vector<std::string>{"Evening", "news", "https://c.example/feed"};
  })) << w->rows().back()[0] << " | " << w->rows().back()[1];
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    const auto stored = storedFeeds();
    return stored.size() == 3u && stored.back() == std::vector<std::string>{"https://c.example/feed", "Evening",
                                                                             "news", "https://c.example/feed"};
  }));
  w->Close();
}

// Ctrl+Shift+R pressed on the server with the list focused opens the selected feed's tag folder; the
// chord with Shift or Ctrl alone opens nothing. A machine's chord is released before the program
// handles its key: what counts is what the key's event says was held.
TEST_P(FeedListEditorInput, RealCtrlShiftROpensTheSelectedFeedsTagFolder) {
  const auto downloads = ui_testing::testFolder() / "downloads by tag";
  std::filesystem::create_directories(downloads / "shows");
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(downloads));
  auto w = openedWithTheKeyboard();
  w->lstFeeds->SetFocus();
  w->lstFeeds->ListIndex(1);
  const auto handled = countKeysHandled(*w);
  for (const std::vector<std::string>& chord : {std::vector<std::string>{"Control_L", "r"}, {"Shift_L", "r"}}) {
    *handled = 0;
    ASSERT_TRUE(gui_testing::serverChord(chord, GetParam(), [&] { return *handled == 1; })) << chord[0];
    EXPECT_EQ(w->openedFolders, std::vector<std::string>{}) << chord[0];
  }
  EXPECT_TRUE(gui_testing::serverChord({"Control_L", "Shift_L", "r"}, GetParam(),
                                       [&] { return !w->openedFolders.empty(); }));
  EXPECT_EQ(w->openedFolders, std::vector<std::string>{(downloads / "shows").string()});
  w->Close();
}

// Ctrl+BackSpace on the server removes the selected row and stores the rest; BackSpace alone
// removes nothing.
TEST_P(FeedListEditorInput, RealCtrlBackSpaceRemovesTheSelectedRows) {
  auto w = openedWithTheKeyboard();
  w->lstFeeds->SetFocus();
  w->lstFeeds->ListIndex(0);
  const auto handled = countKeysHandled(*w);
  ASSERT_TRUE(gui_testing::serverChord({"BackSpace"}, GetParam(), [&] { return *handled == 1; }));
  EXPECT_EQ(w->rows().size(), 2u) << "BackSpace alone";
  EXPECT_TRUE(gui_testing::serverChord({"Control_L", "BackSpace"}, GetParam(), [&] { return w->rows().size() == 1u; }))
      << "the row was not removed";
  EXPECT_EQ(storedFeeds(), (Rows{{"https://b.example/feed", "Bravo", "shows", "https://b.example/feed"}}));
  ui_testing::screenshot(*w, std::string("feeds-after-ctrl-backspace-") + gui_testing::speedName(GetParam()) + ".png");
  w->Close();
}

// A stored address that is no web address (kept from elsewhere) stays as it is and stops no other
// edit: the feed added by a real click on "+" and the name typed into it are stored, and no message
// is shown.
TEST_P(FeedListEditorInput, AStoredAddressThatIsNoWebAddressRefusesNoOtherEdit) {
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value("feed://old.example/rss", entry("Old", "kept", "feed://old.example/rss"));
  feeds->Value("https://a.example/feed", entry("Alpha", "", "https://a.example/feed"));
  GurkCore::RSSFeeds(feeds);
  auto w = PreferencesWindow::opened();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  Clipboard().Text("https://c.example/feed");
  clickPlus(*w, GetParam());
  ASSERT_TRUE(gui_testing::waitUntil([&] { return w->rows().size() == 3u; })) << "the click was lost";
  ASSERT_NE(w->lstFeeds->ActiveCellEditor(), nullptr);
  gui_testing::serverType("Evening\r", GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->rows().back()[0] == "Evening" && !w->lstFeeds->ActiveCellEditor(); }));
  EXPECT_EQ(storedFeeds(), (Rows{{"feed://old.example/rss", "Old", "kept", "feed://old.example/rss"},
                                 {"https://a.example/feed", "Alpha", "", "https://a.example/feed"},
                                 {"https://c.example/feed", "Evening", "", "https://c.example/feed"}}));
  EXPECT_EQ(w->messages, std::vector<std::string>{});
  // A bad address typed into Alpha's row is refused with one message, and the row keeps its own.
  const Rows stored = storedFeeds();
  w->lstFeeds->EditCell(0, 2);
  gui_testing::serverType("no address\r", GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !w->messages.empty() && !w->lstFeeds->ActiveCellEditor(); }));
  ASSERT_EQ(w->messages.size(), 1u);
  EXPECT_NE(w->messages[0].find("is not a web address"), std::string::npos) << w->messages[0];
  EXPECT_EQ(w->lstFeeds->Cell(0, 2), "https://a.example/feed");
  EXPECT_EQ(storedFeeds(), stored);
  w->Close();
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, FeedListEditorInput, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

TEST_F(FeedListEditor, WithoutAWebAddressOnTheClipboardAnEmptyRowWaitsForOneAndIsNotStored) {
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  auto w = PreferencesWindow::opened();
  Clipboard().Text("not an address http://x.example");
  w->AddListItem();
  EXPECT_EQ(w->rows(), (Rows{{"", "", ""}}));
  EXPECT_NE(w->lstFeeds->ActiveCellEditor(), nullptr);
  EXPECT_EQ(storedFeeds(), Rows{{"nil"}});
  w->lstFeeds->Cell(0, 2, "https://typed.example/feed");
  w->lstFeeds->Event_CellAction(0, 2);
  EXPECT_EQ(storedFeeds(), (Rows{{"https://typed.example/feed", "", "", "https://typed.example/feed"}}));
  w->Close();
}

struct BadEdit {
  int column;
  std::string typed;
  std::string message;
};

// Each bad edit is refused with its message; the cell and the stored list stay as they were.
TEST_F(FeedListEditor, BadAddressesAreRefusedWithAMessageAndLoseNothing) {
  storeTwoFeeds();
  auto w = PreferencesWindow::opened();
  const Rows before = storedFeeds();
  for (const BadEdit& bad : {
           BadEdit{2, "", "\"Alpha\" needs its address"},
           BadEdit{2, "   ", "\"Alpha\" needs its address"},
           BadEdit{2, "ftp://a.example/feed", "\"ftp://a.example/feed\" is not a web address"},
           BadEdit{2, "http://", "\"http://\" is not a web address"},
           BadEdit{2, "httpx://a.example", "is not a web address"},
           BadEdit{2, "https://a.example/a feed", "is not a web address"},
           BadEdit{2, "https://a.example/feed\nhttps://b", "is not a web address"},
           BadEdit{2, "HTTPS://B.EXAMPLE/FEED", "is in the list already"},
       }) {
    w->messages.clear();
    w->lstFeeds->Cell(0, bad.column, bad.typed);
    w->lstFeeds->Event_CellAction(0, bad.column);
    ASSERT_EQ(w->messages.size(), 1u) << bad.typed;
    EXPECT_NE(w->messages[0].find(bad.message), std::string::npos) << w->messages[0];
    EXPECT_EQ(w->lstFeeds->Cell(0, 2), "https://a.example/feed") << bad.typed;
    EXPECT_EQ(storedFeeds(), before) << bad.typed;
  }

  w->messages.clear();
  DragItem text(std::string("just words"));
  w->lstFeeds_DropObject(text, DragItem::DragActionDefault);
  EXPECT_EQ(w->messages.size(), 1u);
  DragItem nothing(std::nullopt);
  w->lstFeeds_DropObject(nothing, DragItem::DragActionDefault);
  DragItem feed(std::string("https://dropped.example/rss"));
  w->lstFeeds_DropObject(feed, DragItem::DragActionCopy);
  EXPECT_EQ(storedFeeds().size(), 3u);
  EXPECT_EQ(storedFeeds().back(), (std::vector<std::string>{"https://dropped.example/rss", "dropped.example", "",
                                                        "https://dropped.example/rss"}));
  EXPECT_EQ(w->messages.size(), 1u);
  w->Close();
}

// The history file is named after the exact address, so even a change of case would orphan it.
TEST_F(FeedListEditor, AFeedWhoseAddressChangesKeepsItsHistoryOrTheUserIsTold) {
  storeTwoFeeds();
  auto folder = GurkCore::HistoryFolder();
  auto history = [&](const std::string& url) { return FeedHistory::HistoryFile(*folder, url)->NativePath(); };
  std::ofstream(history("https://a.example/feed")) << "alpha's items";
  std::ofstream(history("https://b.example/feed")) << "bravo's items";
  std::ofstream(history("https://taken.example/feed")) << "another feed's items";
  auto w = PreferencesWindow::opened();

  w->lstFeeds->Cell(0, 2, "https://A.example/feed");
  w->lstFeeds->Event_CellAction(0, 2);
  EXPECT_FALSE(std::filesystem::exists(history("https://a.example/feed")));
  std::ifstream moved(history("https://A.example/feed"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "alpha's items");
  EXPECT_TRUE(w->messages.empty());

  w->lstFeeds->Cell(1, 2, "https://taken.example/feed");
  w->lstFeeds->Event_CellAction(1, 2);
  ASSERT_EQ(w->messages.size(), 1u) << "a history of the new address is not overwritten";
  EXPECT_NE(w->messages[0].find("\"https://b.example/feed\" stay with that address"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(history("https://b.example/feed")));
  w->Close();
}

// Ctrl and Shift held on the test's X server while the object lives.
class HeldKeys {
 public:
  HeldKeys(bool control, bool shift) {
    if (control) held_.push_back("Control_L");
    if (shift) held_.push_back("Shift_L");
    for (const auto& key : held_) gui_testing::serverKey(key, true);
  }
  ~HeldKeys() {
    for (auto key = held_.rbegin(); key != held_.rend(); ++key) gui_testing::serverKey(*key, false);
  }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  std::vector<std::string> held_;
};

// Which row's tag folder opens, with the modifiers held as the handler is called outside a key event.
TEST_F(FeedListEditor, CommandShiftROpensTheSelectedFeedsTagFolderInsideTheDownloadsFolder) {
  storeTwoFeeds();
  const auto downloads = ui_testing::testFolder() / "tagged downloads";
  std::filesystem::create_directories(downloads / "shows");
  std::filesystem::create_directories(downloads.parent_path() / "outside");
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(downloads));
  auto w = PreferencesWindow::opened();
  w->lstFeeds->AddRow("Elsewhere", "../outside", "https://c.example/feed");
  w->lstFeeds->AddRow("Parent", "..", "https://d.example/feed");
  w->lstFeeds->AddRow("Films", "films", "https://e.example/feed");  // no such folder yet
  struct Case {
    int selected;
    bool command, shift;
    std::vector<std::string> opened;
  };
  for (const Case& c : {Case{1, true, true, {(downloads / "shows").string()}}, Case{1, true, false, {}},
                        Case{1, false, true, {}}, Case{0, true, true, {}}, Case{2, true, true, {}},
                        Case{3, true, true, {}}, Case{4, true, true, {}}, Case{-1, true, true, {}}}) {
    w->openedFolders.clear();
    w->lstFeeds->ListIndex(c.selected);
    const HeldKeys held(c.command, c.shift);
    EXPECT_FALSE(w->lstFeeds_KeyDown("R")) << "the key is not consumed";
    EXPECT_EQ(w->openedFolders, c.opened) << c.selected << c.command << c.shift;
  }
  w->lstFeeds->ListIndex(-1);
  const HeldKeys control(true, false);
  EXPECT_FALSE(w->lstFeeds_KeyDown("\x7F")) << "nothing selected: not consumed";
  EXPECT_EQ(w->lstFeeds->ListCount(), 5);
  w->Close();
}

}  // namespace
