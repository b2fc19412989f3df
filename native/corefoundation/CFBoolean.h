// The platform's two booleans, each wrapped once for the whole process.
#pragma once

#include "native/corefoundation/CFPropertyList.h"

namespace CoreFoundation {

class CFBoolean : public CFPropertyList {
 public:
  CFBoolean(CFTypeRef reference, bool hasOwnership);

  bool Value() const;
  Variant VariantValue() const override { return Value(); }

  static std::uint64_t ClassID();
  // The shared wrapper that matches the boolean's value; the reference is neither kept nor released.
  static std::shared_ptr<CFBoolean> Get(CFTypeRef reference);
  static std::shared_ptr<CFBoolean> Get(bool value);
  static std::shared_ptr<CFBoolean> GetTrue();
  static std::shared_ptr<CFBoolean> GetFalse();
};

}  // namespace CoreFoundation
