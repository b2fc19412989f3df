/*
 * Forwards text view calls to the native object as messages, wrapping the objects that come back
 * and unwrapping the ones passed in. This class adds no state of its own, which is why the setters
 * can be const: they change the native view and not the wrapper.
 */
#include "native/text/NSTextView.h"

#include "native/appkit/Wrapping.h"
#include "native/core/TextAreaExtension.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextStorage.h"
#include "platform/objc/Strings.h"
#include "platform/framework/mends/TextContainerTies.h"

namespace Cocoa {

// The false flag marks the view as one this wrapper did not create; it already belongs to the
// area's scroll view.
NSTextView::NSTextView(const std::shared_ptr<TextArea>& area) : NSText(TextAreaExtension::TextViewRef(area), false) {}

void NSTextView::BreakUndoCoalescing() const { objc::send<void, "breakUndoCoalescing">(Id()); }
// In C++ a bare nullptr has a type of its own, so the cast makes the argument an id, as the
// message expects.
void NSTextView::Complete() const { objc::send<void, "complete:">(Id(), static_cast<::id>(nullptr)); }
void NSTextView::StartSpeaking() const { objc::send<void, "startSpeaking:">(Id(), static_cast<::id>(nullptr)); }
void NSTextView::StopSpeaking() const { objc::send<void, "stopSpeaking:">(Id(), static_cast<::id>(nullptr)); }

std::shared_ptr<NSColor> NSTextView::BacgroundColor() const {
  return wrapOrNil<NSColor>(objc::send<::id, "backgroundColor">(Id()));
}
void NSTextView::BacgroundColor(const std::shared_ptr<NSColor>& value) const {
  objc::send<void, "setBackgroundColor:">(Id(), requiredIdOf(value, "BacgroundColor"));
}
std::shared_ptr<NSArray> NSTextView::SelectedRanges() const {
  return wrapOrNil<NSArray>(objc::send<::id, "selectedRanges">(Id()));
}
void NSTextView::SelectedRanges(const std::shared_ptr<NSArray>& value) const {
  objc::send<void, "setSelectedRanges:">(Id(), requiredIdOf(value, "SelectedRanges"));
}
// The message answers an unsigned long while the alias is a signed 64-bit integer, hence the cast
// here and the reverse one in the setter.
NSTextView::NSSelectionGranularity NSTextView::SelectionGranularity() const {
  return static_cast<NSSelectionGranularity>(objc::send<unsigned long, "selectionGranularity">(Id()));
}
void NSTextView::SelectionGranularity(NSSelectionGranularity value) const {
  objc::send<void, "setSelectionGranularity:">(Id(), static_cast<unsigned long>(value));
}
// Declaring this name hides every StringValue overload of NSText, so a setter there is not
// reachable through this type without qualification. The NSText:: prefix also keeps the call from
// recursing into itself.
std::string NSTextView::StringValue() const { return NSText::StringValue(); }
std::shared_ptr<NSTextContainer> NSTextView::TextContainer() const {
  return wrapOrNil<NSTextContainer>(objc::send<::id, "textContainer">(Id()));
}
// Unlike the other setters, this one goes through a helper instead of sending the message
// directly, and it does not put the argument through requiredIdOf.
void NSTextView::TextContainer(const std::shared_ptr<NSTextContainer>& value) const {
  appkit::setTextContainer(Id(), idOf(value));
}
std::shared_ptr<NSTextStorage> NSTextView::TextStorage() const {
  return wrapOrNil<NSTextStorage>(objc::send<::id, "textStorage">(Id()));
}
std::shared_ptr<NSDictionary> NSTextView::TypingAttributes() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "typingAttributes">(Id()));
}
void NSTextView::TypingAttributes(const std::shared_ptr<NSDictionary>& value) const {
  objc::send<void, "setTypingAttributes:">(Id(), requiredIdOf(value, "TypingAttributes"));
}

}  // namespace Cocoa
