// A mouse pointer shape over NSCursor, and the shapes the program names.
#pragma once

#include "platform/objc/Message.h"

#include <memory>

class MouseCursor {
 public:
  // Takes over one reference to `cursor` (an NSCursor).
  explicit MouseCursor(id cursor);
  ~MouseCursor();
  MouseCursor(const MouseCursor&) = delete;
  MouseCursor& operator=(const MouseCursor&) = delete;

  id Handle() const { return cursor_; }

 private:
  id cursor_;
};

namespace Cursors {
std::shared_ptr<MouseCursor> StandardPointer();
std::shared_ptr<MouseCursor> FingerPointer();
std::shared_ptr<MouseCursor> SplitterEastWest();
}  // namespace Cursors
