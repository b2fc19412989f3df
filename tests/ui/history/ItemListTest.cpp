// The item list: the links, date and title of each entry of the chosen feed's history, the count,
// the search, and histories that cannot be read whole.
#include "tests/ui/history/HistoryWindow.h"

#include "common/DatePro.h"
#include "common/Helpers.h"
#include "platform/framework/gui/Label.h"
#include "tests/ui/DesktopTest.h"
#include "ui/history/ItemLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class ItemList : public ui_testing::DesktopTest {};

using history_testing::Entry;

const std::string kAlpha = "http://alpha.example/rss";
const std::string kBeta = "http://beta.example/rss";

// One entry and the links expected from it, written in the order magnet, file, web.
struct LinkCase {
  const char* what;
  Entry entry;
  ItemLinks expected;
};

// Works on dictionaries alone, so it is a plain test without the desktop fixture.
TEST(ItemLinks, ChoosesTheMagnetFileAndWebLinksOfAnEntry) {
  // The file link comes from a path ending in ".torrent" before the query, in any case of letters,
  // unless an enclosure sets it. An enclosure counts whatever its extension, so "a.mp3" becomes
  // the file link, and being an http address it also replaces the page as the web link. An empty
  // enclosure clears the file link, but a magnet enclosure goes to the magnet link and leaves the
  // file link alone.
  const std::vector<LinkCase> cases{
      {"a torrent address is the file link", {{"link", "http://x.example/a.torrent"}}, {"", "http://x.example/a.torrent", ""}},
      {"a torrent path with a query", {{"link", "https://x.example/get/a.torrent?key=1"}},
       {"", "https://x.example/get/a.torrent?key=1", ""}},
      {"a query after another path is a web link", {{"link", "http://x.example/item?id=a.torrent2"}},
       {"", "", "http://x.example/item?id=a.torrent2"}},
      {"capitals", {{"link", "HTTP://X.EXAMPLE/A.TORRENT?X"}}, {"", "HTTP://X.EXAMPLE/A.TORRENT?X", ""}},
      {"magnetURI", {{"magnetURI", "magnet:?xt=urn:btih:1"}}, {"magnet:?xt=urn:btih:1", "", ""}},
      {"an empty enclosure empties the file link",
       {{"link", "http://x.example/a.torrent"}, {"enclosure", ""}}, {"", "", ""}},
      {"a magnet enclosure leaves the file link to the scan",
       {{"link", "http://x.example/a.torrent"}, {"enclosure", "magnet:?xt=2"}},
       {"magnet:?xt=2", "http://x.example/a.torrent", ""}},
      {"ftp is no link", {{"link", "ftp://x.example/a.torrent"}}, {"", "", ""}},
      {"an audio enclosure is the file and the web link", {{"link", "http://x.example/page"}, {"enclosure", "http://x.example/a.mp3"}},
       {"", "http://x.example/a.mp3", "http://x.example/a.mp3"}},
      {"the last web address wins", {{"link", "http://x.example/1"}, {"description", "http://x.example/2"}},
       {"", "", "http://x.example/2"}},
      {"a look-alike scheme is no web link", {{"link", "httpx://x.example/"}, {"url", "http-foo:bar"}}, {"", "", ""}},
      {"file, smb and script addresses are no web links",
       {{"link", "file:///etc/passwd"}, {"url", "smb://host/share"}, {"description", "javascript:alert(1)"}}, {"", "", ""}},
  };
  for (const LinkCase& c : cases) {
    Dictionary entry;
    // The order of the values matters: with "link" set first and "description" second, the web
    // link expected is the one from "description".
    for (const auto& [key, value] : c.entry) entry.Value(key, value);
    ItemLinks links = ItemLinks::Of(entry);
    // The three links are compared one by one, so a failure names the kind that went wrong along
    // with the case.
    EXPECT_EQ(links.magnet, c.expected.magnet) << c.what;
    EXPECT_EQ(links.file, c.expected.file) << c.what;
    EXPECT_EQ(links.web, c.expected.web) << c.what;
  }
}

TEST_F(ItemList, ListsEveryEntryWithItsDateAndLinksAndCountsThem) {
  history_testing::listFeed(kAlpha, "Alpha");
  // The three entries cover a full one, one without a date and one without a title. The ".torrent"
  // link of the first counts as its file link, so its web column stays empty.
  history_testing::writeHistory(kAlpha, {{{"title", "Dated"}, {"pubDate", "2018-03-05T10:20:30Z"},
                                          {"link", "http://alpha.example/1.torrent"}, {"magnetURI", "magnet:?xt=1"}},
                                         {{"title", "Undated"}, {"link", "http://alpha.example/2"}},
                                         {{"link", "http://alpha.example/3"}}});
  auto w = HistoryWindow::opened();
  // The columns are title, date, magnet link, file link and web link. No feed is chosen here:
  // opening the window already lists the history of the first feed.
  EXPECT_EQ(w->items(),
            (std::vector<std::vector<std::string>>{
                {"Dated", "2018-03-05T10:20:30Z", "magnet:?xt=1", "http://alpha.example/1.torrent", ""},
                {"Undated", "", "", "", "http://alpha.example/2"},
                {"", "", "", "", "http://alpha.example/3"}}));
  EXPECT_EQ(w->lblFeedItemCount->Text(), "3 Items");
  std::any dated = w->lstFeedItems->CellTag(0, 1);
  // The pointer form of any_cast gives null when the tag is missing or holds another type.
  // Asserting on it first stops the test before the value form below, which would throw.
  ASSERT_NE(std::any_cast<DatePro>(&dated), nullptr);
  EXPECT_EQ(std::any_cast<DatePro>(dated).ISO8601(), "2018-03-05T10:20:30Z");
  EXPECT_FALSE(w->lstFeedItems->CellTag(1, 1).has_value()) << "the \"downloaded\" time is not shown";
  EXPECT_EQ(w->lstFeedItems->ListIndex(), -1);
  w->Close();
}

TEST_F(ItemList, CountsOneEntryAsItemsAndAnEmptyHistoryAsNone) {
  history_testing::listFeed(kAlpha, "Alpha");
  history_testing::writeHistory(kAlpha, {{{"title", "Only"}}});
  history_testing::listFeed(kBeta, "Beta");
  // A well-formed history whose dictionary has no entries, which must read as zero items and not
  // as a history that cannot be read.
  history_testing::writeHistoryText(kBeta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<plist version=\"1.0\"><dict/></plist>\n");
  auto w = HistoryWindow::opened();
  // The caption is the number followed by a fixed word, with no singular form.
  EXPECT_EQ(w->lblFeedItemCount->Text(), "1 Items");
  w->chooseFeed("Beta");
  EXPECT_TRUE(w->items().empty());
  EXPECT_EQ(w->lblFeedItemCount->Text(), "0 Items");
  w->Close();
}

TEST_F(ItemList, TheSearchKeepsTitlesHoldingTheTextIgnoringCase) {
  history_testing::listFeed(kAlpha, "Alpha");
  // The fourth entry has no title, so it can appear only when nothing is searched for. The last
  // two titles hold letters outside ASCII, for which folding case byte by byte would not do.
  history_testing::writeHistory(kAlpha, {{{"title", "ubuntu release"}}, {{"title", "Debian News"}},
                                         {{"title", "debian"}}, {{"link", "http://alpha.example/untitled"}},
                                         {{"title", "ÜBER ALLES"}}, {{"title", "ΟΔΟΣ"}}});
  auto w = HistoryWindow::opened();
  // Reads the rows anew at each call, so it gives what the latest search left in the list.
  auto titles = [&] {
    std::vector<std::string> shown;
    for (const auto& row : w->items()) shown.push_back(row[0]);
    return shown;
  };
  struct SearchCase {
    const char* text;
    std::vector<std::string> titles;
  };
  // Spaces in the text count: "debian " finds "Debian News" but not "debian", which has nothing
  // after the word. The Greek text ends in the final form of sigma, which lower-casing the capital
  // letter by itself does not give, so the comparison has to treat both forms as equal.
  for (const SearchCase& c : {SearchCase{"DEBIAN", {"Debian News", "debian"}},
                              SearchCase{"debian ", {"Debian News"}},
                              SearchCase{" release", {"ubuntu release"}},
                              SearchCase{"nothing", {}},
                              SearchCase{"über", {"ÜBER ALLES"}},
                              SearchCase{"οδος", {"ΟΔΟΣ"}},
                              SearchCase{"", {"ubuntu release", "Debian News", "debian", "", "ÜBER ALLES", "ΟΔΟΣ"}}}) {
    w->search(c.text);
    EXPECT_EQ(titles(), c.titles) << "\"" << c.text << "\"";
    // The count follows the rows found and not the size of the history: "debian " shows "1 Items"
    // out of six entries.
    EXPECT_EQ(w->lblFeedItemCount->Text(), std::to_string(c.titles.size()) + " Items") << c.text;
  }
  w->Close();
}

TEST_F(ItemList, AnUnreadableHistoryShowsTheMessageAndAVanishedOneNothing) {
  history_testing::listFeed(kAlpha, "Alpha");
  // Cut off in the middle of the dictionary, so the file exists but cannot be parsed.
  history_testing::writeHistoryText(kAlpha, "<plist version=\"1.0\"><dict><key>a</key>");
  history_testing::listFeed(kBeta, "Beta");
  history_testing::writeHistory(kBeta, {{{"title", "Readable"}}});
  auto w = HistoryWindow::opened();
  // A feed whose history cannot be read must still be listed. It comes first, so it is the one
  // shown on opening.
  ASSERT_EQ(w->feeds(), (std::vector<std::string>{"Alpha", "Beta"}));
  // The message takes a row of its own in the title column but is not counted as an item.
  EXPECT_EQ(w->items(), (std::vector<std::vector<std::string>>{
                            {"Unable to read history of the selected feed.", "", "", "", ""}}));
  EXPECT_EQ(w->lblFeedItemCount->Text(), "0 Items");
  // The message itself contains an "a", so a search that filtered the rows on screen would keep
  // it.
  w->search("a");
  EXPECT_TRUE(w->items().empty()) << "a search lists the loaded history, of which there is none";

  w->search("");
  w->chooseFeed("Beta");
  EXPECT_EQ(w->items().size(), 1u);
  std::filesystem::remove(history_testing::historyPath(kBeta));
  // Beta is already chosen, and its history was read before the file was removed. Dropping the
  // selection first makes the next choice of Beta a change, so that the list is built again
  // without the file.
  w->lstFeeds->ListIndex(-1);
  w->chooseFeed("Beta");
  EXPECT_TRUE(w->items().empty()) << "no file: no rows and no message";
  EXPECT_EQ(w->lblFeedItemCount->Text(), "0 Items");
  w->Close();
}

// A hand-edited history: one value is no entry, one date cannot be read, and a title is a number
// (which shows as its text).
TEST_F(ItemList, ABadEntryIsLeftOutAndABadDateCountsAsNoneBothLogged) {
  history_testing::listFeed(kAlpha, "Alpha");
  history_testing::writeHistoryText(kAlpha, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>a</key><dict><key>title</key><string>First</string><key>pubDate</key><string>2018-03-05T10:20:30Z</string></dict>
<key>b</key><string>not an entry</string>
<key>c</key><dict><key>title</key><string>Badly dated</string><key>pubDate</key><string>yesterday noon</string></dict>
<key>d</key><dict><key>title</key><string>Last</string></dict>
<key>e</key><dict><key>title</key><integer>42</integer></dict>
</dict></plist>
)");
  // The log keeps the lines of earlier tests: this test counts those after its own first line.
  const std::string begins = "ItemList :: a history with bad entries is opened";
  // Logged before the window opens, because opening it builds the list and writes the lines
  // counted below.
  Helpers::Log(begins, Helpers::kDebug);
  auto w = HistoryWindow::opened();
  // Five values give four rows: "b" is left out, while "c" stays with an empty date. That puts
  // "Badly dated" in row 1, whose date cell must carry no tag.
  EXPECT_EQ(w->items(), (std::vector<std::vector<std::string>>{{"First", "2018-03-05T10:20:30Z", "", "", ""},
                                                               {"Badly dated", "", "", "", ""},
                                                               {"Last", "", "", "", ""},
                                                               {"42", "", "", "", ""}}));
  EXPECT_EQ(w->lblFeedItemCount->Text(), "4 Items");
  EXPECT_FALSE(w->lstFeedItems->CellTag(1, 1).has_value());
  // Counts the lines holding the given text from the marker on. It fetches the log at each call,
  // so lines written by later searches are counted too.
  auto logged = [&](const std::string& part) {
    const auto& log = Helpers::LogMessages();
    // The returned predicate refers to the text without copying it, so it must not outlive the
    // string it was given.
    auto holding = [](const std::string& text) {
      return [&text](const std::string& line) { return line.find(text) != std::string::npos; };
    };
    // Searching backwards finds the latest marker, and base() turns the reverse iterator into a
    // forward one just past it: a marker at position 7 gives position 8. If no marker were found,
    // base() of rend() is the start and the whole log would be counted.
    const auto since = std::find_if(log.rbegin(), log.rend(), holding(begins)).base();
    return std::count_if(since, log.end(), holding(part));
  };
  EXPECT_EQ(logged("wndHistory.BuildList :: b is no history entry"), 1);
  EXPECT_EQ(logged("wndHistory.BuildList :: c has a publication date that cannot be read"), 1);
  // "First", "Badly dated" and "Last" each hold a "t"; "42" does not.
  w->search("t");
  EXPECT_EQ(w->items().size(), 3u);
  // The numeric title is searched by the text it shows as.
  w->search("4");
  EXPECT_EQ(w->items(), (std::vector<std::vector<std::string>>{{"42", "", "", "", ""}}));
  // The common start of both messages is counted, so a repeat of either one would raise the number
  // above two.
  EXPECT_EQ(logged("wndHistory.BuildList ::"), 2) << "a search does not log the same entries again";
  w->Close();
}

}  // namespace
