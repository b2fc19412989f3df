/*
 * Sets the check mark at each update from the validating target's answer to a query named at run
 * time, then raises the toggle's own hook.
 */
#include "native/menuitems/CocoaMenuItemToggle.h"

void CocoaMenuItemToggle::Event_EnableMenu(id validator) {
  Checked(ShouldMarkChecked(validator, Event_TestMethodName()));
  // This is the toggle's hook without arguments, which hides the base's hook of the same name.
  if (EnableMenu) EnableMenu();
}

std::string CocoaMenuItemToggle::Event_TestMethodName() { return TestMethodName ? TestMethodName() : ""; }

bool CocoaMenuItemToggle::ShouldMarkChecked(id target, const std::string& methodName) {
  SEL query = objc::selector(methodName);
  // No target, no query name or a target that lacks the method all leave the item unchecked.
  if (target == nullptr || query == nullptr || !objc::responds(target, query)) return false;
  return objc::send<BOOL>(target, query) != 0;
}
