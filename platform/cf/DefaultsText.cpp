/*
 * Rewrites text into a form that survives being stored in user defaults, and turns it back. The
 * two string functions do the conversion, and one recursive walk applies either of them to a whole
 * tree of strings, arrays and dictionaries. The walk returns the very same object when nothing
 * changed, and its callers at each level depend on that to detect changes by pointer.
 */
#include "platform/cf/DefaultsText.h"

#include "platform/cf/Bridge.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstdio>

namespace cf {

namespace {

constexpr std::string_view kMarker = "\xEE\x80\x80";  // U+E000, a private-use character

// Length of the UTF-8 sequence a lead byte starts (1 for anything else).
std::size_t sequenceLength(unsigned char lead) {
  // A stray continuation byte such as 0x80 falls through to 1, so malformed text still advances
  // byte by byte.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  return 1;
}

// Accepts upper case only, matching the %02X that writes the digits.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character the digits at `at` give, up to ";"; false when they are not the hex digits of
// one character of three or four bytes.
bool decodeDigits(const std::string& text, std::size_t at, std::string& bytes, std::size_t& end) {
  end = text.find(';', at);
  // Two digits make one byte, so at most 8 digits are allowed, enough for four bytes.
  if (end == std::string::npos || end == at || (end - at) % 2 != 0 || end - at > 8) return false;
  bytes.clear();
  for (std::size_t i = at; i < end; i += 2) {
    const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high << 4 | low);
  }
  // One whole character of three or four bytes, as escapedForDefaults writes them.
  if (bytes.size() < 3 || sequenceLength(static_cast<unsigned char>(bytes[0])) != bytes.size()) return false;
  // Bytes after the lead must have the form 10xxxxxx; F09F9880 passes, F0419880 does not because
  // of 41.
  return std::all_of(bytes.begin() + 1, bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

using TextMap = std::string (*)(const std::string&);

id mapped(id tree, TextMap map) {
  if (isKind(tree, objc::cls<"NSString">())) {
    const std::string text = objc::text(tree);
    const std::string changed = map(text);
    // Handing back the original object, not an equal copy, is what tells the containers above that
    // nothing changed.
    return changed == text ? tree : objc::string(changed);
  }
  if (isKind(tree, objc::cls<"NSArray">())) {
    id items = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    bool changed = false;
    const unsigned long count = objc::send<unsigned long, "count">(tree);
    for (unsigned long i = 0; i < count; ++i) {
      id item = objc::send<id, "objectAtIndex:">(tree, i);
      id result = mapped(item, map);
      changed = changed || result != item;
      objc::send<void, "addObject:">(items, result);
    }
    return changed ? objc::send<id, "arrayWithArray:">(objc::cls<"NSArray">(), items) : tree;
  }
  if (isKind(tree, objc::cls<"NSDictionary">())) {
    id entries = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    bool changed = false;
    id keys = objc::send<id, "allKeys">(tree);
    const unsigned long count = objc::send<unsigned long, "count">(keys);
    for (unsigned long i = 0; i < count; ++i) {
      id key = objc::send<id, "objectAtIndex:">(keys, i);
      id value = objc::send<id, "objectForKey:">(tree, key);
      id newKey = mapped(key, map), newValue = mapped(value, map);
      changed = changed || newKey != key || newValue != value;
      objc::send<void, "setObject:forKey:">(entries, newValue, newKey);
    }
    return changed ? objc::send<id, "dictionaryWithDictionary:">(objc::cls<"NSDictionary">(), entries) : tree;
  }
  // Numbers, dates, data and other kinds hold no text to convert and pass through, null included
  // if isKind rejects it.
  return tree;
}

}  // namespace

std::string escapedForDefaults(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    // Cut to what is left, so a sequence broken off at the end of the text cannot read past it.
    const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view character(text.data() + i, length);
    // U+1F600 becomes the marker followed by "F09F9880;". The marker itself becomes the marker and
    // "EE8080;", so text that already held one is not mistaken for an escape later.
    if (length == 4 || character == kMarker) {
      result += kMarker;
      for (unsigned char byte : character) {
        // Two digits and the terminating zero that snprintf writes.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        result += digits;
      }
      result += ';';
    } else {
      result += character;
    }
    i += length;
  }
  return result;
}

std::string unescapedFromDefaults(const std::string& text) {
  std::string result, bytes;
  std::size_t at = 0;
  for (std::size_t marker = text.find(kMarker); marker != std::string::npos; marker = text.find(kMarker, at)) {
    std::size_t end = 0;
    if (!decodeDigits(text, marker + kMarker.size(), bytes, end)) {
      // Keeps the text up to and including this marker, then searches on behind it, so the loop
      // moves forward and a later valid escape is still decoded.
      result.append(text, at, marker + kMarker.size() - at);
      at = marker + kMarker.size();
      continue;
    }
    result.append(text, at, marker - at);
    result += bytes;
    // Continues after the ";".
    at = end + 1;
  }
  return result + text.substr(at);
}

id escapedForDefaults(id tree) { return mapped(tree, escapedForDefaults); }
id unescapedFromDefaults(id tree) { return mapped(tree, unescapedFromDefaults); }

}  // namespace cf
