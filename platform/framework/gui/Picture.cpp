/*
 * Loads, saves and edits pictures held as 32-bit cairo image surfaces. Open picks a reader by the
 * file's first bytes, and each reader converts its source to the premultiplied layout of cairo;
 * Named only finds a path in the bundle and passes it to Open. Drawing through Graphics and direct
 * pixel access share one surface, so direct access is framed by a flush before and, after writing,
 * a mark as dirty.
 */
#include "platform/framework/gui/Picture.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <cairo.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// cairo reports a failed creation through the surface's status, not by a null pointer. The failed
// surface is released before the throw, so the caller has nothing to free.
cairo_surface_t* checked(cairo_surface_t* surface) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw OutOfMemoryException("cannot make a picture");
  }
  return surface;
}

// The stride counts bytes and may include padding, so the row is found in bytes before the cast to
// whole pixels. Nothing is checked here: callers keep x and y inside the surface.
std::uint32_t* pixelAt(cairo_surface_t* surface, int x, int y) {
  auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<std::uint32_t*>(row) + x;
}

enum class Format { PNG, TIFF, Other };

Format formatOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, sizeof magic);
  // A file that cannot be opened or is shorter than four bytes ends here as Other; the AppKit
  // reader then decides whether it is a picture.
  if (!in) return Format::Other;
  if (std::memcmp(magic, "\x89PNG", 4) == 0) return Format::PNG;
  if (std::memcmp(magic, "II*\0", 4) == 0 || std::memcmp(magic, "MM\0*", 4) == 0) return Format::TIFF;
  return Format::Other;
}

// The picture of a file in another format that AppKit reads (JPEG, GIF, ...), taken from its bitmap
// of 8-bit samples (grey or RGB, with or without alpha); nullptr when it cannot be read.
cairo_surface_t* readWithAppKit(const std::filesystem::path& file) {
  constexpr unsigned int kAlphaFirst = 1, kAlphaNonpremultiplied = 2;
  // The data and the bitmap are autoreleased into this pool and go when the function returns, so
  // `bytes` must not outlive it; the surface gets a copy of the pixels.
  objc::AutoreleasePool pool;
  id data = objc::send<id, "dataWithContentsOfFile:">(objc::cls<"NSData">(), objc::string(file.string()));
  id rep = data ? objc::send<id, "imageRepWithData:">(objc::cls<"NSBitmapImageRep">(), data) : nullptr;
  // The loop below reads one byte for each sample, with the samples of a pixel side by side;
  // deeper or planar bitmaps are refused.
  if (rep == nullptr || objc::send<long, "bitsPerSample">(rep) != 8 || objc::send<BOOL, "isPlanar">(rep)) return nullptr;
  const long width = objc::send<long, "pixelsWide">(rep), height = objc::send<long, "pixelsHigh">(rep);
  const long samples = objc::send<long, "samplesPerPixel">(rep), stride = objc::send<long, "bytesPerRow">(rep);
  const bool alpha = objc::send<BOOL, "hasAlpha">(rep);
  const unsigned int format = objc::send<unsigned int, "bitmapFormat">(rep);
  const auto* bytes = objc::send<const std::uint8_t*, "bitmapData">(rep);
  const long colours = samples - (alpha ? 1 : 0);
  if (bytes == nullptr || width <= 0 || height <= 0 || (colours != 1 && colours != 3)) return nullptr;
  cairo_surface_t* surface = checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
  cairo_surface_flush(surface);
  for (long y = 0; y < height; ++y)
    for (long x = 0; x < width; ++x) {
      const std::uint8_t* p = bytes + y * stride + x * samples;
      std::uint32_t a = 255;
      // With alpha first, the increment leaves p at the first colour, so p[0] to p[2] are the
      // colours in both layouts. With alpha last, it follows the colours, at p[1] for grey or p[3]
      // for RGB.
      if (alpha) a = (format & kAlphaFirst) ? *p++ : p[colours];
      std::uint32_t r = p[0], g = colours == 3 ? p[1] : r, b = colours == 3 ? p[2] : r;
      // cairo wants colours already multiplied by alpha: r = 200 with a = 128 becomes 200 * 128 /
      // 255 = 100.
      if (format & kAlphaNonpremultiplied) r = r * a / 255, g = g * a / 255, b = b * a / 255;
      *pixelAt(surface, int(x), int(y)) = (a << 24) | (r << 16) | (g << 8) | b;
    }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// libtiff's messages are kept from stderr: a picture that cannot be read is reported by the exception.
int quietly(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// The first image of a TIFF file, or nullptr when it cannot be read.
cairo_surface_t* readTIFF(const std::filesystem::path& file) {
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quietly, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quietly, nullptr);
  // Declared after the options, so the file is closed before they are freed. The quiet handlers
  // belong to this file alone, not to the whole process.
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpenExt(file.c_str(), "r", options.get()), TIFFClose);
  std::uint32_t width = 0, height = 0;
  // 32767 is the largest side cairo accepts for an image surface.
  if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
      !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0 || width > 32767 ||
      height > 32767)
    return nullptr;
  // Not passed through checked: a failure here returns nullptr like the other read failures, and
  // Open turns it into an IOException.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
  std::vector<std::uint32_t> raster(std::size_t(width) * height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      !TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // libtiff gives premultiplied R, G, B, A from the lowest byte up; cairo wants A, R, G, B from the highest.
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      // For example, 0x80102030 from libtiff has R = 0x30, G = 0x20, B = 0x10 and A = 0x80, and is
      // stored as 0x80302010.
      std::uint32_t p = raster[std::size_t(y) * width + x];
      *pixelAt(surface, int(x), int(y)) = (TIFFGetA(p) << 24) | (TIFFGetR(p) << 16) | (TIFFGetG(p) << 8) | TIFFGetB(p);
    }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

Picture::Picture(int width, int height)
    : surface_(checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))), alpha_(true) {}

// The third argument only selects this constructor. A new RGB24 surface starts black, so it is
// painted white.
Picture::Picture(int width, int height, int)
    : surface_(checked(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height))), alpha_(false) {
  cairo_t* c = cairo_create(surface_);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  cairo_destroy(c);
}

// Takes over the caller's reference to the surface; the destructor releases it.
Picture::Picture(cairo_surface_t* surface) : surface_(surface), alpha_(true) {}

Picture::~Picture() {
  // The drawing context goes before the surface it draws on; left to the member's own destructor,
  // it would go after.
  graphics_.reset();
  cairo_surface_destroy(surface_);
}

std::shared_ptr<Picture> Picture::Open(const std::filesystem::path& file) {
  cairo_surface_t* loaded = nullptr;
  switch (formatOf(file)) {
    case Format::PNG: loaded = cairo_image_surface_create_from_png(file.c_str()); break;
    case Format::TIFF: loaded = readTIFF(file); break;
    case Format::Other: loaded = readWithAppKit(file); break;
  }
  // The PNG loader of cairo returns a surface with an error status, while the other two readers
  // return nullptr, so both are tested. Destroying a null surface does nothing.
  if (loaded == nullptr || cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(loaded);
    throw IOException("cannot read the picture " + file.string());
  }
  return std::shared_ptr<Picture>(new Picture(loaded));
}

// A name with the extension of a picture type names that file; without, the first type found wins.
std::shared_ptr<Picture> Picture::Named(const std::string& name) {
  static const std::vector<std::string> types = {"png", "tiff", "tif"};
  id bundle = objc::send<id, "mainBundle">(objc::cls<"NSBundle">());
  auto find = [bundle](const std::string& base, const std::string& type) {
    return objc::text(objc::send<id, "pathForResource:ofType:">(bundle, objc::string(base), objc::string(type)));
  };
  std::string extension = std::filesystem::path(name).extension().string();
  std::string path;
  // "logo.png" is looked up as "logo" of type "png". The ending of "logo.v2" is no picture type,
  // so the whole name is tried with each type in turn.
  if (extension.size() > 1 && std::find(types.begin(), types.end(), extension.substr(1)) != types.end())
    path = find(name.substr(0, name.size() - extension.size()), extension.substr(1));
  else
    for (const std::string& type : types)
      if (path.empty()) path = find(name, type);
  if (path.empty()) throw IOException("no picture named " + name);
  return Open(path);
}

void Picture::Save(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw IOException("cannot write the picture " + file.string());
}

int Picture::Width() const { return cairo_image_surface_get_width(surface_); }
int Picture::Height() const { return cairo_image_surface_get_height(surface_); }

::Graphics& Picture::Graphics() {
  // Made on the first call and then kept, so state set on the Graphics lasts from one call to the
  // next.
  if (!graphics_) {
    cairo_t* context = cairo_create(surface_);
    graphics_ = std::make_unique<::Graphics>(context, Width(), Height());
    // This gives up the reference from cairo_create, so the Graphics has to hold one of its own.
    cairo_destroy(context);
  }
  return *graphics_;
}

// Pixels are premultiplied ARGB in native byte order.
Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {0, 0, 0, 255};
  cairo_surface_flush(surface_);
  std::uint32_t p = *pixelAt(surface_, x, y);
  // The top byte of an RGB24 pixel is undefined, so an opaque picture does not read it.
  unsigned a = alpha_ ? p >> 24 : 255;
  if (a == 0) return {0, 0, 0, 255};
  // Undoes the premultiplication, rounding to nearest. Low alpha loses precision, and a value can
  // shift slightly: 200 written with a = 128 is stored as 100 and reads back as 25564 / 128 = 199.
  auto channel = [a](unsigned v) { return static_cast<std::uint8_t>((v * 255 + a / 2) / a); };
  return {channel((p >> 16) & 0xFF), channel((p >> 8) & 0xFF), channel(p & 0xFF), static_cast<std::uint8_t>(255 - a)};
}

void Picture::Pixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  cairo_surface_flush(surface_);
  // Color.Alpha counts transparency and the surface stores opacity, hence the subtraction. An
  // opaque picture ignores the transparency given.
  unsigned a = alpha_ ? 255u - color.Alpha : 255u;
  auto channel = [a](unsigned v) { return (v * a + 127) / 255; };
  *pixelAt(surface_, x, y) = (a << 24) | (channel(color.Red) << 16) | (channel(color.Green) << 8) | channel(color.Blue);
  cairo_surface_mark_dirty(surface_);
}
