// Attributed strings: a text with one dictionary of attributes for the whole of it.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFDictionary;

class CFAttributedString : public CFType {
 public:
  CFAttributedString(CFTypeRef reference, bool hasOwnership);
  // The text with the attributes; Nil or an empty wrapper gives none.
  explicit CFAttributedString(const std::string& text, const std::shared_ptr<CFDictionary>& attributes = nullptr);

  // UTF-16 code units.
  std::int64_t Length() const;
  // The text without attributes.
  std::string GetString() const;

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
