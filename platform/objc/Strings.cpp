/*
 * Carries text between UTF-8 and NSString. On the way in, the bytes go to NSString's own decoder,
 * with a detour for a leading mark. On the way out, the UTF-16 units are copied and encoded here,
 * so that broken surrogates can be replaced.
 */
#include "platform/objc/Strings.h"

#include <cstring>

namespace objc {

namespace {

constexpr NativeEnum kUTF8StringEncoding = 4;

// Passed by value as the range argument, so it must keep the layout of NSRange.
struct Range {
  unsigned long location, length;
};

// Writes one to four bytes by the size of the point: 0x20AC takes the third branch and becomes E2
// 82 AC.
void append(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | point >> 6);
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | point >> 12);
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | point >> 18);
    out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::string utf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i uses up the low half, so
      // the loop does not see it again.
      append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      append(out, isHigh(unit) || isLow(unit) ? 0xFFFD : unit);
    }
  }
  return out;
}

bool startsWithMark(std::string_view text) { return text.starts_with("\xEF\xBB\xBF"); }

id withoutFirstCharacter(id string) {
  return string == nullptr ? nullptr : send<id, "substringFromIndex:">(string, 1UL);
}

id string(std::string_view value) {
  const bool marked = startsWithMark(value);
  // Declared outside the choice because `read` may point into it until the string is made.
  const std::string behindSpace = marked ? " " + std::string(value) : std::string();
  const std::string_view read = marked ? std::string_view(behindSpace) : value;
  id made = send<id, "alloc">(cls<"NSString">());
  made = send<id, "initWithBytes:length:encoding:">(made, static_cast<const void*>(read.data()),
                                                    static_cast<unsigned long>(read.size()), kUTF8StringEncoding);
  // A failed initialiser has already disposed of the allocated object, so nothing is released
  // here.
  if (made == nullptr) return send<id, "string">(cls<"NSString">());
  made = send<id, "autorelease">(made);
  return marked ? withoutFirstCharacter(made) : made;
}

std::string text(id object) {
  if (object == nullptr) return {};
  if (send<BOOL, "isKindOfClass:">(object, cls<"NSString">()) == 0) object = send<id, "description">(object);
  if (object == nullptr) return {};
  // Through the UTF-16 units: UTF8String raises on a lone surrogate.
  std::u16string units(send<unsigned long, "length">(object), u'\0');
  if (!units.empty()) send<void, "getCharacters:range:">(object, static_cast<void*>(units.data()), Range{0, units.size()});
  return utf8(units);
}

}  // namespace objc

// The caller owns the copy and releases it with free. A NUL character inside the text ends the
// copy early.
extern "C" char* gullrake_objc_copy_text(id text) { return strdup(objc::text(text).c_str()); }
