/*
 * Asks the platform's screen class for its screens and wraps the answers, then forwards each
 * question about a screen to the native object behind the wrapper. Single screens, colour spaces
 * and descriptions become a null pointer when the platform answers nil, while the list of screens
 * becomes an empty vector. The three backing conversions share one template that tests for the
 * selector before sending it. Nothing is cached, so each call reflects the platform's current
 * state.
 */
#include "native/appkit/NSScreen.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NamedColorSpaces.h"

namespace Cocoa {

namespace {

// The rectangle the platform answers for `S`, or `rect` itself where it has no such conversion.
template <objc::Name S, class... A>
NSRect convertedOrSame(::id screen, NSRect rect, A... args) {
  // S names both the selector tested here and the one sent below, so the two cannot drift apart.
  if (!objc::responds(screen, objc::sel<S>())) return rect;
  return objc::send<NSRect, S>(screen, rect, args...);
}

}  // namespace

Class NSScreen::ClassRef() { return objc::cls<"NSScreen">(); }

std::shared_ptr<NSScreen> NSScreen::MainScreen() {
  return wrapOrNil<NSScreen>(objc::send<::id, "mainScreen">(ClassRef()));
}
std::shared_ptr<NSScreen> NSScreen::DeepestScreen() {
  return wrapOrNil<NSScreen>(objc::send<::id, "deepestScreen">(ClassRef()));
}
std::vector<std::shared_ptr<NSScreen>> NSScreen::Screens() {
  std::vector<std::shared_ptr<NSScreen>> screens;
  ::id answer = objc::send<::id, "screens">(ClassRef());
  if (answer == nullptr) return screens;
  const NSArray array(answer, false);
  for (std::uint64_t i = 0; i < array.Count(); ++i) {
    screens.push_back(wrapAlways<NSScreen>(array.Value(static_cast<std::int64_t>(i))));
  }
  return screens;
}

NSRect NSScreen::BackingAlignedRect(NSRect rect, std::uint64_t options) const {
  return convertedOrSame<"backingAlignedRect:options:">(Id(), rect, options);
}
NSRect NSScreen::ConvertRectFromBacking(NSRect rect) const {
  return convertedOrSame<"convertRectFromBacking:">(Id(), rect);
}
NSRect NSScreen::ConvertRectToBacking(NSRect rect) const { return convertedOrSame<"convertRectToBacking:">(Id(), rect); }
std::vector<std::int64_t> NSScreen::SupportedWindowDepths() const {
  std::vector<std::int64_t> depths;
  const int* depth = objc::send<const int*, "supportedWindowDepths">(Id());
  // The platform's list is a C array ended by 0: {5, 7, 0} gives two depths. A null pointer gives
  // an empty vector.
  for (; depth != nullptr && *depth != 0; ++depth) depths.push_back(*depth);
  return depths;
}

double NSScreen::BackingScaleFactor() const { return objc::send<double, "backingScaleFactor">(Id()); }
// GNUstep's screens (and the windows on them) draw in device RGB, and name no colour space object.
std::shared_ptr<NSColorspace> NSScreen::ColorSpace() const {
  // Checked first so that a wrapper of nil gets no colour space rather than the device RGB
  // fallback below.
  if (Id() == nullptr) return nullptr;
  if (objc::responds(Id(), objc::sel<"colorSpace">()))
    return wrapOrNil<NSColorspace>(objc::send<::id, "colorSpace">(Id()));
  return wrapOrNil<NSColorspace>(ColorSpaceNamed("NSDeviceRGBColorSpace"));
}
// The native method returns a C int, so it is read as one and widened afterwards.
std::int64_t NSScreen::Depth() const { return objc::send<int, "depth">(Id()); }
std::shared_ptr<NSDictionary> NSScreen::DeviceDescription() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "deviceDescription">(Id()));
}
NSRect NSScreen::Frame() const { return objc::send<NSRect, "frame">(Id()); }
NSRect NSScreen::VisibleFrame() const { return objc::send<NSRect, "visibleFrame">(Id()); }

}  // namespace Cocoa
