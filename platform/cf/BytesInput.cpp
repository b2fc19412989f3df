/*
 * Serves reads from one block of memory by moving a position forward until the length is reached.
 */
#include "platform/cf/BytesInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cf {

BytesInput::~BytesInput() {
  // Owned bytes must come from malloc.
  if (owned_) std::free(const_cast<uint8_t*>(bytes_));
}

CFIndex BytesInput::doRead(uint8_t* buffer, CFIndex length) {
  const CFIndex count = std::min(length, length_ - position_);
  if (count > 0) std::memcpy(buffer, bytes_ + position_, static_cast<std::size_t>(count));
  position_ += count;
  return count;
}

}  // namespace cf
