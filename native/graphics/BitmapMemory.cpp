/*
 * Gives bounds-checked access to single bytes of a bitmap's memory, with both Byte overloads
 * passing their offset through check before they touch address_.
 */
#include "native/graphics/BitmapMemory.h"

#include "platform/framework/runtime/Exceptions.h"

#include <string>

namespace Cocoa {

// A null address forces the size to 0, so check then rejects every offset and the null pointer is
// not dereferenced.
BitmapMemory::BitmapMemory(std::shared_ptr<NSObject> bitmap, std::uint8_t* address, std::size_t bytes)
    : bitmap_(std::move(bitmap)), address_(address), size_(address == nullptr ? 0 : bytes) {}

void BitmapMemory::check(std::size_t offset) const {
  // With 16 bytes, offsets 0 to 15 pass and 16 throws.
  if (offset >= size_)
    throw OutOfBoundsException("Offset " + std::to_string(offset) + " is outside the " + std::to_string(size_) +
                               " bytes of the bitmap.");
}

std::uint8_t BitmapMemory::Byte(std::size_t offset) const {
  check(offset);
  return address_[offset];
}

void BitmapMemory::Byte(std::size_t offset, std::uint8_t value) {
  check(offset);
  address_[offset] = value;
}

}  // namespace Cocoa
