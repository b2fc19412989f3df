/*
 * Wraps the interior drawing of text field cells: the earlier implementation runs first, then the
 * cell's placeholder string is drawn into its title rectangle if the cell's string is empty and
 * its view has no current editor. drawCueTexts installs the wrapper and keeps the earlier
 * implementation for it to call.
 */
#include "platform/framework/mends/CueTexts.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

IMP platformDrawInterior = nullptr;

void drawInterior(id cell, SEL selector, appkit::Rect frame, id view) {
  objc::guard([&] {
    reinterpret_cast<void (*)(id, SEL, appkit::Rect, id)>(reinterpret_cast<void (*)()>(platformDrawInterior))(
        cell, selector, frame, view);
    id cue = objc::send<id, "placeholderString">(cell);
    // A null view, or one that doesn't answer currentEditor, counts as not editing, so the cue can
    // still be drawn.
    const bool editing = view != nullptr && objc::send<BOOL, "respondsToSelector:">(view, objc::sel<"currentEditor">()) &&
                         objc::send<id, "currentEditor">(view) != nullptr;
    if (cue == nullptr || editing || !objc::text(objc::send<id, "stringValue">(cell)).empty()) return;
    id keys[] = {objc::string("NSFont"), objc::string("NSColor")};
    id values[] = {objc::send<id, "font">(cell), objc::send<id, "disabledControlTextColor">(objc::cls<"NSColor">())};
    id styles = objc::send<id, "dictionaryWithObjects:forKeys:count:">(objc::cls<"NSDictionary">(), values, keys, 2UL);
    objc::send<void, "drawInRect:withAttributes:">(cue, objc::send<appkit::Rect, "titleRectForBounds:">(cell, frame),
                                                   styles);
  });
}

}  // namespace

void drawCueTexts() {
  // The static runs this once: a second replacement would store the wrapper as its own
  // predecessor, and it would call itself without end.
  static const bool replaced = [] {
    platformDrawInterior = objc::replaceMethod(objc::cls<"NSTextFieldCell">(), "drawInteriorWithFrame:inView:",
                                               objc::implementation(drawInterior));
    return true;
  }();
  (void)replaced;
}

}  // namespace appkit
