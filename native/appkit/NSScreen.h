// A native display: the list of screens, each screen's frames, depth, description and scale.
// Conversions to backing pixels are the identity here (the platform has no backing scale).
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cocoa {

class NSColorspace;
class NSDictionary;

class NSScreen : public NSObject {
 public:
  using NSObject::NSObject;

  // nullptr when there is no such screen.
  static std::shared_ptr<NSScreen> MainScreen();
  static std::shared_ptr<NSScreen> DeepestScreen();
  // In the platform's order; empty, never absent, without screens.
  static std::vector<std::shared_ptr<NSScreen>> Screens();

  NSRect BackingAlignedRect(NSRect rect, std::uint64_t options) const;
  NSRect ConvertRectFromBacking(NSRect rect) const;
  NSRect ConvertRectToBacking(NSRect rect) const;
  // The window depths the screen supports, in the platform's order.
  std::vector<std::int64_t> SupportedWindowDepths() const;

  double BackingScaleFactor() const;
  // nullptr where the platform answers none.
  std::shared_ptr<NSColorspace> ColorSpace() const;
  std::int64_t Depth() const;
  std::shared_ptr<NSDictionary> DeviceDescription() const;
  NSRect Frame() const;
  // The frame less the areas panels and menu bars keep for themselves.
  NSRect VisibleFrame() const;

 private:
  // The native class "NSScreen".
  static Class ClassRef();
};

}  // namespace Cocoa
