/*
 * Covers property lists from end to end: trees are written to files, streams and XML text, then
 * parsed back and compared. The readers choose a wrapper class from the kind of the root and the
 * requested mutability, and the class-specific readers differ in how they refuse a wrong root.
 * Failures are checked as closely as successes: an old file must survive a refused write, error
 * texts must be set or cleared, and a stream must stay open for its owner.
 */
#include "native/core/MacOSError.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFPropertyList.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <typeinfo>

namespace {

using namespace CoreFoundation;

// Reads in binary mode so that the bytes come back unchanged; a file that cannot be opened gives
// an empty string.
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
  // 2 to the power 40 is 1099511627776, too large for a 32-bit integer.
  tree->Value("Big", std::int64_t{1} << 40);
  tree->Value("Half", 0.5);
  tree->Value("When", std::make_shared<Date>(2019, 12, 31, 23, 59, 58, 0.0));
  // The explicit length of 2 keeps the leading zero byte, which would otherwise end the text at
  // once.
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
    // Checks the opening bytes to prove that the flag really chose the format, since the reader
    // accepts both.
    EXPECT_EQ(contents(file).rfind(asXML ? "<?xml" : "bplist", 0), 0u);
    auto read = CFDictionary::CreateFromPListFile(file);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Equals(tree.get()));
    auto values = read->AsDictionary();
    auto inner = values->Value("Inner").As<Dictionary>();
    EXPECT_EQ(inner->Value("Name").StringValue(), "Upper");
    EXPECT_EQ(inner->Value("name").StringValue(), "lower");
    // The types are checked as well as the values: false must not come back as a number, nor 0.5
    // as a text.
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

  // A value that is no property list, a folder or "" as the file: nothing is written, and the
  // write says so.
  auto withUUID = std::make_shared<Dictionary>();
  withUUID->Value("Id", Variant(std::make_shared<CFUUID>()));
  auto refused = CFTypeFromVariant(withUUID);
  // The UUID nested in the dictionary makes the whole tree unwritable in either format, and the
  // answer is false, not an exception.
  for (bool asXML : {true, false}) EXPECT_FALSE(refused->WriteToFile(file, asXML));
  EXPECT_EQ(contents(file), before);
  for (bool asXML : {true, false}) {
    EXPECT_FALSE(CFString("x").WriteToFile(file.parent_path(), asXML));
    EXPECT_FALSE(CFString("x").WriteToFile("", asXML));
  }
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
  // A temporary for a write aimed at the folder would sit beside it, named after the folder plus a
  // dot. That is why the loop searches the parent directory for this prefix.
  const std::string temporary = file.parent_path().filename().string() + ".";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path().parent_path())) {
    EXPECT_NE(entry.path().filename().string().rfind(temporary, 0), 0u) << entry.path();  // no temporary left
  }

  // A good write replaces the old file, this time in binary; the reader is not told the format.
  ASSERT_TRUE(CFString("new").WriteToFile(file, false));
  EXPECT_EQ(CFString::CreateFromPListFile(file)->StringValue(), "new");

  const auto nowhere = file.parent_path() / "no such folder" / "x.plist";
  EXPECT_FALSE(CFString("x").WriteToFile(nowhere, true));
  // The failed write must not create the missing folder on its way.
  EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
  // A lone UUID raises, whereas a dictionary that contains one, as above, only makes the write
  // return false.
  EXPECT_THROW(CFUUID().WriteToFile(file, true), IllegalCastException);
}

TEST(CFPropertyList, ReadersPickWrappersAndRefuseOtherRoots) {
  // One parse to try: the text, the mutability passed to the reader, and the exact wrapper class
  // expected. With mutability 1 a dictionary root becomes mutable while a string root stays
  // immutable; 2 makes the string mutable as well.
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
    // Text that is no property list gives null instead of an exception, whether it is empty, plain
    // words or XML that breaks off.
    if (c.kind == nullptr) {
      EXPECT_EQ(read, nullptr);
    } else {
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(typeid(*read), *c.kind);
    }
  }
  // Two failures are kept apart: a valid list with another kind of root raises, while text that
  // does not parse gives null.
  EXPECT_THROW(CFNumber::CreateFromPListString(stringText), IllegalCastException);
  EXPECT_EQ(CFNumber::CreateFromPListString("hello world"), nullptr);
  EXPECT_THROW(CFMutableDictionary::CreateFromPListString(stringText), IllegalCastException);
  EXPECT_NE(CFMutableDictionary::CreateFromPListString(dictionaryText), nullptr);
  // A missing file and a folder are both the framework's file error, never the C++ library's.
  for (const char* name : {"absent", "."})
    EXPECT_THROW(CFType::CreateFromPListFile(testing_support::Sandbox::current().root() / name, 0), IOException) << name;
}

TEST(CFPropertyList, EveryClassReadsItsOwnKind) {
  const auto list = [](const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
  };
  // Holds two kinds of element, a string and an integer, so the array readers are not tested on
  // strings alone.
  const std::string arrayText = list("<array><string>a</string><integer>2</integer></array>");
  const std::string trueText = list("<true/>");
  const std::string dataText = list("<data>YWJj</data>");
  const std::string dateText = list("<date>2001-01-01T00:01:00Z</date>");

  // Compares pointers, not contents: reading a boolean must return the shared true wrapper rather
  // than a new one.
  EXPECT_EQ(CFBoolean::CreateFromPListString(trueText), CFBoolean::GetTrue());
  EXPECT_THROW(CFBoolean::CreateFromPListString(dictionaryText), IllegalCastException);
  EXPECT_EQ(CFBoolean::CreateFromPListString("hello world"), nullptr);
  EXPECT_EQ(CFData::CreateFromPListString(dataText)->Data()->ToString(), "abc");
  EXPECT_EQ(typeid(*CFData::CreateFromPListString(dataText)), typeid(CFData));
  EXPECT_THROW(CFData::CreateFromPListString(trueText), IllegalCastException);
  // Absolute time counts seconds from the start of 2001 in UTC, so one minute past midnight on
  // that day is 60.
  EXPECT_EQ(CFDate::CreateFromPListString(dateText)->AbsoluteTime(), 60.0);
  EXPECT_THROW(CFDate::CreateFromPListString(dataText), IllegalCastException);

  auto mutableData = CFMutableData::CreateFromPListString(dataText);
  ASSERT_NE(mutableData, nullptr);
  // Appending proves that the data read is really mutable, beyond having the right wrapper class.
  mutableData->Append("d");
  EXPECT_EQ(mutableData->Data()->ToString(), "abcd");

  auto array = CFArray::CreateFromPListString(arrayText);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->Count(), 2);
  // For arrays a wrong root gives null, where the boolean, data and date readers raise.
  EXPECT_EQ(CFArray::CreateFromPListString(dictionaryText), nullptr);
  EXPECT_EQ(CFArray::CreateFromPListString("hello world"), nullptr);
  auto editable = CFMutableArray::CreateFromPListString(arrayText);
  ASSERT_NE(editable, nullptr);
  editable->Append(std::make_shared<CFString>("c"));
  // The list held two elements, so the appended one lands at index 2.
  EXPECT_EQ(CFArrayExtension::CFValue(editable.get(), 2)->VariantValue().StringValue(), "c");
  // The mutable reader cannot return null: a wrong root and unreadable text both end in
  // NilObjectException.
  EXPECT_THROW(CFMutableArray::CreateFromPListString(dictionaryText), NilObjectException);
  EXPECT_THROW(CFMutableArray::CreateFromPListString("hello world"), NilObjectException);

  const auto file = testing_support::Sandbox::current().makeFolder("readers") / "array.plist";
  ASSERT_TRUE(array->WriteToFile(file, false));
  EXPECT_EQ(CFArray::CreateFromPListFile(file)->Count(), 2);
  EXPECT_EQ(CFMutableArray::CreateFromPListFile(file)->Count(), 2);
  // Overwrites the array file with a boolean, so the same path now serves as a wrong root for the
  // array reader below.
  ASSERT_TRUE(CFBoolean::GetFalse()->WriteToFile(file, true));
  EXPECT_EQ(CFBoolean::CreateFromPListFile(file), CFBoolean::GetFalse());
  EXPECT_EQ(CFArray::CreateFromPListFile(file), nullptr);
}

TEST(CFPropertyList, ParsingWritingAndXMLText) {
  // Starts with text in it to show that a successful parse clears the error instead of leaving the
  // old message.
  std::string error = "left over";
  auto parsed = NewCFPropertyList(dictionaryText, 0, error);
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(error, "");
  EXPECT_EQ(NewCFPropertyList("no list", 0, error), nullptr);
  EXPECT_FALSE(error.empty());
  // The cast selects the overload that takes CFData; a bare nullptr would not say which one is
  // meant.
  EXPECT_THROW(NewCFPropertyList(static_cast<const CFData*>(nullptr), 0, error), NilObjectException);
  // Asking for mutability 2 makes no difference to a boolean, which still comes back as the shared
  // wrapper.
  EXPECT_EQ(NewCFPropertyList("<?xml version=\"1.0\"?><plist version=\"1.0\"><true/></plist>", 2, error),
            CFBoolean::GetTrue());

  const std::string xml = XMLValue(parsed.get());
  EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
  auto again = NewCFPropertyList(xml, 0, error);
  ASSERT_NE(again, nullptr);
  // Compares the parsed trees rather than the XML texts, so layout differences from the source
  // text do not matter.
  EXPECT_TRUE(again->Equals(parsed.get()));
  EXPECT_THROW(XMLValue(nullptr), NilObjectException);
  auto withUUID = std::make_shared<CFMutableDictionary>();
  CFString key("Id");
  CFUUID uuid;
  withUUID->Value(&key, &uuid);
  // Turning a tree with a UUID into text raises, while writing the same tree to a stream below
  // returns false and fills the error.
  EXPECT_THROW(XMLValue(withUUID.get()), MacOSError);

  // Writing to a stream in the binary format; the stream stays open for its owner.
  const auto file = testing_support::Sandbox::current().makeFolder("streams") / "binary.plist";
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string()));
  // An NSURL can be passed where a CFURLRef is expected, so the cast needs no conversion. The
  // stream comes from a Create function and is owned here, hence the CFRelease at the end.
  CFWriteStreamRef stream = CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(url));
  ASSERT_TRUE(CFWriteStreamOpen(stream));
  EXPECT_TRUE(Write(*parsed, stream, kCFPropertyListBinaryFormat_v1_0, error));
  EXPECT_EQ(error, "");
  // Uses the same open stream after a good write, so the status check below covers a failed write
  // too.
  EXPECT_FALSE(Write(*withUUID, stream, kCFPropertyListBinaryFormat_v1_0, error));
  EXPECT_FALSE(error.empty());
  EXPECT_THROW(Write(*parsed, nullptr, kCFPropertyListXMLFormat_v1_0, error), NilObjectException);
  EXPECT_EQ(CFWriteStreamGetStatus(stream), kCFStreamStatusOpen);
  // Closing comes before the file is read, so the check of its first bytes sees the finished
  // output.
  CFWriteStreamClose(stream);
  CFRelease(stream);
  EXPECT_EQ(contents(file).rfind("bplist00", 0), 0u);
}

}  // namespace
