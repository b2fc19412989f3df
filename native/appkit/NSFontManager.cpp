/*
 * Finds fonts through the shared native font manager and wraps the result. GetFont takes one of
 * two routes: the two system names ask NSFont directly, while other families are looked up by
 * family and trait bits.
 */
#include "native/appkit/NSFontManager.h"

#include "native/appkit/NSFont.h"
#include "native/appkit/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

std::shared_ptr<NSFont> systemFont(double size, bool bold) {
  ::id font = bold ? objc::send<::id, "boldSystemFontOfSize:">(objc::cls<"NSFont">(), size)
                   : objc::send<::id, "systemFontOfSize:">(objc::cls<"NSFont">(), size);
  return wrapAlways<NSFont>(font);
}

}  // namespace

NSFontManager::NSFontManager()
    : NSObject(objc::send<::id, "sharedFontManager">(objc::cls<"NSFontManager">()), false) {}

std::shared_ptr<NSFont> NSFontManager::GetFont(const std::string& family, double size, bool bold,
                                               bool italic) const {
  if (family == "System" || family == "SmallSystem") {
    // The caller's size is dropped for this name and replaced by the platform's small size.
    if (family == "SmallSystem") size = objc::send<double, "smallSystemFontSize">(objc::cls<"NSFont">());
    auto font = systemFont(size, bold);
    // systemFont knows bold only, so italic is added by a second step that converts the font it
    // returned.
    return italic ? ConvertFontToHaveTrait(font, ItalicFontMask) : font;
  }
  // The flags combine as bits: bold and italic together give 2 | 1 = 3, and neither gives 0.
  const objc::NativeEnum traits =
      (bold ? objc::NativeEnum{BoldFontMask} : 0u) | (italic ? objc::NativeEnum{ItalicFontMask} : 0u);
  return wrapAlways<NSFont>(objc::send<::id, "fontWithFamily:traits:weight:size:">(
      Id(), objc::string(family), traits, std::int64_t{5}, size));
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToHaveTrait(const std::shared_ptr<NSFont>& font,
                                                              NSFontTraitMask trait) const {
  ::id given = requiredIdOf(font, "ConvertFontToHaveTrait");
  return wrapAlways<NSFont>(
      objc::send<::id, "convertFont:toHaveTrait:">(Id(), given, static_cast<objc::NativeEnum>(trait)));
}

}  // namespace Cocoa
