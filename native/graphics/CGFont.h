// A Core Graphics font made from a font of the font server: its variations, PostScript name and
// subsets. Its members pass an empty font's null reference on to the platform.
#pragma once

#include "native/corefoundation/CFType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ATSForFonts {
class ATSFont;
}

namespace CoreFoundation {
class CFArray;
class CFDictionary;
}  // namespace CoreFoundation

namespace CoreGraphics {

// The platform's PostScript format codes: 1 Type 1, 3 Type 3, 42 Type 42.
using CGFontPostScriptFormat = std::int64_t;

class CGFont : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no font.
  CGFont(CFTypeRef reference, bool hasOwnership);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // nullptr for Nil or a font the platform does not accept.
  static std::shared_ptr<CGFont> Create(const std::shared_ptr<ATSForFonts::ATSFont>& font);

  bool CanCreatePostScriptSubset(CGFontPostScriptFormat format) const;
  // A copy with the named axes set; an empty font when the platform cannot make it.
  // NilObjectException for Nil variations.
  std::shared_ptr<CGFont> Clone(const std::shared_ptr<CoreFoundation::CFDictionary>& variations) const;
  // nullptr for a font without variation axes.
  std::shared_ptr<CoreFoundation::CFArray> VariationAxes() const;
  std::shared_ptr<CoreFoundation::CFDictionary> Variations() const;

  std::string PostScriptName() const;
};

}  // namespace CoreGraphics
