// The pixels of a native image drawn to fit a square of the tray's icon size, as a cairo surface.
#pragma once

#include "platform/objc/Message.h"

#include <cairo.h>

#include <cstdint>

namespace tray {

struct Rgb {
  std::uint8_t red, green, blue;
};

class IconPicture {
 public:
  // A new ARGB32 surface of `size` x `size` pixels with `image` drawn centred and scaled to fit; a template
  // image keeps its alpha and takes the colour `foreground`. nullptr for a nil or empty image.
  static cairo_surface_t* render(id image, int size, bool asTemplate, Rgb foreground);
  // Lays a band of `colour`, `width` pixels wide, around what `surface` shows, under it.
  static void outline(cairo_surface_t* surface, Rgb colour, int width);

 private:
  static void copyPixels(id bitmap, cairo_surface_t* surface);
  static void recolour(cairo_surface_t* surface, Rgb foreground);
};

}  // namespace tray
