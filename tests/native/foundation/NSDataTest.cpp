/*
 * Checks that NSData takes in bytes from a MemoryBlock, a string, a file or a URL and hands them
 * out again unchanged. The first test sends a table of creation paths through the same assertions,
 * the second covers lengths, ranges and null input, and the third writes to a scratch folder and
 * reads back. Each test opens an autorelease pool first, so that objects autoreleased by the
 * native calls have a pool to go to.
 */
#include "native/foundation/NSData.h"

#include "native/foundation/NSObjectFromVariant.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSData;

std::shared_ptr<MemoryBlock> bytes(const std::string& text) { return std::make_shared<MemoryBlock>(text); }

TEST(NSData, BlocksCrossBothWaysAsCopies) {
  objc::AutoreleasePool pool;
  // The explicit length 4 keeps the zero byte and what follows it; built from the bare literal,
  // the string would end after "a". A path that treated the bytes as C text or as UTF-8 would fail
  // on this value.
  const std::string binary("a\0b\xFF", 4);
  struct Case {
    const char* path;
    std::function<std::shared_ptr<NSData>()> make;
    std::string expected;
  };
  // A block length of 0 stands for the whole block, so the first case expects all four bytes,
  // while 2 and 3 keep that many leading bytes.
  const Case cases[] = {
      {"whole block", [&] { return std::make_shared<NSData>(bytes(binary), 0); }, binary},
      {"first bytes", [&] { return std::make_shared<NSData>(bytes(binary), 2); }, binary.substr(0, 2)},
      {"text", [&] { return std::make_shared<NSData>(binary); }, binary},
      {"empty text", [] { return std::make_shared<NSData>(std::string()); }, ""},
      {"factory", [&] { return NSData::CreateWithMemoryBlock(bytes(binary), 3); }, binary.substr(0, 3)},
      {"factory from text", [&] { return NSData::CreateWithString(binary); }, binary},
      {"copy", [&] { return std::make_shared<NSData>(std::make_shared<NSData>(binary)); }, binary},
      {"value factory", [&] { return std::dynamic_pointer_cast<NSData>(Cocoa::NSObjectFromVariant(Variant(bytes(binary)))); },
       binary},
  };
  for (const Case& c : cases) {
    const auto data = c.make();
    ASSERT_NE(data, nullptr) << c.path;
    EXPECT_EQ(data->Length(), static_cast<std::int64_t>(c.expected.size())) << c.path;
    EXPECT_EQ(data->StringValue(), c.expected) << c.path;
    const auto block = data->VariantValue().As<MemoryBlock>();
    ASSERT_NE(block, nullptr) << c.path;
    EXPECT_EQ(block->ToString(), c.expected) << c.path;
  }

  // Changing the source after construction shows that the wrapper has bytes of its own: it must
  // still read "abc", not "zbc".
  auto source = bytes("abc");
  NSData copied(source, 0);
  source->Byte(0, 'z');
  EXPECT_EQ(copied.StringValue(), "abc");
}

TEST(NSData, LengthsAndRangesBeyondTheBytesAreRefused) {
  objc::AutoreleasePool pool;
  EXPECT_THROW(NSData(bytes("abc"), 4), OutOfBoundsException);
  EXPECT_THROW(NSData::CreateWithMemoryBlock(bytes("abc"), 1000), OutOfBoundsException);
  // For a null block the constructor throws, while the factory answers null.
  EXPECT_THROW(NSData(std::shared_ptr<MemoryBlock>(), 1), NilObjectException);
  EXPECT_EQ(NSData::CreateWithMemoryBlock(nullptr, 1), nullptr);

  NSData data(std::string("0123456789"));
  // A range is a location and a length, so (2, 3) takes bytes 2 to 4. Further down, (8, 3) would
  // end at 11, beyond the ten bytes, and is refused.
  EXPECT_EQ(data.Data(Cocoa::NSMakeRange(2, 3))->ToString(), "234");
  EXPECT_EQ(data.Data(std::uint64_t{4})->ToString(), "0123");
  EXPECT_THROW(data.Data(std::uint64_t{11}), OutOfBoundsException);
  EXPECT_THROW(data.Data(Cocoa::NSMakeRange(8, 3)), OutOfBoundsException);
  EXPECT_THROW(data.Data(Cocoa::NSMakeRange(-1, 2)), OutOfBoundsException);
  EXPECT_EQ(data.Subdata(Cocoa::NSMakeRange(5, 2))->StringValue(), "56");
  EXPECT_EQ(data.RangeOfData(std::make_shared<NSData>(std::string("45")), 0, Cocoa::NSMakeRange(0, 10)).location, 4);
  EXPECT_TRUE(data.IsEqual(NSData::CreateWithString("0123456789")));
  EXPECT_FALSE(data.IsEqual(nullptr));
  EXPECT_EQ(NSData(nullptr, false).Data()->Size(), 0U);
}

TEST(NSData, FilesReadAndWrite) {
  objc::AutoreleasePool pool;
  const testing_support::ScratchFolder folder("data");
  const auto file = folder.path() / "data";
  ASSERT_TRUE(NSData(std::string("on disk")).WriteToFile(file, true));
  EXPECT_EQ(NSData(file).StringValue(), "on disk");
  EXPECT_EQ(NSData::CreateWithFile(file)->StringValue(), "on disk");
  std::filesystem::remove(file);
  // A constructor cannot answer null, so a missing file shows as a wrapper whose Id is null; the
  // factory answers null itself.
  EXPECT_EQ(NSData(file).Id(), nullptr);
  EXPECT_EQ(NSData::CreateWithFile(file), nullptr);

  auto url = std::make_shared<Cocoa::NSObject>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string())), false);
  ASSERT_TRUE(NSData(std::string("by URL")).WriteToURL(url, false));
  EXPECT_EQ(NSData::CreateWithURL(url)->StringValue(), "by URL");
  std::filesystem::remove(file);
  EXPECT_EQ(NSData::CreateWithURL(url), nullptr);
  EXPECT_EQ(NSData::CreateWithURL(nullptr), nullptr);
  EXPECT_FALSE(NSData(std::string("x")).WriteToURL(nullptr, true));
  // A URL wrapper that holds no native object is treated like a null URL: nothing is written and
  // the answer is false.
  EXPECT_FALSE(NSData(std::string("x")).WriteToURL(std::make_shared<Cocoa::NSObject>(nullptr, false), true));
}

}  // namespace
