/*
 * Replaces the interior drawing of toolbar button cells. Each draw asks the button's toolbar
 * whether its item is the selected one, fills a rounded ground if so, and then lets the platform
 * draw over it.
 */
#include "platform/framework/mends/ToolbarSelection.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

namespace appkit {

namespace {

constexpr double kInset = 1, kCornerRadius = 4;

IMP platformDrawInterior = nullptr;

// Whether `button` (a toolbar item's view) stands for its toolbar's selected item.
bool standsForTheSelection(id button) {
  // The cell may draw in a view that has no toolbar item; such a view never counts as selected.
  if (objc::send<BOOL, "respondsToSelector:">(button, objc::sel<"toolbarItem">()) == 0) return false;
  id item = objc::send<id, "toolbarItem">(button);
  id toolbar = item == nullptr ? nullptr : objc::send<id, "toolbar">(item);
  id selected = toolbar == nullptr ? nullptr : objc::send<id, "selectedItemIdentifier">(toolbar);
  // Identifiers are compared by content, and a toolbar with nothing selected matches no item.
  return selected != nullptr && objc::send<BOOL, "isEqualToString:">(selected, objc::send<id, "itemIdentifier">(item)) != 0;
}

void drawInterior(id cell, SEL selector, appkit::Rect frame, id view) {
  objc::guard([&] {
    if (!standsForTheSelection(view)) return;
    // Inset on all four sides: a 40 by 30 frame at 0,0 gives a 38 by 28 ground at 1,1.
    const appkit::Rect ground{{frame.origin.x + kInset, frame.origin.y + kInset},
                              {frame.size.width - 2 * kInset, frame.size.height - 2 * kInset}};
    id path = objc::send<id, "bezierPathWithRoundedRect:xRadius:yRadius:">(objc::cls<"NSBezierPath">(), ground,
                                                                           kCornerRadius, kCornerRadius);
    objc::send<void, "set">(objc::send<id, "colorWithCatalogName:colorName:">(
        objc::cls<"NSColor">(), objc::string("System"), objc::string("controlShadowColor")));
    objc::send<void, "fill">(path);
  });
  // The early return above leaves only the lambda, so unselected buttons are drawn too; the ground
  // must come first or it would cover the image and title.
  objc::callImplementation<void>(platformDrawInterior, cell, selector, frame, view);
}

}  // namespace

void installToolbarSelection() {
  if (platformDrawInterior != nullptr) return;
  Class cell = objc::lookUpClass("GSToolbarButtonCell");
  // platformDrawInterior stays null here, so a later call tries again.
  if (cell == nullptr) return;
  platformDrawInterior =
      objc::replaceMethod(cell, "drawInteriorWithFrame:inView:", objc::implementation(drawInterior));
}

}  // namespace appkit
