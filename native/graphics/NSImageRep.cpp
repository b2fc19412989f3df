/*
 * Forwards the members of an image representation to the native object, converting arguments and
 * answers on the way. Most are single messages; the exception is the Core Graphics conversion,
 * which asks the representation itself when it can answer and otherwise goes through a temporary
 * NSImage. A helper also turns native arrays of classes into C++ vectors.
 */
#include "native/graphics/NSImageRep.h"

#include "native/core/ClassNames.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/NSGraphicsContext.h"

namespace Cocoa {

namespace imagerep {

std::vector<Class> classesOf(::id array) {
  std::vector<Class> classes;
  const auto count = objc::send<std::uint64_t, "count">(array);
  // A class is itself an object in Objective-C, so it can be an array element, and the cast
  // changes only its static type. The array's order is kept.
  for (std::uint64_t i = 0; i < count; ++i)
    classes.push_back(reinterpret_cast<Class>(objc::send<::id, "objectAtIndex:">(array, i)));
  return classes;
}

}  // namespace imagerep

Class NSImageRep::ClassRef() {
  static const Class classObject = NSClassFromString("NSImageRep");
  return classObject;
}

GULLRAKE_DEFINE_IMAGE_REP_CLASS_MEMBERS(NSImageRep)

// GNUstep's representations make no Core Graphics image: an image holding only this one does.
std::shared_ptr<CoreGraphics::CGImage> NSImageRep::CGImageForProposedRect(NSRect& rect,
                                                                          const std::shared_ptr<NSGraphicsContext>& context,
                                                                          const std::shared_ptr<NSDictionary>& hints) const {
  // Without a native object there would be nothing to put into the temporary image below.
  if (Id() == nullptr) return nullptr;
  // Asked of the object and not of the NSImageRep class, so a subclass that implements the message
  // is used directly.
  if (objc::responds(Id(), objc::sel<"CGImageForProposedRect:context:hints:">())) {
    const void* image =
        objc::send<const void*, "CGImageForProposedRect:context:hints:">(Id(), &rect, idOf(context), idOf(hints));
    return image == nullptr ? nullptr : std::make_shared<CoreGraphics::CGImage>(image, false);
  }
  // The temporary image takes the representation's size, so the rectangle is read against the same
  // dimensions.
  NSImage holder(Size());
  // Sent directly because NSImage::AddRepresentation wants a shared pointer to a wrapper, and only
  // the native object is at hand here.
  objc::send<void, "addRepresentation:">(holder.Id(), Id());
  return holder.CGImageForProposedRect(rect, context, hints);
}

// The native drawing messages answer whether they succeeded; these members drop that answer, so a
// failed drawing goes unreported.
void NSImageRep::Draw() const { objc::send<BOOL, "draw">(Id()); }
void NSImageRep::Draw(NSPoint point) const { objc::send<BOOL, "drawAtPoint:">(Id(), point); }
void NSImageRep::Draw(NSRect rect) const { objc::send<BOOL, "drawInRect:">(Id(), rect); }
void NSImageRep::Draw(NSRect source, NSRect destination, NSImage::NSComposite operation, double fraction,
                      bool respectFlipped, const std::shared_ptr<NSDictionary>& hints) const {
  // The native message takes the destination first, the reverse of this method's parameters.
  objc::send<BOOL, "drawInRect:fromRect:operation:fraction:respectFlipped:hints:">(
      Id(), destination, source, static_cast<std::uint64_t>(operation), fraction, static_cast<BOOL>(respectFlipped),
      idOf(hints));
}

std::int64_t NSImageRep::BitsPerSample() const { return objc::send<std::int64_t, "bitsPerSample">(Id()); }
void NSImageRep::BitsPerSample(std::int64_t value) { objc::send<void, "setBitsPerSample:">(Id(), value); }
std::string NSImageRep::ColorSpaceName() const { return objc::text(objc::send<::id, "colorSpaceName">(Id())); }
void NSImageRep::ColorSpaceName(const std::string& value) {
  objc::send<void, "setColorSpaceName:">(Id(), objc::string(value));
}
bool NSImageRep::HasAlpha() const { return objc::send<BOOL, "hasAlpha">(Id()) != 0; }
// The native setter is named setAlpha: although its getter is hasAlpha; it takes a flag, not an
// opacity.
void NSImageRep::HasAlpha(bool value) { objc::send<void, "setAlpha:">(Id(), static_cast<BOOL>(value)); }
bool NSImageRep::IsOpaque() const { return objc::send<BOOL, "isOpaque">(Id()) != 0; }
void NSImageRep::IsOpaque(bool value) { objc::send<void, "setOpaque:">(Id(), static_cast<BOOL>(value)); }
std::int64_t NSImageRep::PixelsHigh() const { return objc::send<std::int64_t, "pixelsHigh">(Id()); }
void NSImageRep::PixelsHigh(std::int64_t value) { objc::send<void, "setPixelsHigh:">(Id(), value); }
std::int64_t NSImageRep::PixelsWide() const { return objc::send<std::int64_t, "pixelsWide">(Id()); }
void NSImageRep::PixelsWide(std::int64_t value) { objc::send<void, "setPixelsWide:">(Id(), value); }
// In points, independent of the pixel counts above: 144 pixels across a width of 72 means two
// pixels per point.
NSSize NSImageRep::Size() const { return objc::send<NSSize, "size">(Id()); }
void NSImageRep::Size(NSSize value) { objc::send<void, "setSize:">(Id(), value); }

}  // namespace Cocoa
