// Byte data; lengths are 64-bit throughout.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFData.h"
#include "platform/framework/runtime/MemoryBlock.h"

namespace CoreFoundation {

class CFData : public CFPropertyList {
 public:
  CFData(CFTypeRef reference, bool hasOwnership);
  // A copy of the block's bytes.
  explicit CFData(const MemoryBlock& bytes);

  std::int64_t Length() const;
  // A new block of the bytes; 0 bytes for an empty wrapper.
  std::shared_ptr<MemoryBlock> Data() const;
  Variant Event_VariantValue() const override { return Data(); }

  static std::uint64_t ClassID();
  static std::shared_ptr<CFData> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFData> CreateFromPListString(const std::string& bytes);

 protected:
  CFDataRef data() const { return static_cast<CFDataRef>(Handle()); }
};

}  // namespace CoreFoundation
