/*
 * Pins the text that byte counts turn into under the decimal, binary, file and memory styles, from
 * zero and a negative count up to the largest 64-bit value. A second test checks that equal
 * requests give equal text in separate string objects.
 */
#include "native/foundation/NSByteCountFormatter.h"

#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace Formatter = Cocoa::NSByteCountFormatter;

TEST(NSByteCountFormatter, CountsInDecimalAndBinaryUnits) {
  objc::AutoreleasePool pool;
  struct Case {
    std::int64_t bytes;
    Formatter::CountStyle style;
    const char* expected;
  };
  // Kilobytes show no decimals, megabytes up to one and gigabytes up to two, so 1500 reads 2 KB
  // but 1500000 reads 1.5 MB. Rounding can carry into the next unit: 999600 is 999.6 KB, which
  // would round to 1000 KB and so reads 1 MB.
  const Case cases[] = {
      {0, Formatter::File, "Zero KB"},
      {1, Formatter::Decimal, "1 byte"},
      {999, Formatter::Decimal, "999 bytes"},
      {1000, Formatter::Decimal, "1 KB"},
      {1000, Formatter::Binary, "1000 bytes"},
      {1024, Formatter::Binary, "1 KB"},
      {1500, Formatter::File, "2 KB"},
      {999499, Formatter::Decimal, "999 KB"},
      {999600, Formatter::Decimal, "1 MB"},
      {1500000, Formatter::Decimal, "1.5 MB"},
      {1572864, Formatter::Memory, "1.5 MB"},
      {1250000000, Formatter::Decimal, "1.25 GB"},
      {8LL << 30, Formatter::Memory, "8 GB"},
      {17179869184LL, Formatter::Decimal, "17.18 GB"},
      {-2000, Formatter::Decimal, "-2 KB"},
      {std::numeric_limits<std::int64_t>::max(), Formatter::Decimal, "9.22 EB"},
  };
  for (const Case& c : cases) {
    const auto text = Formatter::ByteCountWithStyle(c.bytes, c.style);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->StringValue(), c.expected) << c.bytes << " in style " << c.style;
  }
}

TEST(NSByteCountFormatter, EachCallMakesItsOwnString) {
  objc::AutoreleasePool pool;
  const auto first = Formatter::ByteCountWithStyle(2048, Formatter::Binary);
  const auto second = Formatter::ByteCountWithStyle(2048, Formatter::Binary);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->StringValue(), second->StringValue());
}

}  // namespace
