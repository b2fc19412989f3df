/*
 * Guards a block of bytes: sizes are limited before use, and text is copied out or in only after
 * its range is checked.
 */
#include "platform/framework/runtime/MemoryBlock.h"

#include "platform/framework/runtime/Exceptions.h"

std::size_t MemoryBlock::checkedSize(std::size_t size) {
  if (size > kLargest) throw OutOfMemoryException("Cannot make a block of " + std::to_string(size) + " bytes");
  return size;
}

void MemoryBlock::check(std::size_t offset, std::size_t length) const {
  // Subtracting after the first test cannot wrap, whereas offset + length could. In 10 bytes,
  // offset 8 allows length 2, and offset 10 only length 0.
  if (offset > bytes_.size() || length > bytes_.size() - offset)
    throw OutOfBoundsException("Bytes " + std::to_string(offset) + " to " + std::to_string(offset + length) +
                               " lie outside a block of " + std::to_string(bytes_.size()));
}

std::string MemoryBlock::StringValue(std::size_t offset, std::size_t length) const {
  check(offset, length);
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

void MemoryBlock::StringValue(std::size_t offset, std::size_t length, const std::string& bytes) {
  check(offset, length);
  // Exactly `length` bytes are written: "ab" into 4 gives 61 62 00 00, and surplus text is
  // ignored.
  for (std::size_t i = 0; i < length; ++i) bytes_[offset + i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}
