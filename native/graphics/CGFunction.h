// A Core Graphics function: the caller's evaluate callback from a domain to a range. The wrapper
// keeps the info block and its domain and range arrays for its whole life.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CoreGraphics.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace CoreGraphics {

class CGFunction : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no function.
  CGFunction(CFTypeRef reference, bool hasOwnership);
  // Dimensions are half the array sizes, rounded down; an empty domain or range raises
  // NilObjectException. The callbacks' info is `info`'s bytes (nullptr for Nil).
  CGFunction(const std::shared_ptr<MemoryBlock>& info, const std::vector<double>& domain,
             const std::vector<double>& range, const CGFunctionCallbacks& callbacks);
  // The platform reference goes first, so a release callback still sees the info block.
  ~CGFunction() override;

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

 private:
  struct Made;
  explicit CGFunction(Made made);

  std::shared_ptr<MemoryBlock> Data;
  std::shared_ptr<MemoryBlock> domainArray;
  std::shared_ptr<MemoryBlock> rangeArray;
};

}  // namespace CoreGraphics
