// A dock tile: the badge shown on the application's or a window's tile, and the view drawn in it.
// GNUstep keeps a tile's values but shows no dock, and neither the application nor a window
// hands out a tile; messages it does not answer send nothing and answer "", 0, nil or False.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <string>

namespace Cocoa {

class NSDockTile : public NSObject {
 public:
  using NSObject::NSObject;
  // A new native tile, owned by the wrapper; a wrapper of nil where the platform has no such class.
  NSDockTile();

  void Display();

  std::string BadgeLabel() const;
  void BadgeLabel(const std::string& label);
  // The badge text read as a number, truncated toward zero (0 beyond an Integer's range); written
  // as its decimal text.
  std::int64_t BadgeValue() const;
  void BadgeValue(std::int64_t value);
  // Raw references, neither retained nor released.
  ::id ContentView() const;
  void ContentView(::id view);
  ::id Owner() const;
  bool ShowsApplicationBadge() const;
  void ShowsApplicationBadge(bool shows);
  NSSize Size() const;
};

}  // namespace Cocoa
