/*
 * Checks the basic contract of CF references: retain counts, type ids, equality, hashes and
 * descriptions. A parameterized test makes one object per Kind and compares its id and type name
 * with the expected ones, and the plain tests cover what spans several kinds. New references are
 * wrapped by own, which gives up its one reference at the end, so a test must balance the extra
 * retains it makes itself. Several tests pass Foundation objects straight to CF functions and
 * back, since both sides use the same pointers.
 */
#include "tests/platform/cf/Owned.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using cftest::own;

TEST(CFBase, RetainAndReleaseMoveTheCountOfAFreshObject) {
  auto data = own(CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const uint8_t*>("abc"), 3));
  ASSERT_EQ(CFGetRetainCount(data.get()), 1);
  // CFRetain returns its argument, which lets the makers below retain and return in one
  // expression.
  EXPECT_EQ(CFRetain(data.get()), data.get());
  EXPECT_EQ(CFGetRetainCount(data.get()), 2);
  // Balances the CFRetain above; the last reference belongs to data and is given up when it goes
  // out of scope.
  CFRelease(data.get());
  EXPECT_EQ(CFGetRetainCount(data.get()), 1);
}

// One row of the type table: how to make an object, and the id and name it must report. The make
// function has to return a reference that the caller owns, because the test releases it.
struct Kind {
  const char* name;
  std::function<CFTypeRef()> make;  // a new reference (+1)
  CFTypeID (*typeId)();
  const char* description;
};

// GoogleTest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class CFBaseTypeIds : public testing::TestWithParam<Kind> {};

TEST_P(CFBaseTypeIds, EachKindHasItsOwnIdAndName) {
  const Kind& kind = GetParam();
  // Takes over the +1 reference from make, so a maker that forgot to retain a shared object such
  // as kCFNull would cause one release too many.
  auto made = own(kind.make());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(CFGetTypeID(made.get()), kind.typeId());
  EXPECT_EQ(cftest::text(own(CFCopyTypeIDDescription(kind.typeId())).get()), kind.description);
}

// Foundation's convenience constructors return objects the caller does not own. The added retain
// turns such an object into the +1 reference that Kind::make promises.
CFTypeRef retainedObject(id value) { return CFRetain(value); }

// Several rows share an id on purpose: mutable and immutable strings are both CFString, a native
// NSNumber boolean is CFBoolean rather than CFNumber, and NSCalendarDate counts as CFDate. The
// lambda at the end uses Kind::name as the test name, so names must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CFBaseTypeIds,
    testing::Values(
        Kind{"String", [] { return CFTypeRef(cftest::string("x").release()); }, CFStringGetTypeID, "CFString"},
        Kind{"MutableString", [] { return CFTypeRef(CFStringCreateMutable(nullptr, 0)); }, CFStringGetTypeID,
             "CFString"},
        Kind{"Number", [] { return CFTypeRef(cftest::number(kCFNumberSInt32Type, 1).release()); },
             CFNumberGetTypeID, "CFNumber"},
        Kind{"True", [] { return CFRetain(kCFBooleanTrue); }, CFBooleanGetTypeID, "CFBoolean"},
        Kind{"False", [] { return CFRetain(kCFBooleanFalse); }, CFBooleanGetTypeID, "CFBoolean"},
        Kind{"NativeBoolean",
             [] { return retainedObject(objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), BOOL{1})); },
             CFBooleanGetTypeID, "CFBoolean"},
        Kind{"Null", [] { return CFRetain(kCFNull); }, CFNullGetTypeID, "CFNull"},
        Kind{"Array", [] { return CFTypeRef(CFArrayCreate(nullptr, nullptr, 0, &kCFTypeArrayCallBacks)); },
             CFArrayGetTypeID, "CFArray"},
        Kind{"MutableDictionary",
             [] {
               return CFTypeRef(CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks,
                                                          &kCFTypeDictionaryValueCallBacks));
             },
             CFDictionaryGetTypeID, "CFDictionary"},
        Kind{"Data", [] { return CFTypeRef(CFDataCreateMutable(nullptr, 0)); }, CFDataGetTypeID, "CFData"},
        Kind{"Date", [] { return CFTypeRef(CFDateCreate(nullptr, 0)); }, CFDateGetTypeID, "CFDate"},
        Kind{"CalendarDate",
             [] { return retainedObject(objc::send<id, "calendarDate">(objc::cls<"NSCalendarDate">())); },
             CFDateGetTypeID, "CFDate"},
        Kind{"URL",
             [] { return retainedObject(objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string("/"))); },
             CFURLGetTypeID, "CFURL"},
        Kind{"UUID", [] { return CFTypeRef(CFUUIDCreate(nullptr)); }, CFUUIDGetTypeID, "CFUUID"},
        Kind{"Bundle", [] { return CFRetain(CFBundleGetMainBundle()); }, CFBundleGetTypeID, "CFBundle"},
        Kind{"SystemBundle",
             [] { return CFRetain(CFBundleGetBundleWithIdentifier(cftest::string("com.apple.Carbon").get())); },
             CFBundleGetTypeID, "CFBundle"},
        Kind{"AttributedString",
             [] { return CFTypeRef(CFAttributedStringCreate(nullptr, cftest::string("a").get(), nullptr)); },
             CFAttributedStringGetTypeID, "CFAttributedString"},
        Kind{"Error",
             [] {
               // alloc and init already hand over an owned reference, so this row must not go
               // through retainedObject.
               id made = objc::send<id, "alloc">(objc::cls<"NSError">());
               return CFTypeRef(objc::send<id, "initWithDomain:code:userInfo:">(made, objc::string("D"), 1L, id{}));
             },
             CFErrorGetTypeID, "CFError"}),
    [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

TEST(CFBase, DistinctKindsHaveDistinctIds) {
  // A set drops duplicates, so two kinds sharing an id would bring the size below the 14 ids
  // listed.
  std::set<CFTypeID> ids{CFStringGetTypeID(), CFNumberGetTypeID(), CFBooleanGetTypeID(), CFNullGetTypeID(),
                         CFArrayGetTypeID(),  CFDictionaryGetTypeID(), CFDataGetTypeID(), CFDateGetTypeID(),
                         CFURLGetTypeID(),    CFUUIDGetTypeID(),   CFBundleGetTypeID(), CFErrorGetTypeID(),
                         CFAttributedStringGetTypeID(), CFWriteStreamGetTypeID()};
  EXPECT_EQ(ids.size(), 14u);
}

TEST(CFBase, OtherClassesGetAnIdOfTheirOwnNamedAfterTheClass) {
  // NSSet has no row in the table above, so its id must be derived from the class.
  id set = objc::send<id, "set">(objc::cls<"NSSet">());
  CFTypeID setId = CFGetTypeID(set);
  EXPECT_NE(setId, CFArrayGetTypeID());
  // Asking again must give the same id, not a new one for each call.
  EXPECT_EQ(CFGetTypeID(set), setId);
  // The name is that of the object's actual runtime class, which may be a concrete subclass and
  // not NSSet itself.
  EXPECT_EQ(cftest::text(own(CFCopyTypeIDDescription(setId)).get()), class_getName(object_getClass(set)));
  // An id that was not handed out has no description, and a null object has the id 0.
  EXPECT_EQ(CFCopyTypeIDDescription(987654), nullptr);
  EXPECT_EQ(CFGetTypeID(nullptr), 0u);
}

TEST(CFBase, EqualityComparesTypesBeforeValues) {
  auto one = cftest::number(kCFNumberSInt32Type, 1);
  // Width does not matter between numbers: a 32-bit 1 equals a 64-bit 1.
  auto anotherOne = cftest::number(kCFNumberSInt64Type, int64_t{1});
  auto zero = cftest::number(kCFNumberSInt32Type, 0);
  EXPECT_TRUE(CFEqual(one.get(), anotherOne.get()));
  // A number and a boolean differ even when their numeric values agree. Both argument orders are
  // tried, because the answer must not depend on whose comparison runs.
  EXPECT_FALSE(CFEqual(one.get(), kCFBooleanTrue));
  EXPECT_FALSE(CFEqual(kCFBooleanTrue, one.get()));
  EXPECT_FALSE(CFEqual(zero.get(), kCFBooleanFalse));
  EXPECT_TRUE(CFEqual(cftest::string("abc").get(), cftest::string("abc").get()));
  EXPECT_FALSE(CFEqual(cftest::string("abc").get(), cftest::string("ABC").get()));
  EXPECT_FALSE(CFEqual(one.get(), nullptr));
  // Two separate but equal strings must hash alike, or lookup by an equal key would fail.
  EXPECT_EQ(CFHash(cftest::string("abc").get()), CFHash(cftest::string("abc").get()));
}

TEST(CFBase, DescriptionIsTheObjectsOwn) {
  EXPECT_EQ(cftest::text(own(CFCopyDescription(cftest::string("hello").get())).get()), "hello");
  EXPECT_EQ(cftest::text(own(CFCopyDescription(cftest::number(kCFNumberSInt64Type, int64_t{42}).get())).get()), "42");
}

TEST(CFBase, ReferencesAreTheFoundationObjectsThemselves) {
  auto string = cftest::string("Grüße");
  // The CF reference is used as an Objective-C object without conversion, so messages go directly
  // to it.
  id native = cftest::object(string.get());
  EXPECT_TRUE((objc::send<BOOL, "isKindOfClass:">(native, objc::cls<"NSString">())));
  EXPECT_EQ(objc::text(native), "Grüße");
  // Both sides must count the same units: the five characters take seven bytes in UTF-8.
  EXPECT_EQ((objc::send<unsigned long, "length">(native)), static_cast<unsigned long>(CFStringGetLength(string.get())));

  id made = objc::string("from Foundation");
  // The opposite direction: a string made by Foundation is cast and passed to CF. The copy is
  // needed because the append changes its target.
  auto copy = own(CFStringCreateMutableCopy(nullptr, 0, reinterpret_cast<CFStringRef>(made)));
  CFStringAppend(copy.get(), reinterpret_cast<CFStringRef>(objc::string("!")));
  EXPECT_EQ(objc::text(cftest::object(copy.get())), "from Foundation!");
}

}  // namespace
