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

  // The registry and reading representations; object arguments may be nullptr (sent as nil), a
  // nullptr file answers nullptr or an empty list and sends nothing. Messages this platform
  // lacks answer nil, an empty list or false.
  static bool CanInitWithData(const std::shared_ptr<NSData>& data);
  static bool CanInitWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static Class ClassForData(const std::shared_ptr<NSData>& data);
  static Class ClassForFileType(const std::string& fileType);
  static Class ClassForPasteboardType(const std::string& pasteboardType);
  static Class ClassForType(const std::string& typeIdentifier);
  static std::vector<std::shared_ptr<NSImageRep>> CreatesWithFile(const std::shared_ptr<FolderItem>& file);
  static std::vector<std::shared_ptr<NSImageRep>> CreatesWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static std::vector<std::shared_ptr<NSImageRep>> CreatesWithURL(const std::shared_ptr<NSObject>& url);
  static std::shared_ptr<NSImageRep> CreateWithFile(const std::shared_ptr<FolderItem>& file);
  static std::shared_ptr<NSImageRep> CreateWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static std::shared_ptr<NSImageRep> CreateWithURL(const std::shared_ptr<NSObject>& url);
  static std::vector<Class> RegisteredImageRepClasses();
  static void RegisterImageRepClass(Class imageRepClass);
  static void UnregisterImageRepClass(Class imageRepClass);
  static std::vector<std::string> ImageFileTypes();
  static std::vector<std::string> ImagePasteboardTypes();
  static std::vector<std::string> ImageTypes();
  static std::vector<std::string> ImageUnfilteredFileTypes();
  static std::vector<std::string> ImageUnfilteredPasteboardTypes();
  static std::vector<std::string> ImageUnfilteredTypes();

 private:
  // Looked up once.
  static Class ClassRef();
};

}  // namespace Cocoa
