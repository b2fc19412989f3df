// Arrays and dictionaries, and their conversions to and from the framework's values.
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "native/foundation/NSSet.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSMutableString.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSObjectFromVariant.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <typeinfo>

namespace {

using Cocoa::NSArray;
using Cocoa::NSDictionary;
using Cocoa::NSMutableArray;
using Cocoa::NSObject;
using Cocoa::NSString;
using native_test::newObject;
using native_test::release;
using native_test::retainCount;

// Declares the element type as Variant, so one array can mix texts, numbers, nested arrays and
// objects, as the conversion tests need.
std::shared_ptr<VariantArray> arrayOf(std::vector<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, std::move(items)});
}

TEST(NSArray, MembersOverRealArrays) {
  objc::AutoreleasePool pool;
  auto a = std::make_shared<NSString>(std::string("a"));
  auto b = std::make_shared<NSString>(std::string("b"));
  // The same object stands at index 0 and 2, which lets the searches below show whether they
  // honour their starting point.
  NSArray array(std::vector<std::shared_ptr<NSObject>>{a, b, a});
  EXPECT_EQ(array.Count(), 3U);
  EXPECT_EQ(array.Value(1), b->Id());
  EXPECT_EQ(array.LastValue(), a->Id());
  EXPECT_EQ(array.Join("-"), "a-b-a");
  EXPECT_EQ(array.StringValues(), (std::vector<std::string>{"a", "b", "a"}));
  // A newly made "b" is passed, so ContainsObject has to go by equality and not by the wrapper it
  // is given.
  EXPECT_TRUE(array.ContainsObject(std::make_shared<NSString>(std::string("b"))));
  EXPECT_EQ(array.IndexOf(b), 1U);
  // The range covers indexes 1 and 2. The first "a" lies outside it, and the result 2 counts from
  // the start of the array, not from the start of the range.
  EXPECT_EQ(array.IndexOf(a, Cocoa::NSMakeRange(1, 2)), 2U);
  // 4294967295, the largest 32-bit unsigned value, stands for not found. With a range, a null
  // argument and a wrapper of nil give it too, whereas ContainsObject throws for both.
  EXPECT_EQ(array.IndexOf(std::make_shared<NSString>(std::string("z"))), 4294967295U);
  EXPECT_EQ(array.IndexOf(nullptr, Cocoa::NSMakeRange(0, 2)), 4294967295U);
  EXPECT_EQ(array.IndexOf(std::make_shared<NSString>(nullptr, false), Cocoa::NSMakeRange(0, 2)), 4294967295U);
  EXPECT_EQ(array.IndexOfObjectIdentical(std::make_shared<NSString>(std::string("zz"))), 4294967295U);
  EXPECT_TRUE(array.IsEqual(std::make_shared<NSArray>(std::vector<std::string>{"a", "b", "a"})));
  EXPECT_EQ(array.Subarray(Cocoa::NSMakeRange(1, 2))->StringValues(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(array.ArrayByAddingObject(b)->Count(), 4U);
  EXPECT_EQ(array.NSValue(1).As<NSString>()->StringValue(), "b");
  EXPECT_EQ(NSArray::CreateWithObject(a)->Count(), 1U);
  EXPECT_EQ(NSArray::CreateWithObjects({a, b})->Count(), 2U);
  EXPECT_EQ(NSArray::Create()->Count(), 0U);
  // An empty list of texts makes an empty array, while an empty list of wrappers is refused with
  // an exception, as the next test shows.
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
  // Each call is wrapped in a function so that it runs inside EXPECT_THROW and not while the table
  // is built; the text names the failing case.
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
  // The array has one element, so 1 is the first index past the end, and a negative index is
  // refused as well.
  EXPECT_THROW(array.Value(1), OutOfBoundsException);
  EXPECT_THROW(array.Value(-1), OutOfBoundsException);
  // A wrapper of nil has no bounds to break: any lookup, here at 5, gives nil instead of throwing.
  EXPECT_EQ(NSArray(nullptr, false).Value(5), nullptr);
  // The factory answers an empty list with null, where the constructor throws; a list holding a
  // null element makes both throw.
  EXPECT_EQ(NSArray::CreateWithObjects({}), nullptr);
  EXPECT_EQ(NSArray::CreateWithObject(nullptr), nullptr);
}

TEST(NSArray, TextsOfAnArrayThatHoldsOnlyTexts) {
  objc::AutoreleasePool pool;
  auto a = std::make_shared<NSString>(std::string("a"));
  auto number = std::make_shared<Cocoa::NSNumber>(std::int64_t{5});
  EXPECT_EQ(NSArray(std::vector<std::shared_ptr<NSObject>>{a, a}).StringValues(), (std::vector<std::string>{"a", "a"}));
  EXPECT_TRUE(NSArray::Create()->StringValues().empty());
  EXPECT_TRUE(NSArray(nullptr, false).StringValues().empty());
  // One element that is no string is enough to refuse the whole array, whether it comes after a
  // text or stands first. No partial list is returned.
  EXPECT_THROW(NSArray(std::vector<std::shared_ptr<NSObject>>{a, number}).StringValues(), TypeMismatchException);
  EXPECT_THROW(NSArray(std::vector<std::shared_ptr<NSObject>>{number}).StringValues(), TypeMismatchException);
  // The same strict reading works on an array made by the mutable class.
  auto mutableText = Cocoa::NSMutableArray::CreateWithObjects({std::make_shared<NSString>(std::string("m"))});
  EXPECT_EQ(mutableText->StringValues(), std::vector<std::string>{"m"});
}

// The two directions treat a wrapper of nil differently: Enumerator throws, ReverseEnumerator
// returns null. Callers of the second have to test the pointer before walking.
TEST(NSArray, EnumeratorsOfAWrapperOfNil) {
  objc::AutoreleasePool pool;
  NSArray none(nullptr, false);
  try {
    none.Enumerator();
    ADD_FAILURE() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "NSArray.Enumerator: enumRef cannot be nil.");
  }
  EXPECT_EQ(none.ReverseEnumerator(), nullptr);

  NSArray texts(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(objc::text(texts.Enumerator()->NextObject()), "a");
  EXPECT_EQ(objc::text(texts.ReverseEnumerator()->NextObject()), "b");
}

TEST(NSArray, RangesIndexSetsAndFiles) {
  objc::AutoreleasePool pool;
  NSArray texts(std::vector<std::string>{"a", "b", "c"});
  auto more = texts.ArrayByAddingObjectsFromArray(std::make_shared<NSArray>(std::vector<std::string>{"d"}));
  EXPECT_EQ(more->StringValues(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A missing array adds nothing, so the result has the three original elements and no exception
  // is thrown.
  EXPECT_EQ(texts.ArrayByAddingObjectsFromArray(nullptr)->Count(), 3U);

  // The set holds 0 and 2, so "a" and "c" are picked and "b" is skipped. Passing the same indexes
  // as a plain list to Values has to give the same texts.
  auto evens = std::make_shared<Cocoa::NSMutableIndexSet>();
  evens->Add(std::int64_t{0});
  evens->Add(std::int64_t{2});
  auto picked = NSArray::CreateFromNSArray(std::make_shared<NSArray>(std::vector<std::string>{"a", "b", "c"}), evens);
  EXPECT_EQ(picked->StringValues(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(texts.Values(std::vector<std::uint32_t>{0, 2})->StringValues(), picked->StringValues());
  EXPECT_THROW(NSArray::CreateFromNSArray(nullptr, picked), NilObjectException);

  // The range starts at 1, so plain[0] is element 1 and plain[1] is element 2 of the array. The
  // wrappers are plain NSObjects although the elements are strings.
  const auto plain = texts.Values(Cocoa::NSMakeRange(1, 2));
  ASSERT_EQ(plain.size(), 2U);
  EXPECT_EQ(typeid(*plain[0]), typeid(NSObject));
  EXPECT_EQ(plain[1]->Id(), texts.Value(2));
  // The block holds the raw object pointers side by side, one per element, so the third starts at
  // twice the size of an id.
  const auto block = texts.ValuesArray(Cocoa::NSMakeRange(0, 3));
  ASSERT_EQ(block->Size(), 3 * sizeof(::id));
  ::id last = nullptr;
  // Copied out byte by byte, since the block is a run of bytes and reading an id in place would
  // depend on its alignment.
  std::memcpy(&last, block->Data() + 2 * sizeof(::id), sizeof last);
  EXPECT_EQ(last, texts.Value(2));
  // A range of length zero is valid and gives an empty block. One from 2 with length 5 would end
  // at 7, past the three elements, and throws.
  EXPECT_EQ(texts.ValuesArray(Cocoa::NSMakeRange(1, 0))->Size(), 0U);
  EXPECT_THROW(texts.ValuesArray(Cocoa::NSMakeRange(2, 5)), OutOfBoundsException);

  const auto file = testing_support::Sandbox::current().makeFolder("arrays") / "texts.plist";
  // Failed writes are reported by the return value: an empty path gives false here, and so does a
  // path below a regular file at the end of the test.
  EXPECT_FALSE(texts.Write(std::filesystem::path(), true));
  ASSERT_TRUE(texts.Write(file, true));
  ::id url = objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string()));
  EXPECT_EQ(NSArray::CreateWithURL(std::make_shared<NSObject>(url, false))->StringValues(), texts.StringValues());
  EXPECT_EQ(NSArray::CreateWithURL(nullptr), nullptr);
  // Writes over the same file through its URL. The new array has four elements against the earlier
  // three, so the count read back proves that the file was replaced.
  ASSERT_TRUE(more->Write(std::make_shared<NSObject>(url, false), false));
  EXPECT_EQ(NSArray::CreateWithURL(std::make_shared<NSObject>(url, false))->Count(), 4U);
  EXPECT_FALSE(texts.Write(file / "below a file", true));
}

TEST(NSArray, NativeExceptionsArriveAsTheFrameworksExceptions) {
  objc::AutoreleasePool pool;
  NSMutableArray array;
  // One element is enough: index 9, index 3 and a range of length 4 all lie beyond it. The count
  // of 1 at the end shows that the refused calls changed nothing.
  array.Append(std::make_shared<NSString>(std::string("a")));
  EXPECT_THROW(array.Insert(std::make_shared<NSString>(std::string("far")), 9), OutOfBoundsException);
  EXPECT_THROW(array.Remove(std::uint32_t{3}), OutOfBoundsException);
  EXPECT_THROW(array.Subarray(Cocoa::NSMakeRange(0, 4)), OutOfBoundsException);
  EXPECT_EQ(array.Count(), 1U);

  Cocoa::NSMutableString text(std::string("abc"));
  // The range would end at 11 in a text of three characters. The text is compared after both
  // failing calls to show that neither left it half changed.
  EXPECT_THROW(text.Delete(Cocoa::NSMakeRange(2, 9)), OutOfBoundsException);
  // A wrapper may hold an object of any class: GNUstep then sends the string a message it lacks.
  EXPECT_THROW(text.Append(std::make_shared<NSString>(Cocoa::NSNumber(std::int64_t{3}).Id(), false)),
               InvalidArgumentException);
  EXPECT_EQ(text.StringValue(), "abc");
}

TEST(NSSet, NativeExceptionsArriveAsTheFrameworksExceptions) {
  objc::AutoreleasePool pool;
  const auto member = Cocoa::NSMutableDictionary::Create();
  Cocoa::NSSet set(std::vector<std::shared_ptr<Cocoa::NSObject>>{std::make_shared<NSString>(std::string("a"))});
  Cocoa::NSMutableIndexSet indexes;
  // The cases reach the native side in different ways: unknown keys and selectors, and ranges that
  // cannot be represented. Each has to surface as a C++ exception that a handler for
  // RuntimeException catches.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"NSSet::Value, an unknown key", [&] { set.Value("noSuchKey"); }},
      {"NSSet::Value set, a key of the set's own", [&] { set.Value("mark", member); }},
      {"NSSet::MakeObjectsPerformSelector, an unknown selector", [&] { set.MakeObjectsPerformSelector("noSuchSelector"); }},
      {"NSSet::MakeObjectsPerformSelector with an object, an unknown selector",
       [&] { set.MakeObjectsPerformSelector("noSuchSelector:", member); }},
      {"NSMutableIndexSet::Add, a range past the last index",
       [&] { indexes.Add(Cocoa::NSMakeRange(0xFFFFFFFFFFFFFFF0ULL, 0x20)); }},
      {"NSCharacterSet::CharacterSetWithRange beyond U+10FFFF",
       [] { Cocoa::NSCharacterSet::CharacterSetWithRange(Cocoa::NSMakeRange(0x10FFFF, 5)); }},
      {"NSMutableCharacterSet::CharacterSetWithRange beyond U+10FFFF",
       [] { Cocoa::NSMutableCharacterSet::CharacterSetWithRange(Cocoa::NSMakeRange(0x10FFFF, 5)); }},
  };
  // 0xFFFFFFFFFFFFFFF0 plus 0x20 wraps round 64 bits to 0x10, and five characters from 0x10FFFF
  // would end at 0x110003, beyond the last Unicode code point.
  for (const auto& [name, call] : cases) EXPECT_THROW(call(), RuntimeException) << name;
  // The refused range must not leave some of its indexes behind in the set.
  EXPECT_EQ(indexes.Count(), 0);
}

TEST(NSDictionary, AttributesOfAFile) {
  objc::AutoreleasePool pool;
  const auto file = testing_support::Sandbox::current().makeFolder("attributes") / "five.txt";
  std::FILE* written = std::fopen(file.c_str(), "w");
  ASSERT_NE(written, nullptr);
  std::fputs("12345", written);
  std::fclose(written);
  // Set explicitly because the mode a new file gets depends on the umask of the process. The value
  // is octal, as is the one it is compared with below.
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  ::id files = objc::send<::id, "defaultManager">(objc::cls<"NSFileManager">());
  NSDictionary attributes(objc::send<::id, "attributesOfItemAtPath:error:">(files, objc::string(file.string()),
                                                                            static_cast<::id*>(nullptr)),
                          false);
  // Stops the test here if the attributes could not be read; otherwise every getter below would be
  // asked about a wrapper of nil.
  ASSERT_NE(attributes.Id(), nullptr);
  EXPECT_EQ(attributes.FileSize(), 5U);
  EXPECT_EQ(attributes.FilePosixPermissions(), 0640U);
  EXPECT_EQ(attributes.FileType()->StringValue(), Cocoa::StringConstant("NSFileTypeRegular"));
  // The test has just created the file, so its owner is the user of this process.
  EXPECT_EQ(attributes.FileOwnerAccountID()->Int64Value(), static_cast<std::int64_t>(::getuid()));
  EXPECT_EQ(attributes.FileGroupOwnerAccountID()->Int64Value(), static_cast<std::int64_t>(::getgid()));
  EXPECT_FALSE(attributes.FileOwnerAccountName()->StringValue().empty());
  EXPECT_NE(attributes.FileGroupOwnerAccountName(), nullptr);
  ASSERT_NE(attributes.FileModificationDate(), nullptr);
  // Ten minutes of tolerance: the check is that the date is a recent time in the right unit and
  // epoch, not that it is exact.
  EXPECT_NEAR(attributes.FileModificationDate()->TimeIntervalSince1970(), static_cast<double>(std::time(nullptr)), 600);
  EXPECT_FALSE(attributes.FileIsImmutable());
  EXPECT_FALSE(attributes.FileIsAppendOnly());
  EXPECT_FALSE(attributes.FileExtensionHidden());
  // Attributes that the file does not have read as zero or false, not as an error.
  EXPECT_EQ(attributes.FileHFSTypeCode(), 0U);
  EXPECT_EQ(attributes.FileHFSCreatorCode(), 0U);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // The getter gives 32 bits, so the expected inode number is cut the same way: 4294967297 would
  // be compared as 1. The device number is compared in 64 bits.
  EXPECT_EQ(attributes.FileSystemFileNumber(), static_cast<std::uint32_t>(status.st_ino));
  EXPECT_EQ(attributes.FileSystemNumber(), static_cast<std::int64_t>(status.st_dev));

  // An empty dictionary shows what missing attributes give. Date and account ID are null pointers,
  // but FileType is a wrapper whose Id() is nil, so callers have to test it differently.
  const auto none = NSDictionary::Create();
  EXPECT_EQ(none->FileCreationDate(), nullptr);
  EXPECT_EQ(none->FileOwnerAccountID(), nullptr);
  ASSERT_NE(none->FileType(), nullptr) << "always a wrapper";
  EXPECT_EQ(none->FileType()->Id(), nullptr);
}

TEST(NSDictionary, FilesURLsAndListsOfWrappers) {
  objc::AutoreleasePool pool;
  auto key = std::make_shared<NSString>(std::string("k"));
  auto value = std::make_shared<NSString>(std::string("v"));
  const auto pairs = NSDictionary::CreateFromObjects({key}, {value});
  ASSERT_NE(pairs, nullptr);
  EXPECT_EQ(pairs->NSStringValue(key)->StringValue(), "v");
  // One key with two values throws for the unequal lengths; two empty lists have equal lengths and
  // are still refused, with a different exception.
  EXPECT_THROW(NSDictionary::CreateFromObjects({key}, {value, value}), OutOfBoundsException);
  EXPECT_THROW(NSDictionary::CreateFromObjects({}, {}), NilObjectException);

  const auto file = testing_support::Sandbox::current().makeFolder("dictionaries") / "pairs.plist";
  // An empty path is an error when writing, with the message checked here, while reading from an
  // empty path or a missing file returns null.
  try {
    pairs->WriteToFile(std::filesystem::path(), true);
    ADD_FAILURE() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "file cannot be nil.");
  }
  ASSERT_TRUE(pairs->WriteToFile(file, true));
  EXPECT_TRUE(NSDictionary::CreateFromFile(file)->IsEqual(pairs));
  EXPECT_EQ(NSDictionary::CreateFromFile(file.parent_path() / "missing.plist"), nullptr);
  EXPECT_EQ(NSDictionary::CreateFromFile(std::filesystem::path()), nullptr);

  // A file of its own, so the dictionary read back through the URL cannot be the one written by
  // path above.
  auto url = std::make_shared<NSObject>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string((file.parent_path() / "url.plist").string())),
      false);
  ASSERT_TRUE(pairs->WriteToURL(url, false));
  EXPECT_TRUE(NSDictionary::CreateFromURL(url)->IsEqual(pairs));
  EXPECT_EQ(NSDictionary::CreateFromURL(nullptr), nullptr);
  // A missing URL gives false, unlike an empty path, which makes WriteToFile throw.
  EXPECT_FALSE(pairs->WriteToURL(nullptr, false));

  const auto withURL = NSDictionary::CreateFromObject(key->Id(), url->Id());
  const auto found = withURL->NSURLValue(key);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Id(), url->Id());
  // "v" is not a key of this dictionary, so the lookup gives null; only a missing key argument
  // throws.
  EXPECT_EQ(withURL->NSURLValue(value), nullptr);
  EXPECT_THROW(withURL->NSURLValue(nullptr), NilObjectException);

  try {
    // Braces again keep this from being read as the declaration of a function, which would
    // construct nothing and never throw.
    NSDictionary copied{std::shared_ptr<NSDictionary>()};
    ADD_FAILURE() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "otherDictionary cannot be nil.");
  }
}

TEST(Conversions, NestedValuesGoNativeAndComeBack) {
  objc::AutoreleasePool pool;
  auto inner = std::make_shared<Dictionary>();
  inner->Value("Key", 1);
  inner->Value("list", arrayOf({"x", 2.5, true}));
  // One item for each kind of conversion: text, a number too large for 32 bits (1099511627776), a
  // small number, an empty value, a nested array and a nested dictionary.
  const Variant source = arrayOf({"text", std::int64_t{1} << 40, 7, Variant(), arrayOf({"deep"}), inner});

  const auto native = NSArray::CreateFromObjectsArray(source);
  ASSERT_NE(native, nullptr);
  // The native array must be of an immutable class; this is judged by the class name, which
  // differs between implementations but would contain "Mutable".
  EXPECT_EQ(objc::text(objc::send<::id, "className">(native->Id())).find("Mutable"), std::string::npos);
  ASSERT_EQ(native->Count(), 6U);

  const auto back = native->VariantValue().ArrayValue();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Items.size(), 6U);
  EXPECT_EQ(back->Items[0].StringValue(), "text");
  // The large number has to come back as a 64-bit integer, since a 32-bit type would lose its
  // value.
  EXPECT_EQ(back->Items[1].Type(), Variant::TypeInt64);
  EXPECT_EQ(back->Items[1].Int64Value(), std::int64_t{1} << 40);
  EXPECT_EQ(back->Items[2].Int64Value(), 7);
  // Native collections cannot hold nil, so the empty value travels as NSNull. It comes back as an
  // NSNull wrapper and not as an empty Variant.
  EXPECT_NE(back->Items[3].As<Cocoa::NSNull>(), nullptr);
  EXPECT_EQ(back->Items[4].ArrayValue()->Items.at(0).StringValue(), "deep");
  // A plain Dictionary went in, but a case-sensitive one comes back: "Key" is found and "key" is
  // not.
  const auto dictionary = back->Items[5].As<NativeSubclass::DictionaryCaseSensitive>();
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->Value("Key").Int64Value(), 1);
  EXPECT_FALSE(dictionary->HasKey("key"));
  const auto list = dictionary->Value("list").ArrayValue();
  ASSERT_EQ(list->Items.size(), 3U);
  EXPECT_EQ(list->Items[0].StringValue(), "x");
  EXPECT_EQ(list->Items[1].DoubleValue(), 2.5);
  // The boolean is read back as the number 1; the test does not ask for its type.
  EXPECT_EQ(list->Items[2].Int64Value(), 1);
}

TEST(Conversions, WrappedObjectsAreHeldByTheNativeCollectionsAndGivenBack) {
  objc::AutoreleasePool pool;
  ::id sentinel = newObject("NSObject");
  // The count before any wrapper exists; the later expectations are differences from it, and the
  // last one shows that every retain was given back.
  const unsigned long alone = retainCount(sentinel);
  {
    auto wrapper = std::make_shared<NSObject>(sentinel, false);
    auto dictionary = std::make_shared<Dictionary>();
    // Both entries carry the same shared wrapper, so it accounts for one retain, not two.
    dictionary->Value("object", Variant(wrapper));
    dictionary->Value("nested", arrayOf({Variant(wrapper)}));
    std::shared_ptr<NSDictionary> native;
    {
      // The inner pool is drained before the count is read. Temporary objects of the conversion
      // that still waited for their release would otherwise be counted as holders.
      objc::AutoreleasePool inner;
      native = NSDictionary::CreateFromDictionary(dictionary);
    }
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Value(objc::string("object")), sentinel);
    const unsigned long held = retainCount(sentinel);
    EXPECT_EQ(held, alone + 3);  // the wrapper, the dictionary and the nested array

    std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> back;
    {
      // Drained for the same reason: what remains afterwards belongs to the converted values
      // alone.
      objc::AutoreleasePool inner;
      back = native->Operator_Convert();
    }
    EXPECT_EQ(back->Value("object").As<NSObject>()->Id(), sentinel);
    EXPECT_EQ(retainCount(sentinel), held + 2);  // the wrappers of the two converted values
    // Dropping the converted dictionary must release both of its wrappers, the direct one and the
    // one inside the nested array, and bring the count back to held.
    back.reset();
    EXPECT_EQ(retainCount(sentinel), held);
  }
  EXPECT_EQ(retainCount(sentinel), alone);
  // Balances newObject. It comes last because the count above still needs a live object.
  release(sentinel);
}

TEST(Conversions, DictionaryKeysKeepTheirLetterCase) {
  objc::AutoreleasePool pool;
  auto source = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  // The two keys differ only in case, so a conversion that folded case in either direction would
  // end with 2 entries instead of 3.
  source->Value("Key", "upper");
  source->Value("key", "lower");
  source->Value(5, "number key");
  const auto native = NSDictionary::CreateFromDictionary(source);
  EXPECT_EQ(native->Count(), 3);
  const auto back = native->Operator_Convert();
  EXPECT_EQ(back->Count(), 3);
  EXPECT_EQ(back->Value("Key").StringValue(), "upper");
  EXPECT_EQ(back->Value("key").StringValue(), "lower");
  // The numeric key must be found with the number 5 after the way there and back.
  EXPECT_EQ(back->Value(5).StringValue(), "number key");
  // The conversion to a Variant gives the same kind of dictionary as Operator_Convert, again with
  // all three entries.
  EXPECT_EQ(native->VariantValue().As<NativeSubclass::DictionaryCaseSensitive>()->Count(), 3);
}

TEST(Conversions, EdgesAndRefusals) {
  objc::AutoreleasePool pool;
  // Missing, empty and nil are kept apart: a null pointer gives null, an empty dictionary gives an
  // empty one, and a wrapper of nil converts to an empty dictionary, not to null.
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::shared_ptr<Dictionary>()), nullptr);
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::make_shared<Dictionary>())->Count(), 0);
  EXPECT_EQ(NSDictionary(nullptr, false).Operator_Convert()->Count(), 0);
  EXPECT_EQ(NSArray::CreateFromObjectsArray(arrayOf({}))->Count(), 0U);

  auto withColour = std::make_shared<Dictionary>();
  // The last component is 0, yet the native alpha is expected to be 1.0: the framework counts
  // transparency, the native colour opacity. Red goes from 255 to 1.0.
  withColour->Value("c", Color{255, 0, 0, 0});
  const ::id colour = NSDictionary::CreateFromDictionary(withColour)->Value(objc::string("c"));
  EXPECT_TRUE(Cocoa::InheritsFromClass(colour, "NSColor"));
  EXPECT_DOUBLE_EQ((objc::send<double, "redComponent">(colour)), 1.0);
  EXPECT_DOUBLE_EQ((objc::send<double, "alphaComponent">(colour)), 1.0);
  // A plain Object has no native form. It is refused both inside an array and on its own, so one
  // such element fails the whole conversion.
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
  // A key that is not there gives a null pointer and not a wrapper of nil, so the result has to be
  // tested before use.
  EXPECT_EQ(dictionary->NSStringValue(std::make_shared<NSString>(std::string("c"))), nullptr);
  // Equality goes by content: a dictionary copied by the constructor and one made by the factory
  // both have to equal the source.
  EXPECT_TRUE(dictionary->IsEqual(std::make_shared<NSDictionary>(dictionary)));
  EXPECT_TRUE(dictionary->IsEqual(NSDictionary::CreateFromDictionary(dictionary)));
  EXPECT_EQ(dictionary->AllKeys()->Count(), 2U);
  EXPECT_EQ(dictionary->AllValues()->Count(), 2U);
  EXPECT_EQ(NSDictionary::CreateFromObject(objc::string("k"), objc::string("v"))->Count(), 1);
  EXPECT_EQ(NSDictionary::Create()->Count(), 0);

  try {
    // Either list may be the missing one; the message is checked for the keys, only the type of
    // exception for the values.
    NSDictionary refused(nullptr, values);
    FAIL() << "no error";
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.Message(), "Cocoa.NSDictionary.Constructor: keys cannot be nil.");
  }
  EXPECT_THROW(NSDictionary(keys, nullptr), NilObjectException);
  // A null key is an error in lookups, in contrast to an unknown key, which is simply not found.
  EXPECT_THROW(dictionary->Value(nullptr), NilObjectException);
  EXPECT_THROW(dictionary->HasKey(nullptr), NilObjectException);
  EXPECT_EQ(NSDictionary::CreateFromDictionary(std::shared_ptr<NSDictionary>()), nullptr);

  // The 4 does not add entries: after one pair is stored the count is 1.
  Cocoa::NSMutableDictionary mutableDictionary(4);
  // The key comes first and the value second, as the removal by "x" below confirms.
  mutableDictionary.Value(objc::string("x"), objc::string("y"));
  EXPECT_EQ(mutableDictionary.Count(), 1);
  mutableDictionary.Remove(objc::string("x"));
  EXPECT_EQ(mutableDictionary.Count(), 0);
  // A null value throws and is not taken as a request to remove the key.
  EXPECT_THROW(mutableDictionary.Value(objc::string("x"), nullptr), NilObjectException);
}

TEST(NSDictionary, FilesThatAreNoDictionaryLeaveAWrapperOfNil) {
  objc::AutoreleasePool pool;
  // The process number in the name keeps test processes that run at the same time out of each
  // other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("dictionaries-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto source = std::make_shared<Dictionary>();
  source->Value("name", "value");
  ASSERT_TRUE(NSDictionary::CreateFromDictionary(source)->WriteToFile(folder / "d.plist", true));
  EXPECT_EQ(NSDictionary(folder / "d.plist").Operator_Convert()->Value("name").StringValue(), "value");
  // The constructor cannot return null, so a missing file leaves a wrapper of nil, where
  // CreateFromFile gives a null pointer.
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
  // One entry is enough, and it keeps the expected keys and values independent of the dictionary's
  // order.
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->Value("k", "v");
  const auto native = NSDictionary::CreateFromDictionary(dictionary);
  // All four enumerators exist before the first is walked, so the two over the same array also
  // show that each keeps its own position.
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
    // After the end, further calls go on giving nil; the enumerator neither throws nor starts
    // again.
    EXPECT_EQ(c.enumerator->NextObject(), nullptr) << c.what;
  }
  // AllObjects gives only what has not been walked yet: after one step past "a", "b" and "c"
  // remain.
  auto partly = array.Enumerator();
  partly->NextObject();
  EXPECT_EQ(partly->AllObjects()->StringValues(), (std::vector<std::string>{"b", "c"}));
  // With no enumerator behind the wrapper the result is null, not an empty array.
  EXPECT_EQ(Cocoa::NSEnumerator(nullptr, false).AllObjects(), nullptr);
}

}  // namespace
