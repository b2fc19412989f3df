/*
 * Checks two small helpers at their limits: reading a pointer out of a memory block by element
 * index, and an inclusive range test on doubles. Bad indexes, an empty block and a null block must
 * end in exceptions.
 */
#include "native/core/durirezu_32_64bits_savviness.h"

#include "native/core/GeneralExtensions.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

using durirezu_32_64bits_savviness::bsPtrValueFromCArray;

TEST(durirezu_32_64bits_savviness, ReadsPointersOnlyFromInsideTheBlock) {
  int targets[3] = {};
  // With 8-byte pointers this is 28 bytes: index 2 ends at byte 24, and index 3 would need bytes
  // 24 to 31, so the four spare bytes must not let it pass.
  auto block = std::make_shared<MemoryBlock>(3 * sizeof(void*) + 4);
  for (std::size_t i = 0; i < 3; ++i)
    block->Int64Value(i * 8, static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&targets[i])));
  EXPECT_EQ(bsPtrValueFromCArray(block, 0), &targets[0]);
  EXPECT_EQ(bsPtrValueFromCArray(block, 2), &targets[2]) << "bytes 16 to 23";
  // The last index times 8 exceeds 64 bits, so a bounds check on the wrapped product could be
  // fooled.
  for (std::int64_t index : {std::int64_t{-1}, std::int64_t{3}, std::numeric_limits<std::int64_t>::max() / 4})
    EXPECT_THROW(bsPtrValueFromCArray(block, index), OutOfBoundsException) << index;
  EXPECT_THROW(bsPtrValueFromCArray(std::make_shared<MemoryBlock>(), 0), OutOfBoundsException);
  EXPECT_THROW(bsPtrValueFromCArray(nullptr, 0), NilObjectException);
}

TEST(GeneralExtensions, InRangeIncludesBothEndsAndNothingElse) {
  const double nan = std::nan("");
  EXPECT_TRUE(GeneralExtensions::InRange(5, 5, 5));
  EXPECT_TRUE(GeneralExtensions::InRange(1.5, 1, 2));
  EXPECT_FALSE(GeneralExtensions::InRange(3, 4, 2)) << "low above high";
  EXPECT_FALSE(GeneralExtensions::InRange(2.0000001, 1, 2));
  EXPECT_FALSE(GeneralExtensions::InRange(nan, 1, 2));
  EXPECT_FALSE(GeneralExtensions::InRange(1, nan, 2));
}

}  // namespace
