// A native font: metrics, names, glyphs and matrix, its printer, screen and vertical variants, and
// the platform's standard fonts and sizes. Every member answering a font answers a new wrapper, or
// nullptr when the platform has no such font.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSAffineTransform;
class NSCharacterSet;
class NSFontDescriptor;
class NSGraphicsContext;

class NSFont : public NSObject {
 public:
  // The platform's values, unchanged.
  using NSFontRenderingMode = std::int64_t;
  using NSControlSize = std::int64_t;
  using NSStringEncoding = std::int64_t;

  // The platform's font matrix: the 2x2 transformation (a, b, c, d), then the translation.
  struct NSFontMatrix {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double tx = 0;
    double ty = 0;

    // Reverses the bytes of each field.
    void EndianSwap();
    // The 48 bytes of the six fields, each in little- or big-endian order.
    std::string StringValue(bool littleEndian) const;
    // Takes 48 bytes in that order; InvalidArgumentException for another length.
    void StringValue(bool littleEndian, const std::string& value);
  };

  using NSObject::NSObject;

  NSSize AdvancementForGlyph(std::uint32_t glyph) const;
  double Ascender() const;
  NSRect BoundingRectForFont() const;
  NSRect BoundingRectForGlyph(std::uint32_t glyph) const;
  double CapHeight() const;
  std::shared_ptr<NSCharacterSet> CoveredCharacterSet() const;
  double Descender() const;
  std::string DisplayName() const;
  std::string FamilyName() const;
  std::shared_ptr<NSFontDescriptor> FontDescriptor() const;
  std::string FontName() const;
  std::uint32_t GlyphWithName(const std::string& name) const;
  bool IsFixedPitch() const;
  bool IsVertical() const;
  double ItalicAngle() const;
  double Leading() const;
  // Zeros when the platform answers no matrix.
  NSFontMatrix Matrix() const;
  NSSize MaximumAdvancement() const;
  NSStringEncoding MostCompatibleStringEncoding() const;
  std::int64_t NumberOfGlyphs() const;
  std::shared_ptr<NSFont> PrinterFont() const;
  NSFontRenderingMode RenderingMode() const;
  std::shared_ptr<NSFont> ScreenFont() const;
  std::shared_ptr<NSFont> ScreenFontWithRenderingMode(NSFontRenderingMode mode) const;
  void Set() const;
  // Nothing is sent for nullptr or a wrapper of nil.
  void Set(const std::shared_ptr<NSGraphicsContext>& context) const;
  std::shared_ptr<NSAffineTransform> TextTransform() const;
  double UnderlinePosition() const;
  double UnderlineThickness() const;
  std::shared_ptr<NSFont> VerticalFont() const;
  double XHeight() const;
  double PointSize() const;

  static std::shared_ptr<NSFont> BoldSystemFontOfSize(double size);
  static std::shared_ptr<NSFont> ControlContentFontOfSize(double size);
  static std::shared_ptr<NSFont> LabelFont(double size);
  static std::shared_ptr<NSFont> MenuBarFont(double size);
  static std::shared_ptr<NSFont> MenuFont(double size);
  static std::shared_ptr<NSFont> MessageFont(double size);
  static std::shared_ptr<NSFont> PaletteFont(double size);
  static std::shared_ptr<NSFont> SystemFontOfSize(double size);
  static std::shared_ptr<NSFont> TitleBarFont(double size);
  static std::shared_ptr<NSFont> ToolTipsFont(double size);
  static std::shared_ptr<NSFont> UserFixedPitchFont(double size);
  static std::shared_ptr<NSFont> UserFont(double size);
  static std::shared_ptr<NSFont> FontWithName(const std::string& name, double size);
  static std::shared_ptr<NSFont> FontWithName(const std::string& name, const NSFontMatrix& matrix);
  // NilObjectException for nullptr arguments (a wrapper of nil is sent as nil).
  static std::shared_ptr<NSFont> FontWithDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor, double size);
  static std::shared_ptr<NSFont> FontWithDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor,
                                                    const std::shared_ptr<NSAffineTransform>& transform);
  static double LabelFontSize();
  static double SmallSystemFontSize();
  static double SystemFontSize();
  static double SystemFontSizeForControlSize(NSControlSize controlSize);
  // nullptr sends nil.
  static void SetUserFont(const std::shared_ptr<NSFont>& font);
  static void SetUserFixedPitchFont(const std::shared_ptr<NSFont>& font);

 protected:
  static Class ClassRef();
};

static_assert(sizeof(NSFont::NSFontMatrix) == 48);

}  // namespace Cocoa
