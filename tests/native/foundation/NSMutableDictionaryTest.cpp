/*
 * Exercises NSMutableDictionary: its constructors and factories, the refusal of absent arguments,
 * in-place edits, merging, retain counts and conversion to a variant. Test data are plain string
 * maps, turned into native dictionaries by dictionaryOf and read back by entriesOf, so whole
 * contents compare in one step. The case tables hold callables that the loops run one at a time.
 * The edit test also looks through a second wrapper, to show that the native object itself
 * changed.
 */
#include "native/foundation/NSMutableDictionary.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/FoundationWrappers.h"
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
using Cocoa::NSDictionary;
using Cocoa::NSMutableDictionary;
using Cocoa::NSObject;
using Cocoa::NSString;
using Entries = std::map<std::string, std::string>;
using Objects = std::vector<std::shared_ptr<NSObject>>;

std::shared_ptr<NSObject> text(const std::string& value) { return std::make_shared<NSString>(value); }

// Value with two arguments stores an entry, key first. The result is returned as an NSDictionary,
// but the native object behind it is still mutable; the conversion test at the end makes use of
// that.
std::shared_ptr<NSDictionary> dictionaryOf(const Entries& entries) {
  auto built = NSMutableDictionary::Create();
  for (const auto& [key, value] : entries) built->Value(objc::string(key), objc::string(value));
  return built;
}

// Reads the entries into a std::map, which sorts by key, so the unspecified order of a native
// dictionary cannot affect a comparison.
Entries entriesOf(const NSDictionary& dictionary) {
  Entries entries;
  // AllKeys may return null, in which case the loop runs over an empty vector. Both branches yield
  // a vector by value, which the range-for keeps alive while iterating.
  for (const std::string& key : dictionary.AllKeys() ? dictionary.AllKeys()->StringValues() : std::vector<std::string>{})
    entries[key] = objc::text(dictionary.Value(objc::string(key)));
  return entries;
}

bool isMutable(const NSDictionary& dictionary) {
  return objc::send<BOOL, "isKindOfClass:">(dictionary.Id(), objc::cls<"NSMutableDictionary">()) != 0;
}

TEST(NSMutableDictionary, EveryCreationPathMakesAnEditableDictionary) {
  objc::AutoreleasePool pool;
  const auto file = std::filesystem::temp_directory_path() / ("dictionary-" + std::to_string(::getpid()) + ".plist");
  // The temporary stream closes at the end of the statement, so the text property list with its
  // one entry is complete before a case reads it.
  std::ofstream(file) << "{ f = g; }";
  const auto source = dictionaryOf({{"k", "v"}, {"l", "w"}});
  const auto url = std::make_shared<Cocoa::NSObject>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string())), false);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSMutableDictionary>()> make;
    Entries expected;
  };
  // Capacities are hints: 0, a value above 32 bits and INT64_MAX must each give an empty
  // dictionary. For (1 << 32) + 20, the wide type keeps the shift from overflowing. The swapped
  // case fixes the argument order of CreateWithObject, where the key comes first and the value
  // second; CreateWithObjects likewise takes keys, then objects.
  const Case cases[] = {
      {"with no capacity", [] { return std::make_shared<NSMutableDictionary>(0); }, {}},
      {"with a capacity above 32 bits", [] { return std::make_shared<NSMutableDictionary>((std::int64_t{1} << 32) + 20); }, {}},
      {"from a dictionary", [&] { return std::make_shared<NSMutableDictionary>(source); }, {{"k", "v"}, {"l", "w"}}},
      {"copying the items", [&] { return std::make_shared<NSMutableDictionary>(source, true); }, {{"k", "v"}, {"l", "w"}}},
      {"from keys and objects", [] { return std::make_shared<NSMutableDictionary>(Objects{text("a"), text("b")}, Objects{text("1"), text("2")}); },
       {{"a", "1"}, {"b", "2"}}},
      {"from a file", [&] { return std::make_shared<NSMutableDictionary>(file); }, {{"f", "g"}}},
      {"factory", [] { return NSMutableDictionary::Create(); }, {}},
      {"factory with a capacity", [] { return NSMutableDictionary::CreateWithCapacity(5); }, {}},
      {"factory from a dictionary", [&] { return NSMutableDictionary::CreateWithDictionary(source); }, {{"k", "v"}, {"l", "w"}}},
      {"factory from a file", [&] { return NSMutableDictionary::CreateWithFile(file); }, {{"f", "g"}}},
      {"factory from a URL", [&] { return NSMutableDictionary::CreateWithURL(url); }, {{"f", "g"}}},
      {"with the largest capacity", [] { return NSMutableDictionary::CreateWithCapacity(INT64_MAX); }, {}},
      {"factory of one entry", [] { return NSMutableDictionary::CreateWithObject(objc::string("key"), objc::string("value")); },
       {{"key", "value"}}},
      {"factory of one entry, swapped", [] { return NSMutableDictionary::CreateWithObject(objc::string("value"), objc::string("key")); },
       {{"value", "key"}}},
      {"factory of keys and objects", [] { return NSMutableDictionary::CreateWithObjects({text("x")}, {text("y")}); }, {{"x", "y"}}},
  };
  for (const Case& c : cases) {
    const auto dictionary = c.make();
    ASSERT_NE(dictionary, nullptr) << c.name;
    ASSERT_NE(dictionary->Id(), nullptr) << c.name;
    EXPECT_TRUE(isMutable(*dictionary)) << c.name;
    EXPECT_EQ(entriesOf(*dictionary), c.expected) << c.name;
    dictionary->Value(objc::string("added"), objc::string("yes"));
    // The key "added" occurs in no expected map, so storing it must raise the count by one, for
    // example from 2 to 3 for the copies of source.
    EXPECT_EQ(dictionary->Count(), static_cast<std::int64_t>(c.expected.size() + 1)) << c.name;
  }
  std::filesystem::remove(file);
  // With the file gone, the constructor leaves a wrapper of nil while the factory returns null.
  EXPECT_EQ(std::make_shared<NSMutableDictionary>(file)->Id(), nullptr);
  EXPECT_EQ(NSMutableDictionary::CreateWithFile(file), nullptr);
}

TEST(NSMutableDictionary, AbsentArguments) {
  objc::AutoreleasePool pool;
  // A valid pointer to a wrapper that holds nil, as opposed to a null pointer.
  // CreateWithDictionary answers null for both.
  const auto none = std::make_shared<NSDictionary>(nullptr, false);
  EXPECT_EQ(NSMutableDictionary::CreateWithDictionary(nullptr), nullptr);
  EXPECT_EQ(NSMutableDictionary::CreateWithDictionary(none), nullptr);
  EXPECT_EQ(NSMutableDictionary::CreateWithFile({}), nullptr);
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  // Here the constructors throw where the matching factories above return null: a missing
  // dictionary or an empty path is an error for a constructor. Keys and objects are refused when
  // either list is empty or holds a null, in the constructor and the factory alike.
  const Case cases[] = {
      {"no dictionary", [] { NSMutableDictionary(std::shared_ptr<NSDictionary>()); }},
      {"no dictionary to copy", [] { NSMutableDictionary(std::shared_ptr<NSDictionary>(), true); }},
      {"no file", [] { NSMutableDictionary(std::filesystem::path()); }},
      {"no keys", [] { NSMutableDictionary(Objects{}, Objects{text("1")}); }},
      {"an absent key", [] { NSMutableDictionary(Objects{nullptr}, Objects{text("1")}); }},
      {"factory of no objects", [] { NSMutableDictionary::CreateWithObjects({text("k")}, {}); }},
      {"factory of a nil value", [] { NSMutableDictionary::CreateWithObject(objc::string("k"), nullptr); }},
  };
  for (const Case& c : cases) EXPECT_THROW(c.call(), NilObjectException) << c.name;
}

TEST(NSMutableDictionary, EditsChangeTheDictionaryInPlace) {
  objc::AutoreleasePool pool;
  using Edit = std::function<void(NSMutableDictionary&)>;
  const auto none = std::make_shared<NSDictionary>(nullptr, false);
  struct Case {
    const char* name;
    Edit edit;
    Entries expected;
  };
  // Each case starts from a=1, b=2. Adding b=3, c=4 overwrites b and keeps a. Removing the keys a
  // and z drops a and ignores the unknown z. Replace discards the old entries when given a
  // dictionary, but given null or a wrapper of nil it changes nothing, so it cannot be used to
  // clear.
  const Case cases[] = {
      {"assign", [](auto& d) { d.Value(objc::string("a"), objc::string("9")); }, {{"a", "9"}, {"b", "2"}}},
      {"add entries", [](auto& d) { d.AddEntries(dictionaryOf({{"b", "3"}, {"c", "4"}})); }, {{"a", "1"}, {"b", "3"}, {"c", "4"}}},
      {"add entries of nil", [&](auto& d) { d.AddEntries(none); }, {{"a", "1"}, {"b", "2"}}},
      {"remove keys", [](auto& d) { d.Remove(std::make_shared<NSArray>(std::vector<std::string>{"a", "z"})); }, {{"b", "2"}}},
      {"remove no keys", [](auto& d) { d.Remove(std::shared_ptr<NSArray>()); }, {{"a", "1"}, {"b", "2"}}},
      {"remove a key", [](auto& d) { d.Remove(objc::string("b")); }, {{"a", "1"}}},
      {"remove everything", [](auto& d) { d.RemoveAll(); }, {}},
      {"clear", [](auto& d) { d.Clear(); }, {}},
      {"replace", [](auto& d) { d.Replace(dictionaryOf({{"z", "0"}})); }, {{"z", "0"}}},
      {"replace with nothing", [](auto& d) { d.Replace(nullptr); }, {{"a", "1"}, {"b", "2"}}},
      {"replace with a wrapper of nil", [&](auto& d) { d.Replace(none); }, {{"a", "1"}, {"b", "2"}}},
  };
  for (const Case& c : cases) {
    // A fresh dictionary per case, so one edit cannot influence the next.
    NSMutableDictionary dictionary(std::make_shared<NSDictionary>(dictionaryOf({{"a", "1"}, {"b", "2"}})));
    // Wraps the same native object again. Reading the expected entries through it proves that the
    // edit did not swap in a new dictionary.
    NSDictionary sameObject(dictionary.Id(), false);
    c.edit(dictionary);
    EXPECT_EQ(entriesOf(dictionary), c.expected) << c.name;
    EXPECT_EQ(entriesOf(sameObject), c.expected) << c.name;
  }
}

TEST(NSMutableDictionary, AddingMergesIntoTheLeftOperand) {
  objc::AutoreleasePool pool;
  const auto left = NSMutableDictionary::Create();
  left->Value(objc::string("a"), objc::string("1"));
  // Comparing shared pointers compares addresses, so the operator must return the left operand
  // itself and not a merged copy.
  EXPECT_EQ(left->Operator_Add(dictionaryOf({{"b", "2"}})), left);
  EXPECT_EQ(entriesOf(*left), (Entries{{"a", "1"}, {"b", "2"}}));
  // Caught by hand because EXPECT_THROW would check the type but not the message. The text names
  // AddEntries although the call goes through the operator, so callers see that name in both
  // cases.
  try {
    left->Operator_Add(nullptr);
    FAIL() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "Cocoa.NSMutableDictionary.AddEntries: d cannot be nil.");
  }
  // The refused addition leaves both earlier entries in place.
  EXPECT_EQ(left->Count(), 2);
}

TEST(NSMutableDictionary, ValuesAreHeldWhileStored) {
  objc::AutoreleasePool pool;
  NSString value(std::string("a value held by the dictionary"));
  const unsigned long before = native_test::retainCount(value.Id());
  {
    // Declared before the dictionary, so it is destroyed after it and drains whatever the
    // dictionary's creation and release left pending before the final count is read.
    objc::AutoreleasePool inner;  // the capacity constructor's dictionary and a removed value are autoreleased
    NSMutableDictionary dictionary(4);
    {
      // A removed value may still be held by the current pool. Giving the removal its own pool
      // makes that hold end with the inner block, so the count can be checked while the dictionary
      // is still alive.
      objc::AutoreleasePool removal;
      dictionary.Value(objc::string("k"), value.Id());
      // Storing the value adds one retain, whatever the starting count was.
      EXPECT_EQ(native_test::retainCount(value.Id()), before + 1);
      dictionary.Remove(objc::string("k"));
    }
    EXPECT_EQ(native_test::retainCount(value.Id()), before);
    // Stored again and deliberately not removed, so the last check shows that destroying the
    // dictionary also releases its values.
    dictionary.Value(objc::string("k"), value.Id());
  }
  EXPECT_EQ(native_test::retainCount(value.Id()), before);
}

TEST(NSMutableDictionary, ReadsBackLikeAnImmutableDictionary) {
  objc::AutoreleasePool pool;
  // Registration comes before the factory call, which has to find the wrapper type that matches
  // the native class.
  Cocoa::RegisterFoundationWrappers();
  const auto source = dictionaryOf({{"Key", "value"}});
  const auto wrapped = Cocoa::NSObjectFromNSPtr(source->Id(), false, false);
  // The factory must pick the mutable wrapper from the native object's class; the static type of
  // source says only NSDictionary.
  ASSERT_NE(std::dynamic_pointer_cast<NSMutableDictionary>(wrapped), nullptr);
  const auto fromMutable = wrapped->VariantValue();
  // The copy takes the other route to a variant, through an NSDictionary wrapper, so both
  // conversions can be compared on equal content.
  const auto fromImmutable = NSDictionary(source->Copy_(), true).VariantValue();
  const auto a = fromMutable.As<Dictionary>();
  const auto b = fromImmutable.As<Dictionary>();
  // As gives null when the variant holds another type, so both results are checked before they are
  // used.
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Count(), 1);
  EXPECT_EQ(a->Value("Key").StringValue(), b->Value("Key").StringValue());
}

}  // namespace
