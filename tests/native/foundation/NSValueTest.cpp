/*
 * Checks the NSValue wrapper, which boxes structures, raw bytes and pointers together with a type
 * encoding. Values enter through the factories or through a constructor taking an address and an
 * encoding, and leave through typed readers or CopyInto. The encoding determines how many bytes
 * are read or written, so memory blocks are checked against that size.
 */
#include "native/foundation/NSValue.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Cocoa::NSValue;

TEST(NSValue, StructuresRoundTripThroughTheirBoxes) {
  objc::AutoreleasePool pool;
  const Cocoa::NSPoint point{1.5, -2.25};
  const Cocoa::NSSize size{640, 480.5};
  const Cocoa::NSRect rect{{1, 2}, {3, 4}};
  // Both numbers need more than 32 bits: cut down to 32, they would come back as 0 and 7.
  const Cocoa::NSRange range{std::int64_t{5} << 33, (std::int64_t{1} << 32) + 7};

  const auto p = NSValue::CreateWithPoint(point);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NSPointValue().x, 1.5);
  EXPECT_EQ(p->NSPointValue().y, -2.25);
  // rfind with position 0 tests for a prefix; how the fields are encoded after the equals sign is
  // left open.
  EXPECT_EQ(p->objCType().rfind("{_NSPoint=", 0), 0U) << p->objCType();

  const auto s = NSValue::CreateWithSize(size);
  EXPECT_EQ(s->NSSizeValue().width, 640);
  EXPECT_EQ(s->NSSizeValue().height, 480.5);

  const auto r = NSValue::CreateWithRect(rect);
  const Cocoa::NSRect back = r->NSRectValue();
  EXPECT_EQ(back.origin.x, 1);
  EXPECT_EQ(back.origin.y, 2);
  EXPECT_EQ(back.size.width, 3);
  EXPECT_EQ(back.size.height, 4);

  const auto g = NSValue::CreateWithRange(range);
  EXPECT_EQ(g->NSRangeValue().location, range.location);
  EXPECT_EQ(g->NSRangeValue().length, range.length);

  // Equality goes by the boxed contents, since the other side is a separate box.
  EXPECT_TRUE(p->Equals(NSValue::CreateWithPoint(point)));
  EXPECT_FALSE(p->Equals(NSValue::CreateWithPoint({0, 0})));
  EXPECT_EQ(p->VariantValue().As<NSValue>(), p);
}

TEST(NSValue, BytesWithATypeAreCheckedAgainstTheBlock) {
  objc::AutoreleasePool pool;
  // The block may be larger than the type: "i" takes the first 4 of these 8 bytes.
  auto block = std::make_shared<MemoryBlock>(8);
  block->Int32Value(0, 123456);
  const auto boxed = NSValue::CreateWithBytes(block, "i");
  ASSERT_NE(boxed, nullptr);
  EXPECT_EQ(boxed->objCType(), "i");
  auto out = std::make_shared<MemoryBlock>(4);
  boxed->CopyInto(out);
  EXPECT_EQ(out->Int32Value(0), 123456);

  // An absent block gives a null pointer, while a block too small for the type raises.
  EXPECT_EQ(NSValue::CreateWithBytes(nullptr, "i"), nullptr);
  EXPECT_THROW(NSValue::CreateWithBytes(std::make_shared<MemoryBlock>(2), "i"), InvalidArgumentException);
  // Four doubles need 32 bytes, twice what the block has.
  EXPECT_THROW(NSValue::CreateWithBytes(std::make_shared<MemoryBlock>(16), "{_NSRect={_NSPoint=dd}{_NSSize=dd}}"),
               InvalidArgumentException);
  // One byte short of the 32 a rectangle needs, the closest case that must be refused.
  EXPECT_THROW(NSValue::CreateWithRect({})->CopyInto(std::make_shared<MemoryBlock>(31)), InvalidArgumentException);
  try {
    boxed->CopyInto(nullptr);
    FAIL() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "Argument 'buffer' cannot be nil.");
  }

  const double d = 2.5;
  // A bare address carries no length to check against, so the caller must see to it that the 8
  // bytes of a "d" are readable there.
  NSValue fromPointer(&d, "d");
  ASSERT_NE(fromPointer.Id(), nullptr);
  double read = 0;
  auto eight = std::make_shared<MemoryBlock>(8);
  fromPointer.CopyInto(eight);
  std::memcpy(&read, eight->Data(), sizeof read);
  EXPECT_EQ(read, 2.5);
}

TEST(NSValue, NilOnEitherSideOfEquals) {
  objc::AutoreleasePool pool;
  // The order of the sides matters: a wrapper of nil equals null, a held value compared with null
  // raises, and a wrapper of nil compared with a held value is simply false.
  EXPECT_TRUE(NSValue(nullptr, false).Equals(nullptr));
  EXPECT_THROW(NSValue::CreateWithSize({1, 1})->Equals(nullptr), NilObjectException);
  EXPECT_FALSE(NSValue(nullptr, false).Equals(NSValue::CreateWithSize({1, 1})));
}

TEST(NSValue, PointersComeBackUnchanged) {
  objc::AutoreleasePool pool;
  int target = 0;
  const void* address = &target;
  // The constructor takes the address of the data to box. With "^v" that data is the pointer
  // itself, hence &address and not address.
  NSValue box(&address, "^v");
  EXPECT_EQ(box.PtrValue(), &target);
  EXPECT_EQ(NSValue(nullptr, false).PtrValue(), nullptr);
}

}  // namespace
