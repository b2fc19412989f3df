#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, StrictAndLenientUTF8) {
  EXPECT_EQ(TextEncoding::UTF8.Decode("Grüße"), "Grüße");
  const char* invalid[] = {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"};
  for (const char* bytes : invalid) EXPECT_THROW(TextEncoding::UTF8.Decode(bytes), UnsupportedFormatException) << bytes;
  EXPECT_EQ(TextEncoding::UTF8.Decode("a\xFF" "b", true), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(TextEncoding::UTF8.Decode("a\xC3", true), "a\xEF\xBF\xBD");
  EXPECT_EQ(TextEncoding::UTF8.Decode("\xE2\x82" "x", true), "\xEF\xBF\xBD" "x");
}

TEST(TextEncoding, ConvertsToAndFromOtherEncodings) {
  EXPECT_EQ(ConvertEncoding("Grüße €", Encodings::WindowsLatin1), "Gr\xFC\xDF" "e \x80");
  EXPECT_EQ(ConvertEncoding("Grüße €", Encodings::ISOLatin1), "Gr\xFC\xDF" "e ?");
  EXPECT_EQ(ConvertEncoding("aä", Encodings::ASCII), "a?");
  EXPECT_EQ(ConvertEncoding("A€", Encodings::UTF16), std::string("A\0\xAC\x20", 4));
  EXPECT_EQ(DefineEncoding("Gr\xFC\xDF" "e", Encodings::ISOLatin1), "Grüße");
  EXPECT_EQ(DefineEncoding("\x80", Encodings::WindowsLatin1), "€");
  EXPECT_EQ(DefineEncoding("a\x80", Encodings::ASCII), "a\xEF\xBF\xBD");
  EXPECT_THROW(Encodings::ASCII.Decode("a\x80"), UnsupportedFormatException);
  EXPECT_EQ(Encodings::UTF16.Decode(std::string("A\0\xAC\x20", 4)), "A€");
  EXPECT_EQ(Encodings::UTF16.Decode(std::string("A\0B", 3), true), "A\xEF\xBF\xBD");
}

TEST(TextEncoding, DecodedTextIsValidUTF8WhateverTheSpelling) {
  for (const char* spelling : {"utf8", "Utf-8", "utf_8", "UTF8"}) {
    const TextEncoding encoding(spelling);
    EXPECT_EQ(encoding.Name(), "UTF-8") << spelling;
    EXPECT_EQ(encoding.Decode("a\xF8\x88" "b", true), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b") << spelling;
    EXPECT_THROW(encoding.Decode("\xF4\x90\x80\x80"), UnsupportedFormatException) << spelling;
  }
  // UCS-4 holds values beyond U+10FFFF, which iconv writes as long forms.
  const TextEncoding ucs4("UCS-4");
  const std::string beyond("\0\0\0A\x7F\xFF\xFF\xFF\0\0\0B", 12);
  const std::string text = ucs4.Decode(beyond, true);
  EXPECT_TRUE(text.starts_with("A") && text.ends_with("B")) << text;
  EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << text;
  EXPECT_EQ(TextEncoding::UTF8.Decode(text), text);
  EXPECT_THROW(ucs4.Decode(beyond), UnsupportedFormatException);
}

}  // namespace
