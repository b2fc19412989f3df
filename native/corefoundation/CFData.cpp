#include "native/corefoundation/CFData.h"

#include "platform/cf/CFData.h"

#include <algorithm>

namespace CoreFoundation {

CFData::CFData(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFData::CFData(const MemoryBlock& bytes)
    : CFData(CFDataCreate(nullptr, bytes.Data(), static_cast<CFIndex>(bytes.Size())), true) {}

std::int64_t CFData::Length() const {
  return Handle() == nullptr ? 0 : CFDataGetLength(static_cast<CFDataRef>(Handle()));
}

std::shared_ptr<MemoryBlock> CFData::Data() const {
  if (Handle() == nullptr) return nullptr;
  auto block = std::make_shared<MemoryBlock>(static_cast<std::size_t>(Length()));
  if (block->Size() > 0) std::copy_n(CFDataGetBytePtr(static_cast<CFDataRef>(Handle())), block->Size(), block->Data());
  return block;
}

std::uint64_t CFData::ClassID() {
  static const std::uint64_t id = CFDataGetTypeID();
  return id;
}

}  // namespace CoreFoundation
