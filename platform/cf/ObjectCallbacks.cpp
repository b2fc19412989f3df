/*
 * Supplies the callback tables for collections of objects. The tables use the same retain and
 * release functions that holdsObjects compares by address, so replacing either function in a table
 * would make that table no longer count as one for objects.
 */
#include "platform/cf/ObjectCallbacks.h"

#include "platform/cf/CFArray.h"
#include "platform/cf/CFDictionary.h"

namespace cf {

const void* retainValue(CFAllocatorRef, const void* value) { return CFRetain(value); }

void releaseValue(CFAllocatorRef, const void* value) { CFRelease(value); }

}  // namespace cf

extern "C" {

const CFArrayCallBacks kCFTypeArrayCallBacks{0, cf::retainValue, cf::releaseValue, CFCopyDescription, CFEqual};
const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks{0,       cf::retainValue, cf::releaseValue,
                                                             CFCopyDescription, CFEqual, CFHash};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks{0, cf::retainValue, cf::releaseValue,
                                                                 CFCopyDescription, CFEqual};

}  // extern "C"
