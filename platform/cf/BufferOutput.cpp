/*
 * Copies written bytes into the caller's buffer, which it does not free, and keeps one count that
 * limits the next write and sizes the data property.
 */
#include "platform/cf/BufferOutput.h"

#include <algorithm>
#include <cstring>

namespace cf {

CFIndex BufferOutput::doWrite(const uint8_t* buffer, CFIndex length) {
  // With a capacity of 10 and 8 written, a write of 5 copies 2; the next returns 0.
  const CFIndex count = std::min(length, capacity_ - written_);
  if (count > 0) std::memcpy(buffer_ + written_, buffer, static_cast<std::size_t>(count));
  written_ += count;
  return count;
}

id BufferOutput::copyProperty(id key) {
  if (!isKey(key, kCFStreamPropertyDataWritten)) return nullptr;
  return objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(buffer_),
                                                 static_cast<unsigned long>(written_));
}

}  // namespace cf
