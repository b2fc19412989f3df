/*
 * Reduces a key event to the text of its first character. The event overload picks which of the
 * event's two strings to read, undoing control characters made by a chord, and the string overload
 * then maps arrows to single control bytes and passes other characters through.
 */
#include "platform/framework/gui/KeyText.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/Strings.h"

namespace {

// The private-use characters of the arrow keys and of keypad Enter.
constexpr char32_t kUpArrow = 0xF700, kDownArrow = 0xF701, kLeftArrow = 0xF702, kRightArrow = 0xF703;

// Decodes the first UTF-8 character of a non-empty string and sets its byte length. EF 9C 80 has
// length 3: the lead keeps 0x0F, then six bits from each following byte give 0xF700, the up arrow.
// A sequence cut short gives 0.
char32_t firstCodePoint(const std::string& utf8, std::size_t& length) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char lead = byte(0);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length > utf8.size()) return 0;
  if (length == 1) return lead;
  char32_t c = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

}  // namespace

std::string KeyText(const std::string& characters) {
  if (characters.empty()) return {};
  std::size_t length = 0;
  switch (firstCodePoint(characters, length)) {
    case kUpArrow: return std::string(1, char(30));
    case kDownArrow: return std::string(1, char(31));
    case kLeftArrow: return std::string(1, char(28));
    case kRightArrow: return std::string(1, char(29));
    case '\r': return "\r";
    case 3: return std::string(1, char(3));
    default: return characters.substr(0, length);
  }
}

bool IsControlCharacterChord(id keyEvent) {
  constexpr unsigned long kChordKeys = appkit::kCommandKeyMask | appkit::kControlKeyMask | appkit::kAlternateKeyMask;
  if ((objc::send<unsigned long, "modifierFlags">(keyEvent) & kChordKeys) == 0) return false;
  const std::string made = objc::text(objc::send<id, "characters">(keyEvent));
  const std::string key = objc::text(objc::send<id, "charactersIgnoringModifiers">(keyEvent));
  const auto control = [](const std::string& text) {
    // The unsigned cast keeps bytes of 0x80 and above, parts of non-ASCII characters, from
    // counting as negative and so as control characters.
    return !text.empty() && (static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7F);
  };
  // Keys that are control characters by themselves, such as Return or Tab, fail the last test and
  // keep their own text under a modifier.
  return control(made) && !key.empty() && !control(key);
}

std::string KeyText(id keyEvent) {
  id characters = IsControlCharacterChord(keyEvent) ? objc::send<id, "charactersIgnoringModifiers">(keyEvent)
                                                    : objc::send<id, "characters">(keyEvent);
  return KeyText(objc::text(characters));
}
