// A native image as the pictures a status notifier host takes: ARGB32 pixmaps in network byte order
// at the usual panel sizes, and PNG data for a menu row.
#pragma once

#include "platform/tray/IconPicture.h"

#include <cstdint>
#include <vector>

namespace tray {

struct Pixmap {
  int size = 0;                     // width and height
  std::vector<std::uint8_t> argb;   // size * size pixels, A R G B each, not premultiplied
};

class IconPixmaps {
 public:
  static constexpr int kSizes[] = {16, 22, 24, 32, 48};
  // `image` at each of kSizes (none for a nil or empty image); a template image in `foreground`.
  static std::vector<Pixmap> of(id image, bool asTemplate, Rgb foreground);
  // `image` drawn at `size` as a PNG file's bytes; none for a nil or empty image.
  static std::vector<std::uint8_t> png(id image, int size);
};

}  // namespace tray
