/*
 * Passes a chosen menu item's action on to the shared application and tells whether an image
 * counts as a template.
 */
#include "platform/tray/BackEnd.h"

namespace tray {

// An image without an `isTemplate` method counts as no template; the check keeps the message from
// reaching it.
bool BackEnd::isTemplate(id image) {
  return objc::responds(image, objc::sel<"isTemplate">()) && objc::send<BOOL, "isTemplate">(image);
}

bool BackEnd::choose(id menuItem) {
  if (menuItem == nullptr) return false;
  if (!objc::send<BOOL, "isEnabled">(menuItem) || objc::send<BOOL, "hasSubmenu">(menuItem)) return false;
  if (objc::send<BOOL, "isSeparatorItem">(menuItem)) return false;
  SEL action = objc::send<SEL, "action">(menuItem);
  if (action == nullptr) return false;
  id application = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
  return objc::send<BOOL, "sendAction:to:from:">(application, action, objc::send<id, "target">(menuItem), menuItem);
}

}  // namespace tray
