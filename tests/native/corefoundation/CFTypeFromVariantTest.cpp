#include "native/corefoundation/CFTypeFromVariant.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/Date.h"
#include "platform/framework/Dictionary.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/MemoryBlock.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace CoreFoundation;

std::shared_ptr<VariantArray> array(int elementType, std::vector<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{elementType, std::move(items)});
}

// A nested tree of every kind a setting can hold.
std::shared_ptr<Dictionary> feedTree() {
  auto inner = std::make_shared<Dictionary>();
  inner->Value("name", "news");
  inner->Value("Interval", std::int64_t{5000000000});
  auto outer = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  outer->Value("Name", "Feeds");
  outer->Value("name", "feeds");
  outer->Value("Nested", inner);
  outer->Value("Ratio", 0.25);
  outer->Value("Count", 7);
  outer->Value("On", true);
  outer->Value("When", std::make_shared<Date>(2021, 3, 4, 5, 6, 7, 0.0));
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
    EXPECT_EQ(back.Type(), c.value.Type());
    EXPECT_TRUE(back == c.value);
  }
  EXPECT_EQ(CFTypeFromVariant(true), CFTypeFromVariant(true));

  auto date = std::make_shared<Date>(2001, 1, 1, 2, 0, 0, 2.0);
  auto converted = std::dynamic_pointer_cast<CFDate>(CFTypeFromVariant(date));
  ASSERT_NE(converted, nullptr);
  EXPECT_DOUBLE_EQ(converted->AbsoluteTime(), 0.0);
  EXPECT_EQ(converted->DateValue()->Compare(*date), 0);

  auto block = std::make_shared<MemoryBlock>(std::string("a\0b", 3));
  auto data = CFTypeFromVariant(block)->VariantValue().As<MemoryBlock>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ToString(), std::string("a\0b", 3));

  auto wrapper = std::make_shared<CFString>("kept");
  EXPECT_EQ(CFTypeFromVariant(wrapper), wrapper);
  EXPECT_EQ(typeid(*CFTypeFromVariant(Variant())), typeid(CFNull));
}

TEST(CFTypeFromVariant, UnconvertibleValuesRaise) {
  EXPECT_THROW(CFTypeFromVariant(Color()), TypeMismatchException);
  EXPECT_THROW(CFTypeFromVariant(std::make_shared<Object>()), TypeMismatchException);
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->Value("Colour", Color());
  EXPECT_THROW(CFDictionary::CreateFromDictionary(dictionary), TypeMismatchException);
  EXPECT_THROW(CFTypeFromVariant(array(Variant::TypeVariant, {Variant(1), Variant(Color())})), TypeMismatchException);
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
      {"nil inside", array(Variant::TypeVariant, {Variant(), Variant("x")}), {CFNullGetTypeID(), CFStringGetTypeID()}},
      {"nested", array(Variant::TypeVariant, {Variant(array(Variant::TypeVariant, {Variant(1)}))}), {CFArrayGetTypeID()}},
      {"empty", array(Variant::TypeInt64, {}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto converted = std::dynamic_pointer_cast<CFMutableArray>(CFTypeFromVariant(c.source));
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->Count(), static_cast<std::int64_t>(c.typeIds.size()));
    for (std::size_t i = 0; i < c.typeIds.size(); ++i) EXPECT_EQ(converted->Value(static_cast<std::int64_t>(i))->TypeID(), c.typeIds[i]);
    auto back = converted->VariantValue().ArrayValue();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Items.size(), c.source->Items.size());
    for (std::size_t i = 0; i < back->Items.size(); ++i) {
      const Variant& original = c.source->Items[i];
      if (original.IsArray()) EXPECT_EQ(back->Items[i].ArrayValue()->Items.size(), original.ArrayValue()->Items.size());
      else EXPECT_TRUE(back->Items[i] == original) << i;
    }
  }
  auto integers = std::dynamic_pointer_cast<CFArray>(CFTypeFromVariant(array(Variant::TypeInt32, {1})));
  EXPECT_EQ(std::dynamic_pointer_cast<CFNumber>(integers->Value(0))->Type(), kCFNumberSInt64Type);
}

TEST(CFTypeFromVariant, NestedDictionariesRoundTripWithLetterCase) {
  auto converted = std::dynamic_pointer_cast<CFMutableDictionary>(CFTypeFromVariant(feedTree()));
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->Count(), 9);
  CFString nestedKey("Nested");
  EXPECT_EQ(typeid(*converted->Value(&nestedKey)), typeid(CFDictionary));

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
  EXPECT_EQ(nested->Value("Interval").Int64Value(), 5000000000);
  auto list = back->Value("List").ArrayValue();
  ASSERT_EQ(list->Items.size(), 3u);
  EXPECT_EQ(list->Items[2].ArrayValue()->Items[0].Int64Value(), 3);
}

TEST(CFMutableDictionary, AssignRemoveAndClear) {
  CFMutableDictionary dictionary;
  CFString key("k"), sameKey("k");
  CFNumber one{Variant(1)}, two{Variant(2)};
  dictionary.Value(&key, &one);
  dictionary.Value(&sameKey, &two);
  EXPECT_EQ(dictionary.Count(), 1);
  EXPECT_TRUE(dictionary.Value(&key)->Equals(&two));
  dictionary.Value(&key, nullptr);
  dictionary.Value(nullptr, &one);
  dictionary.Remove(nullptr);
  EXPECT_EQ(dictionary.Count(), 1);

  CFNull nothing;
  dictionary.Value(&nothing, &one);
  EXPECT_TRUE(dictionary.HasKey(&nothing));
  CFString invalid(std::string("\xff"));
  ASSERT_TRUE(invalid.IsNULL());
  EXPECT_THROW(dictionary.Value(&key, &invalid), NilObjectException);

  CFMutableDictionary copy(&dictionary);
  copy.Remove(&key);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_EQ(dictionary.Count(), 2);
  dictionary.Clear();
  EXPECT_EQ(dictionary.Count(), 0);

  CFMutableDictionary fromNil(static_cast<const CFDictionary*>(nullptr));
  EXPECT_TRUE(fromNil.IsNULL());
  fromNil.Clear();
  fromNil.Value(&key, &one);
  EXPECT_EQ(fromNil.Count(), 0);
}

}  // namespace
