/*
 * Checks that mends::install() leaves this program's code behind each Objective-C method in a
 * table. A lookup through the runtime finds the implementation a method has at that moment, and
 * the loaded file holding that address tells whose it is. The test asks this of the table before
 * installing and again afterwards, so the order matters: replacing a method changes it for the
 * whole process.
 */
#include "platform/framework/mends/Mends.h"

#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <objc/runtime.h>

#include <string>

namespace {

// Each method of GNUstep's a mend replaces ("+" before a class method). The theme's are replaced as
// the tests start, where they take the program's theme.
struct Mended {
  const char* owner;
  const char* selector;
  // Exempts the entry from the check before install(); the check after it still applies.
  bool byTheTheme;
};

constexpr Mended kMended[] = {
    {"NSImage", "removeRepresentation:", false},
    {"NSTextView", "dealloc", false},
    {"GSToolbarView", "_takeInAccountFlexibleSpaces", false},
    {"GSToolbarButtonCell", "drawInteriorWithFrame:inView:", false},
    {"NSButtonCell", "drawImage:withFrame:inView:", false},
    {"NSToolbar", "+_toolbarsWithIdentifier:", false},
    {"NSMutableArray", "initWithContentsOfURL:", false},
    {"NSMutableDictionary", "initWithContentsOfURL:", false},
    {"NSApplication", "sendEvent:", false},
    {"NSApplication", "nextEventMatchingMask:untilDate:inMode:dequeue:", false},
    {"NSApplication", "runModalForWindow:", false},
    {"NSWindow", "sendEvent:", false},
    {"NSWindow", "stringWithSavedFrame", false},
    {"NSWindow", "setFrameFromString:", false},
    {"NSWindow", "saveFrameUsingName:", false},
    {"NSWindow", "dealloc", false},
    {"NSWindow", "collectionBehavior", false},
    {"NSWindow", "setAspectRatio:", false},
    {"NSWindow", "setContentAspectRatio:", false},
    {"NSWindow", "orderWindow:relativeTo:", false},
    {"NSWindow", "setFrame:display:", false},
    {"NSTextView", "keyDown:", false},
    {"NSButton", "keyDown:", false},
    {"NSMenuView", "trackWithEvent:", false},
    {"NSMenuView", "setNeedsDisplayForItemAtIndex:", false},
    {"NSMenuItemCell", "_keyEquivalentString", false},
    {"NSMenu", "_organizeMenu", false},
    {"NSMenu", "_showOnActivateApp:", false},
    {"GSTheme", "updateAllWindowsWithMenu:", false},
    {"GSAlertPanel", "sizePanelToFit", false},
    {"NSTextFieldCell", "drawInteriorWithFrame:inView:", false},
    {"NSButtonCell", "setKeyEquivalent:", true},
    {"NSScroller", "initWithFrame:", true},
    {"NSScroller", "rectForPart:", true},
    {"GSTTPanel", "setFrame:display:", true},
};

// Whether the method answers with an implementation of this program rather than of GNUstep's.
bool answeredByUs(const Mended& mended) {
  Class owner = objc_lookUpClass(mended.owner);
  const bool ofTheClass = mended.selector[0] == '+';
  // Class methods live in the metaclass, so "+_toolbarsWithIdentifier:" is sought there as
  // "_toolbarsWithIdentifier:", its first character skipped.
  if (owner != nullptr && ofTheClass) owner = object_getClass(reinterpret_cast<id>(owner));
  // The search climbs to superclasses: an inherited method is judged by the implementation it
  // inherits.
  Method method =
      owner == nullptr ? nullptr : class_getInstanceMethod(owner, sel_registerName(mended.selector + (ofTheClass ? 1 : 0)));
  // An unknown class or selector counts as not ours, so a misspelt entry passes the check before
  // install() and fails the one after.
  if (method == nullptr) return false;
  Dl_info where{}, ours{};
  if (dladdr(reinterpret_cast<void*>(method_getImplementation(method)), &where) == 0 ||
      dladdr(reinterpret_cast<void*>(&mends::install), &ours) == 0)
    return false;
  // Both names come from the loader, so they match when the implementation is linked into the same
  // executable or library as mends::install.
  return std::string(where.dli_fname) == ours.dli_fname;
}

TEST(MendsInAFreshProcess, InstallSwitchesOnEveryMend) {
  // Mends already installed in this process would fail the first loop.
  if (!testing_support::inAFreshProcess()) return;
  for (const Mended& mended : kMended) {
    if (mended.byTheTheme) continue;
    EXPECT_FALSE(answeredByUs(mended)) << "before: " << mended.owner << " " << mended.selector;
  }
  mends::install();
  // A second call must leave the replacements standing.
  mends::install();
  for (const Mended& mended : kMended) EXPECT_TRUE(answeredByUs(mended)) << mended.owner << " " << mended.selector;
}

}  // namespace
