/*
 * Exercises NSMutableArray from creation through editing to release, with a last test for the Core
 * Foundation form that NSArray provides. Elements are strings named by one letter, so a whole
 * array can be written as "abca" and compared through texts(). Creation, refusal and editing are
 * table driven: each case holds a callable that runs inside the loop, so cases get fresh arrays
 * unless they share one on purpose. Edits are also observed through a second wrapper on the same
 * native object, and ownership is checked by comparing retain counts before and after.
 */
#include "native/foundation/NSMutableArray.h"

#include "native/corefoundation/CFArray.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSMutableString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

namespace {

using Cocoa::NSArray;
using Cocoa::NSIndexSet;
using Cocoa::NSMakeRange;
using Cocoa::NSMutableArray;
using Cocoa::NSObject;
using Cocoa::NSString;
using native_test::retainCount;
using Objects = std::vector<std::shared_ptr<NSObject>>;
using Texts = std::vector<std::string>;

// Elements are long enough to be real objects, not GNUstep's tagged small strings.
std::shared_ptr<NSObject> element(char name) { return std::make_shared<NSString>(std::string("element-") + name); }

// Spells out one name per letter, in order and with repeats: "aba" becomes element-a, element-b,
// element-a. The prefix must match the one in element(), or no comparison in this file would hold.
Texts texts(const std::string& names) {
  Texts out;
  for (char name : names) out.push_back(std::string("element-") + name);
  return out;
}

std::shared_ptr<NSArray> arrayOf(const std::string& names) { return std::make_shared<NSArray>(texts(names)); }

// Built by adding to a mutable set, so the order of the values given does not matter.
std::shared_ptr<NSIndexSet> indexes(std::initializer_list<std::int64_t> values) {
  auto set = std::make_shared<Cocoa::NSMutableIndexSet>();
  for (std::int64_t value : values) set->Add(value);
  return set;
}

// Asks the native object for its class, because the C++ wrapper type alone does not prove that the
// object behind it can be edited.
bool isMutable(const NSArray& array) {
  return objc::send<BOOL, "isKindOfClass:">(array.Id(), objc::cls<"NSMutableArray">()) != 0;
}

TEST(NSMutableArray, EveryCreationPathMakesAnEditableArray) {
  objc::AutoreleasePool pool;
  // The process id in the name keeps test processes that run at the same time from using each
  // other's file.
  const auto file = std::filesystem::temp_directory_path() / ("array-" + std::to_string(::getpid()) + ".plist");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a case reads it. The content is a text property list holding an array of two
  // strings.
  std::ofstream(file) << "(element-f, element-g)";
  const auto a = element('a');
  const auto b = element('b');
  const auto url = std::make_shared<NSObject>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string())), false);
  struct Case {
    const char* name;
    // A callable and not a finished array, so creation happens in the loop and a failure can be
    // reported under the case's name.
    std::function<std::shared_ptr<NSMutableArray>()> make;
    std::string expected;
  };
  // Covers constructors and factories side by side. The largest capacity, ~0 as 32 bits, must
  // still give an empty usable array, so capacity acts as a hint and not as a size. Passing no
  // source array also gives an empty array here, unlike an empty element list, which the next
  // tests cover.
  const Case cases[] = {
      {"empty", [] { return std::make_shared<NSMutableArray>(); }, ""},
      {"with a capacity", [] { return std::make_shared<NSMutableArray>(std::uint32_t{8}); }, ""},
      {"with the largest capacity", [] { return std::make_shared<NSMutableArray>(~std::uint32_t{0}); }, ""},
      {"from a file", [&] { return std::make_shared<NSMutableArray>(file); }, "fg"},
      {"from an array", [] { return std::make_shared<NSMutableArray>(arrayOf("ab")); }, "ab"},
      {"from no array", [] { return std::make_shared<NSMutableArray>(std::shared_ptr<NSArray>()); }, ""},
      {"copying the elements", [] { return std::make_shared<NSMutableArray>(arrayOf("ba"), true); }, "ba"},
      {"from elements", [&] { return std::make_shared<NSMutableArray>(Objects{a, b, a}); }, "aba"},
      {"from texts", [] { return std::make_shared<NSMutableArray>(texts("ab")); }, "ab"},
      {"factory", [] { return NSMutableArray::Create(); }, ""},
      {"factory from an array", [] { return NSMutableArray::CreateWithArray(arrayOf("c")); }, "c"},
      {"factory with a capacity", [] { return NSMutableArray::CreateWithCapacity(3); }, ""},
      {"factory from a file", [&] { return NSMutableArray::CreateWithFile(file); }, "fg"},
      {"factory from a URL", [&] { return NSMutableArray::CreateWithURL(url); }, "fg"},
      {"factory with the largest capacity", [] { return NSMutableArray::CreateWithCapacity(~std::uint32_t{0}); }, ""},
      {"factory of one element", [&] { return NSMutableArray::CreateWithObject(b); }, "b"},
      {"factory of elements", [&] { return NSMutableArray::CreateWithObjects({b, a}); }, "ba"},
  };
  for (const Case& c : cases) {
    const auto array = c.make();
    ASSERT_NE(array, nullptr) << c.name;
    ASSERT_NE(array->Id(), nullptr) << c.name;
    EXPECT_TRUE(isMutable(*array)) << c.name;
    EXPECT_EQ(array->StringValues(), texts(c.expected)) << c.name;
    // Appending proves that the array really accepts edits, beyond reporting a mutable class. For
    // "fg" the result must read "fgz".
    array->Append(element('z'));
    EXPECT_EQ(array->StringValues(), texts(c.expected + "z")) << c.name;
  }
  // The file is deleted after the loop because several cases read it by path or by URL.
  std::filesystem::remove(file);
}

TEST(NSMutableArray, CopiedElementsAreNewObjects) {
  objc::AutoreleasePool pool;
  // A mutable string is used because copying an immutable one may simply return the same object,
  // and then the two pointers below could not tell a copy from a shared element.
  const auto original = std::make_shared<Cocoa::NSMutableString>(std::string("changeable"));
  const auto source = std::make_shared<NSArray>(Objects{original});
  // Value returns the native pointer, so these lines compare identity: with true the element is a
  // different object, with false it is the original itself.
  EXPECT_NE(NSMutableArray(source, true).Value(0), original->Id());
  EXPECT_EQ(NSMutableArray(source, false).Value(0), original->Id());
}

TEST(NSMutableArray, NothingToHoldLeavesNoArray) {
  objc::AutoreleasePool pool;
  const auto missing = std::filesystem::temp_directory_path() / "no-such-array.plist";
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSMutableArray>()> make;
    // Separates the two ways of reporting nothing. A constructor cannot return null, so it leaves
    // a wrapper whose Id is null and whose Count is 0 (true); a factory returns a null pointer
    // instead (false).
    bool wrapper;
  };
  const Case cases[] = {
      {"no elements", [] { return std::make_shared<NSMutableArray>(Objects{}); }, true},
      {"no texts", [] { return std::make_shared<NSMutableArray>(Texts{}); }, true},
      {"no file", [] { return std::make_shared<NSMutableArray>(std::filesystem::path()); }, true},
      {"a missing file", [&] { return std::make_shared<NSMutableArray>(missing); }, true},
      {"factory of no elements", [] { return NSMutableArray::CreateWithObjects({}); }, false},
      {"factory of no object", [] { return NSMutableArray::CreateWithObject(nullptr); }, false},
      {"factory of a wrapper of nil", [] { return NSMutableArray::CreateWithObject(std::make_shared<NSObject>(nullptr, false)); }, false},
      {"factory of no file", [] { return NSMutableArray::CreateWithFile({}); }, false},
      {"factory of a missing file", [&] { return NSMutableArray::CreateWithFile(missing); }, false},
  };
  for (const Case& c : cases) {
    const auto made = c.make();
    if (!c.wrapper) {
      EXPECT_EQ(made, nullptr) << c.name;
      // Made is null for a factory case, so the checks below must not dereference it.
      continue;
    }
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_EQ(made->Id(), nullptr) << c.name;
    EXPECT_EQ(made->Count(), 0U) << c.name;
  }
}

TEST(NSMutableArray, AbsentElementsAreRefusedBeforeAnythingIsSent) {
  objc::AutoreleasePool pool;
  const auto a = element('a');
  // A non-null pointer to a wrapper that holds nil. Absence can occur at either level, and both
  // must be refused in the same way.
  const auto none = std::make_shared<NSObject>(nullptr, false);
  NSMutableArray array(texts("ab"));
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  // The bad element stands in the middle or at the end of the lists, so checking the first element
  // alone would not be enough. The remaining cases share one array, whose content is checked after
  // the loop.
  const Case cases[] = {
      {"an element of the list", [&] { NSMutableArray(Objects{a, nullptr, a}); }},
      {"a wrapper of nil in the list", [&] { NSMutableArray::CreateWithObjects({a, none}); }},
      {"append", [&] { array.Append(std::shared_ptr<NSObject>()); }},
      {"append a wrapper of nil", [&] { array.Append(none); }},
      {"insert", [&] { array.Insert(std::shared_ptr<NSObject>(), 0); }},
      {"replace", [&] { array.Replace(std::uint32_t{0}, std::shared_ptr<NSObject>()); }},
  };
  for (const Case& c : cases) EXPECT_THROW(c.call(), NilObjectException) << c.name;
  // The refused edits must leave the shared array exactly as it was, with no partial change.
  EXPECT_EQ(array.StringValues(), texts("ab"));
  // The byte FF cannot occur in UTF-8, so the second text has no string form. That is reported as
  // a format error and not as a nil object, even though the first text is fine.
  EXPECT_THROW(NSMutableArray(Texts{"fine", "not \xFF text"}), UnsupportedFormatException);
}

TEST(NSMutableArray, EditsChangeTheArrayInPlace) {
  objc::AutoreleasePool pool;
  using Edit = std::function<void(NSMutableArray&, const Objects&)>;
  // Append and Remove take either an array or an element, so the null pointer carries a type that
  // selects the array overload.
  const auto none = std::shared_ptr<NSArray>();
  struct Case {
    const char* name;
    Edit edit;
    std::string expected;
  };
  // All cases start from "abca". Inserting x and y at indexes 0 and 2 counts positions in the
  // growing result: x gives "xabca", then y at 2 gives "xaybca". A range is a start and a length,
  // so removing (1, 2) drops b and c. Removal by equality within (1, 3) looks at "bca" and leaves
  // the first a alone. An equal but separate object does not count as identical, so
  // RemoveIdentical needs the stored e[0] to have an effect.
  const Case cases[] = {
      {"append an array", [](auto& m, auto&) { m.Append(arrayOf("xy")); }, "abcaxy"},
      {"append no array", [&](auto& m, auto&) { m.Append(none); }, "abca"},
      {"append an element", [](auto& m, auto&) { m.Append(element('x')); }, "abcax"},
      {"insert at indexes", [](auto& m, auto&) { m.Insert(arrayOf("xy"), indexes({0, 2})); }, "xaybca"},
      {"insert an element", [](auto& m, auto&) { m.Insert(element('x'), 1); }, "axbca"},
      {"insert at the end", [](auto& m, auto&) { m.Insert(element('x'), 4); }, "abcax"},
      {"remove a range", [](auto& m, auto&) { m.Remove(NSMakeRange(1, 2)); }, "aa"},
      {"remove an array's elements", [](auto& m, auto&) { m.Remove(arrayOf("ac")); }, "b"},
      {"remove no array", [&](auto& m, auto&) { m.Remove(none); }, "abca"},
      {"remove indexes", [](auto& m, auto&) { m.Remove(indexes({0, 3})); }, "bc"},
      {"remove equal elements", [](auto& m, auto&) { m.Remove(element('a')); }, "bc"},
      {"remove equal elements in a range", [](auto& m, auto&) { m.Remove(element('a'), NSMakeRange(1, 3)); }, "abc"},
      {"remove an index", [](auto& m, auto&) { m.Remove(std::uint32_t{0}); }, "bca"},
      {"remove everything", [](auto& m, auto&) { m.RemoveAll(); }, ""},
      {"remove an equal but other object", [](auto& m, auto&) { m.RemoveIdentical(element('a')); }, "abca"},
      {"remove the very object", [](auto& m, auto& e) { m.RemoveIdentical(e[0]); }, "bc"},
      {"remove the very object in a range", [](auto& m, auto& e) { m.RemoveIdentical(e[0], NSMakeRange(1, 3)); }, "abc"},
      {"remove the last", [](auto& m, auto&) { m.RemoveLast(); }, "abc"},
      {"replace a range", [](auto& m, auto&) { m.Replace(NSMakeRange(0, 1), arrayOf("xy")); }, "xybca"},
      {"replace from a source range", [](auto& m, auto&) { m.Replace(NSMakeRange(0, 1), arrayOf("xy"), NSMakeRange(1, 1)); }, "ybca"},
      {"replace everything", [](auto& m, auto&) { m.Replace(arrayOf("xyz")); }, "xyz"},
      {"replace at indexes", [](auto& m, auto&) { m.Replace(indexes({1, 2}), arrayOf("xy")); }, "axya"},
      {"replace one", [](auto& m, auto&) { m.Replace(std::uint32_t{3}, element('x')); }, "abcx"},
  };
  for (const Case& c : cases) {
    const auto a = element('a');
    // The same object a stands first and last, which lets the cases tell removal of all matches
    // from removal within a range, and equality from identity.
    const Objects elements{a, element('b'), element('c'), a};
    NSMutableArray array(elements);
    // A second wrapper around the same native array. If an edit replaced the native object and did
    // not change it, this wrapper's count would stay at 4 where the case expects another size.
    NSArray sameObject(array.Id(), false);
    c.edit(array, elements);
    EXPECT_EQ(array.StringValues(), texts(c.expected)) << c.name;
    EXPECT_EQ(sameObject.Count(), c.expected.size()) << c.name;
  }
}

TEST(NSMutableArray, TheArrayHoldsItsElementsAndIsReleasedOnce) {
  objc::AutoreleasePool pool;
  const auto a = element('a');
  const auto b = element('b');
  // The starting counts include the holds of the wrappers themselves, so the checks below look at
  // differences.
  const unsigned long aBefore = retainCount(a->Id());
  const unsigned long bBefore = retainCount(b->Id());
  ::id native = nullptr;
  {
    NSMutableArray array;
    native = array.Id();
    // A new array is held once, by its wrapper.
    EXPECT_EQ(retainCount(native), 1U);
    array.Append(a);
    array.Append(b);
    array.Append(a);
    EXPECT_EQ(array.Count(), 3U);
    EXPECT_EQ(array.Value(0), a->Id());
    EXPECT_EQ(array.Value(1), b->Id());
    // The array retains an element once per position, so a, stored twice, gains two and b gains
    // one.
    EXPECT_EQ(retainCount(a->Id()), aBefore + 2);
    EXPECT_EQ(retainCount(b->Id()), bBefore + 1);
    // Removes the second a and gives back one of its two retains.
    array.RemoveLast();
    EXPECT_EQ(retainCount(a->Id()), aBefore + 1);
  }
  // Leaving the block destroys the wrapper, which releases the array, which in turn releases the
  // remaining a and b. Counts back at their start mean nothing leaked and nothing was released
  // twice.
  EXPECT_EQ(retainCount(a->Id()), aBefore);
  EXPECT_EQ(retainCount(b->Id()), bBefore);
}

TEST(NSMutableArray, ReadsBackLikeAnImmutableArray) {
  objc::AutoreleasePool pool;
  NSMutableArray array(texts("ab"));
  const auto values = array.VariantValue().ArrayValue();
  // Stops the test before Items[1] is read if the size is wrong.
  ASSERT_EQ(values->Items.size(), 2U);
  EXPECT_EQ(values->Items[1].StringValue(), "element-b");
  const auto copy = array.Copy();
  // Emptying the original after the copy was taken shows that the copy has its own storage.
  array.RemoveAll();
  EXPECT_EQ(copy->StringValues(), texts("ab"));
}

TEST(NSArray, ItsCoreFoundationFormIsTheSameArrayWithARetainOfItsOwn) {
  objc::AutoreleasePool pool;
  NSMutableArray array(texts("ab"));
  const unsigned long retains = native_test::retainCount(array.Id());
  {
    const auto same = array.Operator_Convert();
    ASSERT_NE(same, nullptr);
    // The Core Foundation reference has the same address as the Objective-C object, so no
    // conversion of the content takes place.
    EXPECT_EQ(same->Reference(), static_cast<CFTypeRef>(array.Id()));
    // The returned wrapper adds exactly one retain of its own, which it gives up when the block
    // ends; the check after the block relies on this.
    EXPECT_EQ(native_test::retainCount(array.Id()), retains + 1);
    array.RemoveAll();
    EXPECT_EQ(same->Count(), 0) << "the very array, not a copy";
  }
  EXPECT_EQ(native_test::retainCount(array.Id()), retains);
  // Converting a wrapper of nil still returns an object, and that object reports itself as NULL.
  EXPECT_TRUE(NSArray(nullptr, false).Operator_Convert()->IsNULL());
}

}  // namespace
