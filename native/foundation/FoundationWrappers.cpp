/*
 * Ties native Foundation class names to the C++ wrapper types that stand for them, so that the
 * factory can pick a specific wrapper for a native object. The work sits in the initialiser of a
 * function-local static, so it runs once on first use, even when several threads arrive together.
 * NSArray calls it just before asking the factory for wrappers, so that path needs no separate
 * start-up step.
 */
#include "native/foundation/FoundationWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDateFormatter.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSMutableString.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSFileHandle.h"
#include "native/foundation/NSPipe.h"
#include "native/foundation/NSRunLoop.h"
#include "native/foundation/NSString.h"
#include "native/foundation/NSTimeZone.h"
#include "native/foundation/NSValue.h"
#include "platform/shims/Shims.h"

namespace Cocoa {

void RegisterFoundationWrappers() {
  // If the initialiser throws, the static stays uninitialised and the next call runs the whole
  // list again.
  static const bool registered = [] {
    shims::install();
    RegisterWrapper<NSString>("NSString");
    RegisterWrapper<NSMutableString>("NSMutableString");
    RegisterWrapper<NSCharacterSet>("NSCharacterSet");
    RegisterWrapper<NSMutableCharacterSet>("NSMutableCharacterSet");
    RegisterWrapper<NSValue>("NSValue");
    RegisterWrapper<NSRunLoop>("NSRunLoop");
    RegisterWrapper<NSPipe>("NSPipe");
    RegisterWrapper<NSFileHandle>("NSFileHandle");
    RegisterWrapper<NSNumber>("NSNumber");
    RegisterWrapper<NSNull>("NSNull");
    RegisterWrapper<NSArray>("NSArray");
    RegisterWrapper<NSMutableArray>("NSMutableArray");
    RegisterWrapper<NSDictionary>("NSDictionary");
    RegisterWrapper<NSMutableDictionary>("NSMutableDictionary");
    RegisterWrapper<NSIndexSet>("NSIndexSet");
    RegisterWrapper<NSMutableIndexSet>("NSMutableIndexSet");
    RegisterWrapper<NSData>("NSData");
    RegisterWrapper<NSDate>("NSDate");
    RegisterWrapper<NSTimeZone>("NSTimeZone");
    RegisterWrapper<NSDateFormatter>("NSDateFormatter");
    // The value carries no information; it merely gives the static something to hold.
    return true;
  }();
  (void)registered;
}

}  // namespace Cocoa
