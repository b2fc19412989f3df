/*
 * Creates a native list style and asks it for the marker text of an item.
 */
#include "native/text/NSTextList.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

// The format and options are set only here, while the starting number can change later.
NSTextList::NSTextList(const std::string& markerFormat, std::uint32_t options)
    : NSObject(objc::send<::id, "initWithMarkerFormat:options:">(Allocate("NSTextList"), objc::string(markerFormat),
                                                                  objc::NativeEnum{options}),
               true) {}

// The item number is narrowed to int, so it must fit 32 bits: 4294967299 would go out as 3.
// StartingItemNumber is not added here.
std::string NSTextList::Marker(std::int64_t itemNumber) const {
  return objc::text(objc::send<::id, "markerForItemNumber:">(Id(), static_cast<int>(itemNumber)));
}

std::uint32_t NSTextList::ListOptions() const {
  return static_cast<std::uint32_t>(objc::send<objc::NativeEnum, "listOptions">(Id()));
}

std::string NSTextList::MarkerFormat() const { return objc::text(objc::send<::id, "markerFormat">(Id())); }

std::int64_t NSTextList::StartingItemNumber() const { return objc::send<std::int64_t, "startingItemNumber">(Id()); }

void NSTextList::StartingItemNumber(std::int64_t value) { objc::send<void, "setStartingItemNumber:">(Id(), value); }

}  // namespace Cocoa
