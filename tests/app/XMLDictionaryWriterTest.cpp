/*
 * Tests how XMLDictionary turns Dictionary trees into XML in its two dialects, plist and xmldict,
 * with and without indentation. Small helpers build the trees, and the expected text comes from
 * golden files, from literals, or from a second route through the same class: text loaded back
 * with LoadXML, or a saved file compared with ExportXMLString. The fixture holds a fixed time zone
 * during each test. Where a tree contains itself, the test removes the cycle at its end, because
 * the containers hold one another by shared_ptr.
 */
#include "app/XMLDictionary.h"

#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/xml/XmlDocument.h"
#include "tests/common/TimeZone.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Binary mode keeps every \r and \n as stored, which the byte comparisons need. A file that cannot
// be opened gives an empty string, so a missing golden file shows up as a text mismatch, not as an
// error of its own.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string golden(const std::string& name) { return fileText(std::filesystem::path(GULLRAKE_APP_FIXTURES) / name); }

// Sets the entries in the order listed, and the expected texts count on that order: "first" has to
// come out before "second".
std::shared_ptr<Dictionary> dictionary(std::initializer_list<std::pair<Variant, Variant>> entries) {
  auto result = std::make_shared<Dictionary>();
  for (const auto& [key, value] : entries) result->Value(key, value);
  return result;
}

// Tags the array as TypeVariant, so that items of different kinds can share it. The one TypeString
// array in these tests is therefore built directly.
Variant array(std::initializer_list<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, items});
}

// Byte i holds the value i, so a lost or swapped byte changes the result. Values would repeat
// after 255; the largest block asked for here has 100 bytes.
Variant bytes(std::size_t count) {
  auto block = std::make_shared<MemoryBlock>(count);
  for (std::size_t i = 0; i < count; ++i) block->Byte(i, static_cast<std::uint8_t>(i));
  return block;
}

// An object of a class that has no element of its own.
class Unsupported : public Object {};

class XMLDictionaryWriter : public testing::Test {
 protected:
  // Local time is Central European, so that local and UTC digits differ.
  common_test::TimeZone zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(XMLDictionaryWriter, WritesTheGoldenLayoutsByteForByte) {
  // The row keeps a function, not a tree, so each dictionary is built when its row runs and
  // released after the comparison.
  const struct {
    const char* golden;
    bool plist;
    bool indent;
    std::function<std::shared_ptr<Dictionary>()> make;
  } cases[] = {
      {"empty.plist", true, true, [] { return dictionary({}); }},
      {"link.plist", true, true, [] { return dictionary({{"URL", "magnet:?xt=urn:btih:ABC&dn=a b"}}); }},
      {"history.plist", true, true,
       [] {
         return dictionary({{"0CC175B9C0F1B6A831C399E269772661",
                             dictionary({{"title", "First item"}, {"downloaded", "2024-05-01T11:45:00Z"}})}});
       }},
      {"rootarray.plist", true, true, [] { return dictionary({{"cfarray", array({"a", "b"})}}); }},
      {"unindented.plist", true, false,
       [] { return dictionary({{"a", "x"}, {"n", dictionary({{"b", 1}})}, {"d", std::make_shared<MemoryBlock>(std::string("hi"))}}); }},
      {"kinds.plist", true, true,
       [] {
         // Puts the awkward values in one tree: 4294967296 is 2^32 and needs more than 32 bits,
         // the title mixes markup characters with a control character and a carriage return, and
         // one key is the number 7. The title's literal is split after \x08 because a hex escape
         // takes every hex digit that follows, and the "d" would otherwise become part of it.
         return dictionary({{"flag", true},
                            {"off", false},
                            {"count", -7},
                            {"big", std::int64_t{4294967296}},
                            {"ratio", 0.1},
                            {"when", std::make_shared<Date>(2024, 5, 1, 13, 45, 0, 2.0)},
                            {"title", "a<b & \"c\"\x08" "d]]>\r"},
                            {"nothing", nullptr},
                            {"tint", Color::FromHex(0xFF0000)},
                            {"bytes", bytes(100)},
                            {"list", array({"x", 1, dictionary({})})},
                            {"wrapped", dictionary({{"cfarray", array({"y"})}})},
                            {7, "seven"},
                            {"empty", ""}});
       }},
      {"kinds.xmldict", false, true,
       [] {
         return dictionary({{"nothing", nullptr},
                            {"tint", Color::FromHex(0xFF0000)},
                            {"when", std::make_shared<Date>(2024, 1, 15, 12, 0, 0, 0.0)},
                            {"flag", true}});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(XMLDictionary::ExportXMLString(c.make(), c.plist, c.indent), golden(c.golden));
  }
}

TEST_F(XMLDictionaryWriter, WritesSharedAndCyclicContainersOnce) {
  auto shared = dictionary({{"k", "v"}});
  auto root = dictionary({{"first", shared}, {"second", shared}});
  // Root already points to this dictionary, so the late entry shows up under both "first" and
  // "second" and closes a cycle.
  shared->Value("self", shared);
  const std::string text = XMLDictionary::ExportXMLString(root, true, false);
  // Breaks the cycle, without which the dictionary would hold a reference to itself and never be
  // freed. The text was taken before this, so it still has the "self" key.
  shared->Remove("self");
  // The first visit writes the contents, with "self" as an empty dict because its container is
  // already being written. "second" is empty too, although "first" is finished by then: a
  // container counts as seen for the whole export, not just inside itself.
  EXPECT_NE(text.find("<key>first</key><dict><key>k</key><string>v</string><key>self</key><dict/></dict>"
                      "<key>second</key><dict/>"),
            std::string::npos)
      << text;
}

TEST_F(XMLDictionaryWriter, WritesAFileItemAsItsSavedReferenceOnlyInXmldict) {
  auto item = std::make_shared<FolderItem>("/srv/feeds/a long folder name/Downloads");
  auto entries = dictionary({{"folder", Variant(item)}});
  std::string lines;
  // Rebuilds the expected element body from the same saved bytes, in base64 with a line width of
  // 45. Each line gets one tab, the depth of its key, and empty pieces left by the split are
  // skipped.
  for (const std::string& line : Split(EncodeBase64(item->SaveInfo(), 45), "\r\n"))
    if (!line.empty()) lines += "\t" + line + "\n";
  EXPECT_NE(XMLDictionary::ExportXMLString(entries, false, true).find("\t<key>folder</key>\n\t<file>\n" + lines + "\t</file>\n"),
            std::string::npos);
  // The plist dialect writes a false element in place of the item, so the reference is not kept
  // there.
  EXPECT_NE(XMLDictionary::ExportXMLString(entries, true, true).find("<key>folder</key>\n\t<false/>"), std::string::npos);
}

TEST_F(XMLDictionaryWriter, RefusesANilDictionary) {
  EXPECT_THROW(XMLDictionary::ExportXMLString(nullptr, true, true), NilObjectException);
}

// Dictionaries nested `depth` containers deep, the root counted, the innermost an array; taken
// apart a level at a time when it goes, so that a deep one does not end in a deep destruction.
class Chain {
 public:
  // The loop starts at 2 because the root and the innermost array are two containers already. For
  // a depth of 4 it runs with i = 2 and 3, giving root, two dictionaries and the array. A depth
  // below 2 still gives two containers.
  explicit Chain(int depth) : root_(std::make_shared<Dictionary>()) {
    auto level = root_;
    for (int i = 2; i < depth; ++i) {
      auto inner = std::make_shared<Dictionary>();
      level->Value("k", inner);
      level = inner;
    }
    level->Value("k", array({"deep"}));
  }
  ~Chain() {
    // Takes hold of the next level before clearing the current one, so Clear drops a reference
    // without destroying what lies below. Each dictionary is then released empty. At the innermost
    // level the value is an array, inner becomes null and the loop ends.
    for (auto level = root_; level;) {
      auto inner = level->Value("k").IsArray() ? nullptr : level->Value("k").As<Dictionary>();
      level->Clear();
      level = inner;
    }
  }
  const std::shared_ptr<Dictionary>& root() const { return root_; }

 private:
  std::shared_ptr<Dictionary> root_;
};

TEST_F(XMLDictionaryWriter, RefusesWhatTheReaderCannotReadBack) {
  // One container past the limit checks the boundary itself; 200000 checks that extreme depth also
  // ends in the exception and not in an exhausted stack.
  for (int depth : {XMLDictionary::MaxNesting + 1, 200000})
    EXPECT_THROW(XMLDictionary::ExportXMLString(Chain(depth).root(), true, false), UnsupportedFormatException) << depth;
  // Exactly MaxNesting containers must still be written, and be accepted by the reader.
  Chain deepest(XMLDictionary::MaxNesting);
  auto back = std::make_shared<Dictionary>();
  EXPECT_TRUE(XMLDictionary::LoadXML(back, XMLDictionary::ExportXMLString(deepest.root(), true, false)));
  back->Clear();

  // The year that counts is the one in UTC. 23:00 on 31 December 9999 at offset -2.0 is 01:00 on 1
  // January 10000 in UTC, so it is refused although its local year has four digits. The first and
  // last rows show that 9999 passes and a negative year does not.
  const struct {
    std::shared_ptr<Date> date;
    bool plist;
    bool written;
  } dates[] = {
      {std::make_shared<Date>(9999, 12, 31, 23, 59, 59, 0.0), true, true},
      {std::make_shared<Date>(10000, 1, 1, 0, 0, 0, 0.0), true, false},
      {std::make_shared<Date>(10000, 1, 1, 0, 0, 0, 0.0), false, false},
      {std::make_shared<Date>(9999, 12, 31, 23, 0, 0, -2.0), true, false},
      {std::make_shared<Date>(-1, 1, 1, 0, 0, 0, 0.0), true, false},
  };
  for (const auto& c : dates) {
    SCOPED_TRACE(c.date->SQLDateTime());
    auto entries = dictionary({{"when", Variant(c.date)}});
    if (!c.written) {
      EXPECT_THROW(XMLDictionary::ExportXMLString(entries, c.plist, true), UnsupportedFormatException);
      continue;
    }
    // An ASSERT, because the next line dereferences the date that loading should have produced.
    ASSERT_TRUE(XMLDictionary::LoadXML(back, XMLDictionary::ExportXMLString(entries, c.plist, true)));
    EXPECT_EQ(back->Value("when").DateValue()->Compare(*c.date), 0);
  }
}

TEST_F(XMLDictionaryWriter, SaveReplacesTheWholeFileAndReportsAFileItCannotCreate) {
  const auto folder = testing_support::Sandbox::current().makeFolder("saves");
  FolderItem file(folder / "Link.plist");
  // The stream is a temporary, closed at the end of this statement, so the filler is on file
  // before SaveXML opens it. The filler is longer than the new text, so a save that wrote over the
  // start without truncating would leave x's behind.
  std::ofstream(file.Path()) << std::string(5000, 'x');
  ASSERT_TRUE(XMLDictionary::SaveXML(dictionary({{"URL", "magnet:?xt=urn:btih:ABC&dn=a b"}}), file, true, true));
  EXPECT_EQ(fileText(file.Path()), golden("link.plist"));

  // The folder "missing" is never made, so the file cannot be created; the answer has to be false,
  // not an exception.
  EXPECT_FALSE(XMLDictionary::SaveXML(dictionary({}), FolderItem(folder / "missing" / "Link.plist"), true, true));
}

// Far larger than what the writer gathers before it hands text to the file.
TEST_F(XMLDictionaryWriter, SavesALargeDictionaryAsItsText) {
  auto large = dictionary({});
  for (int i = 0; i < 3000; ++i)
    large->Value("item " + std::to_string(i),
                 dictionary({{"title", std::string(100, static_cast<char>('a' + i % 26))}, {"bytes", bytes(i % 50)}}));
  const auto file = FolderItem(testing_support::Sandbox::current().makeFolder("large") / "Large.plist");
  for (bool indent : {true, false}) {
    SCOPED_TRACE(indent ? "indented" : "unindented");
    ASSERT_TRUE(XMLDictionary::SaveXML(large, file, true, indent));
    const std::string text = XMLDictionary::ExportXMLString(large, true, indent);
    // Guards the purpose of the test: if the text shrank, it might no longer exceed what the
    // writer gathers.
    EXPECT_GT(text.size(), 600000u);
    // Compared as a truth value, so that a failure does not print two texts of over 600000
    // characters.
    EXPECT_TRUE(fileText(file.Path()) == text);
    auto back = std::make_shared<Dictionary>();
    ASSERT_TRUE(XMLDictionary::LoadXML(back, file));
    EXPECT_EQ(back->Count(), 3000);
    // Item i got i % 50 bytes, and 2999 % 50 is 49.
    EXPECT_EQ(back->Value("item 2999").As<Dictionary>()->Value("bytes").As<MemoryBlock>()->Size(), 49u);
  }
}

// What IndentNode and ParseStorage make of a tree, as its markup.
TEST_F(XMLDictionaryWriter, IndentsAndFillsTheNodesOfATree) {
  auto entries = dictionary({{"k", "v"}, {"n", array({1})}});
  // The rows show what the arguments of IndentNode do to node b: a level below 0 adds nothing,
  // level 0 puts a bare line break before it, and level 2 puts a line break and two tabs. A true
  // last argument also adds the same whitespace inside the node, before its closing tag.
  const struct {
    const char* what;
    std::function<void(const std::shared_ptr<XmlNode>&)> apply;
    const char* markup;
  } cases[] = {
      {"indent below 0", [](const auto& node) { XMLDictionary::IndentNode(node, -1, true); }, "<a><b/></a>"},
      {"indent at 0", [](const auto& node) { XMLDictionary::IndentNode(node, 0, false); }, "<a>\n<b/></a>"},
      {"indent at 2, closing", [](const auto& node) { XMLDictionary::IndentNode(node, 2, true); },
       "<a>\n\t\t<b>\n\t\t</b></a>"},
      {"filled, indented", [&](const auto& node) { XMLDictionary::ParseStorage(entries, node, true, true); },
       "<a><b>\n\t<key>k</key>\n\t<string>v</string>\n\t<key>n</key>\n\t<array>\n\t\t<integer>1</integer>\n\t</array>"
       "</b></a>"},
      {"filled, unindented", [&](const auto& node) { XMLDictionary::ParseStorage(entries, node, false, false); },
       "<a><b><key>k</key><string>v</string><key>n</key><array><integer>1</integer></array></b></a>"},
      {"filled at level 0",
       [&](const auto& node) {
         // This overload takes the set of seen containers and the starting level. At level 0 the
         // keys get no tab and the array's item gets one; the shorter overload starts one level
         // deeper, as the indented row above shows.
         XMLDictionary::SeenSet seen;
         XMLDictionary::ParseStorage(entries, node, seen, 0, true);
       },
       "<a><b>\n<key>k</key>\n<string>v</string>\n<key>n</key>\n<array>\n\t<integer>1</integer>\n</array></b></a>"},
      {"filled once seen",
       [&](const auto& node) {
         // With the dictionary's own address already in the set, it counts as written, and the
         // node stays empty.
         XMLDictionary::SeenSet seen = {entries.get()};
         XMLDictionary::ParseStorage(entries, node, seen, 1, true);
       },
       "<a><b/></a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto document = std::make_shared<XmlDocument>();
    // The node under test needs a parent, since the whitespace before it becomes the parent's
    // content and would not show in the node's own markup.
    auto root = document->AppendChild(document->CreateElement("a"));
    c.apply(root->AppendChild(document->CreateElement("b")));
    EXPECT_EQ(root->ToString(), c.markup);
  }
}

// SaveXML writes its text as it makes it; the file must be the text of ExportXML's tree, byte
// for byte, for every kind of value, in each dialect and layout.
TEST_F(XMLDictionaryWriter, SavesTheTextOfTheTreeByteForByte) {
  auto shared = dictionary({{"k", "v"}});
  auto cyclic = dictionary({{"k", "v"}});
  cyclic->Value("self", cyclic);
  // The block sizes vary the base64 form: 33 bytes give 44 characters without padding, 100 bytes
  // give 136 with padding, and 0 bytes give none. "cfarray" appears both as the root's single key
  // and in a nested dictionary, to cover both places.
  const struct {
    const char* what;
    std::shared_ptr<Dictionary> entries;
  } cases[] = {
      {"empty", dictionary({})},
      {"every kind",
       dictionary({{"yes", true},
                   {"no", false},
                   {"small", -7},
                   {"large", std::int64_t{-5000000000}},
                   {"real", 0.1},
                   {"when", std::make_shared<Date>(2024, 5, 1, 13, 45, 0, 2.0)},
                   {"text", "a<b & \"c\"\x08" "d]]>\r\n\t\xC3\xA9"},
                   {"no text", ""},
                   {"nothing", nullptr},
                   {"tint", Color::FromHex(0x123456)},
                   {"folder", Variant(std::make_shared<FolderItem>("/srv/feeds/Downloads"))},
                   {"other", Variant(std::make_shared<Unsupported>())},
                   {"bytes", bytes(100)},
                   {"a line of bytes", bytes(33)},
                   {"no bytes", bytes(0)},
                   {"empty dict", dictionary({})},
                   {"empty array", array({})},
                   {"typed", std::make_shared<VariantArray>(VariantArray{Variant::TypeString, {"p", "q"}})},
                   {"nested", dictionary({{"list", array({1, dictionary({{"deep", bytes(50)}}), array({})})}})},
                   {"wrapped", dictionary({{"cfarray", array({"y"})}})},
                   {7, "seven"}})},
      {"root array", dictionary({{"cfarray", array({1, dictionary({{"k", bytes(3)}}), array({})})}})},
      {"shared and cyclic", dictionary({{"first", shared}, {"second", shared}, {"cyclic", cyclic}})},
  };
  // All passes save to this one path, so each save also has to replace the text of the pass before
  // it.
  const auto file = FolderItem(testing_support::Sandbox::current().makeFolder("both ways") / "Both.plist");
  for (const auto& c : cases) {
    for (bool plist : {true, false}) {
      for (bool indent : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (plist ? ", plist" : ", xmldict") + (indent ? ", indented" : ""));
        ASSERT_TRUE(XMLDictionary::SaveXML(c.entries, file, plist, indent));
        EXPECT_EQ(fileText(file.Path()), XMLDictionary::ExportXMLString(c.entries, plist, indent));
      }
    }
  }
  // Releases the self-reference made above, so that the dictionary can be freed.
  cyclic->Remove("self");
}

}  // namespace
