#include "native/text/NSTextView.h"

#include "native/appkit/Wrapping.h"
#include "native/core/TextAreaExtension.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextStorage.h"
#include "platform/objc/Strings.h"

#include <map>

namespace Cocoa {

NSTextView::NSTextView(const std::shared_ptr<TextArea>& area) : NSText(TextAreaExtension::TextViewRef(area), false) {}

void NSTextView::BreakUndoCoalescing() const { objc::send<void, "breakUndoCoalescing">(Id()); }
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
NSTextView::NSSelectionGranularity NSTextView::SelectionGranularity() const {
  return static_cast<NSSelectionGranularity>(objc::send<unsigned long, "selectionGranularity">(Id()));
}
void NSTextView::SelectionGranularity(NSSelectionGranularity value) const {
  objc::send<void, "setSelectionGranularity:">(Id(), static_cast<unsigned long>(value));
}
std::string NSTextView::StringValue() const { return NSText::StringValue(); }
std::shared_ptr<NSTextContainer> NSTextView::TextContainer() const {
  return wrapOrNil<NSTextContainer>(objc::send<::id, "textContainer">(Id()));
}
// GNUstep's text view keeps its container unretained and its container keeps the view. A view that
// built its own text network releases that network's storage as soon as it lets its container go,
// while the network's container still names the view and holds a retain the view gave back when it
// built the network. So the old network is kept until the view and its old container are untied at
// both ends (the view first retained again for the container's release when it owned the network),
// and the new container is tied at both ends; a container no layout manager owns is retained for the
// view while they are tied (the container keeps the view, so neither address is reused meanwhile).
void NSTextView::TextContainer(const std::shared_ptr<NSTextContainer>& value) const {
  static std::map<::id, ::id> heldForView;
  ::id view = Id();
  ::id given = idOf(value);
  ::id current = objc::send<::id, "textContainer">(view);
  if (view != nullptr && current != nullptr && current != given) {
    ::id network = objc::send<::id, "retain">(objc::send<::id, "textStorage">(view));
    const auto kept = objc::send<unsigned long, "retainCount">(network);
    objc::send<void, "setTextContainer:">(view, static_cast<::id>(nullptr));
    const bool ownedNetwork = objc::send<unsigned long, "retainCount">(network) < kept;
    if (objc::send<::id, "textView">(current) == view) {
      if (ownedNetwork) objc::send<::id, "retain">(view);
      objc::send<void, "setTextView:">(current, static_cast<::id>(nullptr));
    }
    if (auto held = heldForView.extract(view)) objc::send<void, "release">(held.mapped());
    objc::send<void, "release">(network);
  }
  objc::send<void, "setTextContainer:">(view, given);
  if (view == nullptr || given == nullptr || given == current) return;
  if (objc::send<::id, "textView">(given) != view) objc::send<void, "setTextView:">(given, view);
  if (objc::send<::id, "layoutManager">(given) == nullptr) heldForView[view] = objc::send<::id, "retain">(given);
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
