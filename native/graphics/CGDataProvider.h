// A Core Graphics data provider: a read-only source of bytes made from data or a file URL.
#pragma once

#include "native/corefoundation/CFType.h"

#include <cstdint>
#include <memory>

namespace CoreFoundation {
class CFData;
class CFURL;
}  // namespace CoreFoundation

namespace CoreGraphics {

class CGDataProvider : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no provider.
  CGDataProvider(CFTypeRef reference, bool hasOwnership);
  // Nil, or data or a file the platform cannot read, leaves the provider empty.
  explicit CGDataProvider(const std::shared_ptr<CoreFoundation::CFData>& data);
  explicit CGDataProvider(const std::shared_ptr<CoreFoundation::CFURL>& url);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // Never nullptr: an empty data wrapper when there is nothing to copy.
  std::shared_ptr<CoreFoundation::CFData> CopyData() const;
};

}  // namespace CoreGraphics
