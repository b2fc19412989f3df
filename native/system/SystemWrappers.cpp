/*
 * Ties native class names to the C++ wrapper types that the factory creates for them, once per
 * process.
 */
#include "native/system/SystemWrappers.h"

#include "native/appkit/NSPasteboard.h"
#include "native/core/WrapperFactory.h"
#include "native/system/NSBundle.h"
#include "native/system/NSHost.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSPrinter.h"
#include "native/system/NSRunningApplication.h"
#include "native/system/NSUserDefaults.h"
#include "native/system/ODNode.h"
#include "native/system/ODSession.h"
#include "platform/system/SystemShims.h"

namespace Cocoa {

void RegisterSystemWrappers() {
  // The initialiser of a local static runs on the first call only, and concurrent callers wait for
  // it to finish. If it throws, the next call tries again.
  static const bool registered = [] {
    systemshims::install();
    RegisterWrapper<NSBundle>("NSBundle");
    RegisterWrapper<NSHost>("NSHost");
    RegisterWrapper<NSPasteboard>("NSPasteboard");
    RegisterWrapper<NSPasteboardItem>("NSPasteboardItem");
    RegisterWrapper<NSPrinter>("NSPrinter");
    RegisterWrapper<NSRunningApplication>("NSRunningApplication");
    RegisterWrapper<NSUserDefaults>("NSUserDefaults");
    RegisterWrapper<ODNode>("ODNode");
    RegisterWrapper<ODSession>("ODSession");
    return true;
  }();
  (void)registered;
}

}  // namespace Cocoa
