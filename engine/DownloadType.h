// The extension a download keeps, by the desktop's type database: the one its address names, else
// the one of the type its bytes show, of the answer's Content-Type or of the type the feed
// declared. A type that runs when it is opened gives no extension.
#pragma once

#include <filesystem>
#include <string>

namespace DownloadType {

// Whether the file holds one bencoded dictionary with an "info" dictionary: a torrent.
bool IsTorrent(const std::filesystem::path& file);
// The bencoded bytes of a torrent's "info" dictionary, "" when the file is no torrent. Two
// torrents with the same bytes here have the same info-hash: they are one release.
std::string InfoDictionary(const std::filesystem::path& file);
// The extension of a file name (as it is written there) when it names a known type that a file
// may keep: not one that runs when opened, nor a server's page ("get.php"); else "".
std::string ExtensionOfName(const std::string& name);
// The extension (without dot) of a MIME type such as "application/x-bittorrent; charset=x";
// "" for a type it does not know.
std::string ExtensionOfType(const std::string& mimeType);
// The file's extension: "torrent" for a torrent's bytes, else the one of the type the bytes show
// (or of `contentType` or `declaredType` where that is a kind of it, as a comic book archive is a
// zip archive), else the one of `contentType`, else the one of `declaredType`; "" when none tells.
std::string ExtensionOf(const std::filesystem::path& file, const std::string& contentType,
                        const std::string& declaredType);

}  // namespace DownloadType
