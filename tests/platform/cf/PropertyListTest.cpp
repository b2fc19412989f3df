/*
 * Writes property lists as XML and binary, reads them back, and checks that input or values that
 * could not survive this are refused with NULL and a reason. sampleTree builds a tree and
 * expectSampleTree checks what came back, so the two must change together. binaryList puts binary
 * lists together byte by byte, which lets a test spoil a single reference, size or count of an
 * otherwise sound file. Reading goes through CFPropertyListCreateFromXMLData, which takes the
 * binary form too, despite its name.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WorldTexts.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cftest::own;
using cftest::Owned;
using cftest::string;
using cftest::text;

// The dictionary retains both key and value, so callers may pass temporaries that are released at
// the end of the statement.
void set(CFMutableDictionaryRef dictionary, const char* key, CFTypeRef value) {
  CFDictionarySetValue(dictionary, string(key).get(), value);
}

// Gives a borrowed reference, valid while the tree's owner lives, or NULL for a missing key. The
// argument has to be a dictionary, as the cast does not check.
CFTypeRef get(CFTypeRef dictionary, const char* key) {
  return CFDictionaryGetValue(static_cast<CFDictionaryRef>(dictionary), string(key).get());
}

// Returns a reference the caller must release, which is why each use goes through own(). The
// standard callbacks compare keys by content, so a newly made string finds its entry.
CFMutableDictionaryRef newDictionary() {
  return CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
}

// A tree with every kind of property-list value: nested dictionaries, an array, numbers, booleans, a date
// (whole seconds: the XML form keeps no fractions), data and strings.
Owned<CFMutableDictionaryRef> sampleTree() {
  // The root ends up with four entries (feed, list, when, bytes); MutabilityIsHonoured counts on
  // that number.
  auto root = own(newDictionary());
  auto inner = own(newDictionary());
  set(inner.get(), "Name", string("upper").get());
  set(inner.get(), "name", string("lower").get());
  set(inner.get(), "enabled", kCFBooleanTrue);
  set(inner.get(), "disabled", kCFBooleanFalse);
  set(root.get(), "feed", inner.get());
  auto list = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
  // The numbers cover several widths and a negative one, and 5000000000 needs more than 32 bits.
  // Their order is repeated in expectSampleTree, and 0.5 and -2.25 are exact in binary, so they
  // can be compared with ==.
  CFArrayAppendValue(list.get(), cftest::number(kCFNumberSInt8Type, int8_t{-8}).get());
  CFArrayAppendValue(list.get(), cftest::number(kCFNumberSInt32Type, int32_t{1}).get());
  CFArrayAppendValue(list.get(), cftest::number(kCFNumberSInt64Type, int64_t{5000000000}).get());
  CFArrayAppendValue(list.get(), cftest::number(kCFNumberFloat32Type, 0.5f).get());
  CFArrayAppendValue(list.get(), cftest::number(kCFNumberFloat64Type, -2.25).get());
  CFArrayAppendValue(list.get(), string("Grüße").get());
  set(root.get(), "list", list.get());
  set(root.get(), "when", own(CFDateCreate(nullptr, 600000000.0)).get());
  // A zero at the front and a 255 at the end would show data that was handled as a C string or as
  // signed bytes.
  const uint8_t bytes[] = {0, 1, 2, 255};
  set(root.get(), "bytes", own(CFDataCreate(nullptr, bytes, 4)).get());
  return root;
}

// ASSERT needs a void function and returns from this one alone; the calling test goes on after a
// failure here.
void expectSampleTree(CFTypeRef tree) {
  ASSERT_EQ(CFGetTypeID(tree), CFDictionaryGetTypeID());
  CFTypeRef inner = get(tree, "feed");
  ASSERT_EQ(CFGetTypeID(inner), CFDictionaryGetTypeID());
  // Four entries mean that "Name" and "name" were not merged into one.
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(inner)), 4);
  EXPECT_EQ(text(static_cast<CFStringRef>(get(inner, "Name"))), "upper");
  EXPECT_EQ(text(static_cast<CFStringRef>(get(inner, "name"))), "lower");
  EXPECT_EQ(CFGetTypeID(get(inner, "enabled")), CFBooleanGetTypeID());
  EXPECT_EQ(get(inner, "enabled"), kCFBooleanTrue);
  EXPECT_EQ(get(inner, "disabled"), kCFBooleanFalse);

  auto list = static_cast<CFArrayRef>(get(tree, "list"));
  ASSERT_EQ(CFArrayGetCount(list), 6);
  // The first five entries are numbers and the sixth is text, so the loop stops at 5. A double
  // holds each of these values exactly, 5000000000 included.
  const double expected[] = {-8, 1, 5000000000.0, 0.5, -2.25};
  for (int i = 0; i < 5; ++i) {
    auto value = static_cast<CFNumberRef>(CFArrayGetValueAtIndex(list, i));
    ASSERT_EQ(CFGetTypeID(value), CFNumberGetTypeID()) << i;
    double read = 0;
    EXPECT_TRUE(CFNumberGetValue(value, kCFNumberFloat64Type, &read));
    EXPECT_EQ(read, expected[i]) << i;
  }
  int64_t large = 0;
  EXPECT_TRUE(CFNumberGetValue(static_cast<CFNumberRef>(CFArrayGetValueAtIndex(list, 2)), kCFNumberSInt64Type, &large));
  EXPECT_EQ(large, 5000000000);
  // The same value 1 could come back as 1.0 and pass the loop above, so the kind of number is
  // checked on its own.
  EXPECT_FALSE(CFNumberIsFloatType(static_cast<CFNumberRef>(CFArrayGetValueAtIndex(list, 1))));
  EXPECT_TRUE(CFNumberIsFloatType(static_cast<CFNumberRef>(CFArrayGetValueAtIndex(list, 4))));
  EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(list, 5))), "Grüße");

  ASSERT_EQ(CFGetTypeID(get(tree, "when")), CFDateGetTypeID());
  EXPECT_EQ(CFDateGetAbsoluteTime(static_cast<CFDateRef>(get(tree, "when"))), 600000000.0);
  auto data = static_cast<CFDataRef>(get(tree, "bytes"));
  ASSERT_EQ(CFGetTypeID(data), CFDataGetTypeID());
  ASSERT_EQ(CFDataGetLength(data), 4);
  EXPECT_EQ(CFDataGetBytePtr(data)[3], 255);
}

// Goes by the text's size and not by a closing NUL, so binary lists with zero bytes in them arrive
// whole.
Owned<CFDataRef> bytesOf(const std::string& text) {
  return own(CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>(text.data()), static_cast<CFIndex>(text.size())));
}

// The parameter is the format to write; each TEST_P below runs once per format listed in
// INSTANTIATE_TEST_SUITE_P.
class CFPropertyListFormats : public testing::TestWithParam<CFPropertyListFormat> {};

// Writes the low `size` bytes of a value, highest first: bigEndian(300, 2) shifts by 8 and then by
// 0 and gives 01 2C. A size above 8 starts with zero bytes, because shifting a 64-bit value by 64
// or more is undefined.
std::string bigEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>(shift < 64 ? value >> shift & 0xFF : 0);
  return bytes;
}

// The defaults describe a sound list with one-byte offsets and references and object 0 on top. A
// test changes a field to spoil just that part of the trailer.
struct Layout {
  int offsetSize = 1, referenceSize = 1;
  std::uint64_t top = 0;
  std::int64_t countChange = 0;  // added to the object count the trailer gives
};

// A binary property list of the given objects (each a marker byte and what follows it, with
// references already written in `layout.referenceSize` bytes).
std::string binaryList(const std::vector<std::string>& objects, Layout layout = {}) {
  // The header takes 8 bytes, so the first object starts at offset 8. With one-byte offsets every
  // object has to start below 256; longer lists need a larger offsetSize.
  std::string list = "bplist00", table;
  for (const std::string& object : objects) {
    table += bigEndian(list.size(), layout.offsetSize);
    list += object;
  }
  const std::uint64_t tableOffset = list.size();
  // The trailer is 32 bytes: six zeros, the two sizes, then object count, top object and table
  // offset in eight bytes each. For a single one-byte object the table holds the offset 8 and
  // itself starts at 9. Adding a negative countChange as unsigned wraps around to the smaller
  // count.
  return list + table + std::string(6, '\0') + static_cast<char>(layout.offsetSize) +
         static_cast<char>(layout.referenceSize) +
         bigEndian(objects.size() + static_cast<std::uint64_t>(layout.countChange), 8) + bigEndian(layout.top, 8) +
         bigEndian(tableOffset, 8);
}

// A file that cannot be opened gives an empty string, which the test using the fixtures checks
// for.
std::string fixtureBytes(const std::string& name) {
  std::ifstream in(std::filesystem::path(CF_FIXTURES) / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_P(CFPropertyListFormats, TreesRoundTrip) {
  auto tree = sampleTree();
  CFErrorRef error = nullptr;
  auto bytes = own(CFPropertyListCreateData(nullptr, tree.get(), GetParam(), 0, &error));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(error, nullptr);
  CFStringRef problem = nullptr;
  // The reader is not told the format; it has to recognise it from the bytes.
  auto parsed = own(CFPropertyListCreateFromXMLData(nullptr, bytes.get(), kCFPropertyListImmutable, &problem));
  ASSERT_NE(parsed, nullptr) << text(problem);
  expectSampleTree(parsed.get());
}

TEST_P(CFPropertyListFormats, FilesRoundTripThroughAStream) {
  const testing_support::ScratchFolder folder("plist");
  auto path = folder / "tree.plist";
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(path.string()));
  auto stream = own(CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(url)));
  ASSERT_TRUE(CFWriteStreamOpen(stream.get()));
  // The temporary tree lives until the end of this statement, long enough for the write.
  CFIndex written = CFPropertyListWrite(sampleTree().get(), stream.get(), GetParam(), 0, nullptr);
  // Closed before the file is measured and read, so that all of its bytes are there.
  CFWriteStreamClose(stream.get());
  ASSERT_GT(written, 0);
  // The function returns the number of bytes it wrote, which has to be the whole file.
  EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(written));

  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  auto parsed = own(CFPropertyListCreateFromXMLData(nullptr, bytesOf(content.str()).get(), 0, nullptr));
  ASSERT_NE(parsed, nullptr);
  expectSampleTree(parsed.get());
}

// A format added here must be one that can be written: the OpenStep form is refused for writing,
// as a test below checks.
INSTANTIATE_TEST_SUITE_P(XMLAndBinary, CFPropertyListFormats,
                         testing::Values(kCFPropertyListXMLFormat_v1_0, kCFPropertyListBinaryFormat_v1_0));

TEST(CFPropertyList, XMLDataIsXML) {
  auto bytes = own(CFPropertyListCreateXMLData(nullptr, string("text").get()));
  ASSERT_NE(bytes, nullptr);
  // The data has no closing NUL, so the length has to be given.
  std::string xml(reinterpret_cast<const char*>(CFDataGetBytePtr(bytes.get())), CFDataGetLength(bytes.get()));
  EXPECT_NE(xml.find("<string>text</string>"), std::string::npos) << xml;
}

// Every name as an array entry, a dictionary key and a value, written as XML: the characters
// stand in the XML as themselves and the tree reads back as it was.
TEST(CFPropertyList, XMLHoldsEveryCharacterAsItself) {
  auto root = own(newDictionary());
  auto names = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
  for (const std::string& name : testing_support::worldTexts()) {
    CFArrayAppendValue(names.get(), string(name).get());
    set(root.get(), name.c_str(), string(name + " feed").get());
  }
  set(root.get(), "names", names.get());
  CFErrorRef error = nullptr;
  auto bytes = own(CFPropertyListCreateData(nullptr, root.get(), kCFPropertyListXMLFormat_v1_0, 0, &error));
  ASSERT_NE(bytes, nullptr);
  const std::string xml(reinterpret_cast<const char*>(CFDataGetBytePtr(bytes.get())), CFDataGetLength(bytes.get()));
  // GNUstep's escapes start with a backslash and a U, so the absence of that pair shows that no
  // character was written as one.
  EXPECT_EQ(xml.find("\\U"), std::string::npos) << xml;
  auto parsed = own(CFPropertyListCreateFromXMLData(nullptr, bytes.get(), kCFPropertyListImmutable, nullptr));
  ASSERT_NE(parsed, nullptr);
  auto list = static_cast<CFArrayRef>(get(parsed.get(), "names"));
  ASSERT_EQ(CFArrayGetCount(list), static_cast<CFIndex>(testing_support::worldTexts().size()));
  for (std::size_t i = 0; i < testing_support::worldTexts().size(); ++i) {
    const std::string& name = testing_support::worldTexts()[i];
    EXPECT_NE(xml.find("<string>" + name + "</string>"), std::string::npos) << name;
    EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(list, static_cast<CFIndex>(i)))), name);
    EXPECT_EQ(text(static_cast<CFStringRef>(get(parsed.get(), name.c_str()))), name + " feed") << "under its key";
  }
}

// GNUstep writes a backslash as it stands and reads "\\U" and four digits as an escape: a text
// holding one would come back as another, so it is not written.
TEST(CFPropertyList, AnXMLWriteThatWouldNotReadBackIsRefused) {
  // Both values spell escapes out in plain characters: the second would come back as "pathA".
  for (const char* value : {"\\UD83C\\UDF89 party", "path\\U0041"}) {
    auto list = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
    CFArrayAppendValue(list.get(), string(value).get());
    CFErrorRef error = nullptr;
    EXPECT_EQ(own(CFPropertyListCreateData(nullptr, list.get(), kCFPropertyListXMLFormat_v1_0, 0, &error)), nullptr) << value;
    ASSERT_NE(error, nullptr) << value;
    CFRelease(error);
    // The binary form stores text without such escapes, so the same list is accepted there.
    EXPECT_NE(own(CFPropertyListCreateData(nullptr, list.get(), kCFPropertyListBinaryFormat_v1_0, 0, nullptr)), nullptr) << value;
  }
}

TEST(CFPropertyList, TextThatIsNoPropertyListIsRefused) {
  for (const char* garbage : {"hello world", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>", ""}) {
    CFStringRef problem = nullptr;
    EXPECT_EQ(CFPropertyListCreateFromXMLData(nullptr, bytesOf(garbage).get(), 0, &problem), nullptr) << garbage;
    // A refusal has to come with a reason, and that reason belongs to the caller, who releases it.
    ASSERT_NE(problem, nullptr) << garbage;
    EXPECT_NE(text(problem), "");
    CFRelease(problem);
  }
  EXPECT_EQ(CFPropertyListCreateFromXMLData(nullptr, nullptr, 0, nullptr), nullptr);
  // GNUstep also reads OpenStep text, in which a lone word is a string.
  auto word = own(CFPropertyListCreateFromXMLData(nullptr, bytesOf("hello").get(), 0, nullptr));
  EXPECT_EQ(text(static_cast<CFStringRef>(word.get())), "hello");
}

TEST(CFPropertyList, CraftedDataIsRefusedBeforeGNUstepReadsIt) {
  // {"a": [1, "x"]}
  const std::vector<std::string> sound = {"\xD1\x01\x02", "\x51" "a", "\xA2\x03\x04", "\x10\x01", "\x51x"};
  // The untouched list must read first; otherwise the refusals below could come from a mistake in
  // binaryList and not from the damage. Object 0 is a dictionary with object 1 as key and object 2
  // as value, and object 2 is the array of objects 3 and 4.
  auto read = own(CFPropertyListCreateFromXMLData(nullptr, bytesOf(binaryList(sound)).get(), 0, nullptr));
  ASSERT_NE(read, nullptr);
  auto list = static_cast<CFArrayRef>(get(read.get(), "a"));
  ASSERT_EQ(CFGetTypeID(list), CFArrayGetTypeID());
  EXPECT_EQ(text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(list, 1))), "x");

  std::vector<std::string> deep, doubling;
  // Each array holds one reference, to the next object, and a single true ends the chain. The
  // indices go up to 600, so references take two bytes, matching the referenceSize given below.
  for (int i = 0; i < 600; ++i) deep.push_back("\xA1" + bigEndian(i + 1, 2));
  deep.push_back(std::string("\x09", 1));
  // Each of the 40 arrays names the next one twice, so the values double at every level. A file of
  // 202 bytes (8 header, 121 objects, 41 table, 32 trailer) would unfold into 2^40 values.
  for (int i = 0; i < 40; ++i) doubling.push_back("\xA2" + std::string(2, static_cast<char>(i + 1)));
  doubling.push_back(std::string("\x09", 1));
  const std::string whole = binaryList(sound);
  // Each entry is damaged in its own way. The sound list has objects 0 to 4, so a top object of 5
  // is one too far, and a countChange of 1 claims six objects where the table holds five. A count
  // of 2^61, at eight bytes for each entry, comes to 2^64 and wraps to 0 in 64 bits, so a size
  // check must not multiply first.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"a reference beyond the objects", binaryList({"\xA1\x05"})},
      {"an array holding itself", binaryList({std::string("\xA1\x00", 2)})},
      {"a cycle through a dictionary", binaryList({"\xA1\x01", std::string("\xD1\x02\x00", 3), "\x51k"})},
      {"a number as a key", binaryList({"\xD1\x01\x02", "\x10\x01", "\x10\x02"})},
      {"a string longer than the file", binaryList({"\x5F\x10\x7F" "a"})},
      {"a length that is no integer", binaryList({"\x5F\x51" "a"})},
      {"an array longer than the file", binaryList({"\xAF\x13" + bigEndian(1ULL << 61, 8)})},
      {"nesting 600 deep", binaryList(deep, {.offsetSize = 2, .referenceSize = 2})},
      {"2^40 values by sharing", binaryList(doubling)},
      {"a top object that does not exist", binaryList(sound, {.top = 5})},
      {"more objects than the table holds", binaryList(sound, {.countChange = 1})},
      {"no objects", binaryList({})},
      {"an offset size of nine", binaryList(sound, {.offsetSize = 9})},
      {"a reference size of zero", binaryList(sound, {.referenceSize = 0})},
      {"a cut trailer", whole.substr(0, whole.size() - 1)},
      {"an offset into the header", "bplist00\x09" + std::string("\x03") + std::string(6, '\0') + "\x01\x01" +
                                        bigEndian(1, 8) + bigEndian(0, 8) + bigEndian(9, 8)},
      {"an identifier", binaryList({"\x80\x01"})},
      {"a null", binaryList({std::string(1, '\0')})},
      {"the header alone", "bplist00"},
      {"broken markup after a backspace", "\b<?x encoding=\"UTF-8\" en?>\n<"},
      {"broken markup after a vertical tab", "\v<?x encoding=\"UTF-8\" en?>\n<"},
      {"broken markup after a form feed", "\f<?x encoding=\"UTF-8\" en?>\n<"},
      {"crafted-binary-1", fixtureBytes("crafted-binary-1.plist")},
      {"crafted-binary-2", fixtureBytes("crafted-binary-2.plist")},
      {"crafted-binary-3", fixtureBytes("crafted-binary-3.plist")},
      {"crafted-xml-then-binary", fixtureBytes("crafted-xml-then-binary.plist")},
      {"gnustep-serialised-1", fixtureBytes("gnustep-serialised-1.plist")},
      {"gnustep-serialised-2", fixtureBytes("gnustep-serialised-2.plist")},
      {"gnustep-serialised-3", fixtureBytes("gnustep-serialised-3.plist")},
      {"gnustep-serialised-4", fixtureBytes("gnustep-serialised-4.plist")},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    // Empty input would be refused as well, so a fixture that could not be read has to fail here
    // and not pass as refused.
    ASSERT_FALSE(c.bytes.empty());
    CFStringRef problem = nullptr;
    // Both ways of building the tree are tried, so that neither gets past the checks.
    for (CFOptionFlags mutability : {kCFPropertyListImmutable, kCFPropertyListMutableContainersAndLeaves}) {
      auto tree = own(CFPropertyListCreateFromXMLData(nullptr, bytesOf(c.bytes).get(), mutability, &problem));
      EXPECT_EQ(tree, nullptr);
      ASSERT_NE(problem, nullptr);
      CFRelease(problem);
    }
  }
}

TEST(CFPropertyList, DatesOutsideTheYearsOneToNineThousandAreNotWritten) {
  // Seconds counted from the start of 2001 in GMT: the first second of year 1, and the first one
  // after year 9999, which is already outside.
  const double firstSecond = -63113904000.0, endOfYear9999 = 252423993600.0;
  for (double when : {firstSecond - 1, endOfYear9999, 1e300, -1e300}) {
    auto date = own(CFDateCreate(nullptr, when));
    for (auto format : {kCFPropertyListXMLFormat_v1_0, kCFPropertyListBinaryFormat_v1_0})
      EXPECT_EQ(CFPropertyListCreateData(nullptr, date.get(), format, 0, nullptr), nullptr) << when;
  }
  // The first and last seconds still allowed. The binary form stores a date as a double, so the
  // value must come back exactly.
  for (double when : {firstSecond, endOfYear9999 - 1}) {
    auto tree = own(CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks));
    CFArrayAppendValue(tree.get(), own(CFDateCreate(nullptr, when)).get());
    auto bytes = own(CFPropertyListCreateData(nullptr, tree.get(), kCFPropertyListBinaryFormat_v1_0, 0, nullptr));
    ASSERT_NE(bytes, nullptr) << when;
    auto read = own(CFPropertyListCreateFromXMLData(nullptr, bytes.get(), 0, nullptr));
    ASSERT_NE(read, nullptr) << when;
    EXPECT_EQ(CFDateGetAbsoluteTime(static_cast<CFDateRef>(CFArrayGetValueAtIndex(static_cast<CFArrayRef>(read.get()), 0))),
              when);
  }
}

TEST(CFPropertyList, MutabilityIsHonoured) {
  auto bytes = own(CFPropertyListCreateData(nullptr, sampleTree().get(), kCFPropertyListXMLFormat_v1_0, 0, nullptr));
  auto fixed = own(CFPropertyListCreateFromXMLData(nullptr, bytes.get(), kCFPropertyListImmutable, nullptr));
  auto changing = own(CFPropertyListCreateFromXMLData(nullptr, bytes.get(), kCFPropertyListMutableContainers, nullptr));
  // The same write is tried on both trees, with const cast away. The immutable one must ignore it
  // and stay at four entries, while the other grows to five.
  for (CFTypeRef tree : {fixed.get(), changing.get()})
    CFDictionarySetValue(static_cast<CFMutableDictionaryRef>(const_cast<void*>(tree)), string("added").get(),
                         kCFBooleanTrue);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(fixed.get())), 4);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(changing.get())), 5);
}

TEST(CFPropertyList, ValuesThatAreNoPropertyListAreNotWritten) {
  auto tree = sampleTree();
  set(tree.get(), "nothing", kCFNull);
  CFErrorRef error = nullptr;
  EXPECT_EQ(CFPropertyListCreateData(nullptr, tree.get(), kCFPropertyListXMLFormat_v1_0, 0, &error), nullptr);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(CFGetTypeID(error), CFErrorGetTypeID());
  // The wording is compared exactly, as the refusal of a NaN further down has to give a different
  // reason.
  EXPECT_EQ(text(own(CFErrorCopyDescription(error)).get()), "The value is not a property list.");
  CFRelease(error);

  // Keys must be strings; a number as a key is refused even though its value is fine.
  auto numberKeys = own(newDictionary());
  CFDictionarySetValue(numberKeys.get(), cftest::number(kCFNumberSInt32Type, int32_t{1}).get(), kCFBooleanTrue);
  EXPECT_EQ(CFPropertyListCreateData(nullptr, numberKeys.get(), kCFPropertyListBinaryFormat_v1_0, 0, nullptr),
            nullptr);
  EXPECT_EQ(CFPropertyListCreateData(nullptr, string("x").get(), kCFPropertyListOpenStepFormat, 0, nullptr), nullptr);

  // Text GNUstep writes as XML that does not read back (a NUL; a U+FFFE ending a longer text, which it
  // writes as an escape its reader refuses there): the XML form is refused, the binary one reads back.
  const struct {
    std::string bytes;
    // Counted in UTF-16 units, not bytes: "A" and U+FFFE are four bytes but length 2.
    CFIndex length;
  } unwritable[] = {{std::string("a\0b", 3), 3}, {"A\xEF\xBF\xBE", 2}, {"Feed \xC3\xA9\xEF\xBF\xBE", 7}};
  for (const auto& [bytes, length] : unwritable) {
    SCOPED_TRACE(bytes);
    // cftest::string goes through c_str() and would stop at the NUL, leaving "a" alone. The length
    // check on the next line makes sure that the whole text arrived.
    auto text = reinterpret_cast<CFStringRef>(objc::string(bytes));
    ASSERT_EQ(CFStringGetLength(text), length);
    EXPECT_EQ(CFPropertyListCreateData(nullptr, text, kCFPropertyListXMLFormat_v1_0, 0, nullptr), nullptr);
    auto binary = own(CFPropertyListCreateData(nullptr, text, kCFPropertyListBinaryFormat_v1_0, 0, nullptr));
    ASSERT_NE(binary, nullptr);
    auto read = own(CFPropertyListCreateFromXMLData(nullptr, binary.get(), 0, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(CFEqual(read.get(), text));
  }

  // GNUstep's binary writer asks for gigabytes for a NaN: a tree holding one is refused in that
  // form at any depth; its XML form reads back.
  const double notANumber = std::nan("");
  auto nested = own(newDictionary());
  set(nested.get(), "ratio", cftest::number(kCFNumberDoubleType, notANumber).get());
  // The NaN now lies two dictionaries deep, so a check of the top level alone would miss it.
  auto outer = sampleTree();
  set(outer.get(), "inner", nested.get());
  CFErrorRef refusal = nullptr;
  EXPECT_EQ(CFPropertyListCreateData(nullptr, outer.get(), kCFPropertyListBinaryFormat_v1_0, 0, &refusal), nullptr);
  ASSERT_NE(refusal, nullptr);
  // A NaN is a property-list value that this one form cannot hold, hence another message than for
  // a null.
  EXPECT_EQ(text(own(CFErrorCopyDescription(refusal)).get()), "The property list cannot be written in this format.");
  CFRelease(refusal);
  auto xml = own(CFPropertyListCreateData(nullptr, outer.get(), kCFPropertyListXMLFormat_v1_0, 0, nullptr));
  ASSERT_NE(xml, nullptr);
  // Just the fact that it reads is checked, since a NaN does not compare equal even to itself.
  EXPECT_NE(own(CFPropertyListCreateFromXMLData(nullptr, xml.get(), 0, nullptr)), nullptr);
}

}  // namespace
