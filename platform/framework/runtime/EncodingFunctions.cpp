/*
 * Converts between raw bytes and their written forms in hexadecimal, Base64, percent escapes and
 * markup entities. The functions share no state beyond two constant alphabets, and both
 * hexadecimal decoders run through decodePairs, differing only in whether the caller learns of a
 * bad text. Decoders raise no error of their own for malformed input: they stop, skip or copy it,
 * depending on the format.
 */
#include "platform/framework/runtime/EncodingFunctions.h"

#include "platform/framework/runtime/AsciiCase.h"

#include <string_view>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes pairs of digits, skipping blanks between pairs; answers whether the whole text was read.
bool decodePairs(const std::string& text, std::string& bytes) {
  // Earlier contents are dropped, and bytes read before a failure stay: "41 4" leaves "A" and
  // answers false.
  bytes.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    const int high = hexValue(text[i]);
    // A digit with nothing after it counts as a bad pair, and the text is not read past its end.
    const int low = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high << 4 | low);
    i += 2;
  }
  return true;
}

std::string percentEncoded(const std::string& bytes, bool keepSlash) {
  std::string out;
  for (char c : bytes) {
    // Unsigned, so that a byte of 0x80 or more gives table positions from 0 to 15.
    const auto byte = static_cast<unsigned char>(c);
    if (ascii::isAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlash && c == '/')) {
      out += c;
    } else {
      out += '%';
      out += HexDigits[byte >> 4];
      out += HexDigits[byte & 0xF];
    }
  }
  return out;
}

}  // namespace

std::string EncodeHex(const std::string& bytes, bool insertSpaces) {
  // With no bytes, the size below would wrap around to a huge number when spaces are asked for.
  if (bytes.empty()) return {};
  // Two digits a byte, a space between bytes when asked.
  const std::size_t step = insertSpaces ? 3 : 2;
  // Filled with blanks, so the loop writes digits only. Three bytes with spaces take 3 * 3 - 1 = 8
  // characters, without them 6.
  std::string out(bytes.size() * step - (step - 2), ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    out[i * step] = HexDigits[byte >> 4];
    out[i * step + 1] = HexDigits[byte & 0xF];
  }
  return out;
}

std::string DecodeHex(const std::string& text) {
  std::string bytes;
  decodePairs(text, bytes);
  return bytes;
}

bool TryDecodeHex(const std::string& text, std::string& bytes) { return decodePairs(text, bytes); }

std::string EncodeBase64(const std::string& bytes, int lineLength) {
  std::string encoded;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = 0;
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0);
    // A group of n bytes fills n + 1 characters and "=" the rest: the single byte 0x41 makes the
    // group 0x410000 and the text "QQ==".
    for (std::size_t k = 0; k < 4; ++k) encoded += k <= count ? Base64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  if (lineLength <= 0) return encoded;
  std::string out;
  const auto line = static_cast<std::size_t>(lineLength);
  // The line end goes before each line but the first, so none follows the last.
  for (std::size_t i = 0; i < encoded.size(); i += line) out += (i ? "\r\n" : "") + encoded.substr(i, line);
  return out;
}

std::string DecodeBase64(const std::string& text) {
  std::string out;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const std::size_t value = Base64Alphabet.find(c);
    if (value == std::string_view::npos) continue;
    group = (group << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
    // `bits` counts the bits not yet written out. "QQ==" brings 12: one byte goes out and the 4
    // left over are dropped.
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return out;
}

std::string EncodeURLComponent(const std::string& bytes) { return percentEncoded(bytes, false); }

std::string EncodeURLPath(const std::string& path) { return percentEncoded(path, true); }

std::string DecodeURLComponent(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text, so "100%" and "%4" stay as they are. Decoded bytes are
    // not looked at again: "%2541" gives "%41".
    const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high << 4 | low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string EscapeMarkup(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Existing entities are not recognised: "&lt;" becomes "&amp;lt;", so text should be escaped
      // only once.
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}
