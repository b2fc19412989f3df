#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MemoryBlock, LittleEndianIntegersAndBytesInAndOut) {
  MemoryBlock block(8);
  block.UInt32Value(0, 0x11223344);
  block.Int32Value(4, -2);
  EXPECT_EQ(block.Byte(0), 0x44);
  EXPECT_EQ(block.Byte(3), 0x11);
  EXPECT_EQ(block.UInt16Value(0), 0x3344);
  EXPECT_EQ(block.Int32Value(4), -2);
  EXPECT_EQ(block.UInt32Value(4), 0xFFFFFFFEu);
  EXPECT_EQ(block.Int64Value(0), static_cast<std::int64_t>(0xFFFFFFFE11223344ull));

  MemoryBlock text(std::string("a\0b", 3));
  EXPECT_EQ(text.Size(), 3u);
  EXPECT_EQ(text.ToString(), std::string("a\0b", 3));
  text.Size(5);
  text.StringValue(3, 2, "cdef");
  EXPECT_EQ(text.StringValue(2, 3), "bcd");
  text.StringValue(0, 2, "x");
  EXPECT_EQ(text.StringValue(0, 2), std::string("x\0", 2));
}

TEST(MemoryBlock, AccessOutsideRaisesOutOfBounds) {
  MemoryBlock block(4);
  EXPECT_THROW(block.Int32Value(1), OutOfBoundsException);
  EXPECT_THROW(block.Byte(4), OutOfBoundsException);
  EXPECT_THROW(block.StringValue(2, 3), OutOfBoundsException);
  EXPECT_THROW(block.StringValue(3, 2, "xy"), OutOfBoundsException);
  EXPECT_THROW(block.StringValue(static_cast<std::size_t>(-1), 2), OutOfBoundsException);
  EXPECT_EQ(block.StringValue(4, 0), "");
}

TEST(MemoryBlock, ABlockLargerThanTheLargestRaisesOutOfMemory) {
  EXPECT_THROW(MemoryBlock(MemoryBlock::kLargest + 1), OutOfMemoryException);
  MemoryBlock block(4);
  EXPECT_THROW(block.Size(std::numeric_limits<std::size_t>::max()), OutOfMemoryException);
  EXPECT_EQ(block.Size(), 4u);
}

}  // namespace
