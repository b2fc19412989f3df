// Members of the array and dictionary wrappers that read files, copy arrays and look up by value.
#include "native/corefoundation/CFArray.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Cocoa::NSArray;
using Cocoa::NSDictionary;
using Cocoa::NSObject;
using Cocoa::NSString;

// The two ways of reading differ on failure: the constructor leaves a wrapper of nil, so its Id()
// is null, while CreateWithFile returns a null pointer. They part again on an empty path, where
// the constructor throws and the factory still returns null.
TEST(NSArrayMembers, AFileReadsAsAnArrayOrAsNone) {
  objc::AutoreleasePool pool;
  const auto folder = testing_support::Sandbox::current().makeFolder("array-files");
  const auto file = folder / "texts.plist";
  ASSERT_TRUE(NSArray(std::vector<std::string>{"a", "b"}).Write(file, true));
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the reads below open the file.
  std::ofstream(folder / "junk.plist") << "no array at all";

  EXPECT_EQ(NSArray(file).StringValues(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(NSArray::CreateWithFile(file)->StringValues(), (std::vector<std::string>{"a", "b"}));
  // One file exists but holds no array, the other does not exist; callers cannot tell the two
  // apart by the result.
  for (const auto& unreadable : {folder / "junk.plist", folder / "missing.plist"}) {
    EXPECT_EQ(NSArray(unreadable).Id(), nullptr) << unreadable;
    EXPECT_EQ(NSArray::CreateWithFile(unreadable), nullptr) << unreadable;
  }
  EXPECT_EQ(NSArray::CreateWithFile(std::filesystem::path()), nullptr);
  try {
    // The braces matter: with parentheses this line would declare a function named none, and
    // nothing would be constructed or thrown.
    NSArray none{std::filesystem::path()};
    FAIL() << "an empty path was read";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "NSArray.Constructor: FolderItem argument cannot be nil.");
  }
}

TEST(NSArrayMembers, ACopyOfAnArrayCopiesItsItemsWhenAsked) {
  objc::AutoreleasePool pool;
  // The element has to be a mutable string. Copying an immutable string may hand back the same
  // object, and the comparison of addresses below would then say nothing about whether a copy was
  // made.
  auto text = std::make_shared<NSString>(std::string("mutable"));
  ::id mutableText = objc::send<::id, "stringWithString:">(objc::cls<"NSMutableString">(), text->Id());
  const auto original = std::make_shared<NSArray>(std::vector<std::shared_ptr<NSObject>>{std::make_shared<NSObject>(mutableText, false)});
  // Without copying, the new array holds the very same element, so the addresses match; with
  // copying, the address differs and the text stays "mutable".
  EXPECT_EQ(NSArray(original, false).Value(0), mutableText);
  const NSArray copied(original, true);
  EXPECT_NE(copied.Value(0), mutableText);
  EXPECT_EQ(copied.StringValues(), (std::vector<std::string>{"mutable"}));
  // A null source throws instead of giving an empty array or a wrapper of nil.
  EXPECT_THROW(NSArray(std::shared_ptr<NSArray>(), true), NilObjectException);
}

TEST(NSArrayMembers, TheIdenticalObjectIsLookedForInTheRangeOnly) {
  objc::AutoreleasePool pool;
  const auto a = std::make_shared<NSString>(std::string("a"));
  // Equal to a in text but a separate object, so a search that compared with isEqual: would stop
  // at index 0 and fail the first expectation.
  const auto equalToA = std::make_shared<NSObject>(
      objc::send<::id, "stringWithString:">(objc::cls<"NSMutableString">(), a->Id()), false);
  const NSArray array(std::vector<std::shared_ptr<NSObject>>{equalToA, a, equalToA, a});
  // Over all four elements, index 0 is equal but not identical, so the answer is 1. From index 2
  // on, the match is at 3: results count from the start of the array, not of the range.
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(0, 4)), 1U);
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(2, 2)), 3U);
  // The range covers index 2 alone, which holds the equal object, so nothing is found. Not found
  // is 4294967295, the largest 32-bit unsigned value, and a null object gives the same answer
  // without an exception.
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(2, 1)), 4294967295U);
  EXPECT_EQ(array.IndexOfObjectIdentical(nullptr, Cocoa::NSMakeRange(0, 4)), 4294967295U);
  // A range from 3 with length 5 would end at 8 in an array of four, which throws instead of being
  // cut to fit.
  EXPECT_THROW(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(3, 5)), OutOfBoundsException);
}

TEST(NSArrayMembers, ACoreFoundationArrayIsAdoptedAsItIs) {
  objc::AutoreleasePool pool;
  const auto core = std::make_shared<CoreFoundation::CFArray>(std::vector<std::string>{"a", "b"});
  ::id same = reinterpret_cast<::id>(const_cast<void*>(core->Handle()));
  // Counts are compared with this starting value, since the CFArray wrapper already holds the
  // object and the absolute number is of no interest.
  const unsigned long alone = native_test::retainCount(same);
  {
    // Adopting shares the object: the address is the same, and the wrapper adds one retain that it
    // gives back when this scope ends.
    const NSArray adopted(core);
    EXPECT_EQ(adopted.Id(), same);
    EXPECT_EQ(native_test::retainCount(same), alone + 1);
    EXPECT_EQ(adopted.StringValues(), (std::vector<std::string>{"a", "b"}));
  }
  EXPECT_EQ(native_test::retainCount(same), alone);
  // A CFArray wrapper without a handle leads to a wrapper of nil, whereas a missing CFArray
  // wrapper throws.
  EXPECT_EQ(NSArray(std::make_shared<CoreFoundation::CFArray>(nullptr, false)).Id(), nullptr);
  EXPECT_THROW(NSArray(std::shared_ptr<CoreFoundation::CFArray>()), NilObjectException);
}

// The conversions to a list of texts and a list of wrappers: every element, texts without a test
// of their class, wrappers plain and each with a retain of its own.
TEST(NSArrayMembers, ConvertsToTextsAndToPlainWrappers) {
  objc::AutoreleasePool pool;
  ::id number = objc::send<::id, "numberWithInt:">(objc::cls<"NSNumber">(), 7);
  const NSArray mixed(std::vector<std::shared_ptr<NSObject>>{std::make_shared<NSString>(std::string("one")),
                                                             std::make_shared<NSObject>(number, false),
                                                             std::make_shared<NSString>(std::string("zwei\xC3\xA9"))});
  // The conversion turns the number into "7" and keeps the two UTF-8 bytes of the last letter.
  // StringValues is the strict counterpart and throws at the first element that is no string.
  EXPECT_EQ(static_cast<std::vector<std::string>>(mixed), (std::vector<std::string>{"one", "7", "zwei\xC3\xA9"}));
  EXPECT_THROW(mixed.StringValues(), TypeMismatchException);
  EXPECT_TRUE(static_cast<std::vector<std::string>>(NSArray(std::vector<std::string>{})).empty());
  EXPECT_TRUE(static_cast<std::vector<std::string>>(NSArray(nullptr, false)).empty());

  // Taken after mixed was built, so its hold on the number is already included and only the
  // conversion's own retain shows up below.
  const unsigned long alone = native_test::retainCount(number);
  {
    const auto wrappers = static_cast<std::vector<std::shared_ptr<NSObject>>>(mixed);
    ASSERT_EQ(wrappers.size(), 3U);
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
      // typeid of the dereferenced pointer gives the dynamic type, so this proves that even the
      // string elements come back as plain NSObject wrappers, not as NSString.
      EXPECT_EQ(typeid(*wrappers[i]), typeid(NSObject)) << i;
      EXPECT_EQ(wrappers[i]->Id(), mixed.Value(static_cast<std::int64_t>(i))) << i;
    }
    EXPECT_EQ(native_test::retainCount(number), alone + 1);
  }
  EXPECT_EQ(native_test::retainCount(number), alone);
  EXPECT_TRUE(static_cast<std::vector<std::shared_ptr<NSObject>>>(NSArray(nullptr, false)).empty());
}

// A framework array goes native by the kind of its elements: the kinds the native side has a form
// for element by element, any other kind (colours) as an empty array.
TEST(NSArrayMembers, AFrameworkArrayOfColoursGivesAnEmptyArray) {
  objc::AutoreleasePool pool;
  // Builds a framework array with a declared element type; CreateFromObjectsArray is tested here
  // by that type, even when there are no items.
  const auto of = [](int type, std::vector<Variant> items) {
    return Variant(std::make_shared<VariantArray>(VariantArray{type, std::move(items)}));
  };
  const auto colours = NSArray::CreateFromObjectsArray(of(Variant::TypeColor, {Color{255, 0, 0, 0}, Color{0, 0, 255, 0}}));
  ASSERT_NE(colours, nullptr);
  // Two colours go in and none come out, yet the result is an array and not null.
  EXPECT_EQ(colours->Count(), 0U);
  EXPECT_EQ(NSArray::CreateFromObjectsArray(of(Variant::TypeColor, {}))->Count(), 0U);

  const auto integers = NSArray::CreateFromObjectsArray(of(Variant::TypeInt32, {1, 2, 3}));
  ASSERT_EQ(integers->Count(), 3U);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  for (std::int64_t i = 0; i < 3; ++i) EXPECT_EQ((objc::send<long long, "longLongValue">(integers->Value(i))), i + 1);
  const auto flags = NSArray::CreateFromObjectsArray(of(Variant::TypeBoolean, {true, false}));
  ASSERT_EQ(flags->Count(), 2U);
  EXPECT_EQ((objc::send<BOOL, "boolValue">(flags->Value(0))), YES);
  EXPECT_EQ((objc::send<BOOL, "boolValue">(flags->Value(1))), NO);
}

TEST(NSDictionaryMembers, AllKeysOfAValue) {
  objc::AutoreleasePool pool;
  const auto one = std::make_shared<NSString>(std::string("one"));
  const auto two = std::make_shared<NSString>(std::string("two"));
  // Keys come first, then values, paired by position: two keys share the value "one" and the third
  // has "two".
  const NSDictionary numbers(std::make_shared<NSArray>(std::vector<std::string>{"first", "also first", "second"}),
                             std::make_shared<NSArray>(std::vector<std::shared_ptr<NSObject>>{one, one, two}));
  // The value looked for is a newly made string, so a match rests on equality. The keys are sorted
  // because a dictionary promises no order.
  auto keys = numbers.AllKeys(std::make_shared<NSString>(std::string("one")))->StringValues();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"also first", "first"}));
  // A value that is not there gives an empty array, not null; only a missing argument is an error.
  EXPECT_EQ(numbers.AllKeys(std::make_shared<NSString>(std::string("three")))->Count(), 0U);
  try {
    numbers.AllKeys(nullptr);
    FAIL() << "a nil object was looked for";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "anObject cannot be nil.");
  }
}

TEST(NSDictionaryMembers, ConstructedFromKeysAndValues) {
  objc::AutoreleasePool pool;
  const std::vector<std::shared_ptr<NSObject>> keys{std::make_shared<NSString>(std::string("a")),
                                                    std::make_shared<NSString>(std::string("b"))};
  const std::vector<std::shared_ptr<NSObject>> values{std::make_shared<NSString>(std::string("1")),
                                                      std::make_shared<NSString>(std::string("2"))};
  // Keys and values are paired by position, so "b" leads to "2".
  const NSDictionary made(keys, values);
  EXPECT_EQ((objc::send<unsigned long, "count">(made.Id())), 2U);
  EXPECT_EQ(objc::text(objc::send<::id, "objectForKey:">(made.Id(), objc::string("b"))), "2");
  // Two keys with one value throw for the unequal lengths; with equal lengths, a null element
  // throws a different exception.
  EXPECT_THROW(NSDictionary(keys, std::vector<std::shared_ptr<NSObject>>{values[0]}), OutOfBoundsException);
  EXPECT_THROW(NSDictionary(keys, std::vector<std::shared_ptr<NSObject>>{values[0], nullptr}), NilObjectException);
}

}  // namespace
