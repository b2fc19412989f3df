/*
 * Checks an editable attributed string on two kinds of object. A recording class answers the
 * Objective-C messages, and the tests compare its log with the exact selectors, ranges and order
 * expected. Real strings then show the outcome: text, fonts, return values and exceptions. The
 * recorder's log is shared by every string it makes and is emptied when one is made, so a test
 * reads the log before it makes the next recorder. Much of what is checked is batching: who opens
 * an editing batch, who closes it, and what an exception leaves behind.
 */
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSMutableString.h"
#include "native/text/NSFont.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSMutableParagraphStyle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/text/TextFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Cocoa::NSMutableAttributedString;
using Cocoa::NSRange;
using text_test::constant;
using text_test::dejaVu;
using text_test::fontAt;
using text_test::styled;

class NSMutableAttributedStringTest : public text_test::TextTest {};

// A stand-in for a native editable string of 12 characters that records the messages it is sent.
struct Recording {
  // The method implementations are plain functions with no state of their own, so the log is a
  // function-local static. It is handed out by reference because keyed extends the newest entry in
  // place.
  static std::vector<std::string>& log() {
    static std::vector<std::string> sent;
    return sent;
  }
  // Writes the selector, a space, then location and length: subscriptRange: sent with {2, 3}
  // becomes "subscriptRange: 2,3". The expected logs below depend on this exact spelling.
  static void note(SEL s, NSRange range) {
    log().push_back(std::string(sel_getName(s)) + " " + std::to_string(range.location) + "," +
                    std::to_string(range.length));
  }
  // The fixed length is what makes a widened range visible: a range of length zero shows up in the
  // log as 0,12.
  static unsigned long length(::id, SEL) { return 12; }
  static void plain(::id, SEL s) { log().push_back(sel_getName(s)); }
  static void ranged(::id, SEL s, NSRange range) { note(s, range); }
  // note must run first, since the key is appended to the entry it has just pushed. In the other
  // order the key would land on the previous message, or on no entry at all when the log is empty.
  static void keyed(::id, SEL s, ::id key, NSRange range) {
    note(s, range);
    log().back() += " " + objc::text(key);
  }
  // The value is left out of the log, so tests that use this compare only key and range. keyed
  // ignores its receiver, which is why nullptr will do there.
  static void valued(::id, SEL s, ::id key, ::id, NSRange range) { keyed(nullptr, s, key, range); }

  // The class is registered once, in the initialiser of a static, because the runtime takes a
  // class name only once. The log is cleared on every call. The object comes from new and is
  // therefore owned, which is what the true passed to the wrapper goes with.
  static NSMutableAttributedString make() {
    static const Class made = [] {
      objc::ClassBuilder builder("GullrakeRecordingString", "NSObject");
      builder.method("length", objc::implementation(length), "Q@:")
          .method("beginEditing", objc::implementation(plain), "v@:")
          .method("endEditing", objc::implementation(plain), "v@:");
      // These selectors share one signature, a single range and no result, so one implementation
      // serves them and tells them apart by the selector it receives.
      for (const char* name : {"fixAttributesInRange:", "subscriptRange:", "superscriptRange:", "unscriptRange:",
                               "deleteCharactersInRange:"})
        builder.method(name, objc::implementation(ranged), "v@:{_NSRange=QQ}");
      builder.method("removeAttribute:range:", objc::implementation(keyed), "v@:@{_NSRange=QQ}");
      builder.method("addAttribute:value:range:", objc::implementation(valued), "v@:@@{_NSRange=QQ}");
      return builder.registerClass();
    }();
    log().clear();
    return NSMutableAttributedString(objc::send<::id, "new">(made), true);
  }
};

using Log = std::vector<std::string>;

double pointSize(::id font) { return objc::send<double, "pointSize">(font); }

// Outside a batch, Subscript sends its own begin and end around the change and the attribute
// fixing. Inside the caller's batch only the change and the fixing are sent, and the batch stays
// open until the caller ends it.
TEST_F(NSMutableAttributedStringTest, ScriptsOpenABatchOfTheirOwnOnlyWhenNoneIsOpen) {
  {
    auto string = Recording::make();
    string.Subscript(NSRange{2, 3});
    EXPECT_FALSE(string.IsEditing());
    EXPECT_EQ(Recording::log(), (Log{"beginEditing", "subscriptRange: 2,3", "fixAttributesInRange: 2,3", "endEditing"}));
  }
  {
    auto string = Recording::make();
    string.BeginEditing();
    // Length zero discards the location as well: {5, 0} is sent as 0,12, not as 5,7. The {1, 1}
    // after it goes out unchanged.
    string.Superscript(NSRange{5, 0});
    string.Unscript(NSRange{1, 1});
    EXPECT_TRUE(string.IsEditing());
    string.EndEditing();
    EXPECT_EQ(Recording::log(), (Log{"beginEditing", "superscriptRange: 0,12", "fixAttributesInRange: 0,12",
                                     "unscriptRange: 1,1", "fixAttributesInRange: 1,1", "endEditing"}));
  }
}

// Beginning twice sends one beginEditing, and the first EndEditing already closes the batch, so
// callers can't count on pairs. The second EndEditing still reaches the native string, which gives
// one begin and two ends in the log.
TEST_F(NSMutableAttributedStringTest, BatchesDoNotNestAndEndEditingAlwaysSends) {
  {
    auto string = Recording::make();
    string.BeginEditing();
    string.BeginEditing();
    string.EndEditing();
    EXPECT_FALSE(string.IsEditing());
    string.EndEditing();
    EXPECT_EQ(Recording::log(), (Log{"beginEditing", "endEditing", "endEditing"}));
  }
  // A wrapper that goes with its batch open closes it.
  {
    auto string = Recording::make();
    string.BeginEditing();
  }
  // The log is read after the block because the closing endEditing is sent only when the wrapper
  // is destroyed.
  EXPECT_EQ(Recording::log(), (Log{"beginEditing", "endEditing"}));
}

// Deletion is the exception to the widening: {5, 0} is sent as 5,0 and removes nothing, where
// widening it would empty the string. Of these calls only FixAttributes puts a batch around its
// message.
TEST_F(NSMutableAttributedStringTest, ARangeOfLengthZeroStandsForTheWholeString) {
  auto string = Recording::make();
  string.FixAttributes(NSRange{5, 0});
  string.AddAttribute("Custom", Variant(1), NSRange{5, 0});
  string.RemoveAttribute("Custom", NSRange{5, 0});
  string.DeleteCharactersInRange(NSRange{5, 0});
  EXPECT_EQ(Recording::log(), (Log{"beginEditing", "fixAttributesInRange: 0,12", "endEditing",
                                   "addAttribute:value:range: 0,12 Custom", "removeAttribute:range: 0,12 Custom",
                                   "deleteCharactersInRange: 5,0"}));
  // An empty string's whole range is empty.
  NSMutableAttributedString empty;
  // Here the widened range is {0, 0} again, so the fixing has to accept a range without
  // characters.
  empty.FixAttributes(NSRange{0, 0});
  EXPECT_EQ(empty.Length(), 0u);
}

TEST_F(NSMutableAttributedStringTest, AttributeNamesResolveAlikeForAddingAndRemoving) {
  auto string = Recording::make();
  // The expected key is the text held by the exported constant, looked up at run time, so the test
  // doesn't depend on how the framework spells it.
  const std::string colour = objc::text(constant("NSForegroundColorAttributeName"));
  EXPECT_TRUE(string.AddAttribute("NSForegroundColorAttributeName", Variant(1), NSRange{0, 1}));
  EXPECT_TRUE(string.RemoveAttribute("NSForegroundColorAttributeName", NSRange{0, 1}));
  EXPECT_TRUE(string.RemoveAttribute("custom key", NSRange{0, 1}));
  // A constant nothing exports, and a pseudo-attribute, are no keys: nothing is sent.
  EXPECT_FALSE(string.AddAttribute("NSNoSuchAttributeName", Variant(1), NSRange{0, 1}));
  EXPECT_FALSE(string.RemoveAttribute("NSNoSuchAttributeName", NSRange{0, 1}));
  EXPECT_FALSE(string.RemoveAttribute("durirezu_Bold", NSRange{0, 1}));
  // Only the accepted calls appear. The constant's name has been replaced by its text, while
  // "custom key" went out as it was written.
  EXPECT_EQ(Recording::log(), (Log{"addAttribute:value:range: 0,1 " + colour, "removeAttribute:range: 0,1 " + colour,
                                   "removeAttribute:range: 0,1 custom key"}));
  // The value is converted first, for every name.
  EXPECT_THROW(string.AddAttribute("durirezu_Bold", Variant(std::make_shared<Object>()), NSRange{0, 1}),
               TypeMismatchException);
}

// The zero-length range covers both font runs, so each run's font has to be converted by itself;
// one font for the whole range would lose either the serif face or size 20. The name is written
// here in another letter case than below, and both are accepted.
TEST_F(NSMutableAttributedStringTest, BoldAndItalicGiveEachFontRunItsTraitAndKeepItsSize) {
  // "abcdef": "abc" in DejaVu Sans 12, "def" in DejaVu Serif 20.
  NSMutableAttributedString string(styled("abcdef", dejaVu(12), 0, 3), true);
  // The second font is set by a direct native message, so the setup doesn't rely on the
  // AddAttribute being tested.
  objc::send<void, "addAttribute:value:range:">(string.Id(), constant("NSFontAttributeName"),
                                                dejaVu(20, "DejaVuSerif"), NSRange{3, 3});
  ASSERT_TRUE(string.AddAttribute("DURIREZU_bold", Variant(), NSRange{0, 0}));
  EXPECT_EQ(objc::text(objc::send<::id, "fontName">(fontAt(string.Id(), 0))), "DejaVuSans-Bold");
  EXPECT_EQ(pointSize(fontAt(string.Id(), 2)), 12);
  EXPECT_EQ(objc::text(objc::send<::id, "fontName">(fontAt(string.Id(), 4))), "DejaVuSerif-Bold");
  EXPECT_EQ(pointSize(fontAt(string.Id(), 5)), 20);
  // No font at the range's start, or a start outside the string: False, nothing changed.
  NSMutableAttributedString plain("plain");
  EXPECT_FALSE(plain.AddAttribute("durirezu_Italic", Variant(), NSRange{0, 0}));
  EXPECT_EQ(fontAt(plain.Id(), 0), nullptr);
  NSMutableAttributedString empty;
  EXPECT_FALSE(empty.AddAttribute("durirezu_Bold", Variant(), NSRange{0, 0}));
  // Index 6 is one past the last of the six characters, so no font can be read there and the
  // answer is False.
  EXPECT_FALSE(string.AddAttribute("durirezu_Bold", Variant(), NSRange{6, 2}));
}

// The edits build on each other: "world" becomes "hello world", then "hello world!". A change to
// an early step shifts the ranges used later.
TEST_F(NSMutableAttributedStringTest, EditsOfARealString) {
  NSMutableAttributedString string("world");
  string.InsertAttributedString(std::make_shared<Cocoa::NSAttributedString>("hello "), 0);
  string.AppendAttributedString(std::make_shared<Cocoa::NSAttributedString>("!"));
  EXPECT_EQ(string.StringValue(), "hello world!");
  string.ReplaceCharactersInRange(NSRange{0, 5}, std::make_shared<Cocoa::NSString>(objc::string("HELLO"), false));
  // "HELLO" is as long as the text it replaced, so the string still has 12 characters and index 11
  // is the exclamation mark.
  string.DeleteCharactersInRange(NSRange{11, 1});
  EXPECT_EQ(string.MutableString()->StringValue(), "HELLO world");
  ASSERT_TRUE(string.AddAttribute("NSFontAttributeName", Variant(std::make_shared<Cocoa::NSFont>(dejaVu(30), false)),
                                  NSRange{0, 5}));
  EXPECT_EQ(pointSize(fontAt(string.Id(), 1)), 30);
  EXPECT_TRUE(string.RemoveAttribute("NSFontAttributeName", NSRange{0, 0}));
  EXPECT_EQ(fontAt(string.Id(), 1), nullptr);
  string.SetAttributedString(std::make_shared<Cocoa::NSAttributedString>("new"));
  EXPECT_EQ(string.StringValue(), "new");
  // Null arguments must be refused before anything changes, hence the check after the loop that
  // the text is still "new". The two replacements spell out their pointer types because a bare
  // nullptr would fit both overloads.
  for (auto edit : std::vector<std::function<void()>>{
           [&] { string.AppendAttributedString(nullptr); }, [&] { string.InsertAttributedString(nullptr, 0); },
           [&] { string.SetAttributedString(nullptr); }, [&] { string.SetAttributes(nullptr, NSRange{0, 1}); },
           [&] { string.ReplaceCharactersInRange(NSRange{0, 1}, std::shared_ptr<Cocoa::NSString>()); },
           [&] { string.ReplaceCharactersInRange(NSRange{0, 1}, std::shared_ptr<Cocoa::NSAttributedString>()); }})
    EXPECT_THROW(edit(), NilObjectException);
  EXPECT_EQ(string.StringValue(), "new");
}

TEST_F(NSMutableAttributedStringTest, ABatchOpenedForAFailedEditIsClosed) {
  NSMutableAttributedString string("abc");
  // The range starts inside the three characters but runs far past them. Subscript has opened the
  // batch itself, so it must also close it while the exception passes through.
  EXPECT_THROW(string.Subscript(NSRange{2, 40}), OutOfBoundsException);
  EXPECT_FALSE(string.IsEditing());
  // The string still processes edits: a batch left open would hold them back.
  string.AppendAttributedString(std::make_shared<Cocoa::NSAttributedString>("d"));
  EXPECT_EQ(string.StringValue(), "abcd");
}

// Default gives a new wrapper on every call around the same native style, so the pointers differ
// and the Ids agree. Compare Ids when asking whether two styles are the same object.
TEST_F(NSMutableAttributedStringTest, ParagraphStyles) {
  auto first = Cocoa::NSParagraphStyle::Default();
  auto second = Cocoa::NSParagraphStyle::Default();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Id(), second->Id());
  // The changes go to a mutable copy because the default style is shared. The copy is owned by its
  // caller, hence the true.
  Cocoa::NSMutableParagraphStyle style(objc::send<::id, "mutableCopy">(first->Id()), true);
  style.LineBreakMode(4);
  EXPECT_EQ(style.LineBreakMode(), 4);
  EXPECT_FALSE(style.NoLongerMutable);
}

}  // namespace
