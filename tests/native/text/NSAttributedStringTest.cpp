/*
 * Tests the attributed string wrapper over the native class: attribute lookup, substrings,
 * concatenation, layout queries, conversion to and from document formats, and the exported
 * constants. Most tests start from helloWorld(), whose font run at 6 to 10 gives known ranges to
 * compare with. Document tests write the string to data, a file or a file wrapper, read it back
 * and compare text and sometimes font. Variables passed for attributes, errors and effective
 * ranges are written by the callee, so several tests check whether such a variable was changed.
 * Much of the rest pins down which calls answer null, which answer a wrapper around nil and which
 * throw.
 */
#include "native/corefoundation/CFAttributedString.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSURL.h"
#include "native/system/NSFileWrapper.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSFont.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextTable.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"
#include "tests/native/text/TextFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <typeinfo>

namespace {

using Cocoa::NSAttributedString;
using Cocoa::NSDictionary;
using Cocoa::NSRange;
using text_test::constant;
using text_test::dejaVu;
using text_test::styled;

class NSAttributedStringTest : public text_test::TextTest {};

// A string of "Hello world" whose "world" is in DejaVu Sans 20.
std::shared_ptr<NSAttributedString> helloWorld() {
  // The run starts at 6 and is 5 long, so it covers the indexes 6 to 10. Each call builds a new
  // native string, which lets tests compare two equal but separate strings.
  return std::make_shared<Cocoa::NSMutableAttributedString>(styled("Hello world", dejaVu(20), 6, 5), true);
}

// Exposes the constant lookup itself.
struct Constants : NSAttributedString {
  using NSAttributedString::ResolveSymbol;
};

TEST_F(NSAttributedStringTest, AttributeNamesOfTheConstantFormStandForTheConstantsText) {
  auto string = helloWorld();
  NSRange effective;
  // Index 7 is the "o" of "world". The lookup also writes the run that holds this index into
  // effective, and later lookups reuse that variable, so the range is checked right away.
  auto font = string->AttributeAtIndex("NSFontAttributeName", 7, effective).As<Cocoa::NSFont>();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FontName(), "DejaVuSans");
  EXPECT_EQ(effective.location, 6);
  EXPECT_EQ(effective.length, 5);
  // The form ignores letter case, the constant's name does not: no constant has this name.
  EXPECT_TRUE(string->AttributeAtIndex("nsFONTattributename", 7, effective).IsNull());
  // The literal key is used for any other name.
  EXPECT_TRUE(string->AttributeAtIndex(objc::text(constant("NSFontAttributeName")) + "x", 7, effective).IsNull());
  // A name of the form that nothing exports reads the empty key: nothing is there.
  EXPECT_TRUE(string->AttributeAtIndex("NSNoSuchAttributeName", 7, effective).IsNull());
  // StringAttribute sends the name as it stands.
  EXPECT_EQ(string->StringAttribute("NSFontAttributeName", 7, effective), nullptr);
  // Given the constant's text instead of its name, the same lookup succeeds and yields the raw
  // native object, equal to the one inside the font wrapper.
  EXPECT_EQ(string->StringAttribute(objc::text(constant("NSFontAttributeName")), 7, effective), font->Id());
}

TEST_F(NSAttributedStringTest, AValueWithoutAWrapperOfItsOwnIsAPlainObjectAndAMissingOneIsNil) {
  auto string = std::make_shared<Cocoa::NSMutableAttributedString>("abc");
  ::id plain = objc::send<::id, "new">(objc::cls<"NSObject">());
  // Sent straight to the native object, so that a value of the root class is stored without
  // passing through a wrapper.
  objc::send<void, "addAttribute:value:range:">(string->Id(), objc::string("Custom"), plain, NSRange{0, 3});
  // The attribute dictionary retains its values, so the object outlives this release and its
  // address can still be compared below.
  objc::send<void, "release">(plain);
  NSRange effective;
  auto custom = string->AttributeAtIndex("Custom", 1, effective).As<Cocoa::NSObject>();
  ASSERT_NE(custom, nullptr);
  // typeid on the dereferenced pointer names the dynamic type. A cast to NSObject would also
  // accept a subclass, so it could not show that no more specific wrapper was chosen.
  EXPECT_EQ(typeid(*custom), typeid(Cocoa::NSObject));
  EXPECT_EQ(custom->Id(), plain);
  EXPECT_TRUE(string->AttributeAtIndex("Other", 1, effective).IsNull());
}

TEST_F(NSAttributedStringTest, ConcatenationKeepsBothOperandsAndTheirAttributes) {
  auto left = helloWorld();
  auto right = std::make_shared<NSAttributedString>("!");
  auto sum = left->Operator_Add(right);
  // The declared result is the base type; the cast shows that the sum is in fact a mutable string.
  ASSERT_NE(std::dynamic_pointer_cast<Cocoa::NSMutableAttributedString>(sum), nullptr);
  EXPECT_EQ(sum->StringValue(), "Hello world!");
  NSRange effective;
  // Index 8 lies in "world" in both strings, as the right operand is appended after index 10.
  // Equal ids mean that the sum carries the very same font object.
  EXPECT_EQ(sum->StringAttribute(objc::text(constant("NSFontAttributeName")), 8, effective),
            left->StringAttribute(objc::text(constant("NSFontAttributeName")), 8, effective));
  // The sum is a string of its own: appending to the left operand in place would show up here.
  EXPECT_EQ(left->StringValue(), "Hello world");
  EXPECT_EQ(right->StringValue(), "!");
  EXPECT_THROW(left->Operator_Add(nullptr), NilObjectException);
}

TEST_F(NSAttributedStringTest, SubstringsOfAStringAndOfAWrapperOfNil) {
  auto string = helloWorld();
  EXPECT_EQ(string->Substring(NSRange{6, 5})->StringValue(), "world");
  EXPECT_EQ(string->AttributedSubstringFromRange(NSRange{0, 5})->StringValue(), "Hello");
  // A wrapper that holds no native string, used to see what the two substring methods make of it.
  NSAttributedString empty(nullptr, false);
  // Substring answers a null pointer here, while AttributedSubstringFromRange answers a wrapper
  // whose Id is null. Callers must test for the form that belongs to their method.
  EXPECT_EQ(empty.Substring(NSRange{0, 0}), nullptr);
  auto wrapper = empty.AttributedSubstringFromRange(NSRange{0, 0});
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->Id(), nullptr);
  // The range would end at 18 in a string of length 11, which raises an exception instead of being
  // cut short.
  EXPECT_THROW(string->Substring(NSRange{8, 10}), OutOfBoundsException);
}

TEST_F(NSAttributedStringTest, DictionariesOfAttributesAnswerNilOrAWrapperAsEachMemberSays) {
  auto string = helloWorld();
  NSRange longest;
  // The third argument limits how far the run is searched. With the whole string allowed, the run
  // around index 7 starts at 6 and the font is its one attribute.
  auto attributes = string->StringAttributes(7, longest, NSRange{0, 11});
  ASSERT_NE(attributes, nullptr);
  EXPECT_EQ(attributes->Count(), 1);
  EXPECT_EQ(longest.location, 6);
  NSAttributedString empty(nullptr, false);
  // The same split as for substrings: StringAttributes answers null for a wrapper of nil, the
  // method below answers a wrapper of nil.
  EXPECT_EQ(empty.StringAttributes(0, longest, NSRange{0, 0}), nullptr);
  auto always = empty.AttributesAtIndex_LongestEffectiveRange(0, longest, NSRange{0, 0});
  ASSERT_NE(always, nullptr);
  EXPECT_EQ(always->Id(), nullptr);
  EXPECT_NE(string->FontAttributes(NSRange{6, 1}), nullptr);
}

TEST_F(NSAttributedStringTest, WordsLinesSizesAndEquality) {
  auto string = helloWorld();
  EXPECT_EQ(string->Length(), 11u);
  // Going forward from 0 stops at 5, the space after "Hello", and not at 6 where the next word
  // begins.
  EXPECT_EQ(string->NextWord(0, true), 5u);
  // Any index inside a word selects the whole word: 7 gives the range from 6 with length 5.
  NSRange word = string->DoubleClickRange(7);
  EXPECT_EQ(word.location, 6);
  EXPECT_EQ(word.length, 5);
  EXPECT_GT(string->Size().width, 0);
  // Sizes depend on the installed font and its rendering, so they are merely required to be
  // positive.
  EXPECT_GT(string->BoundingRect(Cocoa::NSSize{1000, 1000}, 0).size.height, 0);
  // The argument is built anew, so this equality is one of content and not of identity. A null
  // argument compares unequal without raising an exception.
  EXPECT_TRUE(string->IsEqual(helloWorld()));
  EXPECT_FALSE(string->IsEqual(nullptr));
  EXPECT_FALSE(string->ContainsAttachments());
}

TEST_F(NSAttributedStringTest, BreaksBlocksRulersAndMadeStrings) {
  auto string = helloWorld();
  // NSNotFound is the largest signed 64-bit integer; cut to 32 bits, its low half has all bits
  // set, which is this value.
  constexpr std::uint32_t notFound = 0xFFFFFFFFu;
  // Where a line may break or a word be hyphenated is up to the platform, so a position within the
  // string and "not found" are both accepted.
  for (std::uint32_t found : {string->PreviousLineBreak(11, NSRange{0, 11}),
                              string->PreviousHyphenation(11, NSRange{0, 11})})
    EXPECT_TRUE(found <= 11u || found == notFound) << found;
  EXPECT_NE(string->RulerAttributes(NSRange{0, 5}), nullptr);
  auto table = std::make_shared<Cocoa::NSTextTable>();
  EXPECT_EQ(string->TableRange(table, 0).length, 0) << "no paragraph of the string lies in that table";
  // No paragraph uses the new block either, and the answer is again an empty range.
  EXPECT_EQ(string->BlockRange(std::make_shared<Cocoa::NSTextBlock>(), 0).length, 0);
  auto attributes = std::make_shared<Cocoa::NSDictionary>(
      std::make_shared<Cocoa::NSArray>(std::vector<std::string>{"GullrakeNote"}),
      std::make_shared<Cocoa::NSArray>(std::vector<std::string>{"kept"}));
  auto made = Cocoa::NSAttributedString::CreateFromString_WithAttributes("noted", attributes);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->StringValue(), "noted");
}

TEST_F(NSAttributedStringTest, LinksAnswerURLs) {
  auto string = std::make_shared<Cocoa::NSMutableAttributedString>("see here");
  // The link is stored as a plain string, not as a URL object, so GetURL has to convert it. The
  // range starts at 4 and covers "here".
  objc::send<void, "addAttribute:value:range:">(string->Id(), constant("NSLinkAttributeName"),
                                                objc::string("https://example.org/a"), NSRange{4, 4});
  NSRange effective;
  auto url = string->GetURL(5, effective);
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "absoluteString">(url->Id())), "https://example.org/a");
  EXPECT_EQ(effective.location, 4);
  // Index 1 lies in "see", which has no link, and index 100 is past the end of the 8 characters.
  // Both answer null; the second does not throw as Substring does.
  EXPECT_EQ(string->GetURL(1, effective), nullptr);
  EXPECT_EQ(string->GetURL(100, effective), nullptr);
}

TEST_F(NSAttributedStringTest, ACoreFoundationStringIsTheNativeStringItself) {
  std::shared_ptr<NSAttributedString> string;
  {
    // The inner scope destroys the source before the text is read again, so the wrapper must hold
    // a reference of its own.
    CoreFoundation::CFAttributedString source("shared");
    string = std::make_shared<NSAttributedString>(source);
    // Core Foundation and Foundation strings are bridged, so equal addresses show that no copy was
    // made. The const_cast is needed because the handle is a pointer to const.
    EXPECT_EQ(string->Id(), static_cast<::id>(const_cast<void*>(source.Handle())));
  }
  EXPECT_EQ(string->StringValue(), "shared");
  // The typed empty pointers choose the overload under test; a bare nullptr would not say which
  // one is meant.
  EXPECT_THROW(NSAttributedString(std::shared_ptr<CoreFoundation::CFAttributedString>()), NilObjectException);
  EXPECT_THROW(NSAttributedString("x", std::shared_ptr<NSDictionary>()), NilObjectException);
}

// One row of the round trip: a label for failure messages, a writer from string to data and the
// reader that undoes it.
struct DocumentFormat {
  const char* name;
  std::function<std::shared_ptr<Cocoa::NSData>(const NSAttributedString&)> write;
  std::function<std::shared_ptr<NSAttributedString>(const std::shared_ptr<Cocoa::NSData>&)> read;
};

TEST_F(NSAttributedStringTest, RTFRTFDAndPlainTextRoundTrip) {
  const std::vector<DocumentFormat> formats = {
      {"RTF", [](const NSAttributedString& s) { return s.RTF(NSRange{0, s.Length()}, nullptr); },
       [](const std::shared_ptr<Cocoa::NSData>& d) { return NSAttributedString::CreateFromRTF(d); }},
      {"RTFD", [](const NSAttributedString& s) { return s.RTFD(NSRange{0, s.Length()}, nullptr); },
       [](const std::shared_ptr<Cocoa::NSData>& d) { return NSAttributedString::CreateFromRTFD(d); }},
      {"plain",
       [](const NSAttributedString& s) {
         std::shared_ptr<Cocoa::NSError> error;
         // The accessor returns the address of the platform's variable as void*, so it is cast to
         // a pointer to id and dereferenced to get the key or value itself.
         auto type = NSDictionary::CreateFromObject(*static_cast<::id*>(NSAttributedString::NSDocumentTypeDocumentAttribute()),
                                                    *static_cast<::id*>(NSAttributedString::NSPlainTextDocumentType()));
         return s.Data(NSRange{0, s.Length()}, type, error);
       },
       [](const std::shared_ptr<Cocoa::NSData>& d) {
         std::shared_ptr<NSDictionary> attributes;
         std::shared_ptr<Cocoa::NSError> error;
         // Reading takes its document type under the option key, whereas writing above uses the
         // attribute key.
         auto options = NSDictionary::CreateFromObject(*static_cast<::id*>(NSAttributedString::NSDocumentTypeDocumentOption()),
                                                       *static_cast<::id*>(NSAttributedString::NSPlainTextDocumentType()));
         return std::make_shared<NSAttributedString>(d, options, attributes, error);
       }},
  };
  auto original = helloWorld();
  for (const auto& format : formats) {
    SCOPED_TRACE(format.name);
    auto data = format.write(*original);
    ASSERT_NE(data, nullptr);
    auto read = format.read(data);
    ASSERT_NE(read, nullptr);
    // A reader could also return a wrapper around nil, so the pointer and the native object are
    // checked separately before the text is read.
    ASSERT_NE(read->Id(), nullptr);
    EXPECT_EQ(read->StringValue(), "Hello world");
    // Plain text stores no attributes, so the font can survive in the two rich formats alone.
    if (std::string(format.name) != "plain") {
      NSRange effective;
      auto font = read->AttributeAtIndex("NSFontAttributeName", 7, effective).As<Cocoa::NSFont>();
      ASSERT_NE(font, nullptr);
      EXPECT_EQ(font->PointSize(), 20);
    }
  }
}

TEST_F(NSAttributedStringTest, DocumentAttributesAreSeededAndWrittenBack) {
  auto rtf = helloWorld()->RTF(NSRange{0, 11}, nullptr);
  // Nothing held: the platform's document attributes arrive.
  std::shared_ptr<NSDictionary> attributes;
  ASSERT_NE(NSAttributedString::CreateFromRTF(rtf, attributes), nullptr);
  ASSERT_NE(attributes, nullptr);
  EXPECT_GT(attributes->Count(), 0);
  // A read that fails leaves an empty variable as it was.
  std::shared_ptr<NSDictionary> untouched;
  EXPECT_EQ(NSAttributedString::CreateFromRTF(std::make_shared<Cocoa::NSData>(std::string("no rtf")), untouched), nullptr);
  // The file reader: a nullptr file answers at once and leaves the variable alone.
  auto before = attributes;
  // attributes already holds the dictionary from the first read, so comparing it with before shows
  // that the pointer was not replaced.
  EXPECT_EQ(NSAttributedString::CreateFromFile(nullptr, attributes), nullptr);
  EXPECT_EQ(attributes, before);
  // With null data these two forms raise an exception, unlike the file reader above, which answers
  // null.
  EXPECT_THROW(NSAttributedString::CreateFromRTF(nullptr), NilObjectException);
  EXPECT_THROW(NSAttributedString::CreateFromRTFD(nullptr), NilObjectException);
}

TEST_F(NSAttributedStringTest, AnErrorVariableIsWrittenOnlyWhenThePlatformReportsOne) {
  // A recognisable error put in the variable beforehand. Comparing pointers with held later tells
  // whether a call assigned the variable, which a variable that starts out null could not show as
  // clearly.
  auto held = std::make_shared<Cocoa::NSError>(
      objc::send<::id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("held"), 7L, nullptr), false);
  std::shared_ptr<Cocoa::NSError> error = held;
  std::shared_ptr<NSDictionary> attributes;
  auto rtf = helloWorld()->RTF(NSRange{0, 11}, nullptr);
  NSAttributedString read(rtf, nullptr, attributes, error);
  EXPECT_NE(read.Id(), nullptr);
  // A successful read does not reset the error, so callers must judge success by the result and
  // not by the error variable.
  EXPECT_EQ(error, held);
  auto rtfType = NSDictionary::CreateFromObject(*static_cast<::id*>(NSAttributedString::NSDocumentTypeDocumentAttribute()),
                                                *static_cast<::id*>(NSAttributedString::NSRTFTextDocumentType()));
  EXPECT_NE(helloWorld()->Data(NSRange{0, 11}, rtfType, error), nullptr);
  EXPECT_EQ(error, held);
  // Without a document type the platform writes nothing and says why.
  EXPECT_EQ(helloWorld()->Data(NSRange{0, 11}, nullptr, error), nullptr);
  ASSERT_NE(error, nullptr);
  // A new object has replaced the earlier one, so this failure really was reported through the
  // variable.
  EXPECT_NE(error, held);
}

TEST_F(NSAttributedStringTest, FilesAndFileWrappersRead) {
  const auto path = std::filesystem::temp_directory_path() / "gullrake-text-file.rtf";
  auto rtf = helloWorld()->RTF(NSRange{0, 11}, nullptr);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the reader opens it.
  std::ofstream(path, std::ios::binary) << rtf->StringValue();
  std::shared_ptr<NSDictionary> attributes;
  auto read = NSAttributedString::CreateFromFile(std::make_shared<FolderItem>(path), attributes);
  // Removed before the assertions, because a failing ASSERT returns from the test at once and
  // would leave the file behind.
  std::filesystem::remove(path);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->StringValue(), "Hello world");
  EXPECT_NE(attributes, nullptr);
  // The second route uses a file wrapper held in memory, so the test writes no file for it.
  auto wrapper = helloWorld()->RTFDFileWrapper(NSRange{0, 11}, nullptr);
  ASSERT_NE(wrapper, nullptr);
  std::shared_ptr<NSDictionary> none;
  auto fromWrapper = NSAttributedString::CreateFromRTFD(wrapper, none);
  ASSERT_NE(fromWrapper, nullptr);
  EXPECT_EQ(fromWrapper->StringValue(), "Hello world");
}

TEST_F(NSAttributedStringTest, RemoteURLsAreNotRead) {
  // The host belongs to a range reserved for documentation, so no real server is involved even if
  // a request were made.
  auto remote = std::make_shared<Cocoa::NSURL>(
      objc::send<::id, "URLWithString:">(objc::cls<"NSURL">(), objc::string("http://192.0.2.1/x.rtf")), false);
  std::shared_ptr<NSDictionary> attributes;
  EXPECT_EQ(NSAttributedString::CreateFromURL(remote, attributes), nullptr);
  EXPECT_EQ(NSAttributedString::CreateFromURL(remote, nullptr, attributes), nullptr);
  // A null URL answers null as well, with no exception.
  EXPECT_EQ(NSAttributedString::CreateFromURL(nullptr, attributes), nullptr);
}

TEST_F(NSAttributedStringTest, FormatsThePlatformCannotHandleAnswerNil) {
  auto string = helloWorld();
  auto data = std::make_shared<Cocoa::NSData>(std::string("\xd0\xcf\x11\xe0 not a document"));
  std::shared_ptr<NSDictionary> attributes;
  // Reading this format and writing it in the line below both answer null, so callers need a null
  // check in either direction.
  EXPECT_EQ(NSAttributedString::CreateFromDocFormat(data, attributes), nullptr);
  EXPECT_EQ(string->DocFormat(NSRange{0, 11}, nullptr), nullptr);
  EXPECT_NE(NSAttributedString::CreateFromString_NoAttributes("x"), nullptr);
}

TEST_F(NSAttributedStringTest, HTMLIsReadByTheFrameworksReaderWithoutScripts) {
  auto page = std::make_shared<Cocoa::NSData>(std::string(
      "<html><head><title>Feeds</title><script>document.write('no')</script></head>"
      "<body><b>Bold</b> text <a href=\"item.html\">link</a></body></html>"));
  auto base = std::make_shared<Cocoa::NSURL>(
      objc::send<::id, "URLWithString:">(objc::cls<"NSURL">(), objc::string("file:///feeds/")), false);
  std::shared_ptr<NSDictionary> attributes;
  auto read = NSAttributedString::CreateFromHTML(page, base, attributes);
  ASSERT_NE(read, nullptr);
  // The expected text has no "no" in it, so a match could come just from the script, either from
  // its source shown as text or from its output.
  EXPECT_EQ(read->StringValue().find("no"), std::string::npos);
  EXPECT_NE(read->StringValue().find("Bold text link"), std::string::npos);
  ASSERT_NE(attributes, nullptr);
  // The page title is delivered through the document attributes.
  EXPECT_EQ(objc::text(attributes->Value(constant("NSTitleDocumentAttribute"))), "Feeds");
  NSRange effective;
  // find returns a byte offset, which equals the character index as long as the text before it is
  // ASCII, as on this page.
  auto link = read->GetURL(static_cast<std::uint32_t>(read->StringValue().find("link")), effective);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "absoluteString">(link->Id())), "file:///feeds/item.html");
  // The forms without a base URL read the same page.
  std::shared_ptr<NSDictionary> none;
  EXPECT_NE(NSAttributedString::CreateFromHTML(page, none), nullptr);
  EXPECT_NE(NSAttributedString::CreateFromHTML(page, std::shared_ptr<Cocoa::NSURL>()), nullptr);
  EXPECT_NE(NSAttributedString::CreateFromHTML(page, std::shared_ptr<Cocoa::NSURL>(), none), nullptr);
  // With null data the outcome depends on the form: without an attributes variable it throws, with
  // one it answers null.
  EXPECT_THROW(NSAttributedString::CreateFromHTML(nullptr, base), NilObjectException);
  EXPECT_EQ(NSAttributedString::CreateFromHTML(nullptr, base, none), nullptr);
}

TEST_F(NSAttributedStringTest, ConstantsResolveToThePlatformsVariables) {
  // Repeated calls return the same address, so the pointer can stand for the constant.
  EXPECT_EQ(NSAttributedString::NSFontAttributeName(), NSAttributedString::NSFontAttributeName());
  EXPECT_EQ(*static_cast<::id*>(NSAttributedString::NSFontAttributeName()), constant("NSFontAttributeName"));
  EXPECT_EQ(Constants::ResolveSymbol("NSNoSuchConstantAnywhere"), nullptr);
  // Names GNUstep does not export have variables of their own.
  for (void* missing : {NSAttributedString::NSVerticalGlyphFormAttributeName(),
                        NSAttributedString::NSWebArchiveTextDocumentType(),
                        NSAttributedString::NSTextLayoutSectionsAttribute(),
                        NSAttributedString::NSFileTypeDocumentOption()}) {
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(objc::text(*static_cast<::id*>(missing)).empty());
  }
  // The underline constants are integer variables, not objects, hence the cast to std::int64_t*
  // where the names above are read as id.
  EXPECT_EQ(*static_cast<std::int64_t*>(NSAttributedString::NSUnderlineStyleDouble()), 9);
  EXPECT_EQ(*static_cast<std::int64_t*>(NSAttributedString::NSUnderlinePatternDashDotDot()), 0x400);
  const auto types = NSAttributedString::TextTypes();
  EXPECT_NE(std::find(types.begin(), types.end(), "public.rtf"), types.end());
  EXPECT_FALSE(NSAttributedString::TextUnfilteredTypes().empty());
}

}  // namespace
