/*
 * Wraps the native colour class for C++ callers: factories message the class and wrap the object
 * that comes back, while instance methods message Id() and return numbers, text or further
 * wrappers. Two scales meet here. Color holds bytes and counts alpha as transparency, the native
 * side takes fractions and counts alpha as opacity, and the constructor and ComputeColorValue
 * translate between them. ColorValue keeps its answer in the wrapper, and VariantValue reads
 * through it. Colour space conversions end in sameOrNew, which keeps an unchanged colour on its
 * existing wrapper. Many component readers need a colour in a matching space, so convert before
 * calling them.
 */
#include "native/graphics/NSColor.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/SystemVersion.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSImage.h"
#include "native/graphics/WrappedArrays.h"
#include "native/appkit/Unsupported.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cmath>

namespace Cocoa {

namespace {

// The class looked up by name on every call.
Class named() { return NSClassFromString("NSColor"); }

// Drops the fraction instead of rounding, so 127.5 becomes 127. The step through int matters for
// input outside 0 to 255: converting such a double straight to an unsigned byte is undefined,
// whereas int to byte wraps modulo 256.
std::uint8_t byteOf(double value) { return static_cast<std::uint8_t>(static_cast<int>(std::trunc(value))); }

}  // namespace

// The function-local static runs the lookup on the first call and keeps the result for the life of
// the process, even if that result is null. Code that calls named() directly repeats the lookup
// each time.
Class NSColor::ClassRef() {
  static const Class classObject = named();
  return classObject;
}

// Alpha is turned round because Color counts 0 as opaque, and opacity then scales it: Alpha 51
// with opacity 0.5 gives (255 - 51) / 255.0 * 0.5 = 0.4. Opacity is not clamped here. The message
// is sent while the base is being initialised, so its arguments must not rely on members of this
// object; named() is a free function and needs none.
NSColor::NSColor(const Color& color, double opacity)
    : NSObject(objc::send<::id, "colorWithCalibratedRed:green:blue:alpha:">(
                   named(), color.Red / 255.0, color.Green / 255.0, color.Blue / 255.0,
                   (255 - color.Alpha) / 255.0 * opacity),
               false) {}

// The first call fixes the answer for this wrapper. A system colour that later resolves to
// different components still reports the old bytes here, whereas the component readers ask the
// native object each time.
Color NSColor::ColorValue() const {
  // A separate flag is needed because no Color can stand for "not yet computed": all zeros is
  // opaque black. It is set after the computation, so an exception there leaves the next call free
  // to try again.
  if (!cachedcolorcomputed) {
    cachedcolor = ComputeColorValue();
    cachedcolorcomputed = true;
  }
  return cachedcolor;
}

Color NSColor::ComputeColorValue() const {
  double red = 0.0, green = 0.0, blue = 0.0, alpha = 0.0;
  // Reading red, green and blue needs an RGB colour, so a grey, CMYK or catalog colour is
  // converted first. When the conversion gives nothing, the colour itself is read instead. The
  // four values start at zero, so if the getter writes nothing the result is black with alpha byte
  // 255, fully transparent.
  const std::shared_ptr<NSColor> calibrated = ConvertColorspace("NSCalibratedRGBColorSpace");
  (calibrated != nullptr && calibrated->Id() != nullptr ? *calibrated : *this).GetRGBA(red, green, blue, alpha);
  // Scales the fractions to bytes and turns opacity back into transparency. Red 0.5 gives 127.5
  // and so 127; opacity 0.25 gives 255 - 63.75 = 191.25 and so 191.
  return {byteOf(255.0 * red), byteOf(255.0 * green), byteOf(255.0 * blue), byteOf(255.0 - 255.0 * alpha)};
}

// Holds the byte Color, not the native object, so the colour space and any precision finer than a
// byte are lost.
Variant NSColor::VariantValue() const { return Variant(ColorValue()); }

// Compares native pointers, not colour values: an equal colour in another native object still goes
// to wrapOrNil. Returning the existing wrapper also keeps its cached Color.
std::shared_ptr<NSColor> NSColor::sameOrNew(::id converted) const {
  // The null test keeps a wrapper of nil from matching a failed conversion and returning itself as
  // if it had succeeded.
  if (converted != nullptr && converted == Id()) {
    // The lock yields nothing when no shared_ptr owns this wrapper, for example one on the stack,
    // and control then falls through to a fresh wrapper. The casts are needed because
    // weak_from_this comes from the Object base and is const in a const method.
    if (auto self = std::static_pointer_cast<NSColor>(std::const_pointer_cast<Object>(weak_from_this().lock()))) return self;
  }
  return wrapOrNil<NSColor>(converted);
}

std::shared_ptr<NSColor> NSColor::ConvertColorspace(const std::string& colorSpaceName) const {
  return sameOrNew(objc::send<::id, "colorUsingColorSpaceName:">(Id(), objc::string(colorSpaceName)));
}

std::shared_ptr<NSColor> NSColor::ConvertColorspace(const std::string& colorSpaceName,
                                                    const std::shared_ptr<NSObject>& deviceDescription) const {
  return sameOrNew(objc::send<::id, "colorUsingColorSpaceName:device:">(Id(), objc::string(colorSpaceName), idOf(deviceDescription)));
}

// The native method writes through the four pointers and has no status to return. Cocoa defines it
// for RGB colours, so other colours should go through ConvertColorspace first, as
// ComputeColorValue does.
void NSColor::GetRGBA(double& red, double& green, double& blue, double& alpha) const {
  objc::send<void, "getRed:green:blue:alpha:">(Id(), &red, &green, &blue, &alpha);
}

std::shared_ptr<NSColor> NSColor::ConvertColorspace(const std::shared_ptr<NSColorspace>& colorSpace) const {
  return sameOrNew(objc::send<::id, "colorUsingColorSpace:">(Id(), idOf(colorSpace)));
}

// Meant for colours in a CMYK space; unlike ComputeColorValue, it does no conversion of its own.
void NSColor::GetCMYKA(double& cyan, double& magenta, double& yellow, double& black, double& alpha) const {
  objc::send<void, "getCyan:magenta:yellow:black:alpha:">(Id(), &cyan, &magenta, &yellow, &black, &alpha);
}
// Hue, saturation and brightness are another reading of an RGB colour, so the same precondition
// holds as for GetRGBA. Hue comes back as a fraction of the circle, not in degrees.
void NSColor::GetHSBA(double& hue, double& saturation, double& brightness, double& alpha) const {
  objc::send<void, "getHue:saturation:brightness:alpha:">(Id(), &hue, &saturation, &brightness, &alpha);
}
// Needs a greyscale colour; white runs from 0 for black to 1 for white.
void NSColor::GetWA(double& white, double& alpha) const { objc::send<void, "getWhite:alpha:">(Id(), &white, &alpha); }

// The single component readers follow the same colour space rules as the grouped getters above and
// convert nothing. Alpha is the exception, as it does not belong to a particular colour model.
// Values are fractions, with alpha as opacity.
double NSColor::AlphaComponent() const { return objc::send<double, "alphaComponent">(Id()); }
double NSColor::BlackComponent() const { return objc::send<double, "blackComponent">(Id()); }
double NSColor::BlueComponent() const { return objc::send<double, "blueComponent">(Id()); }
double NSColor::BrightnessComponent() const { return objc::send<double, "brightnessComponent">(Id()); }
double NSColor::CyanComponent() const { return objc::send<double, "cyanComponent">(Id()); }
double NSColor::GreenComponent() const { return objc::send<double, "greenComponent">(Id()); }
double NSColor::HueComponent() const { return objc::send<double, "hueComponent">(Id()); }
double NSColor::MagentaComponent() const { return objc::send<double, "magentaComponent">(Id()); }
double NSColor::RedComponent() const { return objc::send<double, "redComponent">(Id()); }
double NSColor::SaturationComponent() const { return objc::send<double, "saturationComponent">(Id()); }
double NSColor::WhiteComponent() const { return objc::send<double, "whiteComponent">(Id()); }
double NSColor::YellowComponent() const { return objc::send<double, "yellowComponent">(Id()); }
std::int64_t NSColor::NumberOfComponents() const { return objc::send<std::int64_t, "numberOfComponents">(Id()); }

// The native call takes no length and writes as many values as the colour has, so the vector must
// be sized beforehand. Alpha is counted: an RGB colour gives four entries, alpha last. Clamping at
// 0 keeps a negative count from turning into a huge size. The buffer of doubles relies on the
// native float type being 64 bits wide.
std::vector<double> NSColor::Components() const {
  std::vector<double> components(static_cast<std::size_t>(std::max<std::int64_t>(0, NumberOfComponents())));
  if (!components.empty()) objc::send<void, "getComponents:">(Id(), components.data());
  return components;
}

// Catalog and colour names belong to named colours such as the system ones. They identify the
// colour for CatalogColor, while the localized forms are for display and should not be used as
// keys.
std::string NSColor::CatalogNameComponent() const { return objc::text(objc::send<::id, "catalogNameComponent">(Id())); }
std::string NSColor::ColorNameComponent() const { return objc::text(objc::send<::id, "colorNameComponent">(Id())); }
std::string NSColor::LocalizedCatalogNameComponent() const {
  return objc::text(objc::send<::id, "localizedCatalogNameComponent">(Id()));
}
std::string NSColor::LocalizedColorNameComponent() const {
  return objc::text(objc::send<::id, "localizedColorNameComponent">(Id()));
}
std::string NSColor::ColorSpaceName() const { return objc::text(objc::send<::id, "colorSpaceName">(Id())); }

std::shared_ptr<NSColorspace> NSColor::ColorSpace() const { return wrapOrNil<NSColorspace>(objc::send<::id, "colorSpace">(Id())); }
// The fraction is the share of the other colour: 0.25 mixes a quarter of it with three quarters of
// this one.
std::shared_ptr<NSColor> NSColor::BlendedColor(double fraction, const std::shared_ptr<NSColor>& color) const {
  return wrapOrNil<NSColor>(objc::send<::id, "blendedColorWithFraction:ofColor:">(Id(), fraction, idOf(color)));
}
std::shared_ptr<NSColor> NSColor::ColorWithAlpha(double alpha) const {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithAlphaComponent:">(Id(), alpha));
}
std::shared_ptr<NSColor> NSColor::Highlight(double level) const {
  return wrapOrNil<NSColor>(objc::send<::id, "highlightWithLevel:">(Id(), level));
}
std::shared_ptr<NSColor> NSColor::Shadow(double level) const {
  return wrapOrNil<NSColor>(objc::send<::id, "shadowWithLevel:">(Id(), level));
}
std::shared_ptr<NSImage> NSColor::PatternImage() const { return wrapOrNil<NSImage>(objc::send<::id, "patternImage">(Id())); }

void NSColor::DrawSwatchInRect(NSRect rect) const { objc::send<void, "drawSwatchInRect:">(Id(), rect); }
// Sets both fill and stroke colour of the current graphics context, so a context must be current;
// the next two set one each.
void NSColor::SetColor() const { objc::send<void, "set">(Id()); }
void NSColor::SetFillColor() const { objc::send<void, "setFill">(Id()); }
void NSColor::SetStrokeColor() const { objc::send<void, "setStroke">(Id()); }

void NSColor::WriteToPasteboard(const std::shared_ptr<NSObject>& pasteboard) const {
  objc::send<void, "writeToPasteboard:">(Id(), idOf(pasteboard));
}
std::shared_ptr<NSColor> NSColor::ColorFromPasteboard(const std::shared_ptr<NSObject>& pasteboard) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorFromPasteboard:">(ClassRef(), idOf(pasteboard)));
}

std::shared_ptr<NSColor> NSColor::ColorspaceColor(const std::shared_ptr<NSColorspace>& colorSpace,
                                                  const std::vector<double>& components) {
  // Tests the native object, so an empty pointer and a wrapper of nil both stop here, before the
  // pointer is dereferenced below. The components should hold one value per channel of the space
  // plus alpha, so four for RGB; the count is passed on unchecked.
  if (idOf(colorSpace) == nullptr) return nullptr;
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithColorSpace:components:count:">(
      ClassRef(), colorSpace->Id(), components.data(), static_cast<std::int64_t>(components.size())));
}
std::shared_ptr<NSColor> NSColor::PatternImageColor(const std::shared_ptr<NSImage>& image) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithPatternImage:">(ClassRef(), idOf(image)));
}

bool NSColor::IgnoresAlpha() { return objc::send<BOOL, "ignoresAlpha">(ClassRef()) != 0; }
// Changes a setting of the class, not of one colour, so it affects the whole process.
void NSColor::IgnoresAlpha(bool value) { objc::send<void, "setIgnoresAlpha:">(ClassRef(), static_cast<BOOL>(value)); }

// Takes fractions from 0 to 1 with alpha as opacity, so a byte of 51 must be passed as 0.2. Device
// and calibrated variants with equal numbers are different colours, as they lie in different
// spaces.
std::shared_ptr<NSColor> NSColor::ColorWithRGB(double red, double green, double blue, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithDeviceRed:green:blue:alpha:">(ClassRef(), red, green, blue, alpha));
}
std::shared_ptr<NSColor> NSColor::ColorWithRGBACalibrated(double red, double green, double blue, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithCalibratedRed:green:blue:alpha:">(ClassRef(), red, green, blue, alpha));
}
std::shared_ptr<NSColor> NSColor::ColorWithSRGB(double red, double green, double blue, double alpha) {
  // Uses sendIfAnswered because a plain message to a class that lacks the selector raises an
  // Objective-C exception.
  return wrapOrNil<NSColor>(sendIfAnswered<::id, "colorWithSRGBRed:green:blue:alpha:">(objc::asId(ClassRef()), red, green, blue, alpha));
}
// Hue is a fraction of the circle: 120 degrees is passed as 120 / 360, about 0.333.
std::shared_ptr<NSColor> NSColor::colorWithHSB(double hue, double saturation, double brightness, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithDeviceHue:saturation:brightness:alpha:">(ClassRef(), hue, saturation, brightness, alpha));
}
std::shared_ptr<NSColor> NSColor::ColorWithHSBACalibrated(double hue, double saturation, double brightness, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithCalibratedHue:saturation:brightness:alpha:">(ClassRef(), hue, saturation, brightness, alpha));
}
std::shared_ptr<NSColor> NSColor::colorWithCMYK(double cyan, double magenta, double yellow, double black, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithDeviceCyan:magenta:yellow:black:alpha:">(ClassRef(), cyan, magenta, yellow, black, alpha));
}
std::shared_ptr<NSColor> NSColor::ColorWithWA(double white, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithDeviceWhite:alpha:">(ClassRef(), white, alpha));
}
std::shared_ptr<NSColor> NSColor::ColorWithWACalibrated(double white, double alpha) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithCalibratedWhite:alpha:">(ClassRef(), white, alpha));
}
std::shared_ptr<NSColor> NSColor::GenericGamma22Color(double white, double alpha) {
  return wrapOrNil<NSColor>(sendIfAnswered<::id, "colorWithGenericGamma22White:alpha:">(objc::asId(ClassRef()), white, alpha));
}

std::shared_ptr<NSColor> NSColor::AlternateSelectedControlColor() { return wrapAlways<NSColor>(objc::send<::id, "alternateSelectedControlColor">(named())); }
std::shared_ptr<NSColor> NSColor::AlternateSelectedControlTextColor() { return wrapAlways<NSColor>(objc::send<::id, "alternateSelectedControlTextColor">(named())); }
std::shared_ptr<NSColor> NSColor::Black() { return wrapAlways<NSColor>(objc::send<::id, "blackColor">(named())); }
std::shared_ptr<NSColor> NSColor::Blue() { return wrapAlways<NSColor>(objc::send<::id, "blueColor">(named())); }
std::shared_ptr<NSColor> NSColor::Brown() { return wrapAlways<NSColor>(objc::send<::id, "brownColor">(named())); }
std::shared_ptr<NSColor> NSColor::Clear() { return wrapAlways<NSColor>(objc::send<::id, "clearColor">(named())); }
std::shared_ptr<NSColor> NSColor::Cyan() { return wrapAlways<NSColor>(objc::send<::id, "cyanColor">(named())); }
std::shared_ptr<NSColor> NSColor::DarkGray() { return wrapAlways<NSColor>(objc::send<::id, "darkGrayColor">(named())); }
std::shared_ptr<NSColor> NSColor::Gray() { return wrapAlways<NSColor>(objc::send<::id, "grayColor">(named())); }
std::shared_ptr<NSColor> NSColor::Green() { return wrapAlways<NSColor>(objc::send<::id, "greenColor">(named())); }
std::shared_ptr<NSColor> NSColor::LightGray() { return wrapAlways<NSColor>(objc::send<::id, "lightGrayColor">(named())); }
std::shared_ptr<NSColor> NSColor::Magenta() { return wrapAlways<NSColor>(objc::send<::id, "magentaColor">(named())); }
std::shared_ptr<NSColor> NSColor::Orange() { return wrapAlways<NSColor>(objc::send<::id, "orangeColor">(named())); }
std::shared_ptr<NSColor> NSColor::Purple() { return wrapAlways<NSColor>(objc::send<::id, "purpleColor">(named())); }
std::shared_ptr<NSColor> NSColor::Red() { return wrapAlways<NSColor>(objc::send<::id, "redColor">(named())); }
std::shared_ptr<NSColor> NSColor::White() { return wrapAlways<NSColor>(objc::send<::id, "whiteColor">(named())); }
std::shared_ptr<NSColor> NSColor::Yellow() { return wrapAlways<NSColor>(objc::send<::id, "yellowColor">(named())); }
std::shared_ptr<NSColor> NSColor::ControlBackgroundColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlBackgroundColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlDarkShadowColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlDarkShadowColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlHighlightColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlHighlightColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlLightHighlightColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlLightHighlightColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlShadowColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlShadowColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ControlTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "controlTextColor">(ClassRef())); }
// The selector puts the word "disabled" first, unlike the method name, so it cannot be derived
// from the name as for its neighbours.
std::shared_ptr<NSColor> NSColor::ControlTextColorDisabled() { return wrapOrNil<NSColor>(objc::send<::id, "disabledControlTextColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::GridColor() { return wrapOrNil<NSColor>(objc::send<::id, "gridColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::HeaderColor() { return wrapOrNil<NSColor>(objc::send<::id, "headerColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::HeaderTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "headerTextColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::HighlightColor() { return wrapOrNil<NSColor>(objc::send<::id, "highlightColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::KeyboardFocusIndicatorColor() { return wrapOrNil<NSColor>(objc::send<::id, "keyboardFocusIndicatorColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::KnobColor() { return wrapOrNil<NSColor>(objc::send<::id, "knobColor">(ClassRef())); }
// Two conditions apply: the system version check decides first, giving nullptr without sending
// anything when it fails, and sendIfAnswered then handles the message itself. SecondaryLabelColor
// works the same way.
std::shared_ptr<NSColor> NSColor::LabelColor() {
  return Carbon::IsYosemite() ? wrapOrNil<NSColor>(sendIfAnswered<::id, "labelColor">(objc::asId(ClassRef()))) : nullptr;
}
std::shared_ptr<NSColor> NSColor::ScrollBarColor() { return wrapOrNil<NSColor>(objc::send<::id, "scrollBarColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SecondaryLabelColor() {
  return Carbon::IsYosemite() ? wrapOrNil<NSColor>(sendIfAnswered<::id, "secondaryLabelColor">(objc::asId(ClassRef()))) : nullptr;
}
std::shared_ptr<NSColor> NSColor::SecondarySelectedControlColor() { return wrapOrNil<NSColor>(objc::send<::id, "secondarySelectedControlColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedControlColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedControlColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedControlTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedControlTextColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedKnobColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedKnobColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedMenuItemColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedMenuItemColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedMenuItemTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedMenuItemTextColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedTextBackgroundColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedTextBackgroundColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::SelectedTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "selectedTextColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::ShadowColor() { return wrapOrNil<NSColor>(objc::send<::id, "shadowColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::TextBackgroundColor() { return wrapOrNil<NSColor>(objc::send<::id, "textBackgroundColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::TextColor() { return wrapOrNil<NSColor>(objc::send<::id, "textColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::underPageBackgroundColor() {
  return Carbon::IsMountainLion() ? wrapOrNil<NSColor>(
                                        sendSupported<::id, "NSColor", "underPageBackgroundColor">(objc::asId(ClassRef()))) : nullptr;
}
std::shared_ptr<NSColor> NSColor::WindowBackgroundColor() { return wrapOrNil<NSColor>(objc::send<::id, "windowBackgroundColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::WindowFrameColor() { return wrapOrNil<NSColor>(objc::send<::id, "windowFrameColor">(ClassRef())); }
std::shared_ptr<NSColor> NSColor::WindowFrameTextColor() { return wrapOrNil<NSColor>(objc::send<::id, "windowFrameTextColor">(ClassRef())); }

std::shared_ptr<NSColor> NSColor::CatalogColor(const std::string& catalogName, const std::string& colorName) {
  return wrapOrNil<NSColor>(objc::send<::id, "colorWithCatalogName:colorName:">(ClassRef(), objc::string(catalogName), objc::string(colorName)));
}

// The four named tints below all come through here. The enum is cast to a 64-bit integer so that
// the argument has the width the native method expects.
std::shared_ptr<NSColor> NSColor::ControlTint(NSControlTint tint) {
  return wrapAlways<NSColor>(objc::send<::id, "colorForControlTint:">(named(), static_cast<std::int64_t>(tint)));
}
std::shared_ptr<NSColor> NSColor::ControlTintDefault() { return ControlTint(NSControlTint::Default); }
std::shared_ptr<NSColor> NSColor::ControlTintBlue() { return ControlTint(NSControlTint::Blue); }
std::shared_ptr<NSColor> NSColor::ControlTintGraphite() { return ControlTint(NSControlTint::Graphite); }
std::shared_ptr<NSColor> NSColor::ControlTintClear() { return ControlTint(NSControlTint::Clear); }

NSColor::NSControlTint NSColor::CurrentControlTint() {
  // The number is cast without a check, so a value that matches no enumerator reaches the caller
  // as it is; a switch over the result needs a default.
  return static_cast<NSControlTint>(objc::send<std::int64_t, "currentControlTint">(ClassRef()));
}

// Order matters, as rows take the colours in turn: with two entries, row 3 uses index 3 % 2 = 1.
// Check for an empty vector before taking that remainder.
std::vector<std::shared_ptr<NSColor>> NSColor::ControlAlternatingRowBackgroundColors() {
  return wrapEach<NSColor>(objc::send<::id, "controlAlternatingRowBackgroundColors">(ClassRef()));
}

}  // namespace Cocoa
