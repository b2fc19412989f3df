#include "platform/framework/runtime/EncodingFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(Hex, EncodesUpperCaseAndDecodesEitherCase) {
  const std::string bytes("\x00\x7F\x80\xFF" "a", 5);
  EXPECT_EQ(EncodeHex(bytes), "007F80FF61");
  EXPECT_EQ(EncodeHex(bytes, true), "00 7F 80 FF 61");
  EXPECT_EQ(EncodeHex(""), "");
  EXPECT_EQ(DecodeHex("007f80FF61"), bytes);
  EXPECT_EQ(DecodeHex("00 7F 80 FF 61"), bytes);
  EXPECT_EQ(DecodeHex("4142zz43"), "AB");  // stops at the first non-digit
  EXPECT_EQ(DecodeHex("414"), "A");        // a last unpaired digit is dropped
  std::string out;
  EXPECT_TRUE(TryDecodeHex("41 42", out));
  EXPECT_EQ(out, "AB");
  for (const char* bad : {"414", "41G2", "4 1"}) EXPECT_FALSE(TryDecodeHex(bad, out)) << bad;
}

TEST(Base64, WrapsLinesAndReadsThemBack) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>(i * 7);
  const std::string encoded = EncodeBase64(hundred, 45);
  std::vector<std::size_t> lengths;
  for (std::size_t start = 0;;) {
    const std::size_t end = encoded.find("\r\n", start);
    lengths.push_back((end == std::string::npos ? encoded.size() : end) - start);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  EXPECT_EQ(lengths, (std::vector<std::size_t>{45, 45, 45, 1}));
  EXPECT_EQ(DecodeBase64(encoded), hundred);
  EXPECT_EQ(DecodeBase64("\t\tAAEC\n\t\tAwQ=\n"), std::string("\x00\x01\x02\x03\x04", 5));

  struct Case {
    const char* bytes;
    const char* base64;
  };
  const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeBase64(c.bytes, 0), c.base64);
    EXPECT_EQ(DecodeBase64(c.base64), c.bytes);
  }
  EXPECT_EQ(EncodeBase64(std::string(60, 'x')).find("\r\n"), 76u);
}

TEST(URLComponent, PercentEscapesBothWays) {
  EXPECT_EQ(EncodeURLComponent("a b&c=ä/~"), "a%20b%26c%3D%C3%A4%2F~");
  EXPECT_EQ(EncodeURLPath("/a b/ä?#%/~"), "/a%20b/%C3%A4%3F%23%25/~");
  EXPECT_EQ(DecodeURLComponent(EncodeURLPath("/a b/ä?#%/~")), "/a b/ä?#%/~");
  EXPECT_EQ(DecodeURLComponent("a%20b%26c%3d%C3%A4%2F~"), "a b&c=ä/~");
  EXPECT_EQ(DecodeURLComponent("p%40ss+word"), "p@ss+word");
  EXPECT_EQ(DecodeURLComponent("100%"), "100%");
  EXPECT_EQ(DecodeURLComponent("%4"), "%4");
  EXPECT_EQ(DecodeURLComponent("%zz%41"), "%zzA");
  EXPECT_EQ(DecodeURLComponent("%00"), std::string(1, '\0'));
}

}  // namespace
