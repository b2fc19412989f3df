/*
 * Wraps Core Foundation byte data and copies in both directions: the MemoryBlock constructor
 * creates a platform object from a block's bytes, and Data fills a new block, so neither side
 * shares storage with the other.
 */
#include "native/corefoundation/CFData.h"

#include "platform/cf/CFData.h"

namespace CoreFoundation {

CFData::CFData(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFData::CFData(const MemoryBlock& bytes)
    : CFData(CFDataCreate(nullptr, bytes.Data(), static_cast<CFIndex>(bytes.Size())), true) {}

std::int64_t CFData::Length() const { return data() == nullptr ? 0 : CFDataGetLength(data()); }

std::shared_ptr<MemoryBlock> CFData::Data() const {
  auto block = std::make_shared<MemoryBlock>(static_cast<std::size_t>(Length()));
  // The size test covers both an empty wrapper, whose data() is null, and data of 0 bytes.
  if (block->Size() > 0) CFDataGetBytes(data(), CFRangeMake(0, Length()), block->Data());
  return block;
}

std::uint64_t CFData::ClassID() {
  static const std::uint64_t id = CFDataGetTypeID();
  return id;
}

std::shared_ptr<CFData> CFData::CreateFromPListFile(const std::filesystem::path& file) {
  // The CFType qualifier is needed because this class's one-argument function of the same name
  // hides the inherited one.
  return checkedCast<CFData>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFData> CFData::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFData>(CFType::CreateFromPListString(bytes, 0));
}

}  // namespace CoreFoundation
