// Mutable byte data, edited in place. Ranges are byte offsets and counts within the data; editing
// an empty wrapper does nothing.
#pragma once

#include "native/corefoundation/CFData.h"

namespace CoreFoundation {

class CFMutableData : public CFData {
 public:
  using CFData::CFData;
  // New empty data.
  CFMutableData();
  // A mutable copy of the source's bytes; empty data for Nil.
  explicit CFMutableData(const CFData* source);

  // Nothing for null bytes.
  void Append(const void* bytes, std::int64_t length);
  void Append(const std::string& text);
  // A range outside the data raises OutOfBoundsException.
  void Delete(std::int64_t start, std::int64_t length);
  // Null bytes delete the range.
  void Replace(std::int64_t start, std::int64_t length, const void* bytes, std::int64_t newLength);

  static std::shared_ptr<CFMutableData> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFMutableData> CreateFromPListString(const std::string& bytes);

 private:
  CFMutableDataRef mutableData() const { return static_cast<CFMutableDataRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
