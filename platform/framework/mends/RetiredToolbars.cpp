/*
 * Hides retired toolbars from GNUstep's lookup by identifier. Retiring puts a toolbar in a shared
 * set, and the replaced class method leaves out members of that set each time it is asked, so
 * toolbars may be retired before or after the method is installed.
 */
#include "platform/framework/mends/RetiredToolbars.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <set>

namespace appkit {

namespace {

IMP platformToolbarsWithIdentifier = nullptr;

// Retained: GNUstep keeps them anyway, and no later toolbar can take one's address.
std::set<id>& retired() {
  static std::set<id> toolbars;
  return toolbars;
}

id toolbarsWithIdentifier(id self, SEL selector, id identifier) {
  id all = reinterpret_cast<id (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformToolbarsWithIdentifier))(
      self, selector, identifier);
  // If filtering raises an exception, the platform's unfiltered list is the answer.
  return objc::guard<id>(all, [&] {
    // Kept toolbars go into a new array in their old order; the platform's list is not changed.
    id kept = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    for (unsigned long i = 0; i < objc::send<unsigned long, "count">(all); ++i) {
      id toolbar = objc::send<id, "objectAtIndex:">(all, i);
      if (retired().count(toolbar) == 0) objc::send<void, "addObject:">(kept, toolbar);
    }
    return kept;
  });
}

}  // namespace

void installRetiredToolbars() {
  if (platformToolbarsWithIdentifier != nullptr) return;
  platformToolbarsWithIdentifier = objc::replaceClassMethod(objc::lookUpClass("NSToolbar"), "_toolbarsWithIdentifier:",
                                                            objc::implementation(toolbarsWithIdentifier));
}

void retireToolbar(id toolbar) {
  // The insertion fails for a toolbar already retired, so each is retained just once.
  if (toolbar == nullptr || !retired().insert(toolbar).second) return;
  objc::send<id, "retain">(toolbar);
  // Written straight into the variable, since the setter would rebuild the toolbar.
  if (Ivar delegate = class_getInstanceVariable(object_getClass(toolbar), "_delegate"))
    object_setIvar(toolbar, delegate, nullptr);
}

}  // namespace appkit
