#include "native/foundation/NSString.h"

#include "platform/framework/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Cocoa::NSString;
using native_test::retainCount;

TEST(NSString, EveryCreationPathHoldsTheText) {
  objc::AutoreleasePool pool;
  const std::string utf16le("h\0\xE9\0", 4);
  struct Case {
    const char* path;
    std::function<std::shared_ptr<NSString>()> make;
    std::string expected;
  };
  const Case cases[] = {
      {"from text", [] { return std::make_shared<NSString>(std::string("Grüße")); }, "Grüße"},
      {"empty", [] { return std::make_shared<NSString>(); }, ""},
      {"from a wrapper", [] { return std::make_shared<NSString>(std::make_shared<NSString>(std::string("copy"))); }, "copy"},
      {"bytes read as UTF-16", [&] { return std::make_shared<NSString>(utf16le, NSString::NSUTF16LittleEndianStringEncoding); },
       "hé"},
      {"bytes read as Latin-1", [] { return std::make_shared<NSString>(std::string("\xE9t\xE9"), NSString::NSISOLatin1StringEncoding); },
       "été"},
      {"factory", [] { return NSString::CreateWithString(std::string("made")); }, "made"},
      {"factory from a wrapper", [] { return NSString::CreateWithString(std::make_shared<NSString>(std::string("w"))); }, "w"},
      {"empty factory", [] { return NSString::Create(); }, ""},
  };
  for (const Case& c : cases) {
    const auto made = c.make();
    ASSERT_NE(made, nullptr) << c.path;
    EXPECT_NE(made->Id(), nullptr) << c.path;
    EXPECT_EQ(made->StringValue(), c.expected) << c.path;
    EXPECT_EQ(made->VariantValue().Type(), Variant::TypeString) << c.path;
    EXPECT_EQ(made->VariantValue().StringValue(), c.expected) << c.path;
  }
}

TEST(NSString, TextWithoutAnEncodingIsRefusedOnlyByTheConstructor) {
  objc::AutoreleasePool pool;
  const std::string broken("ab\xFF\xFE");
  try {
    NSString refused(broken);
    FAIL() << "no error";
  } catch (const UnsupportedFormatException& e) {
    EXPECT_EQ(e.Message(), "Unable to convert string with nil encoding.");
  }
  EXPECT_NE(NSString::CreateWithString(broken), nullptr);
}

TEST(NSString, BytesThatDoNotReadLeaveAWrapperOfNil) {
  objc::AutoreleasePool pool;
  NSString unreadable(std::string("\xFF\xFE\xFD"), NSString::NSUTF8StringEncoding);
  EXPECT_EQ(unreadable.Id(), nullptr);
  EXPECT_EQ(unreadable.StringValue(), "");
  EXPECT_EQ(unreadable.Operator_Compare(nullptr), 0);
}

TEST(NSString, ReadingsAsNumbersAndBooleans) {
  objc::AutoreleasePool pool;
  NSString tenth(std::string("0.1"));
  EXPECT_EQ(tenth.DoubleValue(), 0.1);
  EXPECT_EQ(tenth.SingleValue(), static_cast<double>(0.1F));
  EXPECT_NE(tenth.SingleValue(), 0.1);
  struct Case {
    const char* text;
    bool boolean;
    std::int64_t integer;
  };
  const Case cases[] = {{"YES", true, 0}, {"no", false, 0}, {"42", true, 42}, {"-7", true, -7}, {"0", false, 0},
                        {"9000000000", true, 9000000000}, {"", false, 0}};
  for (const Case& c : cases) {
    NSString text{std::string(c.text)};
    EXPECT_EQ(text.BooleanValue(), c.boolean) << c.text;
    EXPECT_EQ(text.Int64Value(), c.integer) << c.text;
    EXPECT_EQ(text.IntegerValue(), c.integer) << c.text;
  }
}

TEST(NSString, EncodingsAndByteCounts) {
  objc::AutoreleasePool pool;
  NSString text(std::string("aé€"));
  EXPECT_EQ(text.LenB(NSString::NSUTF8StringEncoding), 6U);
  EXPECT_GE(text.MaxLenB(NSString::NSUTF8StringEncoding), 6U);
  EXPECT_TRUE(text.CanBeConverted(NSString::NSUTF8StringEncoding));
  EXPECT_FALSE(text.CanBeConverted(NSString::NSASCIIStringEncoding));
  EXPECT_TRUE(NSString(std::string("plain")).CanBeConverted(NSString::NSASCIIStringEncoding));

  const auto encodings = NSString::AvailableStringEncodings();
  EXPECT_FALSE(encodings.empty());
  EXPECT_EQ(std::count(encodings.begin(), encodings.end(), NSString::NSUTF8StringEncoding), 1);
  EXPECT_EQ(std::count(encodings.begin(), encodings.end(), 0), 0);
  EXPECT_FALSE(NSString::LocalizedNameOfStringEncoding(NSString::NSUTF8StringEncoding).empty());
}

TEST(NSString, ReadingTheTextLeavesTheRetainCount) {
  objc::AutoreleasePool pool;
  NSString text(std::string("counted"));
  const unsigned long before = retainCount(text.Id());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(text.StringValue(), "counted");
  EXPECT_EQ(retainCount(text.Id()), before);
}

TEST(NSString, PropertyListReadsTheText) {
  objc::AutoreleasePool pool;
  NSString plist(std::string("{ key = value; }"));
  ::id read = plist.PropertyList();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "objectForKey:">(read, objc::string("key"))), "value");
}

}  // namespace
