// A native window, as the bridge core's window extensions reach it.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"

#include <memory>

class Window;

namespace Cocoa {

class NSWindow : public NSObject {
 public:
  using NSObject::NSObject;
  // The framework window's native window, retained; NilObjectException for nullptr.
  explicit NSWindow(const std::shared_ptr<::Window>& window);

  // The content rectangle of a frame of this window.
  NSRect ContentRect(NSRect frameRect) const;
};

}  // namespace Cocoa
