// Mutable strings, as property lists read with mutable leaves give them.
#pragma once

#include "native/corefoundation/CFString.h"

namespace CoreFoundation {

class CFMutableString : public CFString {
 public:
  using CFString::CFString;

  static std::shared_ptr<CFMutableString> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFMutableString> CreateFromPListString(const std::string& bytes);
};

}  // namespace CoreFoundation
