// The framework's text encodings. Text in the program is UTF-8; an encoding turns it into the
// bytes of another encoding and reads such bytes back into text.
#pragma once

#include <string>

class TextEncoding {
 public:
  // `name` is the encoding's name for iconv; every spelling of UTF-8 ("utf8", "utf_8") names
  // the program's own UTF-8.
  explicit TextEncoding(std::string name);

  const std::string& Name() const { return name_; }
  // The text's bytes in this encoding; characters the encoding lacks become "?".
  std::string Encode(const std::string& text) const;
  // Text from bytes in this encoding, always valid UTF-8. Invalid bytes become U+FFFD when
  // `lossy`, otherwise they raise UnsupportedFormatException.
  std::string Decode(const std::string& bytes, bool lossy = false) const;

  static const TextEncoding UTF8;
  static const TextEncoding UTF16;  // little-endian without byte-order mark, as the machine holds it
  static const TextEncoding ASCII;
  static const TextEncoding ISOLatin1;
  static const TextEncoding WindowsLatin1;
  static const TextEncoding MacRoman;

 private:
  std::string name_;
};

// The classic module of encodings.
namespace Encodings {
inline const TextEncoding& UTF8 = TextEncoding::UTF8;
inline const TextEncoding& UTF16 = TextEncoding::UTF16;
inline const TextEncoding& ASCII = TextEncoding::ASCII;
inline const TextEncoding& ISOLatin1 = TextEncoding::ISOLatin1;
inline const TextEncoding& WindowsLatin1 = TextEncoding::WindowsLatin1;
inline const TextEncoding& MacRoman = TextEncoding::MacRoman;
}  // namespace Encodings

// The text in the bytes of `encoding`.
inline std::string ConvertEncoding(const std::string& text, const TextEncoding& encoding) { return encoding.Encode(text); }
// Bytes that are in `encoding`, as text; invalid bytes become U+FFFD.
inline std::string DefineEncoding(const std::string& bytes, const TextEncoding& encoding) {
  return encoding.Decode(bytes, true);
}
