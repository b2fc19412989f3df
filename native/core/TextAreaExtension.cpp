/*
 * Reaches the two native views behind a text area: the area's handle is the scroll view, and the
 * text view is that view's documentView. Both functions get the handle from one helper, which
 * rejects nullptr before anything is sent.
 */
#include "native/core/TextAreaExtension.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/TextArea.h"

namespace TextAreaExtension {

namespace {

::id scrollView(const std::shared_ptr<TextArea>& area) {
  if (area == nullptr) throw NilObjectException();
  return area->Handle();
}

}  // namespace

void DrawsBackground(const std::shared_ptr<TextArea>& area, bool draws) {
  objc::send<void, "setDrawsBackground:">(scrollView(area), static_cast<BOOL>(draws));
  objc::send<void, "setDrawsBackground:">(TextViewRef(area), static_cast<BOOL>(draws));
}

::id TextViewRef(const std::shared_ptr<TextArea>& area) { return objc::send<::id, "documentView">(scrollView(area)); }

}  // namespace TextAreaExtension
