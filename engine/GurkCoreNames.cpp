// The engine's texts made fit for file names and for one line of the status menu.
#include "engine/GurkCoreInternal.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>

namespace GurkCore {

std::string FileNameFromURL(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

std::string WithoutControls(const std::string& text) {
  std::string plain;
  for (std::size_t index = 0; index < text.size(); ++index) {
    unsigned char byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x20 || byte == 0x7F) continue;
    // C1 controls, U+0080 to U+009F.
    if (byte == 0xC2 && index + 1 < text.size() && static_cast<unsigned char>(text[index + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[index + 1]) >= 0x80) {
      ++index;
      continue;
    }
    plain += text[index];
  }
  return plain;
}

std::string ShownText(const std::string& text) {
  std::string spaced = text;
  std::ranges::replace_if(spaced, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return WithoutControls(spaced);
}

std::string CleanName(const std::string& text) {
  std::string plain = WithoutControls(text);
  // Invalid sequences read as U+FFFD, as the text functions read them; ":" and "/" are never bytes
  // of another character, so the rest goes byte by byte.
  if (!utf8::IsValid(plain)) plain = utf8::Encode(utf8::Decode(plain));
  std::ranges::replace(plain, ':', '-');
  plain.erase(0, std::min(plain.find_first_not_of('.'), plain.size()));
  std::string name;
  name.reserve(plain.size());
  for (const char c : plain) {
    if (c == '/') name += " - ";
    else name += c;
  }
  return name;
}

}  // namespace GurkCore
