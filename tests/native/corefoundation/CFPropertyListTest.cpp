#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/Date.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/MemoryBlock.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <typeinfo>

namespace {

using namespace CoreFoundation;

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every kind a property list holds, nested, with keys that differ only in letter case.
std::shared_ptr<CFType> sampleTree() {
  auto inner = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  inner->Value("Name", "Upper");
  inner->Value("name", "lower");
  auto tree = std::make_shared<Dictionary>();
  tree->Value("Inner", inner);
  tree->Value("Flag", false);
  tree->Value("Big", std::int64_t{1} << 40);
  tree->Value("Half", 0.5);
  tree->Value("When", std::make_shared<Date>(2019, 12, 31, 23, 59, 58, 0.0));
  tree->Value("Bytes", std::make_shared<MemoryBlock>(std::string("\0\xff", 2)));
  tree->Value("List", std::make_shared<VariantArray>(VariantArray{Variant::TypeString, {"x", "y"}}));
  return CFTypeFromVariant(tree);
}

const char* const dictionaryText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>";
const char* const stringText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><string>only</string></plist>";

TEST(CFPropertyList, FilesRoundTripInBothFormats) {
  auto tree = sampleTree();
  const auto folder = testing_support::Sandbox::current().makeFolder("lists");
  for (bool asXML : {true, false}) {
    SCOPED_TRACE(asXML ? "XML" : "binary");
    const auto file = folder / (asXML ? "tree.xml" : "tree.bin");
    ASSERT_TRUE(tree->WriteToFile(file, asXML));
    EXPECT_EQ(contents(file).rfind(asXML ? "<?xml" : "bplist", 0), 0u);
    auto read = CFDictionary::CreateFromPListFile(file);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Equals(tree.get()));
    auto values = read->AsDictionary();
    auto inner = values->Value("Inner").As<Dictionary>();
    EXPECT_EQ(inner->Value("Name").StringValue(), "Upper");
    EXPECT_EQ(inner->Value("name").StringValue(), "lower");
    EXPECT_EQ(values->Value("Flag").Type(), Variant::TypeBoolean);
    EXPECT_EQ(values->Value("Big").Int64Value(), std::int64_t{1} << 40);
    EXPECT_EQ(values->Value("Half").Type(), Variant::TypeDouble);
    EXPECT_EQ(values->Value("When").DateValue()->Compare(Date(2019, 12, 31, 23, 59, 58, 0.0)), 0);
    EXPECT_EQ(values->Value("Bytes").As<MemoryBlock>()->ToString(), std::string("\0\xff", 2));
    EXPECT_EQ(values->Value("List").ArrayValue()->Items.size(), 2u);
  }
}

TEST(CFPropertyList, AFailedWriteLeavesTheOldFile) {
  const auto file = testing_support::Sandbox::current().makeFolder("lists") / "kept.plist";
  ASSERT_TRUE(CFString("old").WriteToFile(file, true));
  const std::string before = contents(file);

  auto withNull = std::make_shared<Dictionary>();
  withNull->Value("Missing", Variant());
  auto refused = CFTypeFromVariant(withNull);
  for (bool asXML : {true, false}) EXPECT_FALSE(refused->WriteToFile(file, asXML));
  EXPECT_EQ(contents(file), before);

  ASSERT_TRUE(CFString("new").WriteToFile(file, false));
  EXPECT_EQ(CFString::CreateFromPListFile(file)->StringValue(), "new");

  const auto nowhere = file.parent_path() / "no such folder" / "x.plist";
  EXPECT_FALSE(CFString("x").WriteToFile(nowhere, true));
  EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
  EXPECT_THROW(CFUUID().WriteToFile(file, true), IllegalCastException);
}

TEST(CFPropertyList, ReadersPickWrappersAndRefuseOtherRoots) {
  struct Case {
    const char* text;
    int mutability;
    const std::type_info* kind;  // nullptr: no property list
  };
  const Case cases[] = {
      {dictionaryText, 0, &typeid(CFDictionary)},
      {dictionaryText, 1, &typeid(CFMutableDictionary)},
      {dictionaryText, 2, &typeid(CFMutableDictionary)},
      {stringText, 1, &typeid(CFString)},
      {stringText, 2, &typeid(CFMutableString)},
      {"", 0, nullptr},
      {"hello world", 0, nullptr},
      {"<?xml version=\"1.0\"?><plist", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.mutability));
    auto read = CFType::CreateFromPListString(c.text, c.mutability);
    if (c.kind == nullptr) {
      EXPECT_EQ(read, nullptr);
    } else {
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(typeid(*read), *c.kind);
    }
  }
  EXPECT_THROW(CFNumber::CreateFromPListString(stringText), IllegalCastException);
  EXPECT_EQ(CFNumber::CreateFromPListString("hello world"), nullptr);
  EXPECT_THROW(CFMutableDictionary::CreateFromPListString(stringText), IllegalCastException);
  EXPECT_NE(CFMutableDictionary::CreateFromPListString(dictionaryText), nullptr);
  EXPECT_THROW(CFType::CreateFromPListFile(testing_support::Sandbox::current().root() / "absent", 0), IOException);
}

}  // namespace
