/*
 * Makes platform fonts from font-server fonts and reads their variations, PostScript name and
 * subset support. A result goes either straight into a wrapper or through unlessNull() as well,
 * which decides whether the caller sees an empty wrapper or nullptr. fontOf() gives the queries
 * their raw font reference.
 */
#include "native/graphics/CGFont.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "native/graphics/ATSFont.h"
#include "native/graphics/CoreGraphics.h"
#include "platform/cg/CGFont.h"
#include "platform/framework/runtime/Exceptions.h"

namespace CoreGraphics {

namespace {

::CGFontRef fontOf(const CGFont& font) { return static_cast<::CGFontRef>(const_cast<void*>(font.Handle())); }

// The wrapper is dereferenced untested, so it must not be nullptr itself; the callers pass the
// result of make_shared.
template <class Wrapper>
std::shared_ptr<Wrapper> unlessNull(std::shared_ptr<Wrapper> wrapper) {
  return wrapper->IsNULL() ? nullptr : wrapper;
}

}  // namespace

CGFont::CGFont(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CGFont::ClassID() {
  static const std::uint64_t id = CGFontGetTypeID();
  return id;
}

std::shared_ptr<CGFont> CGFont::Create(const std::shared_ptr<ATSForFonts::ATSFont>& font) {
  if (font == nullptr) return nullptr;
  ::ATSFontRef reference = font->Operator_Convert();
  // The platform call takes the address of the font reference, not its value, hence the local
  // variable.
  return unlessNull(std::make_shared<CGFont>(CARBON(CGFontCreateWithPlatformFont)(&reference), true));
}

bool CGFont::CanCreatePostScriptSubset(CGFontPostScriptFormat format) const {
  return CARBON(CGFontCanCreatePostScriptSubset)(fontOf(*this), static_cast<::CGFontPostScriptFormat>(format));
}

std::shared_ptr<CGFont> CGFont::Clone(const std::shared_ptr<CoreFoundation::CFDictionary>& variations) const {
  if (variations == nullptr) throw NilObjectException("CGFont.Clone: variations cannot be nil.");
  auto copy = CARBON(CGFontCreateCopyWithVariations);
  // Does not use unlessNull(), so callers must test IsNULL() on the result, not compare it with
  // nullptr as for Create().
  return std::make_shared<CGFont>(copy(fontOf(*this), ReferenceOf<CFDictionaryRef>(variations)), true);
}

std::shared_ptr<CoreFoundation::CFArray> CGFont::VariationAxes() const {
  return unlessNull(std::make_shared<CoreFoundation::CFArray>(CARBON(CGFontCopyVariationAxes)(fontOf(*this)), true));
}

std::shared_ptr<CoreFoundation::CFDictionary> CGFont::Variations() const {
  return unlessNull(
      std::make_shared<CoreFoundation::CFDictionary>(CARBON(CGFontCopyVariations)(fontOf(*this)), true));
}

std::string CGFont::PostScriptName() const {
  CFStringRef name = CARBON(CGFontCopyPostScriptName)(fontOf(*this));
  // The temporary CFString owns name and lasts until the returned std::string has been made.
  return name == nullptr ? "" : CoreFoundation::CFString(name, true).StringValue();
}

}  // namespace CoreGraphics
