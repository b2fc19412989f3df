/*
 * Wraps the image drawing of button cells. For a disabled cell whose template image is to dim, the
 * wrapper makes a fainter temporary copy of the image and hands that to the earlier
 * implementation, whose own dimming takes it down to the final opacity. Other images pass through
 * as they are.
 */
#include "platform/framework/mends/DisabledTemplates.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

// GNUstep's own dimming of a disabled cell's image, which the dimmed copy is drawn through.
constexpr double kPlatformDimming = 0.5;
constexpr unsigned long kCompositeSourceOver = 2;

IMP platformDrawImage = nullptr;

void drawPlatform(id cell, SEL selector, id image, appkit::Rect frame, id view) {
  reinterpret_cast<void (*)(id, SEL, id, appkit::Rect, id)>(reinterpret_cast<void (*)()>(platformDrawImage))(
      cell, selector, image, frame, view);
}

bool dimmed(id cell, id image) {
  return image != nullptr && objc::responds(image, objc::sel<"isTemplate">()) &&
         objc::send<BOOL, "isTemplate">(image) && !objc::send<BOOL, "isEnabled">(cell) &&
         objc::send<BOOL, "imageDimsWhenDisabled">(cell);
}

// A copy of `image` at the opacity that GNUstep's own dimming brings down to the disabled one.
id dimmedCopy(id image) {
  const appkit::Size size = objc::send<appkit::Size, "size">(image);
  // The copy comes from alloc, so the caller owns it and has to release it.
  id copy = objc::send<id, "initWithSize:">(objc::send<id, "alloc">(objc::cls<"NSImage">()), size);
  objc::send<void, "lockFocus">(copy);
  // The fraction is 0.3 / 0.5 = 0.6, which the platform's half opacity then brings to 0.3. The
  // empty source rectangle means the whole image.
  objc::send<void, "drawInRect:fromRect:operation:fraction:">(image, appkit::Rect{{0, 0}, size}, appkit::Rect{},
                                                              kCompositeSourceOver,
                                                              kDisabledTemplateOpacity / kPlatformDimming);
  objc::send<void, "unlockFocus">(copy);
  return copy;
}

void drawImage(id cell, SEL selector, id image, appkit::Rect frame, id view) {
  id copy = nullptr;
  // Only the making of the copy is guarded: if that raises, copy stays null and the original image
  // is drawn instead.
  objc::guard([&] {
    if (dimmed(cell, image)) copy = dimmedCopy(image);
  });
  drawPlatform(cell, selector, copy != nullptr ? copy : image, frame, view);
  if (copy != nullptr) objc::send<void, "release">(copy);
}

}  // namespace

void installDisabledTemplates() {
  // A second replacement would make the wrapper its own predecessor.
  if (platformDrawImage != nullptr) return;
  platformDrawImage = objc::replaceMethod(objc::lookUpClass("NSButtonCell"), "drawImage:withFrame:inView:",
                                          objc::implementation(drawImage));
}

}  // namespace appkit
