#include "native/appkit/AppKitWrappers.h"

#include "native/appkit/NSApplication.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/NSWorkspace.h"
#include "native/core/WrapperFactory.h"

namespace Cocoa {

void RegisterAppKitWrappers() {
  RegisterWrapper<NSApplication>("NSApplication");
  RegisterWrapper<NSEvent>("NSEvent");
  RegisterWrapper<NSMenu>("NSMenu");
  RegisterWrapper<NSMenuItem>("NSMenuItem");
  RegisterWrapper<NSStatusBar>("NSStatusBar");
  RegisterWrapper<NSStatusItem>("NSStatusItem");
  RegisterWrapper<NSWindow>("NSWindow");
  RegisterWrapper<NSWorkspace>("NSWorkspace");
}

}  // namespace Cocoa
