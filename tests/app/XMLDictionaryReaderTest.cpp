/*
 * Drives XMLDictionary's reading side with small documents and checks the Dictionary that results.
 * Documents arrive as text, as files or as parsed trees, and go through LoadXML or ParseXML into a
 * target that is either empty or seeded with entries, so that merging and refusal can both be
 * seen. A refusal shows as a false result, a bad colour value as an exception, and after either
 * the tests expect the target unchanged. Round trips write with SaveXML or ExportXMLString and
 * read the result back. The fixture pins the time zone, because dates without a zone are read as
 * local time.
 */
#include "app/XMLDictionary.h"

#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/xml/XmlDocument.h"
#include "tests/common/TimeZone.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Wraps a body in a version 1.0 root without escaping or checking it, so callers can pass broken
// or refused content on purpose.
std::string plist(const std::string& body) { return kDeclaration + "<plist version=\"1.0\">" + body + "</plist>"; }

// Builds depth dictionaries one inside the other, each under the key k, with a string in the
// innermost. nested(2) gives a dict whose k is a dict whose k is "deep". The text grows in a loop,
// so a depth of 10000 needs no recursion here.
std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<dict><key>k</key>";
  text += "<string>deep</string>";
  for (int i = 0; i < depth; ++i) text += "</dict>";
  return text;
}

// Joins the keys in the dictionary's own order with a semicolon after each, so one string
// comparison checks names, count and order together. An empty dictionary gives an empty string.
// Only the top level is seen, so nested dictionaries need a call of their own.
std::string keysOf(const Dictionary& dictionary) {
  std::string keys;
  for (const auto& key : dictionary.Keys()) keys += key.StringValue() + ";";
  return keys;
}

class XMLDictionaryReader : public testing::Test {
 protected:
  // A POSIX zone rule: one hour ahead of UTC in winter and two in summer, from the last Sunday of
  // March to the last Sunday of October. It makes the local times expected below independent of
  // the machine's own zone.
  common_test::TimeZone zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
  // GoogleTest builds a new fixture for each test, so this starts empty every time. Tests that
  // loop over cases make their own targets instead, or entries of one case would show up in the
  // next.
  std::shared_ptr<Dictionary> target_ = std::make_shared<Dictionary>();
};

// Integers lose their fraction towards zero, so -3.7 gives -3, and widen to 64 bits only when 32
// are too few. 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through
// floating point would show as a last digit of 2. Text that is no number reads as 0, and a comment
// inside a string stays part of its text.
TEST_F(XMLDictionaryReader, ReadsEachElementKind) {
  const struct {
    const char* element;
    int type;
    std::string text;
  } cases[] = {
      {"<integer>42</integer>", Variant::TypeInt32, "42"},
      {"<integer>-7</integer>", Variant::TypeInt32, "-7"},
      {"<integer>12.9</integer>", Variant::TypeInt32, "12"},
      {"<integer>-3.7</integer>", Variant::TypeInt32, "-3"},
      {"<integer>4294967296</integer>", Variant::TypeInt64, "4294967296"},
      {"<integer>9007199254740993</integer>", Variant::TypeInt64, "9007199254740993"},
      {"<integer>-9223372036854775808</integer>", Variant::TypeInt64, "-9223372036854775808"},
      {"<integer>many</integer>", Variant::TypeInt32, "0"},
      {"<real>2.5e3</real>", Variant::TypeDouble, "2500"},
      {"<real>-0.125</real>", Variant::TypeDouble, "-0.125"},
      {"<string>  </string>", Variant::TypeString, "  "},
      {"<string>a<!--note-->b</string>", Variant::TypeString, "a<!--note-->b"},
      {"<string>a &amp; &lt;b&gt;&#13;\n\tc</string>", Variant::TypeString, "a & <b>\r\n\tc"},
      {"<string></string>", Variant::TypeString, ""},
      {"<true/>", Variant::TypeBoolean, "True"},
      {"<false></false>", Variant::TypeBoolean, "False"},
      {"<null/>", Variant::TypeNil, ""},
      {"<color>#FF0000</color>", Variant::TypeColor, "&h00FF0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto target = std::make_shared<Dictionary>();
    ASSERT_TRUE(XMLDictionary::LoadXML(target, plist(std::string("<dict><key>v</key>") + c.element + "</dict>")));
    // The null element has to be stored under its key as nil, not dropped as an unknown element
    // would be.
    ASSERT_TRUE(target->HasKey("v"));
    // The text alone could not tell the integer 42 from the string "42", so the type is compared
    // as well.
    EXPECT_EQ(target->Value("v").Type(), c.type);
    EXPECT_EQ(target->Value("v").StringValue(), c.text);
  }
}

// The limit is that of a signed 64-bit number: #8000000000000000 is 2^63, one more than fits, and
// raises.
TEST_F(XMLDictionaryReader, AColourBeyondSixtyFourBitsRaisesTheConversionError) {
  for (const char* colour : {"#FFFFFFFFFFFFFFFF", "#8000000000000000"}) {
    auto target = std::make_shared<Dictionary>();
    EXPECT_THROW(XMLDictionary::LoadXML(target, plist(std::string("<dict><key>c</key><color>") + colour + "</color></dict>")),
                 UnsupportedFormatException)
        << colour;
  }
  // 0x7FFFFFFFFFFFFC00 is 2^63 - 1024, the largest double below 2^63, so this value fits whether
  // it is held as an integer or as a double.
  ASSERT_TRUE(XMLDictionary::LoadXML(target_, plist("<dict><key>c</key><color>#7FFFFFFFFFFFFC00</color></dict>")));
  EXPECT_EQ(target_->Value("c").Type(), Variant::TypeColor);
}

TEST_F(XMLDictionaryReader, ReadsDataLinesAndSkipsUnknownElements) {
  ASSERT_TRUE(XMLDictionary::LoadXML(
      target_, plist("<dict><key>d</key><data>\n\tAAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gI\n\tSIj\n\t</data>"
                     "<key>u</key><unknown>1</unknown></dict>")));
  auto block = target_->Value("d").As<MemoryBlock>();
  ASSERT_TRUE(block);
  ASSERT_EQ(block->Size(), 36u);
  for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(block->Byte(i), i);
  EXPECT_FALSE(target_->HasKey("u"));
}

TEST_F(XMLDictionaryReader, ReadsZuluDatesAsUTCAndOthersAsLocalTime) {
  ASSERT_TRUE(XMLDictionary::LoadXML(
      target_, plist("<dict><key>utc</key><date>2024-05-01T13:45:00Z</date>"
                     "<key>local</key><date>2024-05-01 13:45:00</date></dict>")));
  auto utc = target_->Value("utc").DateValue();
  // The last argument of Date is the offset from GMT in hours, so this compares the instant with
  // 13:45 UTC. The two checks after it show that the object itself is in local summer time, where
  // the hour is 13 + 2 = 15.
  EXPECT_EQ(utc->Compare(Date(2024, 5, 1, 13, 45, 0, 0.0)), 0);
  EXPECT_EQ(utc->GMTOffset(), 2.0);
  EXPECT_EQ(utc->Hour(), 15);
  auto local = target_->Value("local").DateValue();
  // Without a Z the text is wall-clock time in the fixture's zone: 13:45 less the two summer hours
  // is 11:45 UTC.
  EXPECT_EQ(local->Compare(Date(2024, 5, 1, 11, 45, 0, 0.0)), 0);
}

// A plist root may leave out its version but not carry a later one, and must hold a dictionary or
// an array, not a bare string or only comments. An xmldict root holds its keys directly, without a
// dict between.
TEST_F(XMLDictionaryReader, AcceptsOrRefusesTheRoot) {
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {plist("<dict><key>a</key><string>x</string></dict>"), true},
      {kDeclaration + "<plist><dict><key>a</key><string>x</string></dict></plist>", true},
      {kDeclaration + "<plist version=\"1.1\"><dict><key>a</key><string>x</string></dict></plist>", false},
      {plist("<!-- first --><string>x</string>"), false},
      {plist("  <!-- none -->  "), false},
      {kDeclaration + "<xmldict version=\"1.1\"><key>a</key><string>x</string></xmldict>", true},
      {kDeclaration + "<xmldict version=\"1.2\"><key>a</key><string>x</string></xmldict>", false},
      {plist("<dict><key>a</key><string>x</string>"), false},
      {"", false},
      {"not xml at all", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto target = std::make_shared<Dictionary>();
    // The seeded entry tells a refusal that leaves the target alone from one that clears it. After
    // an accepted document the new key follows it, giving "b;a;".
    target->Value("b", "y");
    EXPECT_EQ(XMLDictionary::LoadXML(target, c.text), c.accepted);
    EXPECT_EQ(keysOf(*target), c.accepted ? "b;a;" : "b;");
  }
}

// Keys match without regard to case: A finds the entry a, which takes the new value but keeps its
// spelling and its place. Dictionaries are merged, while an array is replaced whole, so "old" is
// gone.
TEST_F(XMLDictionaryReader, MergesIntoTheTarget) {
  auto inner = std::make_shared<Dictionary>();
  inner->Value("kept", 1);
  target_->Value("inner", inner);
  target_->Value("list", std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {"old"}}));
  target_->Value("a", "x");
  ASSERT_TRUE(XMLDictionary::LoadXML(
      target_, plist("<dict><key>A</key><string>z</string>"
                     "<key>inner</key><dict><key>added</key><true/></dict>"
                     "<key>list</key><array><string>new</string></array></dict>")));
  EXPECT_EQ(keysOf(*target_), "inner;list;a;");
  EXPECT_EQ(target_->Value("a").StringValue(), "z");
  // Compares pointers, not contents: the dictionary must be filled in place, so that other holders
  // of it see the added key.
  EXPECT_EQ(target_->Value("inner").As<Dictionary>(), inner);
  EXPECT_EQ(keysOf(*inner), "kept;added;");
  auto list = target_->Value("list").ArrayValue();
  ASSERT_EQ(list->Items.size(), 1u);
  EXPECT_EQ(list->Items[0].StringValue(), "new");
}

// A dictionary read under a key the document gave another value before is a new one; others
// merge into the target's, however often the key comes.
TEST_F(XMLDictionaryReader, ADictionaryAfterAnotherValueUnderItsKeyReplacesTheTargets) {
  auto inner = std::make_shared<Dictionary>();
  inner->Value("kept", 1);
  auto twice = std::make_shared<Dictionary>();
  twice->Value("kept", 1);
  target_->Value("inner", inner);
  target_->Value("twice", twice);
  ASSERT_TRUE(XMLDictionary::LoadXML(
      target_, plist("<dict><key>inner</key><string>s</string><key>inner</key><dict><key>added</key><true/></dict>"
                     "<key>twice</key><dict><key>first</key><true/></dict>"
                     "<key>twice</key><dict><key>second</key><true/></dict></dict>")));
  auto read = target_->Value("inner").As<Dictionary>();
  ASSERT_TRUE(read);
  // The string s takes the key first, so the dictionary after it has nothing to merge into. The
  // old object, still held here, must not pick up "added".
  EXPECT_NE(read, inner);
  EXPECT_EQ(keysOf(*read), "added;");
  EXPECT_EQ(keysOf(*inner), "kept;");
  EXPECT_EQ(target_->Value("twice").As<Dictionary>(), twice);
  EXPECT_EQ(keysOf(*twice), "kept;first;second;");
}

// A document that fails part way, for its text, its nesting or a value, leaves an empty target
// empty and a filled one as it was, its dictionaries included.
TEST_F(XMLDictionaryReader, LosesNothingWhenADocumentFailsPartWay) {
  // The outer dict is left open so that each case can add its own failing part and decide whether
  // to close it. By then the text has already offered a nested merge and a new key, which is what
  // must not reach the target.
  const std::string merged = "<dict><key>inner</key><dict><key>added</key><true/></dict><key>a</key><string>x</string>";
  const std::string badColour = "<key>c</key><color>#FFFFFFFFFFFFFFFF</color>";
  const struct {
    const char* what;
    std::string text;
    bool raises;
  } cases[] = {
      {"cut short", plist(merged + "<key>b</key><string>z"), false},
      {"nested too deep after", plist(merged + "<key>deep</key>" + nested(XMLDictionary::MaxNesting) + "</dict>"), false},
      {"nested too deep in a string", plist(merged + "<key>s</key><string>" + nested(XMLDictionary::MaxNesting) +
                                            "</string></dict>"),
       false},
      {"a bad value, then cut short", plist(merged + badColour), false},
      {"a bad value", plist(merged + badColour + "</dict>"), true},
      {"a second root", plist(merged + "</dict>") + "<plist/>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto inner = std::make_shared<Dictionary>();
    inner->Value("kept", 1);
    auto filled = std::make_shared<Dictionary>();
    filled->Value("inner", inner);
    filled->Value("b", "y");
    for (const auto& target : {std::make_shared<Dictionary>(), filled}) {
      const std::string before = keysOf(*target);
      if (c.raises) EXPECT_THROW(XMLDictionary::LoadXML(target, c.text), UnsupportedFormatException);
      else EXPECT_FALSE(XMLDictionary::LoadXML(target, c.text));
      EXPECT_EQ(keysOf(*target), before);
    }
    // keysOf on the target sees only its top level, so a half-done merge into the nested
    // dictionary would show only here.
    EXPECT_EQ(keysOf(*inner), "kept;");
    EXPECT_EQ(filled->Value("b").StringValue(), "y");
  }
}

TEST_F(XMLDictionaryReader, HoldsARootArrayUnderCfarrayAndDropsValuesWithoutKeys) {
  // A root array has no key of its own, so it is stored under the fixed key cfarray.
  ASSERT_TRUE(XMLDictionary::LoadXML(target_, plist("<array><string>a</string><string>b</string></array>")));
  auto list = target_->Value("cfarray").ArrayValue();
  ASSERT_EQ(list->Items.size(), 2u);
  EXPECT_EQ(list->Items[1].StringValue(), "b");

  auto other = std::make_shared<Dictionary>();
  // A value with no key before it is dropped. Two keys in a row lose both, along with the value
  // after them, and reading picks up again at "kept".
  ASSERT_TRUE(XMLDictionary::LoadXML(
      other, plist("<dict><string>orphan</string><key>first</key><key>second</key><string>lost</string>"
                   "<key>kept</key><string>yes</string></dict>")));
  EXPECT_EQ(keysOf(*other), "kept;");
}

TEST_F(XMLDictionaryReader, ReadsBackWhatTheWriterWrote) {
  auto source = std::make_shared<Dictionary>();
  // Holds what is easily lost on the way: spaces at both ends, markup characters, the end mark of
  // a CDATA section, a carriage return, and UTF-8 characters of two and four bytes.
  source->Value("text", " <a> & b ]]> \r\n\t\xC3\xA9\xF0\x9F\x90\x9F ");
  source->Value("control", "x\x01y\x7F");
  source->Value("big", std::int64_t{-5000000000});
  source->Value("when", std::make_shared<Date>(2024, 1, 15, 23, 30, 5, -5.0));
  source->Value("ratio", 1.0 / 3);
  // The length is given because the first byte is zero, and a plain C string would end there.
  source->Value("bytes", std::make_shared<MemoryBlock>(std::string("\0\xFF\x10", 3)));
  auto item = std::make_shared<Dictionary>();
  item->Value("list", std::make_shared<VariantArray>(VariantArray{Variant::TypeString, {"p", "q"}}));
  source->Value("item", item);
  const auto file = FolderItem(testing_support::Sandbox::current().makeFolder("trip") / "Round.plist");
  ASSERT_TRUE(XMLDictionary::SaveXML(source, file, true, true));

  ASSERT_TRUE(XMLDictionary::LoadXML(target_, file));
  EXPECT_EQ(target_->Value("text").StringValue(), source->Value("text").StringValue());
  // XML 1.0 has no way to carry the character 1, so it comes back as U+FFFD, the bytes EF BF BD.
  // The character 7F is allowed and survives.
  EXPECT_EQ(target_->Value("control").StringValue(), "x\xEF\xBF\xBDy\x7F");
  EXPECT_EQ(target_->Value("big").Int64Value(), -5000000000);
  // 23:30:05 at five hours behind GMT is 04:30:05 GMT on the next day. The instant is compared, as
  // the offset it was written with is not expected back.
  EXPECT_EQ(target_->Value("when").DateValue()->Compare(Date(2024, 1, 16, 4, 30, 5, 0.0)), 0);
  // Exact equality is meant: the writer has to put out enough digits to give back the same double.
  EXPECT_EQ(target_->Value("ratio").DoubleValue(), 1.0 / 3);
  EXPECT_EQ(target_->Value("bytes").As<MemoryBlock>()->ToString(), std::string("\0\xFF\x10", 3));
  auto list = target_->Value("item").As<Dictionary>()->Value("list").ArrayValue();
  // The element type is not kept: an array of strings went out, and an array of variants comes
  // back.
  EXPECT_EQ(list->ElementType, Variant::TypeVariant);
  ASSERT_EQ(list->Items.size(), 2u);
  EXPECT_EQ(list->Items[1].StringValue(), "q");

  auto rootArray = std::make_shared<Dictionary>();
  rootArray->Value("cfarray", std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {1, "two"}}));
  auto back = std::make_shared<Dictionary>();
  ASSERT_TRUE(XMLDictionary::LoadXML(back, XMLDictionary::ExportXMLString(rootArray, true, false)));
  EXPECT_EQ(keysOf(*back), "cfarray;");
  EXPECT_EQ(back->Value("cfarray").ArrayValue()->Items.size(), 2u);
}

// Each kind of value, written to a file in each dialect and layout, reads back as it was.
TEST_F(XMLDictionaryReader, ReadsBackEveryKindFromAFile) {
  auto nestedItems = std::make_shared<Dictionary>();
  nestedItems->Value("inside", std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {true, 2, "three"}}));
  const struct {
    const char* key;
    Variant value;
    bool plistOnly;  // the property-list dialect writes nil and colours as false
  } values[] = {
      {"yes", true, false},
      {"no", false, false},
      {"small", -7, false},
      {"large", std::int64_t{1} << 40, false},
      {"real", 0.1, false},
      {"empty", "", false},
      {"spaced", "  two\n\tlines  ", false},
      {"bytes", std::make_shared<MemoryBlock>(std::string(100, '\x7F')), false},
      {"no bytes", std::make_shared<MemoryBlock>(std::string()), false},
      {"empty dict", std::make_shared<Dictionary>(), false},
      {"empty array", std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}}), false},
      {"nested", nestedItems, false},
      {"nil", nullptr, true},
      {"tint", Color::FromHex(0x123456), true},
  };
  const auto folder = testing_support::Sandbox::current().makeFolder("kinds");
  // Inside this loop the name plist is the flag and hides the helper function of that name. The
  // four passes save to the same path, so each save has to replace the file before it.
  for (bool plist : {true, false}) {
    for (bool indent : {true, false}) {
      SCOPED_TRACE(std::string(plist ? "plist" : "xmldict") + (indent ? ", indented" : ""));
      auto source = std::make_shared<Dictionary>();
      for (const auto& v : values)
        if (!(plist && v.plistOnly)) source->Value(v.key, v.value);
      const FolderItem file(folder / "Kinds.plist");
      ASSERT_TRUE(XMLDictionary::SaveXML(source, file, plist, indent));
      auto back = std::make_shared<Dictionary>();
      ASSERT_TRUE(XMLDictionary::LoadXML(back, file));
      EXPECT_EQ(keysOf(*back), keysOf(*source));
      // Comparing the exported texts covers values at all depths, which keysOf cannot do. The
      // types are then checked one by one for the top-level keys.
      EXPECT_EQ(XMLDictionary::ExportXMLString(back, plist, indent), XMLDictionary::ExportXMLString(source, plist, indent));
      for (const auto& v : values) {
        // These entries were never put into the source for this dialect, so there is nothing to
        // read back.
        if (plist && v.plistOnly) continue;
        SCOPED_TRACE(v.key);
        EXPECT_EQ(back->Value(v.key).Type(), v.value.Type());
      }
    }
  }
}

// A reference is resolved against the disk while reading, so the folder has to exist before the
// load. The path that leads nowhere keeps its key and holds nil.
TEST_F(XMLDictionaryReader, ReadsFileReferencesBackToTheirItemsOrNil) {
  const auto existing = testing_support::Sandbox::current().makeFolder("referenced");
  auto written = std::make_shared<Dictionary>();
  written->Value("found", Variant(std::make_shared<FolderItem>(existing)));
  written->Value("gone", Variant(std::make_shared<FolderItem>(existing / "absent")));
  ASSERT_TRUE(XMLDictionary::LoadXML(target_, XMLDictionary::ExportXMLString(written, false, true)));
  auto found = target_->Value("found").As<FolderItem>();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Path(), existing);
  ASSERT_TRUE(target_->HasKey("gone"));
  EXPECT_TRUE(target_->Value("gone").IsNull()) << "an item that is not found reads as nil";
}

// A file that cannot be opened gives false, not an exception, and leaves the target's entry in
// place.
TEST_F(XMLDictionaryReader, ReportsAFileItCannotOpen) {
  target_->Value("b", "y");
  EXPECT_FALSE(XMLDictionary::LoadXML(target_, FolderItem(testing_support::Sandbox::current().root() / "absent.plist")));
  EXPECT_EQ(keysOf(*target_), "b;");
}

// The limit itself is still accepted and one more is not. The plist element around the
// dictionaries does not count as a level. A depth far beyond the limit must end in the same plain
// false.
TEST_F(XMLDictionaryReader, RefusesNestingBeyondTheLimit) {
  const struct {
    int depth;
    bool accepted;
  } cases[] = {{XMLDictionary::MaxNesting, true}, {XMLDictionary::MaxNesting + 1, false}, {10000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    auto target = std::make_shared<Dictionary>();
    target->Value("b", "y");
    EXPECT_EQ(XMLDictionary::LoadXML(target, plist(nested(c.depth))), c.accepted);
    EXPECT_EQ(keysOf(*target), c.accepted ? "b;k;" : "b;");
  }
}

TEST_F(XMLDictionaryReader, NeverFetchesOrExpandsWhatADocumentNames) {
  // The server answers both paths with real content, so a fetch would succeed and be recorded. An
  // unreachable address could make a case pass for the wrong reason.
  testing_support::HttpServer server(R"({"/plist.dtd": {"body": "<!ENTITY leak \"leaked\">"}, "/entity": {"body": "leaked"}})");
  const std::string secret = (testing_support::Sandbox::current().root() / "secret.txt").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before any
  // case names the file.
  std::ofstream(secret) << "leaked";
  const std::string body = "<plist version=\"1.0\"><dict><key>a</key><string>x</string></dict></plist>";
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {kDeclaration + "<!DOCTYPE plist SYSTEM \"" + server.url("/plist.dtd") + "\">" + body, true},
      {kDeclaration + "<!DOCTYPE plist [<!ENTITY e SYSTEM \"" + server.url("/entity") + "\">]>" +
           "<plist version=\"1.0\"><dict><key>a</key><string>&e;</string></dict></plist>",
       false},
      {kDeclaration + "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file://" + secret + "\">]>" +
           "<plist version=\"1.0\"><dict><key>a</key><string>&e;</string></dict></plist>",
       false},
      {kDeclaration + "<!DOCTYPE plist [<!ENTITY % p SYSTEM \"" + server.url("/plist.dtd") + "\"> %p;]>" + body, false},
      {kDeclaration + "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
           "<plist version=\"1.0\"><dict><key>a</key><string>&b;</string></dict></plist>",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto target = std::make_shared<Dictionary>();
    EXPECT_EQ(XMLDictionary::LoadXML(target, c.text), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(target->Value("a").StringValue(), "x");
    }
  }
  // A false result alone would not prove that nothing was fetched first, so the server's own
  // record is checked after all the cases.
  EXPECT_TRUE(server.requests().empty());
}

// The tree of a text, its white space kept, as LoadXML's callers parse it.
std::shared_ptr<XmlDocument> parsedDocument(const std::string& text) {
  auto document = std::make_shared<XmlDocument>();
  // Set before the text is loaded so that it is in force during the parse. Otherwise strings could
  // lose white space in the tree that the text reader keeps, and the comparisons would fail.
  document->SetPreserveWhitespace(true);
  document->LoadXml(text);
  return document;
}

// A parsed document walked with ParseXML stores what reading its text node by node stores, into
// an empty target and into a filled one.
TEST_F(XMLDictionaryReader, WalksADocumentAsItReadsItsText) {
  // Besides the plain kinds this holds the awkward ones: CDATA, a comment and an element inside a
  // string, an empty string, base64 over two lines (bytes 0 to 3), an unknown element, an orphan
  // value and two keys in a row. The keys inner and b meet the entries of a filled target.
  const std::string kinds =
      "<dict>\n\t<key>i</key><integer>-3.7</integer><key>r</key><real>2.5e3</real>"
      "<key>z</key><date>2024-05-01T11:45:00Z</date><key>l</key><date>2024-01-15 12:00:00</date>"
      "<key>s</key><string> a<![CDATA[<b>]]><!--c--><i>d</i>&amp;\r\n </string><key>e</key><string/>"
      "<key>t</key><true/><key>f</key><false></false><key>d</key><data>\n\tAAEC\n\tAw==\n\t</data>"
      "<key>inner</key><dict><key>added</key><array><integer>1</integer><dict/><array/></array></dict>"
      "<key>u</key><unknown>x</unknown><string>orphan</string><key>k1</key><key>k2</key><string>lost</string>"
      "<key>b</key><string>replaced</string></dict>";
  const struct {
    const char* what;
    std::string text;
    bool accepted;
  } cases[] = {
      {"every kind", plist(kinds), true},
      {"a root array", plist("<!-- first --><array><string>a</string><dict><key>k</key><true/></dict></array>"), true},
      {"no version", kDeclaration + "<plist><dict><key>a</key><string>x</string></dict></plist>", true},
      {"xmldict", kDeclaration + "<xmldict version=\"1.1\"><key>n</key><null/><key>c</key><color>#FF0000</color>"
                                 "<key>inner</key><dict><key>more</key><integer>2</integer></dict></xmldict>",
       true},
      {"the deepest nesting", plist(nested(XMLDictionary::MaxNesting)), true},
      {"nested too deep", plist(nested(XMLDictionary::MaxNesting + 1)), false},
      {"a later plist version", kDeclaration + "<plist version=\"1.1\"><dict/></plist>", false},
      {"a string for a root", plist("<string>x</string>"), false},
      {"no element in the root", plist("  <!-- none -->  "), false},
      {"a later xmldict version", kDeclaration + "<xmldict version=\"1.2\"><key>a</key><string>x</string></xmldict>",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed once and then walked for both the empty and the filled target, so the walk must leave
    // the tree as it found it.
    auto document = parsedDocument(c.text);
    for (bool filled : {false, true}) {
      // Each way of reading gets its own target with its own inner dictionary. Sharing one would
      // let the first read's merge show up in the second.
      std::shared_ptr<Dictionary> targets[2];
      for (auto& target : targets) {
        target = std::make_shared<Dictionary>();
        if (!filled) continue;
        auto inner = std::make_shared<Dictionary>();
        inner->Value("kept", 1);
        target->Value("inner", inner);
        target->Value("b", "y");
      }
      // Exported in the xmldict dialect, because the property-list one writes nil and colours as
      // false and would hide a difference between them.
      const std::string before = XMLDictionary::ExportXMLString(targets[0], false, false);
      EXPECT_EQ(XMLDictionary::LoadXML(targets[0], c.text), c.accepted);
      EXPECT_EQ(XMLDictionary::LoadXML(targets[1], *document), c.accepted);
      const std::string read = XMLDictionary::ExportXMLString(targets[0], false, false);
      EXPECT_EQ(XMLDictionary::ExportXMLString(targets[1], false, false), read);
      // Keeps the comparison above from passing when both ways wrongly do nothing: an accepted
      // document has to change the target, and a refused one must not.
      EXPECT_EQ(read != before, c.accepted);
    }
  }
}

TEST_F(XMLDictionaryReader, TakesAnElementsContentsAndWalksItsChildrenOrItself) {
  auto document = parsedDocument(kDeclaration + "<string>a <![CDATA[<b>]]><!--c--><i>d<j/></i>&amp;&#13;</string>");
  // The element's own tags are left out, while CDATA marks, comments and child tags stay as text.
  // References are resolved: &amp;amp; becomes an ampersand and character 13 a carriage return.
  EXPECT_EQ(XMLDictionary::NodeContents(*document->DocumentElement()), "a <![CDATA[<b>]]><!--c--><i>d<j/></i>&\r");

  // One tree is read in three ways. At the top the array itself is the value and goes under
  // cfarray. Inside, its children are walked: a dictionary takes k with "a" and drops the keyless
  // "b", while an array takes both strings and ignores the key.
  auto list = parsedDocument(kDeclaration + "<array><key>k</key><string>a</string><string>b</string></array>");
  auto root = list->DocumentElement();
  const struct {
    const char* what;
    bool top;
    Variant container;
    std::string keys;
    // Used only for the array container, as keys is only for the dictionaries; the dictionary rows
    // put 0 here without it being checked.
    std::size_t items;
  } cases[] = {
      {"at the top, into a dictionary", true, std::make_shared<Dictionary>(), "cfarray;", 0},
      {"inside, into a dictionary", false, std::make_shared<Dictionary>(), "k;", 0},
      {"inside, into an array", false, std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}}), "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    XMLDictionary::ParseXML(root, c.container, c.top);
    if (c.container.IsArray()) {
      ASSERT_EQ(c.container.ArrayValue()->Items.size(), c.items);
      EXPECT_EQ(c.container.ArrayValue()->Items[1].StringValue(), "b");
      continue;
    }
    auto dictionary = c.container.As<Dictionary>();
    EXPECT_EQ(keysOf(*dictionary), c.keys);
    if (c.top) EXPECT_EQ(dictionary->Value("cfarray").ArrayValue()->Items.size(), 2u);
    else EXPECT_EQ(dictionary->Value("k").StringValue(), "a");
  }
}

}  // namespace
