/*
 * Checks which wrapper type a native object gets and who owns the object afterwards. The factory
 * walks the object's class chain from its own class towards the root and takes the nearest class
 * that has a wrapper; NSObject at the end catches the rest. Two flags steer a call: the first says
 * whether the wrapper adopts a retain the caller already holds, the second refuses the plain
 * NSObject wrapper. Rows stay registered for the life of the process, so the test that puts its
 * own wrappers under the usual class names runs in a separate one.
 */
#include "native/core/WrapperFactory.h"

#include "native/appkit/AppKitWrappers.h"
#include "native/core/ClassNames.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "native/foundation/NSString.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/graphics/NSColor.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using Cocoa::NSObject;
using Cocoa::NSObjectFromNSPtr;
using native_test::newObject;
using native_test::release;
using native_test::retainCount;

// This wrapper and those below add nothing to NSObject. Their types alone matter, since they show
// through typeid which row the factory picked.
struct StringWrapper : NSObject {
  using NSObject::NSObject;
};
struct MutableStringWrapper : StringWrapper {
  using StringWrapper::StringWrapper;
};
struct DataWrapper : NSObject {
  using NSObject::NSObject;
};
struct ArrayWrapper : NSObject {
  using NSObject::NSObject;
};
struct MutableArrayWrapper : ArrayWrapper {
  using ArrayWrapper::ArrayWrapper;
};
struct NumberWrapper : NSObject {
  using NSObject::NSObject;
};

// The program's own wrappers, as the program registers them.
class WrapperFactory : public testing::Test {
 protected:
  // Runs before each test, so the same rows are registered repeatedly within one process and that
  // has to be accepted.
  void SetUp() override {
    Cocoa::RegisterFoundationWrappers();
    Cocoa::RegisterAppKitWrappers();
    Cocoa::RegisterGraphicsWrappers();
  }
};
using RealWrapperTable = WrapperFactory;

// A row of the table cannot be taken back, and these cases need the test's own wrappers in it: the
// body runs in a process of its own.
TEST(WrapperFactoryInAFreshProcess, ClassClusterMembersGetTheirNearestRegisteredWrapper) {
  if (!testing_support::inAFreshProcess()) return;
  // Both a class and its mutable subclass are registered for strings and arrays, so a mutable
  // object has two candidates and must get the nearer one.
  Cocoa::RegisterWrapper<StringWrapper>("NSString");
  Cocoa::RegisterWrapper<MutableStringWrapper>("NSMutableString");
  Cocoa::RegisterWrapper<DataWrapper>("NSData");
  Cocoa::RegisterWrapper<ArrayWrapper>("NSArray");
  Cocoa::RegisterWrapper<MutableArrayWrapper>("NSMutableArray");
  Cocoa::RegisterWrapper<NumberWrapper>("NSNumber");
  ::id element = objc::string("e");
  struct Case {
    const char* what;
    ::id object;
    const std::type_info& wrapper;
    const char* publicClass;  // the object's class is a private member of this cluster
  };
  const Case cases[] = {
      {"string", objc::string("text"), typeid(StringWrapper), "NSString"},
      {"mutable string", objc::send<::id, "stringWithString:">(objc::cls<"NSMutableString">(), objc::string("m")),
       typeid(MutableStringWrapper), "NSMutableString"},
      // NSMutableData is no listed class: its members get the wrapper of NSData.
      {"mutable data", objc::send<::id, "data">(objc::cls<"NSMutableData">()), typeid(DataWrapper), "NSMutableData"},
      {"array", objc::send<::id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), &element, 1UL), typeid(ArrayWrapper), "NSArray"},
      {"mutable array", objc::send<::id, "array">(objc::cls<"NSMutableArray">()), typeid(MutableArrayWrapper),
       "NSMutableArray"},
      {"boolean", objc::send<::id, "numberWithBool:">(objc::cls<"NSNumber">(), static_cast<BOOL>(YES)),
       typeid(NumberWrapper), "NSNumber"},
      {"double", objc::send<::id, "numberWithDouble:">(objc::cls<"NSNumber">(), 2.5), typeid(NumberWrapper), "NSNumber"},
      {"lock", objc::send<::id, "autorelease">(newObject("NSLock")), typeid(NSObject), "NSLock"},
  };
  for (const Case& c : cases) {
    const auto names = Cocoa::ClassNameTreeForObjectPointer(c.object);
    // The chain starts at the object's own class and ends at the root. The front is read below, so
    // an empty chain has to stop the test here.
    ASSERT_FALSE(names.empty()) << c.what;
    EXPECT_EQ(names.back(), "NSObject") << c.what;
    // NSLock is no class cluster: its object is of the public class itself, so the check for a
    // private member would fail.
    if (std::string(c.publicClass) != "NSLock") {
      EXPECT_NE(names.front(), c.publicClass) << c.what;
    }
    EXPECT_TRUE(Cocoa::InheritsFromClass(c.object, c.publicClass)) << c.what;
    auto wrapper = NSObjectFromNSPtr(c.object, false, false);
    ASSERT_NE(wrapper, nullptr) << c.what << " (" << names.front() << ")";
    // Dereferencing gives typeid the type of the object behind the pointer. The pointer itself
    // would show NSObject for every row.
    EXPECT_EQ(typeid(*wrapper), c.wrapper) << c.what << " (" << names.front() << ")";
    EXPECT_EQ(wrapper->Id(), c.object);
  }
}

// NSLock has no wrapper of its own, so only the plain root would fit, and the last flag forbids
// it. The count of 1 afterwards shows that a refusal leaves no retain behind.
TEST_F(WrapperFactory, SpecificWrapperOnlyRefusesThePlainRootAndNilHasNoWrapper) {
  ::id lock = newObject("NSLock");
  EXPECT_EQ(NSObjectFromNSPtr(lock, false, true), nullptr);
  EXPECT_EQ(retainCount(lock), 1u);
  ASSERT_NE(NSObjectFromNSPtr(objc::string("x"), false, true), nullptr);
  // Null gives no wrapper under any of the four combinations of the flags.
  for (bool owned : {false, true})
    for (bool specific : {false, true}) EXPECT_EQ(NSObjectFromNSPtr(nullptr, owned, specific), nullptr);
  release(lock);
}

// NSProxy is a root class of its own, so its chain has one name and never arrives at NSObject.
// Although the call offers ownership, a null result means that nothing took it: the retain from
// alloc stays with the caller, who releases it at the end.
TEST_F(WrapperFactory, AnObjectOutsideTheRootClassHasNoWrapperAndKeepsItsRetains) {
  ::id proxy = objc::send<::id, "alloc">(objc::cls<"NSProxy">());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(Cocoa::ClassNameTreeForObjectPointer(proxy), std::vector<std::string>{"NSProxy"});
  EXPECT_EQ(NSObjectFromNSPtr(proxy, true, false), nullptr);
  EXPECT_FALSE(Cocoa::InheritsFromClass(proxy, "NSObject"));
  release(proxy);
}

TEST_F(WrapperFactory, HandsOwnershipToTheWrapperAsTheCallerSays) {
  ::id array = newObject("NSMutableArray");
  {
    // A borrowed object gets a retain of the wrapper's own, 1 to 2, which goes again with the
    // wrapper at the end of the block.
    auto borrowed = NSObjectFromNSPtr(array, false, false);
    EXPECT_EQ(retainCount(array), 2u);
  }
  EXPECT_EQ(retainCount(array), 1u);
  // This is the retain that the next wrapper adopts. Without it the wrapper would take the only
  // one, and the array would be gone before its count is read below.
  objc::send<::id, "retain">(array);
  {
    auto adopted = NSObjectFromNSPtr(array, true, false);
    // Still 2: adopting adds no retain, and the wrapper's end gives back the one it took over.
    EXPECT_EQ(retainCount(array), 2u);
  }
  EXPECT_EQ(retainCount(array), 1u);
  release(array);
}

TEST_F(WrapperFactory, ClassChainsAndLookUps) {
  ::id plain = newObject("NSObject");
  ::id array = newObject("NSMutableArray");
  EXPECT_EQ(Cocoa::ClassNameTreeForObjectPointer(plain), std::vector<std::string>{"NSObject"});
  EXPECT_TRUE(Cocoa::ClassNameTreeForObjectPointer(nullptr).empty());
  EXPECT_TRUE(Cocoa::InheritsFromClass(array, "NSArray"));
  EXPECT_FALSE(Cocoa::InheritsFromClass(array, "NSDictionary"));
  // Null belongs to no class, not even to the root.
  EXPECT_FALSE(Cocoa::InheritsFromClass(nullptr, "NSObject"));
  EXPECT_EQ(Cocoa::NSClassFromString("NSArray"), objc::cls<"NSArray">());
  // An unknown class name gives null and does not raise.
  EXPECT_EQ(Cocoa::NSClassFromString("NoSuchClassAnywhere"), nullptr);
  release(plain);
  release(array);
}

// The rows that expect NSObject are classes without a wrapper of their own. They still get the
// plain root wrapper, but nothing when a specific one is demanded.
TEST_F(RealWrapperTable, ListedClassesGetTheirWrappersAndNoOtherClassGetsOne) {
  ::id element = objc::string("e");
  ::id array = objc::send<::id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), &element, 1UL);
  struct Case {
    const char* what;
    ::id object;
    const std::type_info& wrapper;
  };
  const Case cases[] = {
      {"string", objc::string("text"), typeid(Cocoa::NSString)},
      {"mutable array", objc::send<::id, "array">(objc::cls<"NSMutableArray">()), typeid(Cocoa::NSMutableArray)},
      {"number", objc::send<::id, "numberWithInt:">(objc::cls<"NSNumber">(), 4), typeid(Cocoa::NSNumber)},
      {"null", objc::send<::id, "null">(objc::cls<"NSNull">()), typeid(Cocoa::NSNull)},
      {"colour", Cocoa::NSColor::Red()->Id(), typeid(Cocoa::NSColor)},
      {"colour space", objc::send<::id, "deviceRGBColorSpace">(objc::cls<"NSColorSpace">()), typeid(NSObject)},
      {"error", objc::send<::id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("d"), 1L,
                                                                    static_cast<::id>(nullptr)),
       typeid(NSObject)},
      {"enumerator", objc::send<::id, "objectEnumerator">(array), typeid(NSObject)},
      {"calendar", objc::send<::id, "currentCalendar">(objc::cls<"NSCalendar">()), typeid(NSObject)},
      {"date components", objc::send<::id, "autorelease">(newObject("NSDateComponents")), typeid(NSObject)},
  };
  for (const Case& c : cases) {
    // A null object would get no wrapper either, so a failed native call has to be told apart from
    // a failed look-up.
    ASSERT_NE(c.object, nullptr) << c.what;
    auto wrapper = NSObjectFromNSPtr(c.object, false, false);
    ASSERT_NE(wrapper, nullptr) << c.what;
    EXPECT_EQ(typeid(*wrapper), c.wrapper) << c.what;
    // The expected answer for the second flag follows from the row: a wrapper type other than the
    // root means that a specific wrapper exists.
    const bool listed = c.wrapper != typeid(NSObject);
    EXPECT_EQ(NSObjectFromNSPtr(c.object, false, true) != nullptr, listed) << c.what;
  }
}

TEST_F(RealWrapperTable, ARegistrationOutsideTheListMakesNoWrapper) {
  // The registration is accepted without an exception but has no effect, so the lock below is
  // treated as before. That is also why this test can share its process with the others.
  Cocoa::RegisterWrapper<StringWrapper>("NSLock");
  ::id lock = objc::send<::id, "autorelease">(newObject("NSLock"));
  auto wrapper = NSObjectFromNSPtr(lock, false, false);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(typeid(*wrapper), typeid(NSObject));
  EXPECT_EQ(NSObjectFromNSPtr(lock, false, true), nullptr);
}

TEST_F(RealWrapperTable, AColourValueBecomesANativeColour) {
  // The fourth component of Color is transparency while the native alpha is opacity, so the
  // conversion turns it round: 0 becomes 1.0.
  auto wrapper = Cocoa::NSObjectFromVariant(Variant(Color{255, 0, 0, 0}));
  auto colour = std::dynamic_pointer_cast<Cocoa::NSColor>(wrapper);
  ASSERT_NE(colour, nullptr);
  EXPECT_DOUBLE_EQ(colour->RedComponent(), 1.0);
  EXPECT_DOUBLE_EQ(colour->GreenComponent(), 0.0);
  EXPECT_DOUBLE_EQ(colour->AlphaComponent(), 1.0);
  auto halfClear = std::dynamic_pointer_cast<Cocoa::NSColor>(Cocoa::NSObjectFromVariant(Variant(Color{0, 0, 255, 51})));
  ASSERT_NE(halfClear, nullptr);
  // Transparency 51 of 255 leaves 255 - 51 = 204 parts of opacity, which is 0.8.
  EXPECT_DOUBLE_EQ(halfClear->AlphaComponent(), 204.0 / 255.0);
}

TEST_F(WrapperFactory, TheRootRowCannotBeReplaced) {
  // The root row is the fallback for classes without a wrapper of their own; replacing it would
  // change what all of them get. A null in place of the wrapper's maker is refused with the same
  // exception.
  EXPECT_THROW(Cocoa::RegisterWrapper<StringWrapper>("NSObject"), InvalidArgumentException);
  EXPECT_THROW(Cocoa::RegisterWrapper("NSString", nullptr), InvalidArgumentException);
}

}  // namespace
