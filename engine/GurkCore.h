// The engine's module: what becomes of a new feed item (a downloaded file or a link file in the
// downloads folder) and the names given to it.
#pragma once

#include "platform/framework/Dictionary.h"
#include "platform/framework/FolderItem.h"

#include <memory>
#include <string>

namespace GurkCore {

// The settings GetLink follows, read by its caller.
struct LinkSettings {
  bool PreferMagnets = false;
  bool OrganizeByFeedTag = false;
  bool PrefixLinkType = false;
  bool PrefixFeedTag = false;
  // Inactivity limit of a download, in seconds.
  int TimeOut = 120;
};

struct LinkResult {
  enum class Kind { Downloaded, LinkFile, Failed };
  Kind kind = Kind::Failed;
  // The file written; nil on failure.
  std::shared_ptr<FolderItem> file;
  // The magnet link a magnet link file holds; "" for anything else.
  std::string magnet;
};

// Picks the item's link, downloads it (only a whole 2xx answer leaves a file) or writes an
// ".inetloc" link file for it in the downloads folder, or its tag subfolder, and names the result
// after the item's title. Every name stays inside its folder; a name already taken gets " (2)",
// " (3)", ... `itemKey` names the file when the title cleans to nothing.
LinkResult GetLink(const std::string& itemKey, const Dictionary& item, const std::string& feedTag,
                   const FolderItem& downloadsFolder, const LinkSettings& settings);

// The URL's last path segment, query and fragment cut; "" when the path ends with "/".
std::string FileNameFromURL(const std::string& url);

// A title or tag made fit for a file name: controls removed, ":" as "-", no leading ".", "/" as
// " - ".
std::string CleanName(const std::string& text);

// The feed's "tag" in the feed list, or the host of its URL when the list does not name it.
std::string GetFeedTag(const std::shared_ptr<Dictionary>& feeds, const std::string& feedURL);

}  // namespace GurkCore
