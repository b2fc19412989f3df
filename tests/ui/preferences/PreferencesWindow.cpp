/*
 * Flattens the engine's feed dictionary into rows a test can compare in one assertion; an entry
 * that isn't a dictionary, or lacks a field, shows up as marker text.
 */
#include "tests/ui/preferences/PreferencesWindow.h"

#include "engine/GurkCore.h"
#include "platform/framework/files/FolderItem.h"

#include <algorithm>

std::vector<std::vector<std::string>> storedFeeds() {
  auto feeds = GurkCore::RSSFeeds();
  if (!feeds) return {{"nil"}};
  std::vector<std::vector<std::string>> all;
  for (const Variant& key : feeds->Keys()) {
    auto entry = feeds->Value(key).As<Dictionary>();
    if (!entry) {
      all.push_back({key.StringValue(), "not a dictionary"});
      continue;
    }
    std::vector<std::string> row{key.StringValue()};
    for (const char* field : {"name", "tag", "url"})
      row.push_back(entry->HasKey(field) ? entry->Value(field).StringValue() : "<missing>");
    all.push_back(row);
  }
  // Rows compare by key first, so the dictionary's own order doesn't matter.
  std::sort(all.begin(), all.end());
  return all;
}
