// Arrays and dictionaries, and their conversions to and from the framework's values.
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSObjectFromVariant.h"

#include "platform/framework/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSArray;
using Cocoa::NSDictionary;
using Cocoa::NSMutableArray;
using Cocoa::NSObject;
using Cocoa::NSString;
using native_test::newObject;
using native_test::release;
using native_test::retainCount;

std::shared_ptr<VariantArray> arrayOf(std::vector<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, std::move(items)});
}

TEST(NSArray, MembersOverRealArrays) {
  objc::AutoreleasePool pool;
  auto a = std::make_shared<NSString>(std::string("a"));
  auto b = std::make_shared<NSString>(std::string("b"));
  NSArray array(std::vector<std::shared_ptr<NSObject>>{a, b, a});
  EXPECT_EQ(array.Count(), 3U);
  EXPECT_EQ(array.Value(1), b->Id());
  EXPECT_EQ(array.LastValue(), a->Id());
  EXPECT_EQ(array.Join("-"), "a-b-a");
  EXPECT_EQ(array.StringValues(), (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_TRUE(array.ContainsObject(std::make_shared<NSString>(std::string("b"))));
  EXPECT_EQ(array.IndexOf(b), 1U);
  EXPECT_EQ(array.IndexOf(a, Cocoa::NSMakeRange(1, 2)), 2U);
  EXPECT_EQ(array.IndexOf(std::make_shared<NSString>(std::string("z"))), 4294967295U);
  EXPECT_EQ(array.IndexOfObjectIdentical(std::make_shared<NSString>(std::string("zz"))), 4294967295U);
  EXPECT_TRUE(array.IsEqual(std::make_shared<NSArray>(std::vector<std::string>{"a", "b", "a"})));
  EXPECT_EQ(array.Subarray(Cocoa::NSMakeRange(1, 2))->StringValues(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(array.ArrayByAddingObject(b)->Count(), 4U);
  EXPECT_EQ(array.NSValue(1).As<NSString>()->StringValue(), "b");
  EXPECT_EQ(NSArray::CreateWithObject(a)->Count(), 1U);
  EXPECT_EQ(NSArray::CreateWithObjects({a, b})->Count(), 2U);
  EXPECT_EQ(NSArray::Create()->Count(), 0U);
  EXPECT_EQ(NSArray(std::vector<std::string>{}).Count(), 0U);
}

TEST(NSArray, ErrorsAndAbsentArguments) {
  objc::AutoreleasePool pool;
  auto a = std::make_shared<NSString>(std::string("a"));
  NSArray array(std::vector<std::shared_ptr<NSObject>>{a});
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case nilCases[] = {
      {"empty list", [] { NSArray empty(std::vector<std::shared_ptr<NSObject>>{}); }},
      {"absent element", [&] { NSArray withHole(std::vector<std::shared_ptr<NSObject>>{a, nullptr}); }},
      {"absent element in the factory", [&] { NSArray::CreateWithObjects({nullptr}); }},
      {"absent array", [] { NSArray copied(std::shared_ptr<NSArray>{}); }},
      {"contains nothing", [&] { array.ContainsObject(nullptr); }},
      {"contains a wrapper of nil", [&] { array.ContainsObject(std::make_shared<NSObject>(nullptr, false)); }},
      {"append nothing", [] { NSMutableArray().Append(std::shared_ptr<NSObject>()); }},
  };
  for (const Case& c : nilCases) EXPECT_THROW(c.call(), NilObjectException) << c.what;
  EXPECT_THROW(array.Value(1), OutOfBoundsException);
  EXPECT_THROW(array.Value(-1), OutOfBoundsException);
  EXPECT_EQ(NSArray(nullptr, false).Value(5), nullptr);
  EXPECT_EQ(NSArray::CreateWithObjects({}), nullptr);
  EXPECT_EQ(NSArray::CreateWithObject(nullptr), nullptr);
}

TEST(Conversions, NestedValuesGoNativeAndComeBack) {
  objc::AutoreleasePool pool;
  auto inner = std::make_shared<Dictionary>();
  inner->Value("Key", 1);
  inner->Value("list", arrayOf({"x", 2.5, true}));
  const Variant source = arrayOf({"text", std::int64_t{1} << 40, 7, Variant(), arrayOf({"deep"}), inner});

  const auto native = NSArray::CreateFromObjectsArray(source);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "className">(native->Id())).find("Mutable"), std::string::npos);
  ASSERT_EQ(native->Count(), 6U);

  const auto back = native->VariantValue().ArrayValue();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Items.size(), 6U);
  EXPECT_EQ(back->Items[0].StringValue(), "text");
  EXPECT_EQ(back->Items[1].Type(), Variant::TypeInt64);
  EXPECT_EQ(back->Items[1].Int64Value(), std::int64_t{1} << 40);
  EXPECT_EQ(back->Items[2].Int64Value(), 7);
  EXPECT_NE(back->Items[3].As<Cocoa::NSNull>(), nullptr);
  EXPECT_EQ(back->Items[4].ArrayValue()->Items.at(0).StringValue(), "deep");
  const auto dictionary = back->Items[5].As<NativeSubclass::DictionaryCaseSensitive>();
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->Value("Key").Int64Value(), 1);
  EXPECT_FALSE(dictionary->HasKey("key"));
  const auto list = dictionary->Value("list").ArrayValue();
  ASSERT_EQ(list->Items.size(), 3U);
  EXPECT_EQ(list->Items[0].StringValue(), "x");
  EXPECT_EQ(list->Items[1].DoubleValue(), 2.5);
  EXPECT_EQ(list->Items[2].Int64Value(), 1);
}

TEST(Conversions, WrappedObjectsAreHeldByTheNativeCollectionsAndGivenBack) {
  objc::AutoreleasePool pool;
  ::id sentinel = newObject("NSObject");
  const unsigned long alone = retainCount(sentinel);
  {
    auto wrapper = std::make_shared<NSObject>(sentinel, false);
    auto dictionary = std::make_shared<Dictionary>();
    dictionary->Value("object", Variant(wrapper));
    dictionary->Value("nested", arrayOf({Variant(wrapper)}));
    std::shared_ptr<NSDictionary> native;
    {
      objc::AutoreleasePool inner;
      native = NSDictionary::CreateFromDictionary(dictionary);
    }
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Value(objc::string("object")), sentinel);
    const unsigned long held = retainCount(sentinel);
    EXPECT_EQ(held, alone + 3);  // the wrapper, the dictionary and the nested array

    std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> back;
    {
      objc::AutoreleasePool inner;
      back = native->Operator_Convert();
    }
    EXPECT_EQ(back->Value("object").As<NSObject>()->Id(), sentinel);
    EXPECT_EQ(retainCount(sentinel), held + 2);  // the wrappers of the two converted values
    back.reset();
    EXPECT_EQ(retainCount(sentinel), held);
  }
  EXPECT_EQ(retainCount(sentinel), alone);
  release(sentinel);
}

TEST(Conversions, DictionaryKeysKeepTheirLetterCase) {
  objc::AutoreleasePool pool;
  auto source = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  source->Value("Key", "upper");
  source->Value("key", "lower");
  source->Value(5, "number key");
  const auto native = NSDictionary::CreateFromDictionary(source);
  EXPECT_EQ(native->Count(), 3);
  const auto back = native->Operator_Convert();
  EXPECT_EQ(back->Count(), 3);
  EXPECT_EQ(back->Value("Key").StringValue(), "upper");
  EXPECT_EQ(back->Value("key").StringValue(), "lower");
  EXPECT_EQ(back->Value(5).StringValue(), "number key");
  EXPECT_EQ(native->VariantValue().As<NativeSubclass::DictionaryCaseSensitive>()->Count(), 3);
}

TEST(Conversions, EdgesAndRefusals) {
  objc::AutoreleasePool pool;
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::shared_ptr<Dictionary>()), nullptr);
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::make_shared<Dictionary>())->Count(), 0);
  EXPECT_EQ(NSDictionary(nullptr, false).Operator_Convert()->Count(), 0);
  EXPECT_EQ(NSArray::CreateFromObjectsArray(arrayOf({}))->Count(), 0U);

  auto withColour = std::make_shared<Dictionary>();
  withColour->Value("c", Color());
  EXPECT_THROW(NSDictionary::CreateFromDictionary(withColour), TypeMismatchException);
  EXPECT_THROW(NSArray::CreateFromObjectsArray(arrayOf({Variant(std::make_shared<Object>())})), TypeMismatchException);
  EXPECT_THROW(NSArray::CreateFromObjectsArray("not an array"), TypeMismatchException);
  EXPECT_THROW(Cocoa::NSObjectFromVariant(Variant(std::make_shared<Object>())), TypeMismatchException);
}

TEST(NSDictionary, MembersOverRealDictionaries) {
  objc::AutoreleasePool pool;
  auto keys = std::make_shared<NSArray>(std::vector<std::string>{"a", "b"});
  auto values = std::make_shared<NSArray>(std::vector<std::string>{"1", "2"});
  auto dictionary = std::make_shared<NSDictionary>(keys, values);
  EXPECT_EQ(dictionary->Count(), 2);
  EXPECT_TRUE(dictionary->HasKey(std::make_shared<NSString>(std::string("a"))));
  EXPECT_FALSE(dictionary->HasKey(std::make_shared<NSString>(std::string("c"))));
  EXPECT_EQ(dictionary->NSStringValue(std::make_shared<NSString>(std::string("b")))->StringValue(), "2");
  EXPECT_EQ(dictionary->NSStringValue(std::make_shared<NSString>(std::string("c"))), nullptr);
  EXPECT_TRUE(dictionary->IsEqual(std::make_shared<NSDictionary>(dictionary)));
  EXPECT_TRUE(dictionary->IsEqual(NSDictionary::CreateFromDictionary(dictionary)));
  EXPECT_EQ(dictionary->AllKeys()->Count(), 2U);
  EXPECT_EQ(NSDictionary::CreateFromObject(objc::string("k"), objc::string("v"))->Count(), 1);
  EXPECT_EQ(NSDictionary::Create()->Count(), 0);

  try {
    NSDictionary refused(nullptr, values);
    FAIL() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "Cocoa.NSDictionary.Constructor: keys cannot be nil.");
  }
  EXPECT_THROW(NSDictionary(keys, nullptr), NilObjectException);
  EXPECT_THROW(dictionary->Value(nullptr), NilObjectException);
  EXPECT_THROW(dictionary->HasKey(nullptr), NilObjectException);
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::shared_ptr<NSDictionary>()), nullptr);

  Cocoa::NSMutableDictionary mutableDictionary(4);
  mutableDictionary.Value(objc::string("x"), objc::string("y"));
  EXPECT_EQ(mutableDictionary.Count(), 1);
  mutableDictionary.Remove(objc::string("x"));
  EXPECT_EQ(mutableDictionary.Count(), 0);
  EXPECT_THROW(mutableDictionary.Value(objc::string("x"), nullptr), NilObjectException);
}

TEST(NSDictionary, FilesThatAreNoDictionaryLeaveAWrapperOfNil) {
  objc::AutoreleasePool pool;
  const auto folder = std::filesystem::temp_directory_path() / ("dictionaries-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto source = std::make_shared<Dictionary>();
  source->Value("name", "value");
  ASSERT_TRUE(NSDictionary::CreateFromDictionary(source)->WriteToFile(folder / "d.plist", true));
  EXPECT_EQ(NSDictionary(folder / "d.plist").Operator_Convert()->Value("name").StringValue(), "value");
  EXPECT_EQ(NSDictionary(folder / "missing.plist").Id(), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(NSEnumerator, WalksArraysAndDictionaries) {
  objc::AutoreleasePool pool;
  NSArray array(std::vector<std::string>{"a", "b", "c"});
  struct Case {
    const char* what;
    std::shared_ptr<Cocoa::NSEnumerator> enumerator;
    std::vector<std::string> expected;
  };
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->Value("k", "v");
  const auto native = NSDictionary::CreateFromDictionary(dictionary);
  const Case cases[] = {
      {"forward", array.Enumerator(), {"a", "b", "c"}},
      {"reverse", array.ReverseEnumerator(), {"c", "b", "a"}},
      {"keys", native->KeyEnumerator(), {"k"}},
      {"values", native->ValueEnumerator(), {"v"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> walked;
    while (::id element = c.enumerator->NextObject()) walked.push_back(objc::text(element));
    EXPECT_EQ(walked, c.expected) << c.what;
    EXPECT_EQ(c.enumerator->NextObject(), nullptr) << c.what;
  }
  auto partly = array.Enumerator();
  partly->NextObject();
  EXPECT_EQ(partly->AllObjects()->StringValues(), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
