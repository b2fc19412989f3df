// A native image. Pictures cross to and from it through a bitmap representation of their pixels.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Picture;

namespace Cocoa {

class NSImage : public NSObject {
 public:
  // The platform's compositing operation, its numbers unchanged.
  enum class NSComposite : std::int64_t {};

  using NSObject::NSObject;
  // An empty image of that size in points.
  explicit NSImage(NSSize size);
  // A wrapper of nil when the file holds no image.
  explicit NSImage(const std::filesystem::path& file);
  // An image of the picture's pixels and pixel size; NilObjectException for nullptr.
  explicit NSImage(const std::shared_ptr<Picture>& picture);

  // nullptr for nullptr.
  static std::shared_ptr<NSImage> CreateFromPicture(const std::shared_ptr<Picture>& picture);
  static std::shared_ptr<NSImage> CreateWithPicture(const std::shared_ptr<Picture>& picture);

  // The image "imageNamed:" answers; nullptr when there is none.
  static std::shared_ptr<NSImage> ImageNamed(const std::string& name);
  // The image named by the exported name constant `symbolName`; nullptr when there is none.
  static std::shared_ptr<NSImage> NamedImage(const std::string& symbolName);

  std::shared_ptr<NSImage> Copy() const;
  // A picture of the image's own size in pixels; nullptr for an image without pixels.
  std::shared_ptr<Picture> MakePicture() const;

  NSSize Size() const;
  void Size(NSSize value);
  void SetSize(double width, double height);
  bool Template() const;
  void Template(bool value);
};

}  // namespace Cocoa
