// A native box holding one value of a type named by its type encoding.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <memory>
#include <string>

namespace Cocoa {

class NSValue : public NSObject {
 public:
  using NSObject::NSObject;
  // "valueWithBytes:objCType:"; `bytes` must address a whole value of the type. A type that is
  // no type encoding raises InvalidArgumentException, nothing sent.
  NSValue(const void* bytes, const std::string& type);

  static std::shared_ptr<NSValue> CreateWithPoint(NSPoint point);
  static std::shared_ptr<NSValue> CreateWithSize(NSSize size);
  static std::shared_ptr<NSValue> CreateWithRect(NSRect rect);
  static std::shared_ptr<NSValue> CreateWithRange(NSRange range);
  // nullptr, nothing sent, for no block; a type that is no type encoding, or a block smaller
  // than the type, raises InvalidArgumentException. Otherwise always a wrapper, of nil when the
  // platform answers nil.
  static std::shared_ptr<NSValue> CreateWithBytes(const std::shared_ptr<MemoryBlock>& block, const std::string& type);

  NSPoint NSPointValue() const;
  NSSize NSSizeValue() const;
  NSRect NSRectValue() const;
  NSRange NSRangeValue() const;
  // The type encoding, as the platform gives it.
  std::string objCType() const;
  // An absent argument equals only a wrapper of nil; against a box it raises NilObjectException.
  bool Equals(const std::shared_ptr<NSValue>& other) const;
  // Writes the value at the start of the block. No block raises NilObjectException; a block
  // smaller than the type InvalidArgumentException, before anything is written.
  void CopyInto(const std::shared_ptr<MemoryBlock>& buffer) const;
  // The pointer a box of a pointer holds ("pointerValue").
  const void* PtrValue() const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
