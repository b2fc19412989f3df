/*
 * Checks the conversion of variants into Core Foundation wrappers and back, then the dictionary
 * wrappers that hold the results. Most conversion tests send a value through CFTypeFromVariant,
 * look at the platform type it became, and compare what VariantValue returns with the source.
 * Containers are converted element by element, so one bad element fails the whole container, while
 * Nil elements are dropped and the result may be shorter than its source. The later tests cover
 * copying, replacing and removing entries, and the different ways in which missing references are
 * raised or ignored.
 */
#include "native/corefoundation/CFTypeFromVariant.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace CoreFoundation;

// The element type is stored as given and is not compared with the items here, so the caller must
// make the two agree.
std::shared_ptr<VariantArray> array(int elementType, std::vector<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{elementType, std::move(items)});
}

// A nested tree of every kind a setting can hold.
std::shared_ptr<Dictionary> feedTree() {
  auto inner = std::make_shared<Dictionary>();
  inner->Value("name", "news");
  inner->Value("Interval", std::int64_t{5000000000});
  // The outer dictionary has to be case-sensitive, because "Name" and "name" are meant to stay two
  // separate entries. Together with the others they make the nine that the round trip counts.
  auto outer = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  outer->Value("Name", "Feeds");
  outer->Value("name", "feeds");
  outer->Value("Nested", inner);
  outer->Value("Ratio", 0.25);
  outer->Value("Count", 7);
  outer->Value("On", true);
  outer->Value("When", std::make_shared<Date>(2021, 3, 4, 5, 6, 7, 0.0));
  // The length is given because the first byte is zero, and a plain literal would end there and
  // produce an empty block.
  outer->Value("Bytes", std::make_shared<MemoryBlock>(std::string("\0\1\2", 3)));
  outer->Value("List", array(Variant::TypeVariant, {Variant(1), Variant("two"), Variant(array(Variant::TypeInt64, {Variant(std::int64_t{3})}))}));
  return outer;
}

TEST(CFTypeFromVariant, ScalarsKeepTheirKindAndValue) {
  struct Case {
    Variant value;
    CFTypeID typeId;
    long numberType;  // 0 when no number
  };
  // The number type follows the variant's type and not the size of the value: 5 held as 64 bits
  // stays a 64-bit number, while 7 held as 32 bits stays a 32-bit one.
  const Case cases[] = {
      {Variant(7), CFNumberGetTypeID(), kCFNumberSInt32Type},
      {Variant(std::int64_t{-5000000000}), CFNumberGetTypeID(), kCFNumberSInt64Type},
      {Variant(std::int64_t{5}), CFNumberGetTypeID(), kCFNumberSInt64Type},
      {Variant(2.5), CFNumberGetTypeID(), kCFNumberFloat64Type},
      {Variant(true), CFBooleanGetTypeID(), 0},
      {Variant(false), CFBooleanGetTypeID(), 0},
      {Variant("tëxt"), CFStringGetTypeID(), 0},
      {Variant(""), CFStringGetTypeID(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.StringValue());
    auto converted = CFTypeFromVariant(c.value);
    ASSERT_NE(converted->Handle(), nullptr);
    EXPECT_EQ(converted->TypeID(), c.typeId);
    if (c.numberType != 0) {
      EXPECT_EQ(std::dynamic_pointer_cast<CFNumber>(converted)->Type(), c.numberType);
    }
    const Variant back = converted->VariantValue();
    // The type is checked apart from the value, so an Int32 that came back as an Int64 would fail
    // even if the two compared equal.
    EXPECT_EQ(back.Type(), c.value.Type());
    EXPECT_TRUE(back == c.value);
  }
  // Equal pointers are expected here: both calls return one shared wrapper for true.
  EXPECT_EQ(CFTypeFromVariant(true), CFTypeFromVariant(true));

  // The last argument is the offset from GMT in hours. Two o'clock at +2 is midnight GMT on 1
  // January 2001, the moment from which absolute time counts, hence 0.0 below.
  auto date = std::make_shared<Date>(2001, 1, 1, 2, 0, 0, 2.0);
  auto converted = std::dynamic_pointer_cast<CFDate>(CFTypeFromVariant(date));
  ASSERT_NE(converted, nullptr);
  EXPECT_DOUBLE_EQ(converted->AbsoluteTime(), 0.0);
  EXPECT_EQ(converted->DateValue()->Compare(*date), 0);

  // The zero byte in the middle shows that the length is carried through and the data is not
  // treated as terminated text.
  auto block = std::make_shared<MemoryBlock>(std::string("a\0b", 3));
  auto data = CFTypeFromVariant(block)->VariantValue().As<MemoryBlock>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ToString(), std::string("a\0b", 3));

  // A value that already is a wrapper is passed through as the same object and not wrapped again.
  auto wrapper = std::make_shared<CFString>("kept");
  EXPECT_EQ(CFTypeFromVariant(wrapper), wrapper);
  // A Nil on its own becomes a CFNull, unlike a Nil inside an array or a dictionary, which is left
  // out.
  EXPECT_EQ(typeid(*CFTypeFromVariant(Variant())), typeid(CFNull));
}

TEST(CFTypeFromVariant, UnconvertibleValuesRaise) {
  EXPECT_THROW(CFTypeFromVariant(Color()), TypeMismatchException);
  EXPECT_THROW(CFTypeFromVariant(std::make_shared<Object>()), TypeMismatchException);
  auto dictionary = std::make_shared<Dictionary>();
  // A single entry that cannot be converted makes the whole dictionary fail, and the same holds
  // for the array below.
  dictionary->Value("Colour", Color());
  EXPECT_THROW(CFDictionary::CreateFromDictionary(dictionary), TypeMismatchException);
  EXPECT_THROW(CFTypeFromVariant(array(Variant::TypeVariant, {Variant(1), Variant(Color())})), TypeMismatchException);
  // A null dictionary is not an error and simply gives null.
  EXPECT_EQ(CFDictionary::CreateFromDictionary(nullptr), nullptr);
}

TEST(CFTypeFromVariant, ArraysConvertElementByElement) {
  struct Case {
    const char* name;
    std::shared_ptr<VariantArray> source;
    std::vector<CFTypeID> typeIds;
  };
  const Case cases[] = {
      {"booleans", array(Variant::TypeBoolean, {true, false}), {CFBooleanGetTypeID(), CFBooleanGetTypeID()}},
      {"32-bit", array(Variant::TypeInt32, {1, 2}), {CFNumberGetTypeID(), CFNumberGetTypeID()}},
      {"64-bit", array(Variant::TypeInt64, {std::int64_t{1} << 40, std::int64_t{-1}}),
       {CFNumberGetTypeID(), CFNumberGetTypeID()}},
      {"texts", array(Variant::TypeString, {"a", "b"}), {CFStringGetTypeID(), CFStringGetTypeID()}},
      {"doubles", array(Variant::TypeDouble, {0.5}), {CFNumberGetTypeID()}},
      {"nil left out", array(Variant::TypeVariant, {Variant(), Variant("x"), Variant()}), {CFStringGetTypeID()}},
      {"nested", array(Variant::TypeVariant, {Variant(array(Variant::TypeVariant, {Variant(1)}))}), {CFArrayGetTypeID()}},
      {"empty", array(Variant::TypeInt64, {}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An array variant becomes the mutable wrapper whatever its element type, even when it is
    // empty.
    auto converted = std::dynamic_pointer_cast<CFMutableArray>(CFTypeFromVariant(c.source));
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->Count(), static_cast<std::int64_t>(c.typeIds.size()));
    for (std::size_t i = 0; i < c.typeIds.size(); ++i) EXPECT_EQ(CFGetTypeID(converted->Value(static_cast<std::int64_t>(i))), c.typeIds[i]);
    // Nil items do not survive the conversion, so they are filtered out of the expectation before
    // items are compared by position. In the "nil left out" case three items shrink to one.
    std::vector<Variant> kept;
    for (const Variant& item : c.source->Items) {
      if (!item.IsNull()) kept.push_back(item);
    }
    auto back = converted->VariantValue().ArrayValue();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Items.size(), kept.size());
    for (std::size_t i = 0; i < back->Items.size(); ++i) {
      const Variant& original = kept[i];
      // Nested arrays are compared by length only, and their elements are not looked at here.
      if (original.IsArray()) EXPECT_EQ(back->Items[i].ArrayValue()->Items.size(), original.ArrayValue()->Items.size());
      else EXPECT_TRUE(back->Items[i] == original) << i;
    }
  }
  auto integers = std::dynamic_pointer_cast<CFArray>(CFTypeFromVariant(array(Variant::TypeInt32, {1})));
  // An element of a 32-bit array comes out as a 64-bit number, while a lone 32-bit value keeps its
  // width in the scalar test. Code reading such arrays must not count on the original width.
  EXPECT_EQ(std::dynamic_pointer_cast<CFNumber>(CFArrayExtension::CFValue(integers.get(), 0))->Type(), kCFNumberSInt64Type);
}

TEST(CFTypeFromVariant, NilEntriesOfDictionariesAreLeftOut) {
  auto source = std::make_shared<Dictionary>();
  source->Value("gone", Variant());
  source->Value("kept", "x");
  // The Nil inside this list is dropped as well, so its two items come back as one.
  source->Value("list", array(Variant::TypeVariant, {Variant(), Variant(1)}));
  auto converted = CFDictionary::CreateFromDictionary(source);
  ASSERT_NE(converted, nullptr);
  // Three entries went in and the Nil one is gone altogether, key included.
  EXPECT_EQ(converted->Count(), 2);
  auto back = converted->AsDictionary();
  EXPECT_FALSE(back->HasKey("gone"));
  EXPECT_EQ(back->Value("list").ArrayValue()->Items.size(), 1u);
  // Such a value is a property list now: it is written as one.
  EXPECT_NE(XMLValue(converted.get()).find("<key>kept</key>"), std::string::npos);
}

TEST(CFTypeFromVariant, NestedDictionariesRoundTripWithLetterCase) {
  auto converted = std::dynamic_pointer_cast<CFMutableDictionary>(CFTypeFromVariant(feedTree()));
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->Count(), 9);
  CFString nestedKey("Nested");
  // Only the outermost dictionary is handed out as mutable here, and the nested one is wrapped as
  // a plain CFDictionary.
  EXPECT_EQ(typeid(*converted->Value(&nestedKey)), typeid(CFDictionary));

  // The result has to be the case-sensitive kind again, otherwise "Name" and "name" would fall
  // together into one entry.
  auto back = converted->VariantValue().As<NativeSubclass::DictionaryCaseSensitive>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Value("Name").StringValue(), "Feeds");
  EXPECT_EQ(back->Value("name").StringValue(), "feeds");
  EXPECT_EQ(back->Value("Count").Type(), Variant::TypeInt32);
  EXPECT_EQ(back->Value("Ratio").DoubleValue(), 0.25);
  EXPECT_EQ(back->Value("On").Type(), Variant::TypeBoolean);
  EXPECT_EQ(back->Value("When").DateValue()->Compare(Date(2021, 3, 4, 5, 6, 7, 0.0)), 0);
  EXPECT_EQ(back->Value("Bytes").As<MemoryBlock>()->ToString(), std::string("\0\1\2", 3));
  auto nested = back->Value("Nested").As<Dictionary>();
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->Value("Interval").Type(), Variant::TypeInt64);
  // 5000000000 does not fit into 32 bits, so a narrowing anywhere on the way would change this
  // value.
  EXPECT_EQ(nested->Value("Interval").Int64Value(), 5000000000);
  auto list = back->Value("List").ArrayValue();
  ASSERT_EQ(list->Items.size(), 3u);
  EXPECT_EQ(list->Items[2].ArrayValue()->Items[0].Int64Value(), 3);
}

TEST(CFDictionary, CopiesAndPairs) {
  CFMutableDictionary source;
  CFString key("k");
  CFNumber one{Variant(1)};
  source.Value(&key, &one);
  // The copy is taken at construction, so removing the key from the source afterwards leaves its
  // single entry in place.
  CFDictionary copy(&source);
  source.Remove(&key);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_EQ(typeid(*CFType::NewObject(copy.Handle(), false, 0)), typeid(CFDictionary));
  // A dictionary made from null holds no reference but can still be read: it gives an empty
  // Dictionary, no keys, and null for a lookup.
  CFDictionary fromNil(static_cast<const CFDictionary*>(nullptr));
  EXPECT_TRUE(fromNil.IsNULL());
  ASSERT_NE(fromNil.AsDictionary(), nullptr);
  EXPECT_EQ(fromNil.AsDictionary()->Count(), 0);
  EXPECT_TRUE(fromNil.Keys().empty());
  EXPECT_EQ(fromNil.Lookup(&key, nullptr), nullptr);

  auto name = std::make_shared<CFString>("Name"), lower = std::make_shared<CFString>("name");
  // The CFNull made here has no handle of its own, yet the pair is stored with the platform's null
  // object as its value. Assigning such a wrapper to a CFMutableDictionary entry does nothing, as
  // the next test shows.
  CFDictionary pairs({name, lower}, {std::make_shared<CFNull>(), std::make_shared<CFString>("x")});
  EXPECT_EQ(pairs.Count(), 2);
  EXPECT_EQ(CFGetTypeID(pairs.Value(name.get())->Reference()), CFNull::ClassID());
  EXPECT_EQ(CFDictionary(std::vector<std::shared_ptr<CFType>>{}, {}).Count(), 0);
  // Keys and values must match in number. Here two keys meet one value, which raises an
  // out-of-bounds error.
  EXPECT_THROW(CFDictionary({name, lower}, {std::make_shared<CFString>("x")}), OutOfBoundsException);
  EXPECT_THROW(CFDictionary({name}, {nullptr}), NilObjectException);
  // The byte 0xFF is not valid UTF-8, so this string wrapper holds no reference and is refused
  // just like the null pointer above.
  EXPECT_THROW(CFDictionary({name}, {std::make_shared<CFString>(std::string("\xff"))}), NilObjectException);
}

TEST(CFMutableDictionary, AssignRemoveAndClear) {
  CFMutableDictionary dictionary;
  CFString key("k"), sameKey("k");
  CFNumber one{Variant(1)}, two{Variant(2)};
  dictionary.Value(&key, &one);
  // Keys are compared by content, so a second key object with the same text replaces the value and
  // the count stays at one.
  dictionary.Value(&sameKey, &two);
  EXPECT_EQ(dictionary.Count(), 1);
  EXPECT_TRUE(dictionary.Value(&key)->Equals(&two));
  // A null value does not remove the entry. A null value, a null key and the removal of a null key
  // all leave the dictionary as it was.
  dictionary.Value(&key, nullptr);
  dictionary.Value(nullptr, &one);
  dictionary.Remove(nullptr);
  EXPECT_EQ(dictionary.Count(), 1);

  // Wrappers that hold no reference (a CFNull made from Nil, an invalid text) are left out; the
  // platform's null object itself is stored.
  CFNull nothing;
  dictionary.Value(&nothing, &one);
  dictionary.Value(&key, &nothing);
  EXPECT_FALSE(dictionary.HasKey(&nothing));
  CFString invalid(std::string("\xff"));
  ASSERT_TRUE(invalid.IsNULL());
  dictionary.Value(&key, &invalid);
  // The value is still 2, so neither the empty CFNull nor the invalid text overwrote it.
  EXPECT_TRUE(dictionary.Value(&key)->Equals(&two));
  auto null = CFType::NewObject(kCFNull, false, 0);
  // This wrapper holds the platform's null object itself and therefore works as a key. It brings
  // the dictionary to two entries.
  dictionary.Value(null.get(), &one);
  EXPECT_TRUE(dictionary.HasKey(null.get()));

  CFMutableDictionary copy(&dictionary);
  // The copy starts with both entries, and removing one from it leaves the original at two.
  copy.Remove(&key);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_EQ(dictionary.Count(), 2);
  dictionary.Clear();
  EXPECT_EQ(dictionary.Count(), 0);

  CFMutableDictionary fromNil(static_cast<const CFDictionary*>(nullptr));
  EXPECT_TRUE(fromNil.IsNULL());
  // There is no dictionary behind this wrapper, so clearing and assigning do nothing and the count
  // stays at 0.
  fromNil.Clear();
  fromNil.Value(&key, &one);
  EXPECT_EQ(fromNil.Count(), 0);
}

}  // namespace
