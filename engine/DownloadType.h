// The type of a downloaded file whose address names none: read from the bytes that arrived, from
// the answer's Content-Type, or from the type the feed declared for it.
#pragma once

#include <filesystem>
#include <string>

namespace DownloadType {

// Whether the file holds one bencoded dictionary with an "info" dictionary: a torrent.
bool IsTorrent(const std::filesystem::path& file);
// The extension (without dot) of a MIME type such as "application/x-bittorrent; charset=x";
// "" for a type it does not know.
std::string ExtensionOfType(const std::string& mimeType);
// The file's extension: "torrent" for a torrent's bytes, else the one of `contentType`, else the
// one of `declaredType`; "" when none tells.
std::string ExtensionOf(const std::filesystem::path& file, const std::string& contentType,
                        const std::string& declaredType);

}  // namespace DownloadType
