// Attributed strings: a text with attributes.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFAttributedString : public CFType {
 public:
  CFAttributedString(CFTypeRef reference, bool hasOwnership);
  // The text without attributes.
  explicit CFAttributedString(const std::string& text);

  std::int64_t Length() const;
  std::string StringValue() const;

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
