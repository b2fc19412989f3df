/*
 * Wraps the native NSImage object: the constructors that convert an argument build a native image
 * and hand it to the NSObject base as owned, and the other members mostly send one Objective-C
 * message to Id() and translate the arguments and the answer. Pictures take a longer path,
 * becoming a Core Graphics image first and passing through one again on the way back. Arguments
 * that a constructor requires are checked by the helpers at the top, which raise
 * NilObjectException, while a native initializer that fails leaves a wrapper around nil. Named
 * images are resolved in two steps, from symbol to constant text and from text to image.
 */
#include "native/graphics/NSImage.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/appkit/NSPasteboard.h"
#include "native/corefoundation/CFBundle.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImageRep.h"
#include "native/graphics/WrappedArrays.h"
#include "native/services/NSURL.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"

namespace Cocoa {

namespace {

std::string nilMessage(const std::string& kind) { return "NSImage.Constructor: " + kind + " argument cannot be nil."; }

// Being noreturn, it lets the callers below use the checked pointer straight after the test, with
// no further branch.
[[noreturn]] void nilArgument(const std::string& kind) { throw NilObjectException(nilMessage(kind)); }

// The arguments the constructors require: nullptr or an empty wrapper raises, naming its kind.
const std::shared_ptr<CoreGraphics::CGImage>& required(const std::shared_ptr<CoreGraphics::CGImage>& image,
                                                       const std::string& kind) {
  // Two cases count as missing: no wrapper at all, and a wrapper that holds no Core Graphics
  // image. Past this line Handle() has an image to give.
  if (image == nullptr || image->IsNULL()) nilArgument(kind);
  return image;
}

::id required(const std::shared_ptr<NSObject>& object, const std::string& kind) { return nonNilIdOf(object, nilMessage(kind)); }

std::string pathOf(const std::shared_ptr<FolderItem>& file) {
  // The test has to precede NativePath(), which would otherwise be called through a null pointer.
  // The text raised is "NSImage.Constructor: Folderitem argument cannot be nil."
  if (file == nullptr) nilArgument("Folderitem");
  return file->NativePath();
}

::id imageOf(const std::shared_ptr<CoreGraphics::CGImage>& image, NSSize size) {
  return objc::send<::id, "initWithCGImage:size:">(NSObject::Allocate("NSImage"), required(image, "CGImage")->Handle(), size);
}

// An empty picture has no pixels to convert: no image.
::id imageOf(const std::shared_ptr<Picture>& picture) {
  // A 0 by 20 picture gives nil here, so the constructor yields a wrapper of nil and does not
  // raise. A nullptr picture is let through on purpose: its conversion gives no image, and
  // required() then raises with the kind "Picture".
  if (picture != nullptr && (picture->Width() == 0 || picture->Height() == 0)) return nullptr;
  // The zero size makes the native image take the pixel size of the Core Graphics image, so a 64
  // by 32 picture becomes an image of size 64 by 32.
  return imageOf(required(CoreGraphics::CGImage::NewCGImage(picture), "Picture"), NSMakeSize(0, 0));
}

// The native method keeps ownership of the image it answers, so false is passed here, where images
// made by alloc and init are passed to their wrapper with true.
std::shared_ptr<CoreGraphics::CGImage> wrapImage(const void* answer) {
  return answer == nullptr ? nullptr : std::make_shared<CoreGraphics::CGImage>(answer, false);
}

}  // namespace

// Receiver of the class messages sent by the static members; the name is looked up again on each
// call.
Class NSImage::ClassRef() { return NSClassFromString("NSImage"); }

// The argument is checked while the base is being initialized, so a missing image raises before
// any wrapper exists.
NSImage::NSImage(const std::shared_ptr<CoreGraphics::CGImage>& image, NSSize size) : NSObject(imageOf(image, size), true) {}

NSImage::NSImage(NSSize size) : NSObject(objc::send<::id, "initWithSize:">(Allocate("NSImage"), size), true) {}

NSImage::NSImage(const std::shared_ptr<FolderItem>& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(Allocate("NSImage"), objc::string(pathOf(file))),
               true) {}

NSImage::NSImage(const std::shared_ptr<NSData>& data)
    : NSObject(objc::send<::id, "initWithData:">(Allocate("NSImage"), required(data, "NSData")), true) {}

NSImage::NSImage(const std::shared_ptr<NSPasteboard>& pasteboard)
    : NSObject(objc::send<::id, "initWithPasteboard:">(Allocate("NSImage"), required(pasteboard, "NSPasteboard")), true) {}

NSImage::NSImage(const std::shared_ptr<NSURL>& url)
    : NSObject(objc::send<::id, "initWithContentsOfURL:">(Allocate("NSImage"), required(url, "NSURL")), true) {}

NSImage::NSImage(const std::shared_ptr<Picture>& picture) : NSObject(imageOf(picture), true) {}

// The class is asked first because sending an initializer that the platform lacks would raise.
// Where it is lacking, nothing is allocated and the wrapper holds nil.
NSImage::NSImage(IconRef icon)
    : NSObject(objc::send<BOOL, "instancesRespondToSelector:">(objc::cls<"NSImage">(), objc::sel<"initWithIconRef:">())
                   ? objc::send<::id, "initWithIconRef:">(Allocate("NSImage"), static_cast<void*>(icon))
                   : nullptr,
               true) {}

// The lenient way in: an empty picture or a failed conversion answers nullptr, where the Picture
// constructor gives a wrapper of nil or raises.
std::shared_ptr<NSImage> NSImage::CreateFromPicture(const std::shared_ptr<Picture>& picture) {
  if (picture != nullptr && (picture->Width() == 0 || picture->Height() == 0)) return nullptr;
  auto image = CoreGraphics::CGImage::NewCGImage(picture);
  return image == nullptr || image->IsNULL() ? nullptr : image->MakeNSImage();
}
// Goes through the constructor and shares its rules: nullptr raises, and an empty picture gives a
// non-null pointer whose Id() is nil. Callers must therefore test the wrapper's content as well as
// the pointer.
std::shared_ptr<NSImage> NSImage::CreateWithPicture(const std::shared_ptr<Picture>& picture) {
  return std::make_shared<NSImage>(picture);
}

// The copy is owned by the wrapper, so it is freed with it.
std::shared_ptr<NSImage> NSImage::Copy() const {
  // A null zone means the default one. By Cocoa's naming rule a copy message answers an object the
  // caller must release, hence the true.
  return std::make_shared<NSImage>(objc::send<::id, "copyWithZone:">(Id(), static_cast<void*>(nullptr)), true);
}

std::shared_ptr<CoreGraphics::CGImage> NSImage::CGImageForProposedRect(NSRect& rect, const std::shared_ptr<NSObject>& context,
                                                                       const std::shared_ptr<NSDictionary>& hints) const {
  // The address of the caller's own rectangle is passed, so a change made by the platform is
  // visible to the caller afterwards.
  return wrapImage(objc::send<const void*, "CGImageForProposedRect:context:hints:">(Id(), &rect, idOf(context), idOf(hints)));
}

// Each side is chosen by itself, without keeping the ratio: for a 100 by 50 image, (200, 0)
// proposes 200 by 50. A negative argument counts as zero.
std::shared_ptr<CoreGraphics::CGImage> NSImage::MakeCGImage(double width, double height) const {
  const NSSize size = Size();
  // A local rectangle is needed because the platform may write to it; whatever it writes is
  // dropped on return.
  NSRect rect{{0, 0}, {width > 0 ? width : size.width, height > 0 ? height : size.height}};
  return CGImageForProposedRect(rect, nullptr, nullptr);
}

std::shared_ptr<Picture> NSImage::MakePicture() const {
  // Two zeros select the image's own width and height.
  auto image = MakeCGImage(0, 0);
  return image == nullptr || image->IsNULL() ? nullptr : image->MakePicture();
}

Variant NSImage::VariantValue() const { return Variant(MakePicture()); }

// With one side given, the other is derived: for a 200 by 100 image the ratio is 2, so (50, 0)
// gives 50 by 25 and (0, 50) gives 100 by 50. With both sides given the ratio is not used, and the
// image may be stretched.
void NSImage::SetSize(double width, double height) {
  const NSSize current = Size();
  // Without this exit two zeros would reach the derivation, where ratio * 0 is 0, and the image
  // would be set to 0 by 0.
  if (width == 0 && height == 0) return Size(current);
  const double ratio = current.width / current.height;
  if (width == 0) width = ratio * height;
  else if (height == 0) height = width / ratio;
  Size(NSMakeSize(width, height));
}

// The width is tested first and decides alone once it reaches the maximum. With a maximum of 100,
// a 400 by 200 image becomes 100 by 50; an 80 by 160 image passes the width test and becomes 50 by
// 100 through its height. Smaller images keep their size.
void NSImage::SetMaxSize(double maximum) {
  const NSSize current = Size();
  // Zero means no limit, and the size is left as it is.
  if (maximum == 0) return;
  const double ratio = current.width / current.height;
  if (current.width >= maximum) Size(NSMakeSize(maximum, maximum / ratio));
  else if (current.height >= maximum) Size(NSMakeSize(maximum * ratio, maximum));
  else Size(current);
}

std::string NSImage::AccessibilityDescription() const {
  return objc::text(sendSupported<::id, "NSImage", "accessibilityDescription">(Id()));
}
void NSImage::AccessibilityDescription(const std::string& value) {
  sendSupported<void, "NSImage", "setAccessibilityDescription:">(Id(), objc::string(value));
}
NSRect NSImage::AlignmentRect() const { return sendSupported<NSRect, "NSImage", "alignmentRect">(Id()); }
void NSImage::AlignmentRect(NSRect value) { sendSupported<void, "NSImage", "setAlignmentRect:">(Id(), value); }
std::shared_ptr<NSColor> NSImage::BackgroundColor() const {
  return wrapOrNil<NSColor>(objc::send<::id, "backgroundColor">(Id()));
}
void NSImage::BackgroundColor(const std::shared_ptr<NSColor>& value) {
  objc::send<void, "setBackgroundColor:">(Id(), idOf(value));
}
// A 4-byte enumeration on this platform.
NSImage::NSCacheMode NSImage::CacheMode() const {
  return static_cast<NSCacheMode>(objc::send<std::uint32_t, "cacheMode">(Id()));
}
void NSImage::CacheMode(NSCacheMode value) {
  // Narrowed for the same reason as in the getter: the C++ enumeration is 64 bits wide, the native
  // argument 32.
  objc::send<void, "setCacheMode:">(Id(), static_cast<std::uint32_t>(value));
}
bool NSImage::MatchesOnMultipleResolution() const { return objc::send<BOOL, "matchesOnMultipleResolution">(Id()) != 0; }
void NSImage::MatchesOnMultipleResolution(bool value) {
  objc::send<void, "setMatchesOnMultipleResolution:">(Id(), static_cast<BOOL>(value));
}
std::string NSImage::Name() const { return objc::text(objc::send<::id, "name">(Id())); }
// The native setter answers whether it accepted the name, for instance no when another image
// already has it. That answer is dropped here, so a caller who needs certainty must read Name()
// back.
void NSImage::Name(const std::string& value) { objc::send<BOOL, "setName:">(Id(), objc::string(value)); }
bool NSImage::PrefersColorMatch() const { return objc::send<BOOL, "prefersColorMatch">(Id()) != 0; }
void NSImage::PrefersColorMatch(bool value) { objc::send<void, "setPrefersColorMatch:">(Id(), static_cast<BOOL>(value)); }
NSSize NSImage::Size() const { return objc::send<NSSize, "size">(Id()); }
void NSImage::Size(NSSize value) { objc::send<void, "setSize:">(Id(), value); }
bool NSImage::Template() const { return objc::send<BOOL, "isTemplate">(Id()) != 0; }
void NSImage::Template(bool value) { objc::send<void, "setTemplate:">(Id(), static_cast<BOOL>(value)); }
bool NSImage::UsesEPSOnResolutionMismatch() const { return objc::send<BOOL, "usesEPSOnResolutionMismatch">(Id()) != 0; }
void NSImage::UsesEPSOnResolutionMismatch(bool value) {
  objc::send<void, "setUsesEPSOnResolutionMismatch:">(Id(), static_cast<BOOL>(value));
}
bool NSImage::Valid() const { return objc::send<BOOL, "isValid">(Id()) != 0; }

// An all-zero source rectangle is AppKit's way of asking for the whole image.
void NSImage::Draw(NSPoint point, NSComposite operation, double fraction) const {
  Draw(point, NSRect{}, operation, fraction);
}
void NSImage::Draw(NSPoint point, NSRect source, NSComposite operation, double fraction) const {
  objc::send<void, "drawAtPoint:fromRect:operation:fraction:">(Id(), point, source, static_cast<std::uint64_t>(operation),
                                                               fraction);
}
void NSImage::Draw(NSRect source, NSRect destination, NSComposite operation, double fraction, bool respectFlipped,
                   const std::shared_ptr<NSDictionary>& hints) const {
  // The order changes here: this method takes the source first, but the native message takes the
  // destination first. Swapping them compiles without complaint, since both are NSRect, and would
  // draw the wrong area.
  objc::send<void, "drawInRect:fromRect:operation:fraction:respectFlipped:hints:">(
      Id(), destination, source, static_cast<std::uint64_t>(operation), fraction, static_cast<BOOL>(respectFlipped),
      idOf(hints));
}
void NSImage::Draw(NSRect source, NSRect destination, NSComposite operation, double fraction) const {
  // Source and destination change places here as well.
  objc::send<void, "drawInRect:fromRect:operation:fraction:">(Id(), destination, source,
                                                              static_cast<std::uint64_t>(operation), fraction);
}
bool NSImage::HitTest(NSRect testRect, NSRect imageDestinationRect, const std::shared_ptr<NSGraphicsContext>& context,
                      const std::shared_ptr<NSDictionary>& hints, bool flipped) const {
  // Where the platform lacks the message the answer is zero, which reads as no hit.
  return sendSupported<BOOL, "NSImage", "hitTestRect:withImageDestinationRect:context:hints:flipped:">(
             Id(), testRect, imageDestinationRect, idOf(context), idOf(hints), static_cast<BOOL>(flipped)) != 0;
}
std::shared_ptr<NSImageRep> NSImage::BestRepresentation(NSRect rect, const std::shared_ptr<NSGraphicsContext>& context,
                                                        const std::shared_ptr<NSDictionary>& hints) const {
  return wrapOrNil<NSImageRep>(
      objc::send<::id, "bestRepresentationForRect:context:hints:">(Id(), rect, idOf(context), idOf(hints)));
}
// Needs a matching UnlockFocus; until then, drawing goes to this image.
void NSImage::LockFocus() { objc::send<void, "lockFocus">(Id()); }
// GNUstep locks an image's focus unflipped only: a flipped focus is that one with a flip made current.
void NSImage::LockFocusFlipped(bool flipped) {
  // With no native image there is no focus to lock, and the flip below would alter whichever
  // context happened to be current.
  if (Id() == nullptr) return;
  // The lock comes first because concat acts on the current context, which only now is the
  // image's.
  LockFocus();
  if (!flipped) return;
  ::id flip = objc::send<::id, "transform">(objc::cls<"NSAffineTransform">());
  // The later scaling applies to a point first, so y becomes height - y: at height 100, y = 30
  // goes to -30 and then to 70. With the two calls exchanged it would land at -130, outside the
  // image.
  objc::send<void, "translateXBy:yBy:">(flip, 0.0, Size().height);
  objc::send<void, "scaleXBy:yBy:">(flip, 1.0, -1.0);
  // Joins the flip to the transform of the focused context, so it holds for the drawing done until
  // the focus is unlocked.
  objc::send<void, "concat">(flip);
}
void NSImage::UnlockFocus() { objc::send<void, "unlockFocus">(Id()); }
void NSImage::Recache() { objc::send<void, "recache">(Id()); }
void NSImage::CancelIncrementalLoad() { sendSupported<void, "NSImage", "cancelIncrementalLoad">(Id()); }
std::vector<std::shared_ptr<NSImageRep>> NSImage::Representations() const {
  return wrapEach<NSImageRep>(objc::send<::id, "representations">(Id()));
}
void NSImage::AddRepresentation(const std::shared_ptr<NSImageRep>& representation) {
  objc::send<void, "addRepresentation:">(Id(), idOf(representation));
}
// The shims are installed before the message goes out because a nullptr representation is passed
// on as nil.
void NSImage::RemoveRepresentation(const std::shared_ptr<NSImageRep>& representation) {
  shims::install();  // nil removes nothing
  objc::send<void, "removeRepresentation:">(Id(), idOf(representation));
}
void NSImage::AddRepresentations(const std::vector<std::shared_ptr<NSImageRep>>& representations) {
  if (representations.empty()) throw NilObjectException("NSImage.AddRepresentations: no representations");
  // The whole list is converted before anything is sent, so a nullptr element raises while the
  // image is still unchanged.
  auto array = NSArray::CreateWithObjects({representations.begin(), representations.end()});
  objc::send<void, "addRepresentations:">(Id(), array->Id());
}
// GNUstep raises for an image without representations: no data then.
std::shared_ptr<NSData> NSImage::TIFFRepresentation() const {
  if (Representations().empty()) return nullptr;
  return wrapOrNil<NSData>(objc::send<::id, "TIFFRepresentation">(Id()));
}
// GNUstep's compression is a 4-byte enumeration.
std::shared_ptr<NSData> NSImage::TIFFRepresentation(std::uint64_t compression, double factor) const {
  // The guard is repeated because this form sends a different message and does not go through the
  // one above.
  if (Representations().empty()) return nullptr;
  // The casts must match the native parameter types: a double passed where the method reads a
  // float would be misread.
  return wrapOrNil<NSData>(objc::send<::id, "TIFFRepresentationUsingCompression:factor:">(
      Id(), static_cast<objc::NativeEnum>(compression), static_cast<float>(factor)));
}

bool NSImage::CanInitWithPasteboard(const std::shared_ptr<NSObject>& pasteboard) {
  return objc::send<BOOL, "canInitWithPasteboard:">(ClassRef(), idOf(pasteboard)) != 0;
}
// The type lists differ only in the selector given as template argument; the class itself is the
// receiver.
std::vector<std::string> NSImage::ImageFileTypes() { return imagerep::typeList<"imageFileTypes">(ClassRef()); }
std::vector<std::string> NSImage::ImageTypes() { return imagerep::typeList<"imageTypes">(ClassRef()); }
std::vector<std::string> NSImage::ImageUnfilteredFileTypes() {
  return imagerep::typeList<"imageUnfilteredFileTypes">(ClassRef());
}
std::vector<std::string> NSImage::ImageUnfilteredPasteboardTypes() {
  return imagerep::typeList<"imageUnfilteredPasteboardTypes">(ClassRef());
}
std::vector<std::string> NSImage::ImageUnfilteredTypes() { return imagerep::typeList<"imageUnfilteredTypes">(ClassRef()); }
std::vector<std::string> NSImage::PasteboardTypes() { return imagerep::typeList<"imagePasteboardTypes">(ClassRef()); }

CFStringRef NSImage::ResolveSymbol(const std::string& symbolName) {
  // Initialized on the first call and kept, even when no bundle was found: later calls then go on
  // answering nil.
  static const std::shared_ptr<CoreFoundation::CFBundle> bundle = CoreFoundation::CFBundle::NewCFBundleFromID("com.apple.Cocoa");
  return bundle == nullptr || bundle->Reference() == nullptr ? nullptr : bundle->StringPointerRetained(symbolName);
}

// No image has the empty name (that of a constant GNUstep lacks): GNUstep would search every image
// folder for it, with a warning for each kind of file.
std::shared_ptr<NSImage> NSImage::LoadByName(const std::string& name) {
  if (name.empty()) return nullptr;
  return wrapOrNil<NSImage>(objc::send<::id, "imageNamed:">(ClassRef(), objc::string(name)));
}
std::shared_ptr<NSImage> NSImage::LoadByNameWithSymbolResolution(const std::string& symbolName) {
  // A symbol the platform lacks gives empty text, which LoadByName turns into nullptr without
  // asking the platform.
  return LoadByName(StringConstant(symbolName));
}

// Defines two members for each name. Folder, for example, gives NSImageNameFolder(), which looks
// up the constant of that name once and keeps its text, and Folder(), which loads the image again
// on each call. A constant that is missing at the first call stays empty for good.
#define GULLRAKE_DEFINE_NAMED_IMAGE(name)                                                          \
  std::string NSImage::NSImageName##name() {                                                \
    static const std::string text = StringConstant("NSImageName" #name);                     \
    return text;                                                                             \
  }                                                                                          \
  std::shared_ptr<NSImage> NSImage::name() { return LoadByName(NSImageName##name()); }
// The class declaration expands the same list, so each declared pair gets its definition here.
GULLRAKE_NAMED_IMAGES(GULLRAKE_DEFINE_NAMED_IMAGE)
#undef GULLRAKE_DEFINE_NAMED_IMAGE

std::string NSImage::NSImageHintCTM() { return StringConstant("NSImageHintCTM"); }
// Unlike the image names above, the hint keys are looked up on each call.
std::string NSImage::NSImageHintInterpolation() { return StringConstant("NSImageHintInterpolation"); }
std::shared_ptr<NSImage> NSImage::HintCTM() { return LoadByName(NSImageHintCTM()); }
std::shared_ptr<NSImage> NSImage::HintInterpolation() { return LoadByName(NSImageHintInterpolation()); }

}  // namespace Cocoa
