// A native image. Pictures cross to and from it through Core Graphics images.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"
#include "native/graphics/NSImageNames.h"
#include "platform/cf/CFBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
class Picture;

namespace CoreGraphics {
class CGImage;
}

namespace Cocoa {

class NSBitmapImageRep;
class NSColor;
class NSData;
class NSDictionary;
class NSGraphicsContext;
class NSImageRep;
class NSPasteboard;
class NSURL;

class NSImage : public NSObject {
 public:
  // The platform's compositing operation and image cache mode, their numbers unchanged.
  enum class NSComposite : std::int64_t {};
  enum class NSCacheMode : std::int64_t {};

  using NSObject::NSObject;
  // An image of the Core Graphics image; a zero size is the image's own size in pixels.
  // NilObjectException for nullptr or an empty wrapper.
  NSImage(const std::shared_ptr<CoreGraphics::CGImage>& image, NSSize size);
  // An empty image of that size in points.
  explicit NSImage(NSSize size);
  // A wrapper of nil when the file or data holds no image; NilObjectException for nullptr.
  explicit NSImage(const std::shared_ptr<FolderItem>& file);
  explicit NSImage(const std::shared_ptr<NSData>& data);
  explicit NSImage(const std::shared_ptr<NSPasteboard>& pasteboard);
  explicit NSImage(const std::shared_ptr<NSURL>& url);
  // An image of the picture's pixels at their size; NilObjectException for nullptr. An empty
  // picture gives a wrapper of nil.
  explicit NSImage(const std::shared_ptr<Picture>& picture);
  // An image of an icon reference: a wrapper of nil where the platform has no icon references.
  using IconRef = struct OpaqueIconRef*;
  explicit NSImage(IconRef icon);

  // nullptr for nullptr.
  static std::shared_ptr<NSImage> CreateFromPicture(const std::shared_ptr<Picture>& picture);
  static std::shared_ptr<NSImage> CreateWithPicture(const std::shared_ptr<Picture>& picture);

  std::shared_ptr<NSImage> Copy() const;
  // The Core Graphics image for the rectangle (which the platform may change); nullptr for none.
  // Context and hints may be nullptr.
  std::shared_ptr<CoreGraphics::CGImage> CGImageForProposedRect(NSRect& rect, const std::shared_ptr<NSObject>& context,
                                                                const std::shared_ptr<NSDictionary>& hints) const;
  // The Core Graphics image of the image's size, each positive argument replacing its side.
  std::shared_ptr<CoreGraphics::CGImage> MakeCGImage(double width, double height) const;
  // A picture of the image at its own size; nullptr for an image without pixels.
  std::shared_ptr<Picture> MakePicture() const;
  // The picture of MakePicture.
  Variant VariantValue() const override;

  // Drawing in the current graphics context. The rectangle forms take the source first; the
  // point form without a source draws the whole image.
  void Draw(NSPoint point, NSComposite operation, double fraction) const;
  void Draw(NSPoint point, NSRect source, NSComposite operation, double fraction) const;
  void Draw(NSRect source, NSRect destination, NSComposite operation, double fraction, bool respectFlipped,
            const std::shared_ptr<NSDictionary>& hints) const;
  void Draw(NSRect source, NSRect destination, NSComposite operation, double fraction) const;
  // False where the platform cannot hit-test; context and hints may be nullptr.
  bool HitTest(NSRect testRect, NSRect imageDestinationRect, const std::shared_ptr<NSGraphicsContext>& context,
               const std::shared_ptr<NSDictionary>& hints, bool flipped) const;
  // nullptr when the image has none.
  std::shared_ptr<NSImageRep> BestRepresentation(NSRect rect, const std::shared_ptr<NSGraphicsContext>& context,
                                                 const std::shared_ptr<NSDictionary>& hints) const;
  // Make the image the drawing destination, and end that. The flipped form does nothing where
  // the platform lacks it.
  void LockFocus();
  void LockFocusFlipped(bool flipped);
  void UnlockFocus();
  void Recache();
  void CancelIncrementalLoad();
  // In the image's order; empty for none.
  std::vector<std::shared_ptr<NSImageRep>> Representations() const;
  // nullptr sends nil.
  void AddRepresentation(const std::shared_ptr<NSImageRep>& representation);
  void RemoveRepresentation(const std::shared_ptr<NSImageRep>& representation);
  // NilObjectException, adding nothing, for an empty list or a nullptr element.
  void AddRepresentations(const std::vector<std::shared_ptr<NSImageRep>>& representations);
  // nullptr when the platform encodes nothing; the factor crosses in single precision.
  std::shared_ptr<NSData> TIFFRepresentation() const;
  std::shared_ptr<NSData> TIFFRepresentation(std::uint64_t compression, double factor) const;

  // A zero side follows the other one at the current aspect ratio.
  void SetSize(double width, double height);
  // The width (or, when it is below, the height) brought down to the maximum, keeping the ratio.
  void SetMaxSize(double maximum);

  std::string AccessibilityDescription() const;
  void AccessibilityDescription(const std::string& value);
  NSRect AlignmentRect() const;
  void AlignmentRect(NSRect value);
  // nullptr when the image has none; nullptr or an empty wrapper sends nil.
  std::shared_ptr<NSColor> BackgroundColor() const;
  void BackgroundColor(const std::shared_ptr<NSColor>& value);
  NSCacheMode CacheMode() const;
  void CacheMode(NSCacheMode value);
  bool MatchesOnMultipleResolution() const;
  void MatchesOnMultipleResolution(bool value);
  std::string Name() const;
  void Name(const std::string& value);
  bool PrefersColorMatch() const;
  void PrefersColorMatch(bool value);
  NSSize Size() const;
  void Size(NSSize value);
  bool Template() const;
  void Template(bool value);
  bool UsesEPSOnResolutionMismatch() const;
  void UsesEPSOnResolutionMismatch(bool value);
  bool Valid() const;

  // Whether the pasteboard holds an image (nullptr sends nil).
  static bool CanInitWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  // The file types, type identifiers and pasteboard types images are read from; empty where the
  // platform lists none.
  static std::vector<std::string> ImageFileTypes();
  static std::vector<std::string> ImageTypes();
  static std::vector<std::string> ImageUnfilteredFileTypes();
  static std::vector<std::string> ImageUnfilteredPasteboardTypes();
  static std::vector<std::string> ImageUnfilteredTypes();
  static std::vector<std::string> PasteboardTypes();

  // The native string constant of that symbol in the platform's bundle, retained for the caller;
  // nil when there is no bundle (looked for once), "" when the bundle lacks the symbol.
  static CFStringRef ResolveSymbol(const std::string& symbolName);

  // The image "imageNamed:" answers; nullptr when there is none.
  static std::shared_ptr<NSImage> LoadByName(const std::string& name);
  // The image named by the exported name constant `symbolName`; nullptr when there is none.
  static std::shared_ptr<NSImage> LoadByNameWithSymbolResolution(const std::string& symbolName);

  // For each named image: the text of its name constant ("" where the platform has none), and the
  // image of that name (nullptr where the platform has none).
#define GULLRAKE_DECLARE_NAMED_IMAGE(name)   \
  static std::string NSImageName##name(); \
  static std::shared_ptr<NSImage> name();
  GULLRAKE_NAMED_IMAGES(GULLRAKE_DECLARE_NAMED_IMAGE)
#undef GULLRAKE_DECLARE_NAMED_IMAGE

  // The hints' keys for a transform and an interpolation, and the images of those names.
  static std::string NSImageHintCTM();
  static std::string NSImageHintInterpolation();
  static std::shared_ptr<NSImage> HintCTM();
  static std::shared_ptr<NSImage> HintInterpolation();

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
