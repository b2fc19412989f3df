// A native image as the pictures a status notifier host takes: ARGB32 pixmaps in network byte order
// at the usual panel sizes, and PNG data for a menu row.
#pragma once

#include "platform/tray/IconPicture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tray {

struct Pixmap {
  int size = 0;                     // width and height
  std::vector<std::uint8_t> argb;   // size * size pixels, A R G B each, not premultiplied
};

class IconPixmaps {
 public:
  static constexpr int kSizes[] = {16, 22, 24, 32, 48};
  // Where the host announces no colour for a template image: light in a dark outline, which differs
  // clearly from dark and light panels alike.
  static constexpr Rgb kUnannouncedForeground{0xf0, 0xf0, 0xf0};
  static constexpr Rgb kUnannouncedOutline{0x10, 0x10, 0x10};

  // `image` at each of kSizes (none for a nil or empty image); a template image in `foreground`, or,
  // for none, in the unannounced colours.
  static std::vector<Pixmap> of(id image, bool asTemplate, std::optional<Rgb> foreground);
  // `image` drawn at `size` as a PNG file's bytes; none for a nil or empty image.
  static std::vector<std::uint8_t> png(id image, int size);
};

}  // namespace tray
