// A Core Graphics colour: components in a colour space, alpha last.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cg/CGColor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace CoreGraphics {

class CGColorSpace;
class CGPattern;

class CGColor : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no colour.
  CGColor(CFTypeRef reference, bool hasOwnership);
  // Copies; Nil or an empty colour leaves this one empty.
  explicit CGColor(const std::shared_ptr<CGColor>& color);
  CGColor(const std::shared_ptr<CGColor>& color, double alpha);
  // Exactly the space's components plus alpha, else InvalidArgumentException; NilObjectException
  // for a Nil space.
  CGColor(const std::shared_ptr<CGColorSpace>& space, const std::vector<double>& components);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // nullptr for an empty colour; an empty space wrapper when the colour has none.
  std::shared_ptr<CGColorSpace> ColorSpace() const;
  // The space's components, then alpha.
  std::vector<double> Components() const;
  // False for Nil.
  bool Equals(const std::shared_ptr<CGColor>& other) const;
  // Never nullptr: an empty pattern wrapper for a colour that is no pattern colour.
  std::shared_ptr<CGPattern> Pattern() const;

  double Alpha() const;
  // Alpha included.
  std::int64_t ComponentCount() const;

 private:
  ::CGColorRef color() const;
};

}  // namespace CoreGraphics
