/*
 * Forwards font queries and font creation to the platform's NSFont class and converts the answers
 * to C++ values and wrappers. Instance methods send to Id(), static ones to the class object from
 * ClassRef or fontClass, and font answers pass through the font helper. NSFontMatrix is the one
 * part with logic of its own: it turns six doubles into 48 bytes of a chosen byte order and back.
 * Integer arguments and results are cast to the type used in the message, since that type decides
 * how the call passes them.
 */
#include "native/text/NSFont.h"

#include "native/graphics/NSGraphicsContext.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/graphics/NSAffineTransform.h"
#include "native/text/NSFontDescriptor.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Cocoa {

namespace {

using Glyph = unsigned int;

// Looks the class up on each call, where ClassRef keeps the first answer.
Class fontClass() { return objc::lookUpClass("NSFont"); }

// Makes a new wrapper for each answer, so two shared pointers can differ although they stand for
// the same platform font.
std::shared_ptr<NSFont> font(::id answer) { return wrapOrNil<NSFont>(answer); }

}  // namespace

void NSFont::NSFontMatrix::EndianSwap() {
  // Each field is reversed on its own; reversing all 48 bytes at once would also put tx and ty
  // where a and b belong. For example, 1.0 stored as 3F F0 followed by six zero bytes becomes six
  // zero bytes followed by F0 3F. A second call restores the values.
  for (double* field : {&a, &b, &c, &d, &tx, &ty}) {
    auto* bytes = reinterpret_cast<unsigned char*>(field);
    std::reverse(bytes, bytes + sizeof(double));
  }
}

std::string NSFont::NSFontMatrix::StringValue(bool littleEndian) const {
  // Swapping happens on a copy, so this const matrix keeps its usable values.
  NSFontMatrix copy = *this;
  // Swaps only when the requested order differs from the machine's. On a little-endian machine,
  // true compares equal and leaves the bytes alone, while false differs and reverses them.
  if (littleEndian != (std::endian::native == std::endian::little)) copy.EndianSwap();
  // The size is given explicitly because the bytes usually contain zeros, at which a plain C
  // string would end. The header's static_assert on 48 bytes rules out padding between the fields.
  return std::string(reinterpret_cast<const char*>(&copy), sizeof copy);
}

void NSFont::NSFontMatrix::StringValue(bool littleEndian, const std::string& value) {
  // Tested before anything is written, so a string of the wrong length, the empty one included,
  // leaves the matrix unchanged.
  if (value.size() != sizeof(NSFontMatrix))
    throw InvalidArgumentException("A font matrix is 48 bytes, not " + std::to_string(value.size()));
  std::memcpy(static_cast<void*>(this), value.data(), sizeof(NSFontMatrix));
  // The bytes are copied in first and put into machine order afterwards; until then the fields may
  // hold meaningless numbers. The condition matches the one used for writing, so a string written
  // and read with the same flag gives back the same matrix.
  if (littleEndian != (std::endian::native == std::endian::little)) EndianSwap();
}

Class NSFont::ClassRef() {
  // Initialised once, on the first call, and safely so across threads under C++ rules. The class
  // returned then is used for the rest of the process.
  static const Class found = objc::lookUpClass("NSFont");
  return found;
}

NSSize NSFont::AdvancementForGlyph(std::uint32_t glyph) const {
  // The braces make the compiler reject a narrowing conversion, so a glyph number cannot be cut
  // short unnoticed.
  return objc::send<NSSize, "advancementForGlyph:">(Id(), Glyph{glyph});
}
double NSFont::Ascender() const { return objc::send<double, "ascender">(Id()); }
NSRect NSFont::BoundingRectForFont() const { return objc::send<NSRect, "boundingRectForFont">(Id()); }
NSRect NSFont::BoundingRectForGlyph(std::uint32_t glyph) const {
  return objc::send<NSRect, "boundingRectForGlyph:">(Id(), Glyph{glyph});
}
double NSFont::CapHeight() const { return objc::send<double, "capHeight">(Id()); }
std::shared_ptr<NSCharacterSet> NSFont::CoveredCharacterSet() const {
  return wrapOrNil<NSCharacterSet>(objc::send<::id, "coveredCharacterSet">(Id()));
}
double NSFont::Descender() const { return objc::send<double, "descender">(Id()); }
std::string NSFont::DisplayName() const { return objc::text(objc::send<::id, "displayName">(Id())); }
std::string NSFont::FamilyName() const { return objc::text(objc::send<::id, "familyName">(Id())); }
std::shared_ptr<NSFontDescriptor> NSFont::FontDescriptor() const {
  return wrapOrNil<NSFontDescriptor>(objc::send<::id, "fontDescriptor">(Id()));
}
std::string NSFont::FontName() const { return objc::text(objc::send<::id, "fontName">(Id())); }
std::uint32_t NSFont::GlyphWithName(const std::string& name) const {
  return objc::send<Glyph, "glyphWithName:">(Id(), objc::string(name));
}
bool NSFont::IsFixedPitch() const { return objc::send<BOOL, "isFixedPitch">(Id()); }
bool NSFont::IsVertical() const { return objc::send<BOOL, "isVertical">(Id()); }
double NSFont::ItalicAngle() const { return objc::send<double, "italicAngle">(Id()); }
double NSFont::Leading() const { return objc::send<double, "leading">(Id()); }

NSFont::NSFontMatrix NSFont::Matrix() const {
  NSFontMatrix matrix;
  // The platform answers a pointer to six doubles in the order a, b, c, d, tx, ty. They are copied
  // out so that the result does not depend on how long that memory lives. With a null pointer the
  // copy is skipped and the zero defaults stay.
  if (const auto* values = objc::send<const double*, "matrix">(Id()))
    std::memcpy(static_cast<void*>(&matrix), values, sizeof matrix);
  return matrix;
}

NSSize NSFont::MaximumAdvancement() const { return objc::send<NSSize, "maximumAdvancement">(Id()); }
NSFont::NSStringEncoding NSFont::MostCompatibleStringEncoding() const {
  // Read as unsigned and then widened, so a value with the top bit set stays positive: 0x80000000
  // becomes 2147483648.
  return static_cast<NSStringEncoding>(objc::send<unsigned int, "mostCompatibleStringEncoding">(Id()));
}
std::int64_t NSFont::NumberOfGlyphs() const { return objc::send<std::int64_t, "numberOfGlyphs">(Id()); }
std::shared_ptr<NSFont> NSFont::PrinterFont() const { return font(objc::send<::id, "printerFont">(Id())); }
NSFont::NSFontRenderingMode NSFont::RenderingMode() const {
  return static_cast<NSFontRenderingMode>(objc::send<unsigned int, "renderingMode">(Id()));
}
std::shared_ptr<NSFont> NSFont::ScreenFont() const { return font(objc::send<::id, "screenFont">(Id())); }
std::shared_ptr<NSFont> NSFont::ScreenFontWithRenderingMode(NSFontRenderingMode mode) const {
  // The mode is narrowed from 64 bits to unsigned int, so it has to be a value that fits there.
  return font(objc::send<::id, "screenFontWithRenderingMode:">(Id(), static_cast<unsigned int>(mode)));
}
// Acts on the graphics context that is current at the time of the call; the overload names the
// context instead.
void NSFont::Set() const { objc::send<void, "set">(Id()); }
void NSFont::Set(const std::shared_ptr<NSGraphicsContext>& context) const {
  // Testing idOf covers both nullptr and a wrapper of nil, and makes the dereference below valid.
  if (idOf(context) == nullptr) return;
  objc::send<void, "setInContext:">(Id(), context->Id());
}
std::shared_ptr<NSAffineTransform> NSFont::TextTransform() const {
  return wrapOrNil<NSAffineTransform>(objc::send<::id, "textTransform">(Id()));
}
double NSFont::UnderlinePosition() const { return objc::send<double, "underlinePosition">(Id()); }
double NSFont::UnderlineThickness() const { return objc::send<double, "underlineThickness">(Id()); }
std::shared_ptr<NSFont> NSFont::VerticalFont() const { return font(objc::send<::id, "verticalFont">(Id())); }
double NSFont::XHeight() const { return objc::send<double, "xHeight">(Id()); }
double NSFont::PointSize() const { return objc::send<double, "pointSize">(Id()); }

std::shared_ptr<NSFont> NSFont::BoldSystemFontOfSize(double size) {
  return font(objc::send<::id, "boldSystemFontOfSize:">(fontClass(), size));
}
std::shared_ptr<NSFont> NSFont::ControlContentFontOfSize(double size) {
  return font(objc::send<::id, "controlContentFontOfSize:">(fontClass(), size));
}
std::shared_ptr<NSFont> NSFont::LabelFont(double size) {
  return font(objc::send<::id, "labelFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::MenuBarFont(double size) {
  return font(objc::send<::id, "menuBarFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::MenuFont(double size) {
  return font(objc::send<::id, "menuFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::MessageFont(double size) {
  return font(objc::send<::id, "messageFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::PaletteFont(double size) {
  return font(objc::send<::id, "paletteFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::SystemFontOfSize(double size) {
  return font(objc::send<::id, "systemFontOfSize:">(fontClass(), size));
}
std::shared_ptr<NSFont> NSFont::TitleBarFont(double size) {
  return font(objc::send<::id, "titleBarFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::ToolTipsFont(double size) {
  return font(objc::send<::id, "toolTipsFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::UserFixedPitchFont(double size) {
  return font(objc::send<::id, "userFixedPitchFontOfSize:">(ClassRef(), size));
}
std::shared_ptr<NSFont> NSFont::UserFont(double size) {
  return font(objc::send<::id, "userFontOfSize:">(ClassRef(), size));
}

std::shared_ptr<NSFont> NSFont::FontWithName(const std::string& name, double size) {
  // An unknown name is not an exception here: a nil answer becomes nullptr, so test the result
  // before use.
  return font(objc::send<::id, "fontWithName:size:">(ClassRef(), objc::string(name), size));
}

std::shared_ptr<NSFont> NSFont::FontWithName(const std::string& name, const NSFontMatrix& matrix) {
  // Copies the fields into the plain array of six doubles that the message takes; the array needs
  // to live only for the call. There is no size argument because the matrix carries the scale: 12,
  // 0, 0, 12, 0, 0 asks for an upright 12-point font. A default NSFontMatrix is all zeros and not
  // the identity, so a and d must be set.
  double values[6] = {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  return font(objc::send<::id, "fontWithName:matrix:">(ClassRef(), objc::string(name), &values[0]));
}

std::shared_ptr<NSFont> NSFont::FontWithDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor, double size) {
  ::id given = requiredIdOf(descriptor, "FontWithDescriptor");
  // The descriptor was checked before the message is sent, so nullptr throws instead of reaching
  // the platform as nil.
  return font(objc::send<::id, "fontWithDescriptor:size:">(ClassRef(), given, size));
}

std::shared_ptr<NSFont> NSFont::FontWithDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor,
                                                   const std::shared_ptr<NSAffineTransform>& transform) {
  ::id given = requiredIdOf(descriptor, "FontWithDescriptor");
  ::id matrix = requiredIdOf(transform, "FontWithDescriptor");
  // Both arguments are required and are checked in order, so if both are nullptr the exception
  // comes from the descriptor.
  return font(objc::send<::id, "fontWithDescriptor:textTransform:">(ClassRef(), given, matrix));
}

double NSFont::LabelFontSize() { return objc::send<double, "labelFontSize">(ClassRef()); }
double NSFont::SmallSystemFontSize() { return objc::send<double, "smallSystemFontSize">(fontClass()); }
double NSFont::SystemFontSize() { return objc::send<double, "systemFontSize">(fontClass()); }
double NSFont::SystemFontSizeForControlSize(NSControlSize controlSize) {
  // Sent as unsigned long, unlike the rendering mode, which goes as unsigned int; the cast sets
  // the argument type of the message.
  return objc::send<double, "systemFontSizeForControlSize:">(ClassRef(), static_cast<unsigned long>(controlSize));
}

void NSFont::SetUserFont(const std::shared_ptr<NSFont>& font) {
  // The parameter hides the helper function font within this method. The message goes to the
  // class, so the change is not tied to one NSFont object.
  objc::send<void, "setUserFont:">(ClassRef(), idOf(font));
}

void NSFont::SetUserFixedPitchFont(const std::shared_ptr<NSFont>& font) {
  objc::send<void, "setUserFixedPitchFont:">(ClassRef(), idOf(font));
}

}  // namespace Cocoa
