// The feed list and the item list: which feeds have a history, reading the chosen feed's history
// file and listing its entries.
#include "ui/history/wndHistory.h"

#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/FolderItemExtensions.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "engine/GurkCore.h"
#include "native/appkit/NSSearchField.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "native/core/StringExtension.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "ui/controls/SuperListbox.h"
#include "ui/history/ItemLinks.h"
#include "ui/menus/FileMenuItemShowInFinder.h"

#include <optional>

namespace {

// The value as a dictionary; nullptr for any other kind of value.
std::shared_ptr<Dictionary> dictionaryOf(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
}

// The feed key a feed row keeps as its tag; "" for a row without one.
std::string feedKeyOf(const SuperListbox& list, int row) {
  std::any tag = list.RowTag(row);
  const auto* key = std::any_cast<std::string>(&tag);
  return key ? *key : "";
}

// The row text of a listed feed's history: the feed's name, "" for a feed entry without one.
std::string feedName(const std::shared_ptr<Dictionary>& feeds, const Dictionary& urlByKey, const std::string& key) {
  auto entry = dictionaryOf(feeds->Lookup(urlByKey.Value(key), Variant()));
  return entry ? entry->Lookup("name", "").StringValue() : "";
}

// The entry's value under `key` as text; "" when it is missing or holds no text.
std::string textAt(const Dictionary& entry, const char* key) {
  Variant value = entry.Lookup(key, "");
  return value.Type() == Variant::TypeString ? value.StringValue() : "";
}

// The entry's title as text: a number shows its digits; "" when it is missing or no text or number.
std::string titleOf(const Dictionary& entry) {
  Variant value = entry.Lookup("title", "");
  return value.Type() == Variant::TypeString || value.IsNumeric() ? value.StringValue() : "";
}

}  // namespace

void wndHistory::lstFeeds_Open() {
  auto files = FolderItemExtensions::Items(GurkCore::HistoryFolder());
  auto feeds = GurkCore::RSSFeeds();
  Dictionary urlByKey;
  if (feeds)
    for (const Variant& url : feeds->Keys()) urlByKey.Value(StringLib::StringMD5(url.StringValue()), url);
  for (const auto& file : files) {
    std::string key = MacOSFolderItemExtension::NameNoExtension(file);
    // A feed removed since its last check has no name to show; the next check deletes its file.
    if (!urlByKey.HasKey(key)) {
      Helpers::Log("wndHistory.lstFeeds_Open :: No listed feed has the history file " + file->Name(), Helpers::kDebug);
      continue;
    }
    lstFeeds->AddRow(feedName(feeds, urlByKey, key));
    lstFeeds->RowTag(lstFeeds->LastIndex(), key);
  }
  lstFeeds->SortedColumn(0);
  lstFeeds->ColumnSortDirection(0, Listbox::SortAscending);
  lstFeeds->Sort();
  if (lstFeeds->ListCount() > 0) lstFeeds->ListIndex(0);
}

void wndHistory::lstFeeds_Change() {
  int row = lstFeeds->ListIndex();
  if (row < 0) {
    lstFeedItems->DeleteAllRows();
    return;
  }
  ReadFeed(feedKeyOf(*lstFeeds, row));
}

void wndHistory::btnRefreshFeeds_Action() {
  // The check runs the event loop: a second click meanwhile starts nothing, and a window closed
  // meanwhile is left alone afterwards.
  if (refreshing_) return;
  auto self = shared_from_this();
  if (GurkCore::TheSockets().empty()) {
    refreshing_ = true;
    try {
      checkNow();
    } catch (...) {
      refreshing_ = false;
      throw;
    }
    refreshing_ = false;
  } else {
    Helpers::Log("wndHistory.btnRefreshFeeds_Action :: A check is under way; no other is started", Helpers::kDebug);
  }
  if (IsOpen() && lstFeeds->ListIndex() >= 0) lstFeeds_Change();
}

void wndHistory::checkNow() { GurkCore::CheckNow(); }

bool wndHistory::lstFeeds_ConstructContextualMenu(MenuItem&, int, int) { return false; }

bool wndHistory::lstFeeds_ContextualMenuAction(MenuItem& item) {
  if (item.Text() != FileMenuItemShowInFinder::LocalizedText()) return true;
  int row = lstFeeds->ListIndex();
  if (row < 0) return true;
  auto file = GurkCore::HistoryFolder()->Child(feedKeyOf(*lstFeeds, row) + ".plist");
  if (file->Exists()) FolderItemExtensions::RevealInFileBrowser(file);
  return true;
}

void wndHistory::ReadFeed(const std::string& feedKey) {
  CurrentHistory.reset();
  bool failed = false;
  for (const auto& file : FolderItemExtensions::Items(GurkCore::HistoryFolder())) {
    if (StrComp(MacOSFolderItemExtension::NameNoExtension(file), feedKey) != 0) continue;
    auto history = std::make_shared<Dictionary>();
    bool loaded = false;
    try {
      loaded = XMLDictionary::LoadXML(history, *file);
    } catch (const RuntimeException& error) {
      Helpers::Log("wndHistory.ReadFeed :: " + file->Name(), error, Helpers::kError);
    }
    if (loaded) {
      CurrentHistory = history;
      break;
    }
    Helpers::Log("wndHistory.ReadFeed :: Unable to read the history file " + file->Name(), Helpers::kError);
    failed = true;
  }
  logSkippedEntries_ = true;
  BuildList();
  logSkippedEntries_ = false;
  if (failed && !CurrentHistory) lstFeedItems->AddRow("Unable to read history of the selected feed.", "", "", "", "");
}

void wndHistory::BuildList() {
  lstFeedItems->DeleteAllRows();
  int listed = 0;
  const std::string search = srchField->StringValue();
  auto skipped = [this](const Variant& key, const std::string& why) {
    if (logSkippedEntries_) Helpers::Log("wndHistory.BuildList :: " + key.StringValue() + " " + why, Helpers::kError);
  };
  if (CurrentHistory) {
    for (const Variant& key : CurrentHistory->Keys()) {
      auto entry = dictionaryOf(CurrentHistory->Value(key));
      if (!entry) {
        skipped(key, "is no history entry");
        continue;
      }
      std::string title = titleOf(*entry);
      if (!search.empty() && !StringExtension::Contains(title, search)) continue;
      ItemLinks links = ItemLinks::Of(*entry);
      std::optional<DatePro> date;
      if (std::string published = textAt(*entry, "pubDate"); !published.empty()) {
        try {
          date.emplace().ISO8601(published);
        } catch (const UnsupportedFormatException&) {
          skipped(key, "has a publication date that cannot be read: " + published);
          date.reset();
        }
      }
      lstFeedItems->AddRow(title, date ? date->ISO8601() : "", links.magnet, links.file, links.web);
      lstFeedItems->CellTag(lstFeedItems->LastIndex(), 1, date ? std::any(*date) : std::any());
      ++listed;
    }
  }
  lblFeedItemCount->Text(std::to_string(listed) + " Items");
}
