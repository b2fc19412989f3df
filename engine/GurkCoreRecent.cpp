// The recent items of every feed's history, and the status picture.
#include "app/AppSettings.h"
#include "app/BundlePictures.h"
#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/FolderItemExtensions.h"
#include "common/Helpers.h"
#include "common/MiscMethods.h"
#include "common/StringLib.h"
#include "engine/EngineApp.h"
#include "engine/GurkCore.h"
#include "native/appkit/NSStatusItem.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

struct Dated {
  std::int64_t key;
  std::shared_ptr<DatePro> date;
  std::shared_ptr<Dictionary> entry;
};

// Every entry of every readable history file, by item key; a key met again takes the later entry.
std::shared_ptr<Dictionary> allEntries() {
  auto all = std::make_shared<Dictionary>();
  for (const auto& child : FolderItemExtensions::Items(GurkCore::HistoryFolder())) {
    if (!child->IsReadable()) continue;
    auto history = std::make_shared<Dictionary>();
    if (!XMLDictionary::LoadXML(history, *child)) {
      Helpers::Log("GurkCore.GatherArticlesChronologically :: Couldn't load history", Helpers::kDebug);
      continue;
    }
    std::string feedName = GurkCore::GetFeedNameByHash(MacOSFolderItemExtension::NameNoExtension(child));
    for (const auto& key : history->Keys()) {
      auto entry = history->Value(key).As<Dictionary>();
      if (!entry) continue;
      entry->Value("feedname", feedName);
      all->Value(key, entry);
    }
  }
  return all;
}

// The entries with a readable "pubDate", oldest first, their dates in the local offset.
std::vector<Dated> datedEntries(const Dictionary& all) {
  std::vector<Dated> dated;
  for (const auto& value : all.Values()) {
    auto entry = value.As<Dictionary>();
    std::string published = entry->Lookup("pubDate", "").StringValue();
    if (published.empty()) continue;
    auto date = std::make_shared<DatePro>();
    try {
      date->ISO8601(published);
    } catch (const UnsupportedFormatException&) {
      continue;
    }
    date->GMTOffset(DatePro::LocalGMTOffset());
    dated.push_back({static_cast<std::int64_t>(std::trunc(date->TotalSeconds())), date, entry});
  }
  std::ranges::stable_sort(dated, {}, &Dated::key);
  return dated;
}

}  // namespace

namespace GurkCore {

std::shared_ptr<Dictionary> GatherArticlesChronologically() {
  std::vector<Dated> dated = datedEntries(*allEntries());
  auto recent = std::make_shared<Dictionary>();
  std::int64_t count = std::max<std::int64_t>(static_cast<std::int64_t>(Val(AppSettings::Prefs().Value("RecentCount", 30).StringValue())), 0);
  std::int64_t visited = 0;
  for (auto it = dated.rbegin(); it != dated.rend() && visited < count; ++it, ++visited) {
    auto record = std::make_shared<Dictionary>();
    std::string link = it->entry->Lookup("link", "").StringValue();
    record->Value("title", it->entry->Lookup("title", "").StringValue());
    record->Value("link", link);
    record->Value("date", it->date);
    record->Value("feedname", it->entry->Lookup("feedname", "").StringValue());
    recent->Value(link, record);
  }
  return recent;
}

std::string GetFeedNameByHash(const std::string& hash) {
  auto feeds = RSSFeeds();
  if (!feeds) return "";
  for (const auto& key : feeds->Keys()) {
    std::string url = key.StringValue();
    if (StrComp(StringLib::StringMD5(url), hash) != 0) continue;
    auto entry = feeds->Value(key).As<Dictionary>();
    if (entry && entry->HasKey("name")) return entry->Value("name").StringValue();
    return MiscMethods::URLHost(url, false);
  }
  return "";
}

std::shared_ptr<Cocoa::NSImage> StatusImage(const std::shared_ptr<Picture>& picture) {
  if (!picture) {
    Helpers::Log("GurkCore.StatusImage :: The status picture is missing", Helpers::kError);
    return nullptr;
  }
  auto image = std::make_shared<Cocoa::NSImage>(picture);
  image->Template(true);
  image->SetSize(16, 16);
  return image;
}

void MarkNew(bool newItems) {
  auto status = EngineApp::Current().GurkStatus;
  if (status) status->Image(StatusImage(newItems ? BundlePictures::importPicture() : BundlePictures::rakebutton()));
}

}  // namespace GurkCore
