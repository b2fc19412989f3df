// The framework's hexadecimal, Base64 and URL-component encodings of bytes.
#pragma once

#include <string>

// Two upper-case hexadecimal digits per byte, separated by blanks when asked.
std::string EncodeHex(const std::string& bytes, bool insertSpaces = false);
// Bytes from pairs of hexadecimal digits (either case, blanks between pairs skipped); decoding
// stops at the first other character, and a last unpaired digit is dropped.
std::string DecodeHex(const std::string& text);
// The same, answering false unless the whole text is such pairs.
bool TryDecodeHex(const std::string& text, std::string& bytes);

// Standard Base64 with "=" padding, in lines of `lineLength` characters ended by CR LF
// (no line ends when `lineLength` is 0).
std::string EncodeBase64(const std::string& bytes, int lineLength = 76);
// Bytes from Base64; characters outside the alphabet (line ends, blanks) are skipped, and
// decoding ends at the first "=".
std::string DecodeBase64(const std::string& text);

// Every byte except letters, digits and "-", "_", ".", "~" as "%" and two hexadecimal digits.
std::string EncodeURLComponent(const std::string& bytes);
// The same, keeping "/": a path as a URL's path.
std::string EncodeURLPath(const std::string& path);
// Each "%" followed by two hexadecimal digits becomes that byte; everything else, "+" included,
// stays as it is.
std::string DecodeURLComponent(const std::string& text);
// Text for light markup: "&", "<" and ">" written as entities.
std::string EscapeMarkup(const std::string& text);
