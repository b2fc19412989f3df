// A view of a bitmap's pixel memory: the bytes of one plane, read and written in place. The view
// keeps its bitmap alive, and an access outside the plane raises OutOfBoundsException.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Cocoa {

class BitmapMemory : public Object {
 public:
  // `bytes` of memory at `address`, owned by `bitmap`.
  BitmapMemory(std::shared_ptr<NSObject> bitmap, std::uint8_t* address, std::size_t bytes);

  std::size_t Size() const { return size_; }
  // nullptr for a bitmap without pixels.
  std::uint8_t* Data() const { return address_; }
  std::uint8_t Byte(std::size_t offset) const;
  void Byte(std::size_t offset, std::uint8_t value);

 private:
  void check(std::size_t offset) const;

  std::shared_ptr<NSObject> bitmap_;
  std::uint8_t* address_;
  std::size_t size_;
};

}  // namespace Cocoa
