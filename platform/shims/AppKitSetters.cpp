/*
 * Adds four methods to GNUstep's NSWindow and NSMenu at run time by handing plain functions to
 * add. The menu functions keep no state of their own: each works on whatever view
 * menuRepresentation returns for that menu.
 */
#include "platform/shims/AppKitSetters.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/WindowStyle.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/shims/AddMethod.h"

namespace shims {

namespace {

void setStyleMask(id self, SEL, unsigned long mask) {
  objc::guard([&] { appkit::setStyleMask(self, mask); });
}

id menuFont(id self, SEL) { return objc::send<id, "font">(objc::send<id, "menuRepresentation">(self)); }

void setMenuFont(id self, SEL, id font) {
  // A nil font leaves the view's font as it was.
  if (font != nullptr) objc::send<void, "setFont:">(objc::send<id, "menuRepresentation">(self), font);
}

// The size the menu's items take.
appkit::Size menuSize(id self, SEL) {
  id view = objc::send<id, "menuRepresentation">(self);
  // Fitting comes first, so that the frame read next is the fitted one.
  objc::send<void, "sizeToFit">(view);
  return objc::send<appkit::Rect, "frame">(view).size;
}

}  // namespace

void installAppKitSetters() {
  // A function-local static is initialised once, even when first calls race.
  static const bool installed = [] {
    add("NSWindow", "setStyleMask:", setStyleMask, "v@:Q");
    add("NSMenu", "font", menuFont, "@@:");
    add("NSMenu", "setFont:", setMenuFont, "v@:@");
    add("NSMenu", "size", menuSize, "{_NSSize=dd}@:");
    return true;
  }();
  (void)installed;
}

}  // namespace shims
