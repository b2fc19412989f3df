// The pixels of a native image drawn to fit a square of the tray's icon size, as a cairo surface.
#pragma once

#include "platform/objc/Message.h"

#include <cairo.h>

namespace tray {

class IconPicture {
 public:
  // A new ARGB32 surface of `size` x `size` pixels with `image` drawn centred and scaled to fit; a template
  // image keeps its alpha and takes a light foreground colour. nullptr for a nil or empty image.
  static cairo_surface_t* render(id image, int size, bool asTemplate);

 private:
  static void copyPixels(id bitmap, cairo_surface_t* surface);
  static void recolour(cairo_surface_t* surface);
};

}  // namespace tray
