// UTF-8 in and out as code points, shared by the text functions and the encodings.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// The code points of `text`; each invalid sequence (bad lead or continuation byte, overlong
// form, surrogate, value above U+10FFFF, truncated end) becomes U+FFFD when `lenient`,
// otherwise decoding stops and answers false.
bool Decode(std::string_view text, std::u32string& out, bool lenient);
// The code points of `text`, invalid sequences replaced.
std::u32string Decode(std::string_view text);
// Whether the text is valid UTF-8 (what Decode would read without a replacement).
bool IsValid(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);

// Case mapping of one code point by the Unicode tables of the C.UTF-8 locale.
char32_t Lower(char32_t codePoint);
char32_t Upper(char32_t codePoint);
bool IsSpace(char32_t codePoint);
// Valid UTF-8 text without the white space (IsSpace) at its ends.
std::string_view TrimSpaces(std::string_view validText);
// The code points of `text` in lower case, then case-folded ("İ" and "i" alike, "Σ", "σ" and "ς"
// alike): the form in which text compares without regard to letter case. Each code point maps to
// one, so positions are kept.
std::u32string Fold(std::string_view text);
// Fold's result as UTF-8; ASCII text maps without being decoded.
std::string FoldedText(std::string_view text);
// The text replaced by its FoldedText.
void FoldText(std::string& text);
// -1, 0 or 1: the order of the texts in the Unicode collation of the root locale, the same on every
// machine whatever its locale ("Ärger" before "zeta"); texts that collate alike are ordered by
// their code points, so only equal texts answer 0.
int Collate(std::string_view a, std::string_view b);

}  // namespace utf8
