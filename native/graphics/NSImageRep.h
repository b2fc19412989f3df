// A native image representation: one of the renderings an image holds and draws from. Every
// member that answers representations of an image answers this class, whatever the native class.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"
#include "native/graphics/ImageRepClassMembers.h"
#include "native/graphics/NSImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CoreGraphics {
class CGImage;
}

namespace Cocoa {

class NSDictionary;
class NSGraphicsContext;

class NSImageRep : public NSObject {
 public:
  using NSObject::NSObject;

  // The Core Graphics image for the rectangle (which the platform may change); nullptr where the
  // platform makes none. Context and hints may be nullptr.
  virtual std::shared_ptr<CoreGraphics::CGImage> CGImageForProposedRect(NSRect& rect,
                                                                        const std::shared_ptr<NSGraphicsContext>& context,
                                                                        const std::shared_ptr<NSDictionary>& hints) const;
  // Drawing in the current graphics context; the two-rectangle form takes the source first.
  virtual void Draw() const;
  virtual void Draw(NSPoint point) const;
  virtual void Draw(NSRect rect) const;
  virtual void Draw(NSRect source, NSRect destination, NSImage::NSComposite operation, double fraction,
                    bool respectFlipped, const std::shared_ptr<NSDictionary>& hints) const;

  std::int64_t BitsPerSample() const;
  void BitsPerSample(std::int64_t value);
  std::string ColorSpaceName() const;
  void ColorSpaceName(const std::string& value);
  bool HasAlpha() const;
  void HasAlpha(bool value);
  bool IsOpaque() const;
  void IsOpaque(bool value);
  std::int64_t PixelsHigh() const;
  void PixelsHigh(std::int64_t value);
  std::int64_t PixelsWide() const;
  void PixelsWide(std::int64_t value);
  NSSize Size() const;
  void Size(NSSize value);

  GULLRAKE_IMAGE_REP_CLASS_MEMBERS(NSImageRep)

 private:
  // Looked up once.
  static Class ClassRef();
};

}  // namespace Cocoa
