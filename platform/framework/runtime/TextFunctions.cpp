/*
 * Searching and cutting work on two parallel sequences: the decoded characters and their folded
 * form, which has one code point for each character. A match index found in the folded form
 * therefore cuts the original, and untouched text keeps its letter case. Mid and Left instead step
 * through the UTF-8 bytes, while the functions ending in B skip decoding altogether. Public
 * positions start at 1 and are turned into 0-based offsets on entry, with 0 left free to mean not
 * found.
 */
#include "platform/framework/runtime/TextFunctions.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>

namespace {

// Byte offset of character `index` (0-based) of `text`, or its size when it has fewer characters.
std::size_t byteOffset(const std::string& text, std::int64_t index) {
  // Each round steps over one byte and then over the continuation bytes (10xxxxxx) behind it. For
  // "aéb" and index 2 it passes "a" and the two bytes of "é" and returns 3.
  std::size_t i = 0;
  for (; i < text.size() && index > 0; --index)
    do ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
  return i;
}

// 0-based character index of the first case-insensitive match at or after `from`, or npos.
std::size_t findFolded(const std::u32string& source, const std::u32string& find, std::size_t from) {
  // A `from` equal to the size still searches, so an empty `find` matches at the very end:
  // InStr(4, "abc", "") is 4, while start 5 gives 0.
  if (from > source.size()) return std::u32string::npos;
  return source.find(find, from);
}

// Every case-insensitive match of `find` replaced by `with`, or only the first.
std::string replaceText(const std::string& source, const std::string& find, const std::string& with, bool all) {
  // An empty key would match without moving `from` forward, and replacing all would never end.
  if (find.empty()) return source;
  const std::u32string chars = utf8::Decode(source);
  const std::u32string folded = utf8::Fold(source);
  const std::u32string key = utf8::Fold(find);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = findFolded(folded, key, from)) != std::u32string::npos;) {
    // The text between matches comes from `chars`, not `folded`, to keep its case. Replacing all
    // "x" in "aXbx" by "-" finds 1 and then 3 and builds "a-b-".
    out += utf8::Encode(std::u32string_view(chars).substr(from, at - from));
    out += with;
    // Resuming behind the match keeps matches from overlapping and leaves `with` unsearched: "aa"
    // is found once in "aaa".
    from = at + key.size();
    if (!all) break;
  }
  return out + utf8::Encode(std::u32string_view(chars).substr(from));
}

std::u32string mapCase(std::u32string chars, char32_t (*map)(char32_t)) {
  for (char32_t& c : chars) c = map(c);
  return chars;
}

}  // namespace

// Decoding is lenient, so an invalid sequence counts as one character.
std::int64_t Len(const std::string& text) { return static_cast<std::int64_t>(utf8::Decode(text).size()); }
std::int64_t LenB(const std::string& text) { return static_cast<std::int64_t>(text.size()); }

std::string Mid(const std::string& text, std::int64_t start, std::int64_t length) {
  // A start below 1 counts as 1. A start past the end gives the size as offset, for which substr
  // answers "" instead of throwing.
  const std::size_t begin = byteOffset(text, std::max<std::int64_t>(start, 1) - 1);
  if (length < 0) return text.substr(begin);
  // The length is measured on the rest of the text. Mid("héllo", 2, 3) begins at byte 1 and takes
  // 4 bytes, "éll".
  return text.substr(begin, byteOffset(text.substr(begin), length));
}

std::string Left(const std::string& text, std::int64_t count) {
  return count <= 0 ? std::string() : text.substr(0, byteOffset(text, count));
}

std::string Right(const std::string& text, std::int64_t count) {
  const std::int64_t length = Len(text);
  if (count <= 0) return {};
  // The last `count` characters begin at length - count + 1: two of "abcde" begin at 4.
  return count >= length ? text : Mid(text, length - count + 1);
}

std::int64_t InStr(std::int64_t start, const std::string& source, const std::string& find) {
  const std::u32string folded = utf8::Fold(source);
  // Clamping before the conversion keeps a zero or negative start from wrapping to a huge unsigned
  // offset.
  const std::size_t at = findFolded(folded, utf8::Fold(find), static_cast<std::size_t>(std::max<std::int64_t>(start, 1) - 1));
  return at == std::u32string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::int64_t InStr(const std::string& source, const std::string& find) { return InStr(1, source, find); }

std::int64_t InStrB(std::int64_t start, const std::string& source, const std::string& find) {
  const auto from = static_cast<std::size_t>(std::max<std::int64_t>(start, 1) - 1);
  if (from > source.size()) return 0;
  const std::size_t at = source.find(find, from);
  return at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::int64_t InStrB(const std::string& source, const std::string& find) { return InStrB(1, source, find); }

std::string Replace(const std::string& source, const std::string& find, const std::string& with) {
  return replaceText(source, find, with, false);
}

std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& with) {
  return replaceText(source, find, with, true);
}

std::vector<std::string> Split(const std::string& source, const std::string& delimiter) {
  std::vector<std::string> fields;
  if (source.empty()) return fields;
  const std::u32string chars = utf8::Decode(source);
  // This case must leave before the search below, where an empty key would match at the same place
  // forever.
  if (delimiter.empty()) {
    for (char32_t c : chars) fields.push_back(utf8::Encode(std::u32string_view(&c, 1)));
    return fields;
  }
  const std::u32string folded = utf8::Fold(source);
  const std::u32string key = utf8::Fold(delimiter);
  std::size_t from = 0;
  // Neighbouring delimiters enclose an empty field and a trailing one leaves an empty last field:
  // "a,,b," gives "a", "", "b" and "". The delimiter matches in either letter case.
  for (std::size_t at; (at = folded.find(key, from)) != std::u32string::npos; from = at + key.size())
    fields.push_back(utf8::Encode(std::u32string_view(chars).substr(from, at - from)));
  fields.push_back(utf8::Encode(std::u32string_view(chars).substr(from)));
  return fields;
}

std::string Join(const std::vector<std::string>& fields, const std::string& delimiter) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? delimiter : std::string()) + fields[i];
  return out;
}

std::string NthField(const std::string& source, const std::string& delimiter, std::int64_t index) {
  const std::vector<std::string> fields = Split(source, delimiter);
  // The range is checked while the index is still signed, so zero and negative values answer "".
  return index >= 1 && index <= static_cast<std::int64_t>(fields.size()) ? fields[static_cast<std::size_t>(index - 1)] : std::string();
}

std::string LTrim(const std::string& text) {
  const std::u32string chars = utf8::Decode(text);
  const auto first = std::find_if_not(chars.begin(), chars.end(), utf8::IsSpace);
  return utf8::Encode(std::u32string(first, chars.end()));
}

std::string RTrim(const std::string& text) {
  const std::u32string chars = utf8::Decode(text);
  const auto last = std::find_if_not(chars.rbegin(), chars.rend(), utf8::IsSpace);
  // The base of a reverse iterator lies one past the character it refers to, so the last non-space
  // is kept. For blank text it equals begin() and the result is empty.
  return utf8::Encode(std::u32string(chars.begin(), last.base()));
}

std::string Trim(const std::string& text) {
  // TrimSpaces cuts the bytes without decoding the whole text but requires valid UTF-8. Other text
  // takes the decoding path, which turns invalid sequences into U+FFFD.
  if (utf8::IsValid(text)) return std::string(utf8::TrimSpaces(text));
  return LTrim(RTrim(text));
}

std::string Uppercase(const std::string& text) { return utf8::Encode(mapCase(utf8::Decode(text), utf8::Upper)); }
std::string Lowercase(const std::string& text) { return utf8::Encode(mapCase(utf8::Decode(text), utf8::Lower)); }

std::string Chr(std::uint32_t codePoint) {
  // Append would write U+FFFD for these values, so they are turned away first to give "".
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000)) return {};
  std::string out;
  utf8::Append(out, codePoint);
  return out;
}

int StrComp(const std::string& a, const std::string& b, int mode) {
  // Bytes put capitals first: "B" against "a" is -1 here but 1 in the collation. Any mode other
  // than 0 collates.
  if (mode == 0) return (a > b) - (a < b);
  return utf8::Collate(utf8::FoldedText(a), utf8::FoldedText(b));
}

// The collation tells equal texts apart by their bytes, so folded texts compare 0 only when they
// are the same.
bool SameText(std::string_view a, std::string_view b) {
  const auto ascii = [](std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  // Both sides must be ASCII for the short way, since a character beyond ASCII can fold to an
  // ASCII letter, as the Kelvin sign does to "k".
  if (!ascii(a) || !ascii(b)) return utf8::FoldedText(a) == utf8::FoldedText(b);
  return ascii::same(a, b);
}
