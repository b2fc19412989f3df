// UUIDs; the value is the upper-case hyphenated text.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFUUID : public CFType {
 public:
  CFUUID(CFTypeRef reference, bool hasOwnership);
  // A new random UUID.
  CFUUID();
  // The UUID the text names; an empty wrapper for text that is none.
  explicit CFUUID(const std::string& text);

  std::string StringValue() const;
  Variant VariantValue() const override { return StringValue(); }

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
