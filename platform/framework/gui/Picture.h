// A picture of the framework over a cairo image surface. Picture(w, h) has an alpha channel and starts
// fully transparent; Picture(w, h, depth) is opaque and starts white.
#pragma once

#include "platform/framework/runtime/Color.h"
#include "platform/framework/runtime/Object.h"

#include <filesystem>
#include <memory>
#include <string>

class Graphics;
typedef struct _cairo_surface cairo_surface_t;

class Picture : public Object {
 public:
  Picture(int width, int height);
  Picture(int width, int height, int depth);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Reads a PNG, TIFF, JPEG or GIF file (or another format AppKit reads); throws IOException when it
  // cannot.
  static std::shared_ptr<Picture> Open(const std::filesystem::path& file);
  // The PNG or TIFF picture `name` (with or without its extension) of the application bundle's resources.
  static std::shared_ptr<Picture> Named(const std::string& name);
  // Writes the picture as PNG; throws IOException when it cannot.
  void Save(const std::filesystem::path& file) const;

  int Width() const;
  int Height() const;
  int Depth() const { return 32; }
  bool HasAlphaChannel() const { return alpha_; }

  // Drawing on the picture; one Graphics for the picture's life.
  ::Graphics& Graphics();

  // One pixel (Alpha is the transparency, 0 opaque); outside the picture reads as fully transparent.
  Color Pixel(int x, int y) const;
  void Pixel(int x, int y, Color color);

  cairo_surface_t* Handle() const { return surface_; }

 private:
  explicit Picture(cairo_surface_t* surface);

  cairo_surface_t* surface_;
  bool alpha_;
  std::unique_ptr<::Graphics> graphics_;
};
