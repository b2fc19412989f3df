/*
 * Picks the colour for a template picture: the one the tray host announces in a window property
 * or, failing that, one of two fixed greys chosen by the brightness of the icon window's pixels.
 * These are read back from the window, so it must be cleared first, or the old picture would count
 * as tray background.
 */
#include "platform/tray/TrayColours.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace tray {

namespace {

constexpr Rgb kDark{0x24, 0x24, 0x24};
constexpr Rgb kLight{0xee, 0xee, 0xee};

// One channel of a pixel of a true-colour visual, scaled to 0...255.
unsigned channel(unsigned long pixel, unsigned long mask) {
  // A mask of 0 has no set bit for the loop below to find.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // Dividing by the shifted mask stretches a narrow channel to the full range: mask 0xf800 gives
  // shift 11, and a raw 16 of 31 becomes 16 * 255 / 31 = 131.
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

Rgb TrayColours::foreground(Display* display, Window host, Window icon) {
  if (auto colour = announced(display, host)) return *colour;
  return lightBehind(display, icon) ? kDark : kLight;
}

// The first three of the property's twelve 16-bit values: foreground red, green and blue.
std::optional<Rgb> TrayColours::announced(Display* display, Window host) {
  if (host == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Atom colours = XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False);
  if (XGetWindowProperty(display, host, colours, 0, 12, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
      Success)
    return std::nullopt;
  std::optional<Rgb> colour;
  if (type == XA_CARDINAL && format == 32 && count >= 3) {
    // Xlib hands back format 32 items as an array of long, even where long has 64 bits.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    const auto eight = [](unsigned long value) { return static_cast<std::uint8_t>((value & 0xffff) >> 8); };
    colour = Rgb{eight(values[0]), eight(values[1]), eight(values[2])};
  }
  if (data != nullptr) XFree(data);
  return colour;
}

// The mean luminance (Rec. 601 weights) of the icon's pixels.
bool TrayColours::lightBehind(Display* display, Window icon) {
  XWindowAttributes attributes{};
  // XGetImage on a window that is not viewable is an X error, so such an icon counts as dark
  // behind and gets kLight.
  if (!XGetWindowAttributes(display, icon, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, icon, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  double sum = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      unsigned long pixel = XGetPixel(image, x, y);
      sum += 0.299 * channel(pixel, image->red_mask) + 0.587 * channel(pixel, image->green_mask) +
             0.114 * channel(pixel, image->blue_mask);
    }
  const double pixels = static_cast<double>(image->width) * image->height;
  XDestroyImage(image);
  return pixels > 0 && sum / pixels > 128;
}

}  // namespace tray
