// The geometry the sweeps of windows, views, menus, images, drawing and text pass: an ordinary value,
// then empty, negative, NaN, infinite and far-off ones.
#include "tests/native/sweep/Inputs.h"

#include <limits>

namespace sweep {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

}  // namespace

std::vector<Input<Cocoa::NSPoint>> points() {
  return {{"a point", [] { return Cocoa::NSPoint{10, 20}; }},
          {"a point of NaN", [] { return Cocoa::NSPoint{nan, nan}; }},
          {"an infinite point", [] { return Cocoa::NSPoint{infinity, -infinity}; }},
          {"a point far off", [] { return Cocoa::NSPoint{-1e12, 1e12}; }},
          {"a point past the range of a float", [] { return Cocoa::NSPoint{-1e300, 1e300}; }}};
}

std::vector<Input<Cocoa::NSSize>> sizes() {
  return {{"a size", [] { return Cocoa::NSSize{40, 30}; }},
          {"an empty size", [] { return Cocoa::NSSize{0, 0}; }},
          {"a negative size", [] { return Cocoa::NSSize{-40, -30}; }},
          {"a size of NaN", [] { return Cocoa::NSSize{nan, nan}; }},
          {"an infinite size", [] { return Cocoa::NSSize{infinity, infinity}; }},
          {"a huge size", [] { return Cocoa::NSSize{1e300, 1e300}; }}};
}

// The ordinary point with each size, then each other point with the ordinary size.
std::vector<Input<Cocoa::NSRect>> rectangles() {
  std::vector<Input<Cocoa::NSRect>> all;
  const auto corners = points();
  const auto extents = sizes();
  for (const auto& size : extents)
    all.push_back({size.name == "a size" ? "a rectangle" : "a rectangle of " + size.name,
                   [origin = corners[0].make, make = size.make] { return Cocoa::NSRect{origin(), make()}; }});
  for (std::size_t i = 1; i < corners.size(); ++i)
    all.push_back({"a rectangle at " + corners[i].name,
                   [make = corners[i].make, extent = extents[0].make] { return Cocoa::NSRect{make(), extent()}; }});
  return all;
}

}  // namespace sweep
