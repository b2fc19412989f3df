/*
 * Runs the feed list of a preferences window through ExportFeeds and ImportFeeds, with the file
 * paths set beforehand in exportTo and importFrom. Each test compares some of three results: the
 * rows in the window, the list that storedFeeds reads back, and the texts gathered in messages.
 * Exports are checked against a golden file or by importing them again, while imports read
 * fixtures or files written into the test folder. Where the stored list matters from the start,
 * SaveList is called before the import, so that rows and store agree.
 */
#include "tests/ui/preferences/PreferencesWindow.h"

#include "app/AppSettings.h"
#include "engine/GurkCore.h"
#include "tests/ui/DesktopTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class FeedListExchange : public ui_testing::DesktopTest {};

using Rows = std::vector<std::vector<std::string>>;

const std::filesystem::path kFixtures = GULLRAKE_PREFERENCES_FIXTURES;

// Reads in binary mode, so a comparison with the golden file covers every byte, line ends
// included. A file that cannot be opened gives an empty string.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path write(const std::string& name, const std::string& text) {
  auto path = ui_testing::testFolder() / name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path is handed out.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Three rows in display order, the last with an empty name and no address.
std::shared_ptr<PreferencesWindow> windowWithThreeRows() {
  auto w = PreferencesWindow::opened();
  // The ampersands and angle brackets have to be escaped in XML, and Zulu ahead of Alpha would
  // show up any sorting by name.
  w->lstFeeds->AddRow("Zulu & Co", "", "https://z.example/feed?a=1&b=<2>");
  w->lstFeeds->AddRow("Alpha", "shows", "http://a.example/rss");
  w->lstFeeds->AddRow("", "", "");
  return w;
}

TEST_F(FeedListExchange, ExportWritesTheRowsInDisplayOrderAsTheGoldenFileShows) {
  auto w = windowWithThreeRows();
  w->exportTo = ui_testing::testFolder() / "Exported feeds.plist";
  w->ExportFeeds();
  std::string golden = contents(kFixtures / "three-rows.plist");
  // The golden file holds the nine characters @VERSION@ where the program's version goes, so it
  // stays valid when the version changes. Without that mark, find gives npos and replace throws.
  golden.replace(golden.find("@VERSION@"), 9, AppSettings::PrettyVersion());
  EXPECT_EQ(contents(w->exportTo), golden);
  EXPECT_TRUE(w->messages.empty());

  // The parent folder does not exist, so the file cannot be created. No message had come up
  // before, so the single one counted below belongs to this export.
  w->exportTo = ui_testing::testFolder() / "no such folder" / "feeds.plist";
  w->ExportFeeds();
  ASSERT_EQ(w->messages.size(), 1u) << "a failed export is reported";
  EXPECT_NE(w->messages[0].find("could not be exported"), std::string::npos);
  w->Close();
}

TEST_F(FeedListExchange, AnEmptyListOrACancelledDialogExportsNothing) {
  auto w = PreferencesWindow::opened();
  // The path is usable, which leaves the empty list as the only reason for no file to appear.
  w->exportTo = ui_testing::testFolder() / "empty.plist";
  w->ExportFeeds();
  EXPECT_FALSE(std::filesystem::exists(w->exportTo));
  w->lstFeeds->AddRow("Alpha", "", "http://a.example/rss");
  // An empty path plays the part of a cancelled dialog. The list has a row by now, so the export
  // has something to write and must still end without a message.
  w->exportTo.clear();
  w->ExportFeeds();
  EXPECT_TRUE(w->messages.empty());
  w->Close();
}

TEST_F(FeedListExchange, ImportAppendsNewAddressesOnceAndARoundTripAddsNothing) {
  auto w = PreferencesWindow::opened();
  // The capital B is deliberate: the row must keep its own spelling and still count as the same
  // address as a variant in lower case.
  w->lstFeeds->AddRow("Kept", "mine", "https://B.example/feed");
  w->SaveList();
  w->importFrom = kFixtures / "merge.plist";
  w->ImportFeeds();
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(w->messages.empty()) << w->messages.front();
  EXPECT_EQ(w->rows(), (Rows{{"Kept", "mine", "https://B.example/feed"},
                             {"First", "news", "https://a.example/feed"},
                             {"Clean", "", "https://c.example/feed"}}))
      << "a case variant of a listed address and a repeated one are skipped; control characters go";
  const Rows stored = storedFeeds();
  EXPECT_EQ(stored.size(), 3u);

  // Every address in this export is already listed, so importing it again must leave the three
  // rows and the stored list unchanged.
  w->exportTo = ui_testing::testFolder() / "round.plist";
  w->ExportFeeds();
  w->importFrom = w->exportTo;
  w->ImportFeeds();
  EXPECT_EQ(w->rows().size(), 3u);
  EXPECT_EQ(storedFeeds(), stored);
  w->Close();
}

TEST_F(FeedListExchange, ImportTakesTheGoodEntriesAndNamesTheRefusedOnesInOneMessage) {
  // Builds one entry whose key and name are the same text. Nothing is escaped here, so the
  // arguments must not contain ampersands or angle brackets.
  auto entry = [](const std::string& key, const std::string& url) {
    return "<key>" + key + "</key><dict><key>name</key><string>" + key + "</string><key>url</key><string>" + url +
           "</string></dict>";
  };
  auto w = PreferencesWindow::opened();
  // The refused entries, one with an ftp address and one with a space in its host, stand between
  // two good ones. Also can therefore arrive only if the import carries on after a refusal.
  w->importFrom = write("mixed.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>Created by Gullrake</key><string>9</string><key>items</key><dict>" +
                                           entry("Good", "https://good.example/feed") + entry("Ftp", "ftp://x.example/f") +
                                           entry("Blank", "http://a b.example/f") + entry("Also", "http://also.example/") +
                                           "</dict></dict></plist>");
  w->ImportFeeds();
  EXPECT_EQ(w->rows(), (Rows{{"Good", "", "https://good.example/feed"}, {"Also", "", "http://also.example/"}}));
  EXPECT_EQ(storedFeeds().size(), 2u);
  EXPECT_EQ(w->messages,
            std::vector<std::string>{"These entries have no web address and were not imported: \"Ftp\", \"Blank\"."});
  w->Close();
}

// One case of the table below: the file to write, its whole content and the exact message its
// import must give.
struct BadFile {
  std::string name;
  std::string text;
  std::string message;
};

TEST_F(FeedListExchange, EachBadFileGivesItsMessageAndLeavesTheListAsItWas) {
  // Leaves the plist and its outer dict open, so each case that starts with it has to close both
  // itself.
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
  const std::string created = "<key>Created by Gullrake</key><string>9</string>";
  // The cases fall into three kinds. Text that cannot be loaded, including the external entity and
  // the 50 MiB of spaces, gives the loading message; readable XML of the wrong shape is an invalid
  // file; a well-shaped entry without a web address is named. The no-url case shows that the name
  // quoted is the entry's key "0" and not its name "N".
  std::vector<BadFile> cases{
      {"not-xml.plist", "name,tag,url\nA,,http://a.example\n", "Couldn't load feeds File"},
      {"foreign.plist", "<?xml version=\"1.0\"?><html><body>feeds</body></html>", "Invalid file"},
      {"other-plist.plist", head + "<key>Window</key><string>x</string></dict></plist>", "Invalid file"},
      {"no-created.plist", head + "<key>items</key><dict/></dict></plist>", "Invalid file"},
      {"items-string.plist", head + created + "<key>items</key><string>x</string></dict></plist>", "Invalid file"},
      {"entry-string.plist", head + created + "<key>items</key><dict><key>0</key><string>x</string></dict></dict></plist>",
       "Invalid file"},
      {"no-url.plist",
       head + created + "<key>items</key><dict><key>0</key><dict><key>name</key><string>N</string></dict></dict></dict></plist>",
       "These entries have no web address and were not imported: \"0\"."},
      {"file-url.plist",
       head + created +
           "<key>items</key><dict><key>0</key><dict><key>url</key><string>file:///etc/passwd</string></dict></dict></dict></plist>",
       "These entries have no web address and were not imported: \"0\"."},
      {"entity.plist",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>\n<plist version=\"1.0\"><dict>" +
           created + "<key>items</key><dict><key>0</key><dict><key>url</key><string>&x;</string></dict></dict></dict></plist>",
       "Couldn't load feeds File"},
      {"huge.plist", head + created + "<key>items</key><dict>" + std::string(50 * 1024 * 1024, ' ') + "</dict></dict></plist>",
       "Couldn't load feeds File"},
  };
  auto w = PreferencesWindow::opened();
  w->lstFeeds->AddRow("Kept", "", "https://kept.example/feed");
  w->SaveList();
  const Rows stored = storedFeeds();
  for (const BadFile& bad : cases) {
    // Messages pile up over imports, so they are cleared for the comparison to see those of this
    // file alone.
    w->messages.clear();
    w->importFrom = write(bad.name, bad.text);
    w->ImportFeeds();
    EXPECT_EQ(w->messages, std::vector<std::string>{bad.message}) << bad.name;
    EXPECT_EQ(w->rows(), (Rows{{"Kept", "", "https://kept.example/feed"}})) << bad.name;
    EXPECT_EQ(storedFeeds(), stored) << bad.name;
    std::filesystem::remove(w->importFrom);
  }
  // A path with no file behind it gives the same message as a file that cannot be parsed.
  w->messages.clear();
  w->importFrom = ui_testing::testFolder() / "missing.plist";
  w->ImportFeeds();
  EXPECT_EQ(w->messages, std::vector<std::string>{"Couldn't load feeds File"});
  w->Close();
}

}  // namespace
