/*
 * Fetches a colour by sending NSColor the selector spelled by the name, then reads it as RGB
 * bytes.
 */
#include "platform/framework/mends/SystemColors.h"

#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <cmath>

namespace appkit {

Color systemColor(const char* name) {
  id named = objc::send<id>(objc::asId(objc::cls<"NSColor">()), objc::selector(name));
  // A named colour has no red, green or blue of its own to read until converted.
  id rgb = objc::send<id, "colorUsingColorSpaceName:">(named, objc::string("NSCalibratedRGBColorSpace"));
  auto channel = [rgb](const char* component) {
    // Rounds to nearest: 0.5 gives 127.5, hence 128.
    return static_cast<std::uint8_t>(std::lround(objc::send<double>(rgb, objc::selector(component)) * 255));
  };
  return {channel("redComponent"), channel("greenComponent"), channel("blueComponent"), 0};
}

}  // namespace appkit
