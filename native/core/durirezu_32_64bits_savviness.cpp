/*
 * Reads one pointer out of a memory block treated as an array of pointers, after checking that the
 * element lies wholly inside it.
 */
#include "native/core/durirezu_32_64bits_savviness.h"

#include "platform/framework/runtime/Exceptions.h"

#include <string>

namespace durirezu_32_64bits_savviness {

void* bsPtrValueFromCArray(const std::shared_ptr<MemoryBlock>& block, std::int64_t index) {
  if (block == nullptr) throw NilObjectException("bsPtrValueFromCArray: the block is Nil");
  const std::size_t count = block->Size() / sizeof(void*);
  // The negative test comes before the unsigned cast. With 8-byte pointers a block of 20 bytes
  // counts 2 elements, so index 1 is the last and the trailing 4 bytes cannot be reached.
  if (index < 0 || static_cast<std::uint64_t>(index) >= count)
    throw OutOfBoundsException("Pointer " + std::to_string(index) + " is outside a block of " +
                               std::to_string(block->Size()) + " bytes");
  const auto bits = static_cast<std::uint64_t>(block->Int64Value(static_cast<std::size_t>(index) * sizeof(void*)));
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits));
}

}  // namespace durirezu_32_64bits_savviness
