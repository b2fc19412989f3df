/*
 * Pairs native AppKit class names with the C++ types that wrap their objects, in one function to
 * be called before the factory is asked for such a wrapper.
 */
#include "native/appkit/AppKitWrappers.h"

#include "native/appkit/NSApplication.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSResponder.h"
#include "native/appkit/NSTableColumn.h"
#include "native/appkit/NSTableHeaderView.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/NSWorkspace.h"
#include "native/core/WrapperFactory.h"

namespace Cocoa {

void RegisterAppKitWrappers() {
  // Nothing here checks the string against the type: a new wrapper needs its header above and the
  // exact native class name as the string.
  RegisterWrapper<NSApplication>("NSApplication");
  RegisterWrapper<NSCell>("NSCell");
  RegisterWrapper<NSEvent>("NSEvent");
  RegisterWrapper<NSMenu>("NSMenu");
  RegisterWrapper<NSMenuItem>("NSMenuItem");
  RegisterWrapper<NSResponder>("NSResponder");
  RegisterWrapper<NSTableColumn>("NSTableColumn");
  RegisterWrapper<NSTableHeaderView>("NSTableHeaderView");
  RegisterWrapper<NSView>("NSView");
  RegisterWrapper<NSWindow>("NSWindow");
  RegisterWrapper<NSWorkspace>("NSWorkspace");
}

}  // namespace Cocoa
