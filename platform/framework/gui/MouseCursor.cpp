/*
 * Wraps native cursors in objects that release them when destroyed; each standard cursor is made
 * on first request and then shared by its callers.
 */
#include "platform/framework/gui/MouseCursor.h"

#include "platform/framework/gui/AppKitTypes.h"

MouseCursor::MouseCursor(id cursor) : cursor_(cursor) {}
MouseCursor::~MouseCursor() { objc::send<void, "release">(cursor_); }

namespace {

template <objc::Name Factory>
std::shared_ptr<MouseCursor> shared() {
  static std::shared_ptr<MouseCursor> made = [] {
    appkit::application();
    // The factory's cursor is not owned by the caller, so it is retained to match the destructor's
    // release.
    return std::make_shared<MouseCursor>(objc::send<id, "retain">(objc::send<id, Factory>(objc::cls<"NSCursor">())));
  }();
  return made;
}

}  // namespace

namespace Cursors {
std::shared_ptr<MouseCursor> StandardPointer() { return shared<"arrowCursor">(); }
std::shared_ptr<MouseCursor> FingerPointer() { return shared<"pointingHandCursor">(); }
std::shared_ptr<MouseCursor> SplitterEastWest() { return shared<"resizeLeftRightCursor">(); }
}  // namespace Cursors
