// Sizes of the build's numbers and pointers, and pointers read out of native arrays of them.
#pragma once

#include "platform/framework/runtime/MemoryBlock.h"

#include <cstdint>
#include <memory>

namespace durirezu_32_64bits_savviness {

constexpr int SizeOfDouble() { return sizeof(double); }
constexpr int SizeOfInteger() { return sizeof(std::int64_t); }
constexpr int SizeOfPointer() { return sizeof(void*); }

// The pointer at element `index` of the block read as an array of pointers. NilObjectException
// for nullptr, OutOfBoundsException for an element not wholly inside the block.
void* bsPtrValueFromCArray(const std::shared_ptr<MemoryBlock>& block, std::int64_t index);

}  // namespace durirezu_32_64bits_savviness
