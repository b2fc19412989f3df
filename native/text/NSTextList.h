// A native list style of paragraphs: a marker format, option bits and a starting item number.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <string>

namespace Cocoa {

class NSTextList : public NSObject {
 public:
  using NSObject::NSObject;
  // Owned by the wrapper; the options go out zero-extended.
  NSTextList(const std::string& markerFormat, std::uint32_t options);

  // The marker text of an item ("{decimal}." gives "3." for 3).
  std::string Marker(std::int64_t itemNumber) const;

  std::uint32_t ListOptions() const;
  std::string MarkerFormat() const;
  std::int64_t StartingItemNumber() const;
  void StartingItemNumber(std::int64_t value);
};

}  // namespace Cocoa
