// The process's shared font manager: fonts by family, size and traits.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <string>

namespace Cocoa {

class NSFont;

class NSFontManager : public NSObject {
 public:
  // The platform's font trait bits, their numbers unchanged.
  enum NSFontTraitMask : unsigned int { ItalicFontMask = 1, BoldFontMask = 2 };

  using NSObject::NSObject;
  // Wraps the shared font manager, retained.
  NSFontManager();

  // "System" and "SmallSystem" are the system font at `size` (0: the standard size) and at the small
  // size; any other family is looked up with weight 5. A wrapper of nil when there is no such font.
  std::shared_ptr<NSFont> GetFont(const std::string& family, double size, bool bold, bool italic) const;
  // The font with `trait` added; NilObjectException for nullptr.
  std::shared_ptr<NSFont> ConvertFontToHaveTrait(const std::shared_ptr<NSFont>& font, NSFontTraitMask trait) const;
};

}  // namespace Cocoa
