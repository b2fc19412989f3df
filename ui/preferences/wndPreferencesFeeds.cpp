// The feed list editor: the table shows the stored feed list and every change of it is stored at once.
// Each cell's tag holds the text last stored from it, so that a refused edit puts it back.
#include "ui/preferences/wndPreferences.h"

#include "common/Helpers.h"
#include "common/MiscMethods.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCore.h"
#include "native/core/StringExtension.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/gui/DragItem.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Keyboard.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/SuperListbox.h"
#include "ui/controls/ccBrowsePath.h"

#include <any>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

constexpr int kName = 0, kTag = 1, kURL = 2;

std::string storedText(const Listbox& list, int row, int column) {
  const std::any tag = list.CellTag(row, column);
  const std::string* text = std::any_cast<std::string>(&tag);
  return text ? *text : std::string();
}

}  // namespace

bool wndPreferences::isWebAddress(const std::string& url) {
  std::string scheme = StringExtension::StartsWith(url, "http://") ? "http://" : "https://";
  if (!StringExtension::StartsWith(url, scheme) || url.size() == scheme.size() || url[scheme.size()] == '/')
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string wndPreferences::urlAt(int row) const { return Trim(lstFeeds->Cell(row, kURL)); }

// Only addresses typed or added since the last save are judged: the stored list may hold others
// (written by an older version or by hand), which stay as they are.
std::string wndPreferences::problemWithRows() const {
  std::map<std::string, bool> seen;  // each address, lower case, and whether a row of it is new
  for (int row = 0; row < lstFeeds->ListCount(); ++row) {
    std::string url = urlAt(row);
    const bool edited = url != Trim(storedText(*lstFeeds, row, kURL));
    if (url.empty()) {
      if (edited)
        return "The feed \"" + lstFeeds->Cell(row, kName) +
               "\" needs its address. To remove the feed, select it and click the remove button.";
      continue;
    }
    if (edited && !isWebAddress(url))
      return "\"" + url + "\" is not a web address. A feed's address begins with http:// or https://.";
    auto [listed, added] = seen.emplace(Lowercase(url), edited);
    if (!added && (edited || listed->second)) return "The feed \"" + url + "\" is in the list already.";
  }
  return "";
}

bool wndPreferences::SaveList() {
  if (std::string problem = problemWithRows(); !problem.empty()) {
    showMessage(problem);
    return false;
  }
  auto feeds = std::make_shared<Dictionary>();
  for (int row = 0; row < lstFeeds->ListCount(); ++row) {
    std::string url = urlAt(row);
    if (lstFeeds->Cell(row, kURL) != url) lstFeeds->Cell(row, kURL, url);
    for (int column = kName; column <= kURL; ++column)
      lstFeeds->CellTag(row, column, lstFeeds->Cell(row, column));
    if (url.empty()) continue;
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", lstFeeds->Cell(row, kName));
    entry->Value("tag", lstFeeds->Cell(row, kTag));
    entry->Value("url", url);
    feeds->Value(url, entry);
  }
  GurkCore::RSSFeeds(feeds);
  return true;
}

void wndPreferences::addRow(const std::string& name, const std::string& tag, const std::string& url) {
  lstFeeds->AddRow(name, tag, url);
  for (int column = kName; column <= kURL; ++column) lstFeeds->CellTag(lstFeeds->LastIndex(), column, std::string());
}

// A web address on the clipboard that is not listed yet becomes a row; otherwise an empty row waits
// for one to be typed.
void wndPreferences::AddListItem() {
  std::string text = Trim(clipboardText());
  bool listed = false;
  for (int row = 0; row < lstFeeds->ListCount() && !listed; ++row) listed = StrComp(urlAt(row), text) == 0;
  if (isWebAddress(text) && !listed) {
    addRow(MiscMethods::URLHost(text, false), "", text);
    SaveList();
    lstFeeds->EditCell(lstFeeds->LastIndex(), kName);
    return;
  }
  addRow("", "", "");
  lstFeeds->EditCell(lstFeeds->LastIndex(), kURL);
}

void wndPreferences::RemoveListItem() {
  for (int row = lstFeeds->ListCount() - 1; row >= 0; --row)
    if (lstFeeds->Selected(row)) lstFeeds->RemoveRow(row);
  SaveList();
  lstFeeds_Change();
}

void wndPreferences::lstFeeds_Open() {
  for (int column = kName; column <= kURL; ++column) lstFeeds->ColumnType(column, Listbox::TypeEditable);
  lstFeeds->AcceptTextDrop();
  lstFeeds->DeleteAllRows();
  if (auto feeds = GurkCore::RSSFeeds()) {
    for (const Variant& key : feeds->Keys()) {
      Variant value = feeds->Value(key);
      auto entry = value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
      if (!entry) {
        Helpers::Log("wndPreferences.lstFeeds_Open :: A feed entry that is no dictionary is left out", Helpers::kNotice);
        continue;
      }
      // An entry without "url" is shown under its key, so that the next save keeps it.
      std::string url = entry->HasKey("url") ? entry->Value("url").StringValue() : key.StringValue();
      lstFeeds->AddRow(entry->Lookup("name", "").StringValue(), entry->Lookup("tag", "").StringValue(), url);
      int row = lstFeeds->LastIndex();
      for (int column = kName; column <= kURL; ++column)
        lstFeeds->CellTag(row, column, lstFeeds->Cell(row, column));
    }
  }
  lstFeeds->SortedColumn(kName);
  lstFeeds->ColumnSortDirection(kName, Listbox::SortAscending);
  lstFeeds->Sort();
}

void wndPreferences::lstFeeds_Change() { btnAddRemove->RemoveEnabled(lstFeeds->SelCount() > 0); }

// A refused edit puts the cell's stored text back; a feed's new address takes its history along.
void wndPreferences::lstFeeds_CellAction(int row, int column) {
  bool known = row >= 0 && row < lstFeeds->ListCount();
  std::string before = known ? storedText(*lstFeeds, row, kURL) : "";
  if (SaveList()) {
    if (known && !before.empty() && before != urlAt(row)) keepHistory(before, urlAt(row));
    return;
  }
  if (known && column >= kName && column <= kURL) {
    lstFeeds->Cell(row, column, storedText(*lstFeeds, row, column));
    SaveList();
  }
}

void wndPreferences::keepHistory(const std::string& from, const std::string& to) {
  auto folder = GurkCore::HistoryFolder();
  if (!folder) return;
  auto old = FeedHistory::HistoryFile(*folder, from);
  if (!old || !old->Exists()) return;
  auto moved = FeedHistory::HistoryFile(*folder, to);
  std::error_code error;
  bool carried = moved && !moved->Exists();
  if (carried) std::filesystem::rename(old->NativePath(), moved->NativePath(), error);
  if (!carried || error)
    showMessage("The items already seen at \"" + from + "\" stay with that address: the feed at \"" + to +
                "\" starts its own history, and its items may be downloaded again.");
}

// Only a web address is taken from a drop.
void wndPreferences::lstFeeds_DropObject(DragItem& item, int) {
  if (!item.TextAvailable()) return;
  std::string text = Trim(item.Text());
  if (!isWebAddress(text)) {
    showMessage("\"" + text + "\" is not a web address. A feed's address begins with http:// or https://.");
    return;
  }
  addRow(MiscMethods::URLHost(text, false), "", text);
  if (!SaveList()) lstFeeds->RemoveRow(lstFeeds->LastIndex());
}

bool wndPreferences::lstFeeds_KeyDown(const std::string& key) {
  if (lstFeeds->SelCount() == 0 || !Keyboard::AsyncCommandKey()) return false;
  if (key == "\x08" || key == "\x7F") {
    RemoveListItem();
    return true;
  }
  // Command-Shift-R opens the selected feed's tag folder, a folder inside the downloads folder.
  if (Keyboard::AsyncShiftKey() && StrComp(key, "r") == 0) {
    const auto downloads = ccBrowseDownloadsPath->pFolderItem;
    const std::string tag = lstFeeds->Cell(lstFeeds->ListIndex(), 1);
    const auto folder = downloads && downloads->Exists() && !tag.empty() ? downloads->Child(tag) : nullptr;
    if (folder && folder->Exists()) openFolder(folder);
  }
  return false;
}

void wndPreferences::lstFeeds_KeyUp(const std::string&) {}

void wndPreferences::btnAddRemove_ActionAdd() { AddListItem(); }

void wndPreferences::btnAddRemove_ActionRemove() { RemoveListItem(); }

std::string wndPreferences::clipboardText() const { return Clipboard().Text(); }

void wndPreferences::openFolder(const std::shared_ptr<FolderItem>& folder) { folder->Launch(); }
