// Byte data; lengths are 64-bit throughout.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/framework/MemoryBlock.h"

namespace CoreFoundation {

class CFData : public CFPropertyList {
 public:
  CFData(CFTypeRef reference, bool hasOwnership);
  // A copy of the block's bytes.
  explicit CFData(const MemoryBlock& bytes);

  std::int64_t Length() const;
  // A new block of the bytes; Nil for an empty wrapper.
  std::shared_ptr<MemoryBlock> Data() const;
  Variant VariantValue() const override { return Data(); }

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
