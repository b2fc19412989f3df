// The platform's two booleans, each wrapped once for the whole process.
#pragma once

#include "native/corefoundation/CFPropertyList.h"

#include <array>

namespace CoreFoundation {

class CFBoolean : public CFPropertyList {
 public:
  CFBoolean(CFTypeRef reference, bool hasOwnership);
  // Deprecated (use Get): a wrapper of its own, retaining the shared constant.
  explicit CFBoolean(bool value);

  // False for an empty wrapper.
  bool BooleanValue() const;
  Variant Event_VariantValue() const override { return BooleanValue(); }
  // 0 for the same value, else 1 when this one is true (false orders first); against Nil 1.
  std::int64_t Operator_Compare(bool other) const;
  std::int64_t Operator_Compare(const CFBoolean* other) const;

  static std::uint64_t ClassID();
  // The shared wrapper that matches the boolean's value; the reference is neither kept nor released.
  static std::shared_ptr<CFBoolean> Get(CFTypeRef reference);
  static std::shared_ptr<CFBoolean> Get(bool value);
  static std::shared_ptr<CFBoolean> GetTrue();
  static std::shared_ptr<CFBoolean> GetFalse();
  static std::shared_ptr<CFBoolean> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFBoolean> CreateFromPListString(const std::string& bytes);

 private:
  using Cache = std::array<std::shared_ptr<CFBoolean>, 2>;
  // The shared false and true wrappers, made once.
  static const Cache& ObjectCache();
  static Cache MakeCache();
};

}  // namespace CoreFoundation
