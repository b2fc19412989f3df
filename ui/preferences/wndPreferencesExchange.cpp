// Exporting the feed list to a property-list file and importing one. A file is outside input: it is
// read with a size cap and checked whole before anything is merged, so a bad file changes nothing;
// of a good one, the entries without a web address are left out and named.
#include "ui/preferences/wndPreferences.h"

#include "app/AppSettings.h"
#include "app/BundlePictures.h"
#include "app/XMLDictionary.h"
#include "engine/GurkCoreInternal.h"
#include "native/core/SegmentedControlExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FileType.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/OpenDialog.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/framework/gui/SaveAsDialog.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "ui/controls/SuperListbox.h"
#include "ui/preferences/PlistFile.h"

#include <set>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kCreatedBy = "Created by Gullrake";
constexpr const char* kItems = "items";
// Far above any real feed list.
constexpr std::uintmax_t kLargestImport = 4 * 1024 * 1024;

std::shared_ptr<Dictionary> dictionaryIn(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
}

struct Row {
  std::string key, name, tag, url;
};

// The rows the file holds, or the message that says what is wrong with it.
std::vector<Row> readFeedsFile(const std::filesystem::path& path, std::string& problem) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestImport) {
    problem = "Couldn't load feeds File";
    return {};
  }
  auto file = std::make_shared<Dictionary>();
  if (!XMLDictionary::LoadXML(file, FolderItem(path))) {
    problem = "Couldn't load feeds File";
    return {};
  }
  auto items = file->HasKey(kCreatedBy) ? dictionaryIn(file->Lookup(kItems, Variant())) : nullptr;
  if (!items) {
    problem = "Invalid file";
    return {};
  }
  std::vector<Row> rows;
  for (const Variant& key : items->Keys()) {
    auto entry = dictionaryIn(items->Value(key));
    if (!entry) {
      problem = "Invalid file";
      return {};
    }
    rows.push_back({key.StringValue(), GurkCore::WithoutControls(entry->Lookup("name", "").StringValue()),
                    GurkCore::WithoutControls(entry->Lookup("tag", "").StringValue()),
                    Trim(GurkCore::WithoutControls(entry->Lookup("url", "").StringValue()))});
  }
  return rows;
}

}  // namespace

// A segment whose picture cannot be had keeps its title, as wide as the title needs; the control
// keeps its right edge.
void wndPreferences::segExpImp_Open() {
  segExpImp->HelpTag(kHelpImportExport());
  auto self = std::static_pointer_cast<SegmentedControl>(segExpImp);
  const char* pictures[] = {"import", "export"};
  for (int segment = 0; segment < 2; ++segment) {
    auto picture = BundlePictures::Cached(pictures[segment]);
    if (!picture) {
      segExpImp->SegmentWidth(segment, 0);
      continue;
    }
    auto image = Cocoa::NSImage::CreateFromPicture(picture);
    image->Template(true);
    image->SetSize(16, 16);
    SegmentedControlExtension::LabelForSegment(self, segment, "");
    SegmentedControlExtension::ImageForSegment(self, segment, image);
  }
  const int right = segExpImp->Left() + segExpImp->Width();
  segExpImp->SizeToFit();
  segExpImp->Left(right - segExpImp->Width());
}

void wndPreferences::segExpImp_Action(int segment) {
  if (segment == 0) ImportFeeds();
  if (segment == 1) ExportFeeds();
}

void wndPreferences::ExportFeeds() {
  if (lstFeeds->ListCount() == 0) return;
  auto top = std::make_shared<Dictionary>();
  top->Value(kCreatedBy, AppSettings::PrettyVersion());
  auto items = std::make_shared<Dictionary>();
  for (int row = 0; row < lstFeeds->ListCount(); ++row) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", lstFeeds->Cell(row, 0));
    entry->Value("tag", lstFeeds->Cell(row, 1));
    entry->Value("url", lstFeeds->Cell(row, 2));
    items->Value(row, entry);
  }
  top->Value(kItems, items);
  std::filesystem::path path = chooseExportFile();
  if (path.empty()) return;
  bool saved = false;
  try {
    saved = XMLDictionary::SaveXML(top, FolderItem(path), true, true);
  } catch (const RuntimeException&) {
    saved = false;
  }
  if (!saved) showMessage("The feeds could not be exported to \"" + path.string() + "\".");
}

// Entries whose address is in the list already, or earlier in the file, are skipped.
void wndPreferences::ImportFeeds() {
  std::filesystem::path path = chooseImportFile();
  if (path.empty()) return;
  std::string problem;
  std::vector<Row> rows = readFeedsFile(path, problem);
  if (!problem.empty()) {
    showMessage(problem);
    return;
  }
  std::set<std::string> known;
  for (int row = 0; row < lstFeeds->ListCount(); ++row) known.insert(Lowercase(urlAt(row)));
  int before = lstFeeds->ListCount();
  std::string refused;
  for (const Row& row : rows) {
    if (!isWebAddress(row.url)) refused += (refused.empty() ? "\"" : ", \"") + row.key + "\"";
    else if (known.insert(Lowercase(row.url)).second) addRow(row.name, row.tag, row.url);
  }
  if (!SaveList())
    while (lstFeeds->ListCount() > before) lstFeeds->RemoveRow(lstFeeds->ListCount() - 1);
  if (!refused.empty()) showMessage("These entries have no web address and were not imported: " + refused + ".");
}

std::filesystem::path wndPreferences::chooseExportFile() {
  SaveAsDialog dialog;
  dialog.SuggestedFileName = "Exported feeds.plist";
  return dialog.ShowModal();
}

std::filesystem::path wndPreferences::chooseImportFile() {
  OpenDialog dialog;
  dialog.Title = "Select a feeds file";
  if (auto plist = PlistFile::PlistPlain()) dialog.Filter = plist->ToString();
  return dialog.ShowModal();
}
