// The history window with its feed check replaced and its opened links recorded, and history files
// written as the engine writes them.
#pragma once

#include "ui/history/wndHistory.h"

#include "platform/framework/runtime/Dictionary.h"
#include "ui/controls/SuperListbox.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class HistoryWindow : public wndHistory {
 public:
  // A window built and shown, with the bundle's pictures and an opener that opens nothing.
  static std::shared_ptr<HistoryWindow> opened();

  // Each link given to the opener, and whether it was handed on.
  std::vector<std::pair<std::string, bool>> links;
  int checks = 0;
  // Runs inside the check, as the event loop would while the connection test waits.
  std::function<void()> duringCheck;

  // The item rows' five cells.
  std::vector<std::vector<std::string>> items() const;
  // The feed rows' texts.
  std::vector<std::string> feeds() const;
  // The item row whose title is `title`; -1 for none.
  int itemRow(const std::string& title) const;
  // Selects the feed row showing `name`.
  void chooseFeed(const std::string& name);
  // Types into the search field's text and raises its action.
  void search(const std::string& text);

 protected:
  void checkNow() override;
  bool openLink(const std::string& url) override;
};

namespace history_testing {

// An entry's values in their order.
using Entry = std::vector<std::pair<std::string, std::string>>;

// Lists the feed under that name (keeping the feeds listed before).
void listFeed(const std::string& url, const std::string& name);
// Gives the feed a history of these entries through the engine's comparison, which stamps them
// "downloaded"; entries are keyed by the MD5 of their title.
void writeHistory(const std::string& url, const std::vector<Entry>& entries);
// The history file of the feed.
std::string historyPath(const std::string& url);
// Writes text as the feed's history file.
void writeHistoryText(const std::string& url, const std::string& text);

}  // namespace history_testing
