#include "native/services/ServiceWrappers.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

namespace {

// The stand-ins replace class methods of the platform's speech and network-service classes;
// classes that have had no message yet must keep their own (the runtime shares one dispatch
// table among them until their first message).
TEST(ServiceWrappers, InstallingTheStandInsLeavesOtherClassesAllocationAlone) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterServiceWrappers();
  for (const char* name : {"NSCountedSet", "NSIndexPath", "NSNotificationQueue", "NSObject"}) {
    SCOPED_TRACE(name);
    Class wanted = objc::lookUpClass(name);
    ASSERT_NE(wanted, nullptr);
    ::id made = objc::send<::id, "new">(wanted);
    const bool ownKind = objc::send<unsigned char, "isKindOfClass:">(made, wanted) != 0;
    EXPECT_TRUE(ownKind) << object_getClassName(made);
    objc::send<void, "release">(made);
  }
}

}  // namespace
