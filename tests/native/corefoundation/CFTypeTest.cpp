/*
 * Tests the root wrapper for platform objects: who owns a retain, which wrapper class is chosen
 * for an object, and how wrappers compare. The factory CFType::NewObject is at the centre, taking
 * a handle, a flag that says whether the caller's retain is adopted, and a mutability level.
 * Objects are created with the platform's own functions, so their retain counts can be read
 * independently of the wrappers. The last test covers wrappers without a reference, which answer
 * with neutral values and compare equal to null.
 */
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

using namespace CoreFoundation;

// A fresh object of each kind, owned by the caller.
struct Fresh {
  const char* kind;
  // Holding a factory and not a finished object lets the test create the object itself and be its
  // only known owner.
  std::function<CFTypeRef()> make;
};

// Booleans and the null object are absent because they are shared constants, not fresh objects
// with a count of their own.
const Fresh freshObjects[] = {
    {"dictionary", [] { return CFTypeRef(CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                                                                    &kCFTypeDictionaryValueCallBacks)); }},
    {"array", [] { return CFTypeRef(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks)); }},
    {"string", [] { return CFTypeRef(CFStringCreateMutable(nullptr, 0)); }},
    {"data", [] { return CFTypeRef(CFDataCreateMutable(nullptr, 0)); }},
    {"date", [] { return CFTypeRef(CFDateCreate(nullptr, 12345.5)); }},
    {"number", [] { double value = 2.5; return CFTypeRef(CFNumberCreate(nullptr, kCFNumberFloat64Type, &value)); }},
    {"uuid", [] { return CFTypeRef(CFUUIDCreate(nullptr)); }},
};

TEST(CFType, RetainCountsBalanceForEveryCreationPath) {
  for (const Fresh& fresh : freshObjects) {
    SCOPED_TRACE(fresh.kind);
    CFTypeRef object = fresh.make();
    ASSERT_NE(object, nullptr);
    // Counts are checked against this starting value, so the test does not depend on what a new
    // object's count happens to be.
    const CFIndex base = CFGetRetainCount(object);
    for (int mutability : {0, 2}) {
      {
        // With false the wrapper takes a retain of its own, giving base + 1. Two more retains and
        // one release lead to base + 2, and the destructor has to give back both that remain.
        auto borrowed = CFType::NewObject(object, false, mutability);
        EXPECT_EQ(CFGetRetainCount(object), base + 1);
        borrowed->Retain();
        borrowed->Retain();
        borrowed->Release();
        EXPECT_EQ(CFGetRetainCount(object), base + 2);
      }
      EXPECT_EQ(CFGetRetainCount(object), base);
      // This extra retain is the one the wrapper adopts below. Without it, the wrapper would give
      // away the reference that the test itself still needs.
      CFRetain(object);
      {
        auto adopted = CFType::NewObject(object, true, mutability);
        EXPECT_EQ(CFGetRetainCount(object), base + 1);
        adopted->Release();
        adopted->Release();  // nothing more to give back
        EXPECT_TRUE(adopted->IsNULL());
      }
      EXPECT_EQ(CFGetRetainCount(object), base);
    }
    { CFType::FromHandle(object); }
    // The temporary wrapper from FromHandle is gone by now, so the retain it took must have been
    // given back.
    EXPECT_EQ(CFGetRetainCount(object), base);
    CFRelease(object);
  }
}

TEST(CFType, WrongTypeIsRefusedWithoutTakingARetain) {
  double value = 1;
  CFTypeRef number = CFNumberCreate(nullptr, kCFNumberFloat64Type, &value);
  const CFIndex base = CFGetRetainCount(number);
  try {
    // When a constructor throws, the object's destructor does not run. A retain taken before the
    // type check would therefore be lost, which the count after the catch would reveal.
    CFString wrong(number, false);
    FAIL() << "no exception";
  } catch (const TypeMismatchException& error) {
    char address[32];
    // The message shows the address in upper-case hexadecimal without leading zeros, so the
    // expected text is built the same way.
    std::snprintf(address, sizeof address, "%lX", reinterpret_cast<unsigned long>(number));
    EXPECT_EQ(error.Message(), std::string("CFTypeRef &h") + address + " has ID CFNumber but CFString was expected.");
  }
  EXPECT_EQ(CFGetRetainCount(number), base);
  EXPECT_THROW(CFType(number, false), TypeMismatchException);  // the root accepts no type
  CFRelease(number);
}

TEST(CFType, NewObjectPicksTheWrapperByTypeIdAndMutability) {
  const char* plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>"
      "<dict><key>a</key><string>b</string></dict><string>text</string><integer>5</integer><real>1.5</real>"
      "<data>AAE=</data><date>2020-01-02T03:04:05Z</date><true/><array/></array></plist>";
  struct Expected {
    int mutability;
    std::vector<const std::type_info*> kinds;
  };
  // Level 0 gives plain wrappers, level 1 makes dictionaries and arrays mutable, and level 2 adds
  // strings and data. Numbers, dates and booleans keep one class at each level. The kinds stand in
  // the order of the elements in the list above.
  const Expected table[] = {
      {0, {&typeid(CFDictionary), &typeid(CFString), &typeid(CFNumber), &typeid(CFNumber), &typeid(CFData),
           &typeid(CFDate), &typeid(CFBoolean), &typeid(CFArray)}},
      {1, {&typeid(CFMutableDictionary), &typeid(CFString), &typeid(CFNumber), &typeid(CFNumber), &typeid(CFData),
           &typeid(CFDate), &typeid(CFBoolean), &typeid(CFMutableArray)}},
      {2, {&typeid(CFMutableDictionary), &typeid(CFMutableString), &typeid(CFNumber), &typeid(CFNumber),
           &typeid(CFMutableData), &typeid(CFDate), &typeid(CFBoolean), &typeid(CFMutableArray)}},
  };
  for (const Expected& row : table) {
    SCOPED_TRACE(row.mutability);
    auto root = std::dynamic_pointer_cast<CFArray>(CFType::CreateFromPListString(plist, row.mutability));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->Count(), static_cast<std::int64_t>(row.kinds.size()));
    for (std::size_t i = 0; i < row.kinds.size(); ++i) {
      // This platform getter does not pass on ownership, so the element is wrapped with false and
      // the wrapper takes its own retain.
      const CFTypeRef element = CFArrayGetValueAtIndex(static_cast<CFArrayRef>(root->Handle()), static_cast<CFIndex>(i));
      auto wrapper = CFType::NewObject(element, false, row.mutability);
      EXPECT_EQ(typeid(*wrapper), *row.kinds[i]) << i;
    }
  }

  auto nullWrapper = CFType::NewObject(kCFNull, false, 0);
  EXPECT_EQ(typeid(*nullWrapper), typeid(CFNull));
  EXPECT_EQ(nullWrapper->Handle(), kCFNull);
  EXPECT_EQ(nullWrapper->TypeID(), CFNull::ClassID());
  EXPECT_EQ(CFType::NewObject(kCFBooleanTrue, false, 0), CFBoolean::GetTrue());
  // The retain supplies the reference that true hands over. Even then the result is the shared
  // boolean wrapper and not a new one.
  EXPECT_EQ(CFType::NewObject(CFRetain(kCFBooleanFalse), true, 0), CFBoolean::GetFalse());

  auto bundle = CFBundle::NewCFBundleFromID("com.apple.Carbon");
  EXPECT_EQ(typeid(*CFType::NewObject(bundle->Handle(), false, 0)), typeid(CFBundle));
  CFErrorRef error = nullptr;
  // The null object is not allowed in a property list, so this call is bound to fail and leaves
  // behind an error object, which the caller owns and the wrapper then adopts.
  CFPropertyListCreateData(nullptr, kCFNull, kCFPropertyListXMLFormat_v1_0, 0, &error);
  ASSERT_NE(error, nullptr);
  auto plain = CFType::NewObject(error, true, 0);  // no wrapper class in the factory's table
  EXPECT_EQ(typeid(*plain), typeid(CFType));
  EXPECT_EQ(plain->TypeID(), CFErrorGetTypeID());
  EXPECT_TRUE(plain->VariantValue().IsNull());
}

TEST(CFType, EmptyWrappersAndComparison) {
  auto empty = CFType::NewObject(nullptr, false, 0);
  ASSERT_NE(empty, nullptr);
  // A null pointer and a wrapper without a reference both count as equal to an empty wrapper. The
  // other queries answer 0 or empty text and do not fail.
  EXPECT_EQ(empty->Operator_Compare(nullptr), 0);
  EXPECT_TRUE(empty->Equals(nullptr));
  EXPECT_TRUE(empty->Equals(CFType::FromHandle(nullptr).get()));
  EXPECT_EQ(empty->Hash(), 0u);
  EXPECT_EQ(empty->RefCount(), 0);
  EXPECT_EQ(empty->Description(), "");
  EXPECT_EQ(CFType::TypeDescription(0), "");

  CFString first("same"), second("same"), other("other");
  EXPECT_EQ(first.debugRefCount(), first.RefCount());
  EXPECT_GT(first.debugRefCount(), 0);
  EXPECT_NE(first.CFType::Operator_Compare(nullptr), 0);
  // The qualified call uses the root's comparison whatever CFString defines. It goes by reference,
  // so two objects with the same text differ, while the alias below, built on the same handle,
  // gives 0.
  EXPECT_NE(first.CFType::Operator_Compare(&second), 0);
  EXPECT_TRUE(first.Equals(&second));
  EXPECT_FALSE(first.Equals(&other));
  EXPECT_FALSE(first.Equals(empty.get()));
  EXPECT_FALSE(empty->Equals(&first));
  CFString alias(first.Handle(), false);
  EXPECT_EQ(alias.CFType::Operator_Compare(&first), 0);
  EXPECT_EQ(first.Hash(), second.Hash());
  EXPECT_EQ(first.Description(), "same");
  CFNumber one{Variant(1)};
  // True and the number 1 are of different types and are not equal, even though both might be read
  // as one.
  EXPECT_FALSE(CFBoolean::GetTrue()->Equals(&one));

  CFNull made;
  // A default-made CFNull keeps no handle, but Reference supplies the platform's null object. Code
  // that passes a wrapper on must therefore choose deliberately between the two.
  EXPECT_EQ(made.Handle(), nullptr);
  EXPECT_EQ(made.Reference(), kCFNull);
  EXPECT_TRUE(made.Equals(nullptr));
  EXPECT_TRUE(made.VariantValue().IsNull());
}

}  // namespace
