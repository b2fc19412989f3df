// A native window controller: its window and document, showing and closing the window, and the
// window title of a document.
#pragma once

#include "native/appkit/NSResponder.h"

#include <memory>

namespace Cocoa {

class NSDocument;
class NSString;
class NSWindow;

class NSWindowController : public NSResponder {
 public:
  using NSResponder::NSResponder;
  // "initWithWindow:" on a new controller, adopted; NilObjectException for nullptr, nothing made.
  explicit NSWindowController(const std::shared_ptr<NSWindow>& window);

  void Close();
  void DocumentEdited(bool value);
  // Sent with the controller itself as the sender; nothing for a controller without a window.
  void ShowWindow();
  void SynchronizeWindowTitleWithDocumentName();
  // A new native string with the title's text; NilObjectException for nullptr.
  std::shared_ptr<NSString> WindowTitleForDocumentDisplayName(const std::shared_ptr<NSString>& displayName) const;

  // Always a wrapper, around nil when the controller has none.
  std::shared_ptr<NSDocument> Document() const;
  void Document(const std::shared_ptr<NSDocument>& value);
  bool IsWindowLoaded() const;
  bool ShouldCascadeWindows() const;
  void ShouldCascadeWindows(bool value);
  bool ShouldCloseDocument() const;
  void ShouldCloseDocument(bool value);
  // A wrapper of nil when the controller has no window and no nib to load one from.
  std::shared_ptr<NSWindow> Window() const;
  void Window(const std::shared_ptr<NSWindow>& value);
  std::shared_ptr<NSString> WindowFrameAutosaveName() const;
  void WindowFrameAutosaveName(const std::shared_ptr<NSString>& value);
};

}  // namespace Cocoa
