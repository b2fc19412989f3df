/*
 * Creates growable byte data and changes it through range replacement: Delete is a Replace with no
 * new bytes. The property-list readers ask for mutable leaves and then check that the root is of
 * this kind.
 */
#include "native/corefoundation/CFMutableData.h"

#include "platform/cf/CFData.h"

namespace CoreFoundation {

CFMutableData::CFMutableData() : CFData(CFDataCreateMutable(nullptr, 0), true) {}

CFMutableData::CFMutableData(const CFData* source)
    : CFData(source == nullptr || source->Handle() == nullptr
                 ? CFDataCreateMutable(nullptr, 0)
                 : CFDataCreateMutableCopy(nullptr, 0, static_cast<CFDataRef>(source->Handle())),
             true) {}

void CFMutableData::Append(const void* bytes, std::int64_t length) {
  if (Handle() == nullptr || bytes == nullptr) return;
  CFDataAppendBytes(mutableData(), static_cast<const std::uint8_t*>(bytes), length);
}

void CFMutableData::Append(const std::string& text) { Append(text.data(), static_cast<std::int64_t>(text.size())); }

void CFMutableData::Delete(std::int64_t start, std::int64_t length) { Replace(start, length, nullptr, 0); }

void CFMutableData::Replace(std::int64_t start, std::int64_t length, const void* bytes, std::int64_t newLength) {
  if (Handle() == nullptr) return;
  // Subtracting avoids the overflow that start + length could cause. With 10 bytes, start 8 and
  // length 3 raise because 8 > 7, while start 10 and length 0 pass and insert at the end.
  if (start < 0 || length < 0 || start > Length() - length) throw OutOfBoundsException();
  CFDataReplaceBytes(mutableData(), CFRangeMake(start, length), static_cast<const std::uint8_t*>(bytes),
                     bytes == nullptr ? 0 : newLength);
}

std::shared_ptr<CFMutableData> CFMutableData::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFMutableData>(CFType::CreateFromPListFile(file, 2));
}

std::shared_ptr<CFMutableData> CFMutableData::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFMutableData>(CFType::CreateFromPListString(bytes, 2));
}

}  // namespace CoreFoundation
