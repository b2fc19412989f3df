/*
 * Builds a history window for tests, drives it and reads its lists back as plain strings, and puts
 * feeds and history entries where the engine looks for them. The two overrides stand between the
 * window's own code and the outside: the check is only counted, while a link still goes through
 * the base class and is recorded with its result. Feeds and histories are usually written first,
 * so that the window finds them when it opens.
 */
#include "tests/ui/history/HistoryWindow.h"

#include "common/StringLib.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCore.h"
#include "native/appkit/NSSearchField.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/shims/Shims.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

// The application object, shims, bundle folder and opener variable are all set before the window
// is constructed. The pump after Show lets pending events run, so callers get a window that is
// already laid out.
std::shared_ptr<HistoryWindow> HistoryWindow::opened() {
  gui_testing::app();
  shims::install();
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  setenv("GULLRAKE_OPENER", "/bin/true", 1);
  auto window = std::make_shared<HistoryWindow>();
  window->Show();
  gui_testing::pump();
  return window;
}

std::vector<std::vector<std::string>> HistoryWindow::items() const {
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < lstFeedItems->ListCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < 5; ++column) cells.push_back(lstFeedItems->Cell(row, column));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::string> HistoryWindow::feeds() const {
  std::vector<std::string> rows;
  for (int row = 0; row < lstFeeds->ListCount(); ++row) rows.push_back(lstFeeds->Cell(row, 0));
  return rows;
}

int HistoryWindow::itemRow(const std::string& title) const {
  for (int row = 0; row < lstFeedItems->ListCount(); ++row)
    if (lstFeedItems->Cell(row, 0) == title) return row;
  return -1;
}

void HistoryWindow::chooseFeed(const std::string& name) {
  for (int row = 0; row < lstFeeds->ListCount(); ++row)
    if (lstFeeds->Cell(row, 0) == name) return lstFeeds->ListIndex(row);
  // ADD_FAILURE does not end the test: it goes on with the selection unchanged.
  ADD_FAILURE() << "no feed row " << name;
}

void HistoryWindow::search(const std::string& text) {
  srchField->StringValue(text);
  srchField->Action();
}

// The base check is not called. An empty duringCheck is allowed and leaves just the count.
void HistoryWindow::checkNow() {
  ++checks;
  if (duringCheck) duringCheck();
}

bool HistoryWindow::openLink(const std::string& url) {
  bool handed = wndHistory::openLink(url);
  links.emplace_back(url, handed);
  return handed;
}

namespace history_testing {

void listFeed(const std::string& url, const std::string& name) {
  auto feeds = GurkCore::RSSFeeds();
  if (!feeds) feeds = std::make_shared<Dictionary>();
  auto entry = std::make_shared<Dictionary>();
  entry->Value("name", name);
  entry->Value("tag", name);
  entry->Value("url", url);
  feeds->Value(url, entry);
  GurkCore::RSSFeeds(feeds);
}

void writeHistory(const std::string& url, const std::vector<Entry>& entries) {
  auto items = std::make_shared<Dictionary>();
  for (const Entry& values : entries) {
    auto item = std::make_shared<Dictionary>();
    std::string title;
    for (const auto& [key, value] : values) {
      item->Value(key, value);
      if (key == "title") title = value;
    }
    // The running count keeps equal titles apart: two entries "Twin" written first hash "Twin0"
    // and "Twin1", so neither replaces the other.
    items->Value(StringLib::StringMD5(title + std::to_string(items->Count())), item);
  }
  FeedHistory::CompareHistory(*GurkCore::HistoryFolder(), url, items);
}

std::string historyPath(const std::string& url) {
  return FeedHistory::HistoryFile(*GurkCore::HistoryFolder(), url)->NativePath();
}

void writeHistoryText(const std::string& url, const std::string& text) {
  // The temporary stream is closed at the end of this statement, so the whole text is in the file
  // on return.
  std::ofstream(historyPath(url), std::ios::binary | std::ios::trunc) << text;
}

}  // namespace history_testing
