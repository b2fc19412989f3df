/*
 * Converts between the program's UTF-8 and other encodings through iconv, while UTF-8 itself is
 * handled by the utf8 functions. Encode and Decode each open a Converter for one call and give its
 * run loop a function that decides what happens at input iconv rejects. The encoding's name, made
 * uniform in the constructor, selects the path.
 */
#include "platform/framework/runtime/TextEncoding.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <memory>

const TextEncoding TextEncoding::UTF8("UTF-8");
const TextEncoding TextEncoding::UTF16("UTF-16LE");
const TextEncoding TextEncoding::ASCII("ASCII");
const TextEncoding TextEncoding::ISOLatin1("ISO-8859-1");
const TextEncoding TextEncoding::WindowsLatin1("WINDOWS-1252");
const TextEncoding TextEncoding::MacRoman("MACINTOSH");

namespace {

struct Converter {
  iconv_t handle;
  Converter(const std::string& to, const std::string& from) : handle(iconv_open(to.c_str(), from.c_str())) {
    // Throwing from the constructor means the destructor never runs, so iconv_close is not called
    // with the invalid handle.
    if (handle == reinterpret_cast<iconv_t>(-1)) throw UnsupportedFormatException("Unknown text encoding " + from + " / " + to);
  }
  ~Converter() { iconv_close(handle); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `input` whole; at an input it cannot convert, `replace` gives the bytes to write
  // instead (and how many input bytes to skip) or throws.
  template <class Replace>
  std::string run(const std::string& input, Replace replace) {
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
      char* o = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(handle, &in, &inLeft, &o, &outLeft);
      out.append(buffer, static_cast<std::size_t>(o - buffer));
      // A full buffer (E2BIG) is no failure: its content has been appended and the loop goes on
      // with the rest. Other errors leave the input pointer at the rejected bytes.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
        const auto [bytes, skip] = replace(std::string_view(in, inLeft));
        out += bytes;
        in += skip;
        // The skip must be at least 1, or the loop would not end, and at most inLeft, or the
        // unsigned count would wrap.
        inLeft -= skip;
      }
    }
    return out;
  }
};

// Length of the UTF-8 character at the start of `rest` (at least 1).
std::size_t characterLength(std::string_view rest) {
  // Counts the continuation bytes (10xxxxxx) after the first, so that a character the target lacks
  // becomes one "?" and not one for each byte: C3 A9 has length 2.
  std::size_t length = 1;
  while (length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) ++length;
  return length;
}

// "UTF-8" for any spelling of it, so that such text takes the program's own decoder.
std::string canonicalName(std::string name) {
  std::string letters;
  for (char c : name)
    if (c != '-' && c != '_') letters += ascii::lower(c);
  return letters == "utf8" ? "UTF-8" : name;
}

}  // namespace

TextEncoding::TextEncoding(std::string name) : name_(canonicalName(std::move(name))) {}

std::string TextEncoding::Encode(const std::string& text) const {
  // Invalid text is repaired first, because characterLength relies on whole UTF-8 characters.
  const std::string valid = utf8::IsValid(text) ? text : utf8::Encode(utf8::Decode(text));
  if (name_ == "UTF-8") return valid;
  Converter converter(name_, "UTF-8");
  // UTF-16 needs a two-byte "?", or all later units would be shifted by a byte. The explicit
  // length keeps the zero, which would otherwise end the literal.
  const std::string question = name_ == "UTF-16LE" ? std::string("?\0", 2) : std::string("?");
  return converter.run(valid, [&](std::string_view rest) { return std::pair(question, characterLength(rest)); });
}

std::string TextEncoding::Decode(const std::string& bytes, bool lossy) const {
  const auto invalid = [this] { return UnsupportedFormatException("The bytes are not valid " + name_ + " text"); };
  if (name_ == "UTF-8") {
    if (utf8::IsValid(bytes)) return bytes;
    std::u32string chars;
    if (!utf8::Decode(bytes, chars, lossy)) throw invalid();
    return lossy ? utf8::Encode(chars) : bytes;
  }
  // Skipping a whole unit keeps UTF-16 input aligned. At an odd last byte the minimum below limits
  // the skip to 1: 41 00 42 gives "A" and U+FFFD.
  const std::size_t unit = name_ == "UTF-16LE" ? 2 : 1;
  Converter converter("UTF-8", name_);
  std::string text = converter.run(bytes, [&](std::string_view rest) {
    if (!lossy) throw invalid();
    return std::pair(std::string("\xEF\xBF\xBD"), std::min(unit, rest.size()));
  });
  // iconv lets code points beyond Unicode (from UCS-4, say) through as long forms.
  if (utf8::IsValid(text)) return text;
  if (!lossy) throw invalid();
  return utf8::Encode(utf8::Decode(text));
}
