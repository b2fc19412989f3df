// The native views of a framework text area: a scroll view around a text view.
#pragma once

#include "platform/objc/Message.h"

#include <memory>

class TextArea;

namespace TextAreaExtension {

// Both views paint their background, or neither. NilObjectException for nullptr.
void DrawsBackground(const std::shared_ptr<TextArea>& area, bool draws);
// The native text view, not retained. NilObjectException for nullptr.
::id TextViewRef(const std::shared_ptr<TextArea>& area);

}  // namespace TextAreaExtension
