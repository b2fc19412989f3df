// A native colour. Every member answering a colour answers a new wrapper; the framework colour of a
// wrapper is computed once and kept.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"
#include "platform/framework/runtime/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSColorspace;
class NSImage;

class NSColor : public NSObject {
 public:
  enum class NSControlTint : std::int64_t { Default = 0, Blue = 1, Graphite = 6, Clear = 7 };

  using NSObject::NSObject;
  // A calibrated RGB colour of `color`, its opacity scaled by `opacity`.
  NSColor(const Color& color, double opacity);

  // The calibrated RGB value with its opacity; transparent black for a colour without components.
  Color ColorValue() const;
  Variant VariantValue() const override;

  // nullptr when the platform cannot convert; this very wrapper when it answers the colour itself.
  std::shared_ptr<NSColor> ConvertColorspace(const std::string& colorSpaceName) const;
  std::shared_ptr<NSColor> ConvertColorspace(const std::string& colorSpaceName,
                                             const std::shared_ptr<NSObject>& deviceDescription) const;
  // nullptr when the platform cannot convert; this very wrapper when it answers the colour itself.
  std::shared_ptr<NSColor> ConvertColorspace(const std::shared_ptr<NSColorspace>& colorSpace) const;
  void GetRGBA(double& red, double& green, double& blue, double& alpha) const;
  void GetCMYKA(double& cyan, double& magenta, double& yellow, double& black, double& alpha) const;
  void GetHSBA(double& hue, double& saturation, double& brightness, double& alpha) const;
  void GetWA(double& white, double& alpha) const;

  // The platform's values, unchecked against the colour's space.
  double AlphaComponent() const;
  double BlackComponent() const;
  double BlueComponent() const;
  double BrightnessComponent() const;
  double CyanComponent() const;
  double GreenComponent() const;
  double HueComponent() const;
  double MagentaComponent() const;
  double RedComponent() const;
  double SaturationComponent() const;
  double WhiteComponent() const;
  double YellowComponent() const;
  std::int64_t NumberOfComponents() const;
  // In the order of the colour's space (red, green, blue, alpha for an RGB colour).
  std::vector<double> Components() const;
  std::string CatalogNameComponent() const;
  std::string ColorNameComponent() const;
  std::string LocalizedCatalogNameComponent() const;
  std::string LocalizedColorNameComponent() const;
  std::string ColorSpaceName() const;

  // New wrappers, nullptr when the platform answers nil; object arguments may be nullptr.
  std::shared_ptr<NSColorspace> ColorSpace() const;
  std::shared_ptr<NSColor> BlendedColor(double fraction, const std::shared_ptr<NSColor>& color) const;
  std::shared_ptr<NSColor> ColorWithAlpha(double alpha) const;
  std::shared_ptr<NSColor> Highlight(double level) const;
  std::shared_ptr<NSColor> Shadow(double level) const;
  std::shared_ptr<NSImage> PatternImage() const;

  // Drawing in the current graphics context.
  void DrawSwatchInRect(NSRect rect) const;
  void SetColor() const;
  void SetFillColor() const;
  void SetStrokeColor() const;

  void WriteToPasteboard(const std::shared_ptr<NSObject>& pasteboard) const;
  static std::shared_ptr<NSColor> ColorFromPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  // nullptr, sending nothing, for no colour space.
  static std::shared_ptr<NSColor> ColorspaceColor(const std::shared_ptr<NSColorspace>& colorSpace,
                                                  const std::vector<double>& components);
  static std::shared_ptr<NSColor> PatternImageColor(const std::shared_ptr<NSImage>& image);

  static bool IgnoresAlpha();
  static void IgnoresAlpha(bool value);

  // nullptr when the platform answers nil.
  static std::shared_ptr<NSColor> ColorWithRGB(double red, double green, double blue, double alpha);
  static std::shared_ptr<NSColor> ColorWithRGBACalibrated(double red, double green, double blue, double alpha);
  static std::shared_ptr<NSColor> ColorWithSRGB(double red, double green, double blue, double alpha);
  static std::shared_ptr<NSColor> colorWithHSB(double hue, double saturation, double brightness, double alpha);
  static std::shared_ptr<NSColor> ColorWithHSBACalibrated(double hue, double saturation, double brightness, double alpha);
  static std::shared_ptr<NSColor> colorWithCMYK(double cyan, double magenta, double yellow, double black, double alpha);
  static std::shared_ptr<NSColor> ColorWithWA(double white, double alpha);
  static std::shared_ptr<NSColor> ColorWithWACalibrated(double white, double alpha);
  static std::shared_ptr<NSColor> GenericGamma22Color(double white, double alpha);

  // Plain colours: always a wrapper, around nil when the platform answers nil.
  static std::shared_ptr<NSColor> AlternateSelectedControlColor();
  static std::shared_ptr<NSColor> AlternateSelectedControlTextColor();
  static std::shared_ptr<NSColor> Black();
  static std::shared_ptr<NSColor> Blue();
  static std::shared_ptr<NSColor> Brown();
  static std::shared_ptr<NSColor> Clear();
  static std::shared_ptr<NSColor> Cyan();
  static std::shared_ptr<NSColor> DarkGray();
  static std::shared_ptr<NSColor> Gray();
  static std::shared_ptr<NSColor> Green();
  static std::shared_ptr<NSColor> LightGray();
  static std::shared_ptr<NSColor> Magenta();
  static std::shared_ptr<NSColor> Orange();
  static std::shared_ptr<NSColor> Purple();
  static std::shared_ptr<NSColor> Red();
  static std::shared_ptr<NSColor> White();
  static std::shared_ptr<NSColor> Yellow();

  // System colours: nullptr when the platform answers nil.
  static std::shared_ptr<NSColor> ControlBackgroundColor();
  static std::shared_ptr<NSColor> ControlColor();
  static std::shared_ptr<NSColor> ControlDarkShadowColor();
  static std::shared_ptr<NSColor> ControlHighlightColor();
  static std::shared_ptr<NSColor> ControlLightHighlightColor();
  static std::shared_ptr<NSColor> ControlShadowColor();
  static std::shared_ptr<NSColor> ControlTextColor();
  static std::shared_ptr<NSColor> ControlTextColorDisabled();
  static std::shared_ptr<NSColor> GridColor();
  static std::shared_ptr<NSColor> HeaderColor();
  static std::shared_ptr<NSColor> HeaderTextColor();
  static std::shared_ptr<NSColor> HighlightColor();
  static std::shared_ptr<NSColor> KeyboardFocusIndicatorColor();
  static std::shared_ptr<NSColor> KnobColor();
  static std::shared_ptr<NSColor> LabelColor();
  static std::shared_ptr<NSColor> ScrollBarColor();
  static std::shared_ptr<NSColor> SecondaryLabelColor();
  static std::shared_ptr<NSColor> SecondarySelectedControlColor();
  static std::shared_ptr<NSColor> SelectedControlColor();
  static std::shared_ptr<NSColor> SelectedControlTextColor();
  static std::shared_ptr<NSColor> SelectedKnobColor();
  static std::shared_ptr<NSColor> SelectedMenuItemColor();
  static std::shared_ptr<NSColor> SelectedMenuItemTextColor();
  static std::shared_ptr<NSColor> SelectedTextBackgroundColor();
  static std::shared_ptr<NSColor> SelectedTextColor();
  static std::shared_ptr<NSColor> ShadowColor();
  static std::shared_ptr<NSColor> TextBackgroundColor();
  static std::shared_ptr<NSColor> TextColor();
  static std::shared_ptr<NSColor> underPageBackgroundColor();
  static std::shared_ptr<NSColor> WindowBackgroundColor();
  static std::shared_ptr<NSColor> WindowFrameColor();
  static std::shared_ptr<NSColor> WindowFrameTextColor();

  // nullptr when the catalog has no such colour.
  static std::shared_ptr<NSColor> CatalogColor(const std::string& catalogName, const std::string& colorName);
  // Always a wrapper.
  static std::shared_ptr<NSColor> ControlTint(NSControlTint tint);
  static std::shared_ptr<NSColor> ControlTintDefault();
  static std::shared_ptr<NSColor> ControlTintBlue();
  static std::shared_ptr<NSColor> ControlTintGraphite();
  static std::shared_ptr<NSColor> ControlTintClear();
  static NSControlTint CurrentControlTint();
  // Empty when the platform answers nil; in the platform's order.
  static std::vector<std::shared_ptr<NSColor>> ControlAlternatingRowBackgroundColors();

 private:
  static Class ClassRef();
  Color ComputeColorValue() const;
  std::shared_ptr<NSColor> sameOrNew(::id converted) const;

  mutable Color cachedcolor;
  mutable bool cachedcolorcomputed = false;
};

}  // namespace Cocoa
