/*
 * Drives a native window controller by sending it messages through Id(); no state is kept on the
 * C++ side, so each getter asks the native object afresh. A controller made from a window takes
 * over the reference that the native initialiser returns, after the window has been checked.
 * Getters for the document, the window and the autosave name wrap the answer even when it is nil,
 * so callers test the wrapper's Id() rather than the pointer. Window() can load a nib as it
 * answers, and ShowWindow() goes through it first.
 */
#include "native/appkit/NSWindowController.h"

#include "native/appkit/NSDocument.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSString.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// A new controller of the window, owned by the caller; the window is checked before anything is made.
::id controllerOf(const std::shared_ptr<NSWindow>& window) {
  ::id native = requiredIdOf(window, "NSWindowController");
  return objc::send<::id, "initWithWindow:">(NSObject::Allocate("NSWindowController"), native);
}

}  // namespace

NSWindowController::NSWindowController(const std::shared_ptr<NSWindow>& window)
    : NSResponder(controllerOf(window), true) {}

void NSWindowController::Close() { objc::send<void, "close">(Id()); }
void NSWindowController::DocumentEdited(bool value) {
  objc::send<void, "setDocumentEdited:">(Id(), static_cast<BOOL>(value));
}
void NSWindowController::ShowWindow() {
  // Asking for the window may itself load it from the nib, so a failed load throws from here,
  // before "showWindow:" is sent.
  if (Window()->Id() != nullptr) objc::send<void, "showWindow:">(Id(), Id());
}
void NSWindowController::SynchronizeWindowTitleWithDocumentName() {
  objc::send<void, "synchronizeWindowTitleWithDocumentName">(Id());
}
std::shared_ptr<NSString> NSWindowController::WindowTitleForDocumentDisplayName(
    const std::shared_ptr<NSString>& displayName) const {
  // Called only for its check: it throws for nullptr before the next statement dereferences
  // displayName.
  requiredIdOf(displayName, "WindowTitleForDocumentDisplayName");
  const std::string name = displayName->StringValue();
  ::id title = objc::send<::id, "windowTitleForDocumentDisplayName:">(Id(), objc::string(name));
  // The title is read out as text and put into a fresh string, so the caller does not hold the
  // object the controller answered with.
  return std::make_shared<NSString>(objc::text(title));
}

std::shared_ptr<NSDocument> NSWindowController::Document() const {
  return wrapAlways<NSDocument>(objc::send<::id, "document">(Id()));
}
void NSWindowController::Document(const std::shared_ptr<NSDocument>& value) {
  objc::send<void, "setDocument:">(Id(), idOf(value));
}
bool NSWindowController::IsWindowLoaded() const { return objc::send<BOOL, "isWindowLoaded">(Id()) != 0; }
bool NSWindowController::ShouldCascadeWindows() const {
  return objc::send<BOOL, "shouldCascadeWindows">(Id()) != 0;
}
void NSWindowController::ShouldCascadeWindows(bool value) {
  objc::send<void, "setShouldCascadeWindows:">(Id(), static_cast<BOOL>(value));
}
bool NSWindowController::ShouldCloseDocument() const { return objc::send<BOOL, "shouldCloseDocument">(Id()) != 0; }
void NSWindowController::ShouldCloseDocument(bool value) {
  objc::send<void, "setShouldCloseDocument:">(Id(), static_cast<BOOL>(value));
}
std::shared_ptr<NSWindow> NSWindowController::Window() const {
  // GNUstep loads a window not yet there from the controller's nib, and raises when it has none.
  ::id window = nullptr;
  try {
    window = objc::send<::id, "window">(Id());
  } catch (const RuntimeException&) {
    // With a nib name or path set, the failure was a real loading error and goes on to the caller.
    // With neither there was nothing to load: the exception ends here and window stays nil.
    if (objc::send<::id, "windowNibName">(Id()) != nullptr || objc::send<::id, "windowNibPath">(Id()) != nullptr) throw;
  }
  return wrapAlways<NSWindow>(window);
}
void NSWindowController::Window(const std::shared_ptr<NSWindow>& value) {
  objc::send<void, "setWindow:">(Id(), idOf(value));
}
std::shared_ptr<NSString> NSWindowController::WindowFrameAutosaveName() const {
  return wrapAlways<NSString>(objc::send<::id, "windowFrameAutosaveName">(Id()));
}
void NSWindowController::WindowFrameAutosaveName(const std::shared_ptr<NSString>& value) {
  objc::send<void, "setWindowFrameAutosaveName:">(Id(), idOf(value));
}

}  // namespace Cocoa
