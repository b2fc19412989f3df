/*
 * Retitles the toolbar item at each update according to whether the validating object has a
 * visible toolbar.
 */
#include "native/menuitems/CocoaMenuItemShowToolbar.h"

#include "platform/framework/files/LocalizedText.h"

std::string CocoaMenuItemShowToolbar::LocalizedTextHide(const std::string& language) {
  return System::GetLocalizedString("CocoaMenuItemShowToolbar.LocalizedTextHide", "Hide Toolbar", language);
}

std::string CocoaMenuItemShowToolbar::LocalizedTextShow(const std::string& language) {
  return System::GetLocalizedString("CocoaMenuItemShowToolbar.LocalizedTextShow", "Show Toolbar", language);
}

// Any responder may answer the action; one without a toolbar counts as having none.
void CocoaMenuItemShowToolbar::Event_EnableMenu(id validator) {
  // The query is sent only to an object that answers it, since an unknown selector would raise an
  // exception. A nil toolbar answers NO to isVisible and so leads to the "Show" title.
  id toolbar = objc::responds(validator, objc::sel<"toolbar">()) ? objc::send<id, "toolbar">(validator) : nullptr;
  bool visible = objc::send<BOOL, "isVisible">(toolbar) != 0;
  // The base class finds native items by title, so the title changes only here, after the base has
  // finished with the native item for this update.
  Text(visible ? LocalizedTextHide("") : LocalizedTextShow(""));
}
