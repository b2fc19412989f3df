// Reading one fetched feed page into its item set: a dictionary from item key (the MD5 of an RSS
// item's link, or of a JSON entry's id) to feed item. A page read as RSS that is not well-formed
// XML raises XmlException; pages that are not feeds and malformed JSON are logged and yield no
// items, unreadable dates leave their items undated.
#pragma once

#include "platform/framework/runtime/Dictionary.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FeedPage {

// The page's bytes as UTF-8: decoded by the charset of the XML declaration, else of the
// Content-Type, else as UTF-8 with invalid bytes replaced. An XML declaration is rewritten to
// name UTF-8.
std::string DecodePage(const std::string& bytes, const std::string& contentType);

// The item set of a page (never nil; empty when nothing could be read). Raises XmlException for
// malformed XML.
std::shared_ptr<Dictionary> ProcessPage(const std::string& feedURL, const std::string& bytes,
                                        const std::string& contentType);

// An item key as the 16 bytes its 32 hexadecimal digits spell: the MD5 digest of the item's link.
using KeyDigest = std::array<char, 16>;

// The keys of the item set ProcessPage reads from an RSS page, in its order, read without the
// items themselves; none for a page that is not RSS or cannot be read (malformed XML included:
// ProcessPage tells why).
std::optional<std::vector<KeyDigest>> PageKeys(const std::string& bytes, const std::string& contentType);

// What tells a page's bytes, with the type they came under, from other pages without keeping them:
// their size and a 64-bit hash of them and the type. Pages of one stamp read alike.
struct Stamp {
  std::size_t size = 0;
  std::size_t hash = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};
Stamp PageStamp(const std::string& bytes, const std::string& contentType);

}  // namespace FeedPage
