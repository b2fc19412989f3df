/*
 * Trims a tool's output to its property list in two cuts, first at the front and then at the back,
 * leaving text without markers as it came.
 */
#include "sysinfo/PropertyListText.h"

#include "platform/framework/runtime/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace sysinfo {

namespace {

std::size_t findIgnoringCase(const std::string& text, const std::string& marker) {
  auto at = std::search(text.begin(), text.end(), marker.begin(), marker.end(), [](char a, char b) {
    return ascii::lower(a) == ascii::lower(b);
  });
  return at == text.end() ? std::string::npos : static_cast<std::size_t>(at - text.begin());
}

// Bytes of the UTF-8 character that starts with `lead` (1 for a byte that starts none).
std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string CutPropertyListText(const std::string& text) {
  static const std::string start = "<?xml version=", end = "</plist>";
  std::string cut = text;
  if (auto at = findIgnoringCase(cut, start); at != std::string::npos) cut.erase(0, at);
  // Searched after the front cut, so a closing tag ahead of the declaration does not count.
  if (auto at = findIgnoringCase(cut, end); at != std::string::npos) {
    std::size_t keep = at + end.size();
    if (keep < cut.size()) keep += characterLength(static_cast<unsigned char>(cut[keep]));
    // Output may end in the middle of that character; without the minimum, resize would pad the
    // text with zero bytes.
    cut.resize(std::min(keep, cut.size()));
  }
  return cut;
}

}  // namespace sysinfo
