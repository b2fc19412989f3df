// Members of the array and dictionary wrappers that read files, copy arrays and look up by value.
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "platform/framework/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSArray;
using Cocoa::NSDictionary;
using Cocoa::NSObject;
using Cocoa::NSString;

TEST(NSArrayMembers, AFileReadsAsAnArrayOrAsNone) {
  objc::AutoreleasePool pool;
  const auto folder = testing_support::Sandbox::current().makeFolder("array-files");
  const auto file = folder / "texts.plist";
  ASSERT_TRUE(NSArray(std::vector<std::string>{"a", "b"}).Write(file, true));
  std::ofstream(folder / "junk.plist") << "no array at all";

  EXPECT_EQ(NSArray(file).StringValues(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(NSArray::CreateWithFile(file)->StringValues(), (std::vector<std::string>{"a", "b"}));
  for (const auto& unreadable : {folder / "junk.plist", folder / "missing.plist"}) {
    EXPECT_EQ(NSArray(unreadable).Id(), nullptr) << unreadable;
    EXPECT_EQ(NSArray::CreateWithFile(unreadable), nullptr) << unreadable;
  }
  EXPECT_EQ(NSArray::CreateWithFile(std::filesystem::path()), nullptr);
  try {
    NSArray none{std::filesystem::path()};
    FAIL() << "an empty path was read";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "NSArray.Constructor: FolderItem argument cannot be nil.");
  }
}

TEST(NSArrayMembers, ACopyOfAnArrayCopiesItsItemsWhenAsked) {
  objc::AutoreleasePool pool;
  auto text = std::make_shared<NSString>(std::string("mutable"));
  ::id mutableText = objc::send<::id, "stringWithString:">(objc::cls<"NSMutableString">(), text->Id());
  const auto original = std::make_shared<NSArray>(std::vector<std::shared_ptr<NSObject>>{std::make_shared<NSObject>(mutableText, false)});
  EXPECT_EQ(NSArray(original, false).Value(0), mutableText);
  const NSArray copied(original, true);
  EXPECT_NE(copied.Value(0), mutableText);
  EXPECT_EQ(copied.StringValues(), (std::vector<std::string>{"mutable"}));
  EXPECT_THROW(NSArray(std::shared_ptr<NSArray>(), true), NilObjectException);
}

TEST(NSArrayMembers, TheIdenticalObjectIsLookedForInTheRangeOnly) {
  objc::AutoreleasePool pool;
  const auto a = std::make_shared<NSString>(std::string("a"));
  const auto equalToA = std::make_shared<NSObject>(
      objc::send<::id, "stringWithString:">(objc::cls<"NSMutableString">(), a->Id()), false);
  const NSArray array(std::vector<std::shared_ptr<NSObject>>{equalToA, a, equalToA, a});
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(0, 4)), 1U);
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(2, 2)), 3U);
  EXPECT_EQ(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(2, 1)), 4294967295U);
  EXPECT_EQ(array.IndexOfObjectIdentical(nullptr, Cocoa::NSMakeRange(0, 4)), 4294967295U);
  EXPECT_THROW(array.IndexOfObjectIdentical(a, Cocoa::NSMakeRange(3, 5)), OutOfBoundsException);
}

TEST(NSDictionaryMembers, AllKeysOfAValue) {
  objc::AutoreleasePool pool;
  const auto one = std::make_shared<NSString>(std::string("one"));
  const auto two = std::make_shared<NSString>(std::string("two"));
  const NSDictionary numbers(std::make_shared<NSArray>(std::vector<std::string>{"first", "also first", "second"}),
                             std::make_shared<NSArray>(std::vector<std::shared_ptr<NSObject>>{one, one, two}));
  auto keys = numbers.AllKeys(std::make_shared<NSString>(std::string("one")))->StringValues();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"also first", "first"}));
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
  const NSDictionary made(keys, values);
  EXPECT_EQ((objc::send<unsigned long, "count">(made.Id())), 2U);
  EXPECT_EQ(objc::text(objc::send<::id, "objectForKey:">(made.Id(), objc::string("b"))), "2");
  EXPECT_THROW(NSDictionary(keys, std::vector<std::shared_ptr<NSObject>>{values[0]}), OutOfBoundsException);
  EXPECT_THROW(NSDictionary(keys, std::vector<std::shared_ptr<NSObject>>{values[0], nullptr}), NilObjectException);
}

}  // namespace
