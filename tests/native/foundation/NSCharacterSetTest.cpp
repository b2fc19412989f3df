/*
 * Checks the immutable and mutable character set wrappers against native sets. A table of standard
 * sets runs through both factory families, and further tables compare sets by the text that
 * AllowedCharacters gives, which makes contents easy to state. The rest covers membership queries,
 * bitmaps in memory and on disk, ownership of copies, edits in place and the handling of absent
 * sets. Most tests open an autorelease pool first, so that temporary native objects have somewhere
 * to go.
 */
#include "native/foundation/NSCharacterSet.h"

#include "native/foundation/NSMutableCharacterSet.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

using Cocoa::NSCharacterSet;
using Cocoa::NSMakeRange;
using Cocoa::NSMutableCharacterSet;

using Factory = std::function<std::shared_ptr<NSCharacterSet>()>;

// One row of the standard set table. The samples are strings and not single chars, because some
// characters take several bytes in UTF-8.
struct StandardSet {
  const char* name;
  Factory immutable;
  Factory mutableForm;
  const char* member;
  const char* nonMember;
};

// Wraps both factories in lambdas of one type. The mutable result is converted to a pointer to the
// base class, which lets a single loop test both forms through the same interface.
template <class F, class G>
StandardSet standard(const char* name, F immutable, G mutableForm, const char* member, const char* nonMember) {
  return {name, [=] { return immutable(); }, [=] { return std::shared_ptr<NSCharacterSet>(mutableForm()); }, member, nonMember};
}

const std::vector<StandardSet>& standardSets() {
  // Built on the first call and kept, so the returned reference stays valid. Each row pairs a
  // character inside the set with one outside it; the outsider is often a near miss, such as a
  // space for the newlines or Q for lower case.
  static const std::vector<StandardSet> sets = {
      standard("alphanumeric", NSCharacterSet::AlphanumericCharacterSet, NSMutableCharacterSet::AlphanumericCharacterSet, "7", "-"),
      standard("capitalized", NSCharacterSet::CapitalizedLetterCharacterSet, NSMutableCharacterSet::CapitalizedLetterCharacterSet,
               "\xC7\x85", "a"),
      standard("control", NSCharacterSet::ControlCharacterSet, NSMutableCharacterSet::ControlCharacterSet, "\x01", "a"),
      standard("digits", NSCharacterSet::DecimalDigitCharacterSet, NSMutableCharacterSet::DecimalDigitCharacterSet, "5", "x"),
      standard("decomposable", NSCharacterSet::DecomposableCharacterSet, NSMutableCharacterSet::DecomposableCharacterSet,
               "\xC3\xA9", "e"),
      standard("illegal", NSCharacterSet::IllegalCharacterSet, NSMutableCharacterSet::IllegalCharacterSet, "\xEF\xBF\xBF", "a"),
      standard("letters", NSCharacterSet::LetterCharacterSet, NSMutableCharacterSet::LetterCharacterSet, "q", "1"),
      standard("lower case", NSCharacterSet::LowercaseLetterCharacterSet, NSMutableCharacterSet::LowercaseLetterCharacterSet, "q",
               "Q"),
      standard("newlines", NSCharacterSet::NewlineCharacterSet, NSMutableCharacterSet::NewlineCharacterSet, "\n", " "),
      standard("non-base", NSCharacterSet::NonBaseCharacterSet, NSMutableCharacterSet::NonBaseCharacterSet, "\xCC\x81", "a"),
      standard("punctuation", NSCharacterSet::PunctuationCharacterSet, NSMutableCharacterSet::PunctuationCharacterSet, "!", "a"),
      standard("symbols", NSCharacterSet::SymbolCharacterSet, NSMutableCharacterSet::SymbolCharacterSet, "+", "a"),
      standard("upper case", NSCharacterSet::UppercaseLetterCharacterSet, NSMutableCharacterSet::UppercaseLetterCharacterSet, "Q",
               "q"),
      standard("white space and newlines", NSCharacterSet::WhitespaceAndNewlineCharacterSet,
               NSMutableCharacterSet::WhitespaceAndNewlineCharacterSet, "\n", "a"),
      standard("white space", NSCharacterSet::WhitespaceCharacterSet, NSMutableCharacterSet::WhitespaceCharacterSet, "\t", "a"),
  };
  return sets;
}

TEST(NSCharacterSet, StandardSetsHoldTheirCharacters) {
  objc::AutoreleasePool pool;
  for (const StandardSet& s : standardSets()) {
    for (const Factory& make : {s.immutable, s.mutableForm}) {
      const auto set = make();
      ASSERT_NE(set, nullptr) << s.name;
      ASSERT_NE(set->Id(), nullptr) << s.name;
      EXPECT_TRUE(set->CharacterIsMember(s.member)) << s.name;
      EXPECT_FALSE(set->CharacterIsMember(s.nonMember)) << s.name;
      // The first wrapper is still held while the second is made, so the two addresses cannot
      // match by reuse of freed memory.
      EXPECT_NE(make(), set) << s.name << ": every call makes a new wrapper";
    }
  }
}

// AllowedCharacters lists members by code point, not in the order they were given, and covers the
// first plane alone, code points 0 to 0xFFFF. A set holding just 0x10000 therefore gives an empty
// text although it has a member.
TEST(NSCharacterSet, MembersOfThePlaneComeOutInOrder) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* name;
    std::shared_ptr<NSCharacterSet> set;
    std::string allowed;
  };
  // Ranges are a start and a count: (65, 3) is 65, 66 and 67, or ABC, and (0xFFFE, 2) ends exactly
  // on 0xFFFF, the last code point of the plane.
  const Case cases[] = {
      {"from a text", NSCharacterSet::CreateFromString("ba"), "ab"},
      {"from a range", NSCharacterSet::CharacterSetWithRange(NSMakeRange(65, 3)), "ABC"},
      {"the top of the plane", NSCharacterSet::CharacterSetWithRange(NSMakeRange(0xFFFE, 2)), "\xEF\xBF\xBE\xEF\xBF\xBF"},
      {"beyond the plane", NSCharacterSet::CharacterSetWithRange(NSMakeRange(0x10000, 1)), ""},
      {"nothing", NSCharacterSet::CreateFromString(""), ""},
      {"a mutable copy", NSCharacterSet::CreateFromString("zy")->MakeMutableCopy(), "yz"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.set, nullptr) << c.name;
    EXPECT_EQ(c.set->AllowedCharacters(), c.allowed) << c.name;
  }
  // A wrapper around nil throws here, whereas a set without members gives an empty text.
  EXPECT_THROW(NSCharacterSet(nullptr, false).AllowedCharacters(), NilObjectException);
}

TEST(NSCharacterSet, MembershipQueries) {
  objc::AutoreleasePool pool;
  const auto ab = NSCharacterSet::CreateFromString("ab");
  EXPECT_TRUE(ab->CharacterIsMember("a"));
  // The first character of the text decides: "az" passes because of its a, "za" fails because of
  // its z, and an empty text has no character to find.
  EXPECT_TRUE(ab->CharacterIsMember("az"));
  EXPECT_FALSE(ab->CharacterIsMember("za"));
  EXPECT_FALSE(ab->CharacterIsMember(""));
  EXPECT_TRUE(ab->LongCharacterIsMember('b'));
  EXPECT_FALSE(ab->LongCharacterIsMember('c'));
  EXPECT_TRUE(ab->HasMemberInPlane(0));
  EXPECT_FALSE(ab->HasMemberInPlane(1));

  // The long query takes a whole code point, so it reaches past 0xFFFF. The plane is the code
  // point divided by 0x10000, which puts 0x10000 in plane 1.
  const auto supplementary = NSCharacterSet::CharacterSetWithRange(NSMakeRange(0x10000, 1));
  EXPECT_TRUE(supplementary->LongCharacterIsMember(0x10000));
  EXPECT_FALSE(supplementary->LongCharacterIsMember(0x10001));
  EXPECT_TRUE(supplementary->HasMemberInPlane(1));

  const auto letters = NSCharacterSet::LetterCharacterSet();
  EXPECT_TRUE(letters->IsSupersetOfSet(ab));
  EXPECT_FALSE(ab->IsSupersetOfSet(letters));
  const auto inverted = ab->InvertedSet();
  ASSERT_NE(inverted, nullptr);
  EXPECT_FALSE(inverted->CharacterIsMember("a"));
  EXPECT_TRUE(inverted->CharacterIsMember("c"));
}

TEST(NSCharacterSet, BitmapsRoundTripAndFilesRead) {
  objc::AutoreleasePool pool;
  const auto abc = NSCharacterSet::CharacterSetWithRange(NSMakeRange(65, 3));
  // The bitmap holds one bit per code point. C is 67, which falls in byte 67 / 8 = 8, so nine
  // bytes are enough, against 8192 for a full plane.
  const auto bitmap = abc->BitmapRepresentation();
  ASSERT_NE(bitmap, nullptr);
  // GNUstep's bitmap ends with the byte of the last member: reading it must stop there.
  EXPECT_EQ(bitmap->Length(), 9);
  EXPECT_EQ(abc->AllowedCharacters(), "ABC");
  EXPECT_EQ(NSCharacterSet::CharacterSetWithBitmapRepresentation(bitmap)->AllowedCharacters(), "ABC");
  EXPECT_EQ(NSMutableCharacterSet::CharacterSetWithBitmapRepresentation(bitmap)->AllowedCharacters(), "ABC");

  // The process id keeps test runs that overlap on one machine from sharing the file.
  const auto file = std::filesystem::temp_directory_path() / ("charset-" + std::to_string(::getpid()) + ".bitmap");
  ASSERT_TRUE(bitmap->WriteToFile(file, true));
  EXPECT_EQ(NSCharacterSet::CreateFromFile(file)->AllowedCharacters(), "ABC");
  EXPECT_EQ(NSMutableCharacterSet::CharacterSetWithContentsOfFile(file)->AllowedCharacters(), "ABC");
  std::filesystem::remove(file);
  // GNUstep answers an empty set for a file it cannot read.
  const auto unread = NSCharacterSet::CreateFromFile(file.parent_path() / "missing.bitmap");
  ASSERT_NE(unread, nullptr);
  EXPECT_EQ(unread->AllowedCharacters(), "");
  // An empty path gives null, unlike a path that cannot be read, which gives a set without
  // members. Callers have to tell the two apart.
  EXPECT_EQ(NSCharacterSet::CreateFromFile({}), nullptr);
  EXPECT_EQ(NSMutableCharacterSet::CharacterSetWithContentsOfFile({}), nullptr);
}

TEST(NSCharacterSet, ValueIsTheWrapperAndCopiesAreOwned) {
  objc::AutoreleasePool pool;
  const auto set = NSCharacterSet::CreateFromString("x");
  // Compares pointers: the variant hands back this very wrapper, not a new one around the same
  // native set.
  EXPECT_EQ(set->VariantValue().As<NSCharacterSet>(), set);
  const auto copy = set->MakeMutableCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Id(), set->Id());
  // A count of 1 means that the wrapper holds the sole retain, with no extra one waiting for the
  // pool to drain.
  EXPECT_EQ(native_test::retainCount(copy->Id()), 1U);
  // The underscore (0x5F) sorts before x (0x78), hence "_x". The source set keeps its own
  // contents, which shows that the copy shares no storage with it.
  copy->AddCharacters("_");
  EXPECT_EQ(copy->AllowedCharacters(), "_x");
  EXPECT_EQ(set->AllowedCharacters(), "x");
}

TEST(NSMutableCharacterSet, EditsChangeTheSetInPlace) {
  objc::AutoreleasePool pool;
  using Edit = std::function<void(NSMutableCharacterSet&)>;
  const auto bc = NSCharacterSet::CreateFromString("bc");
  const auto none = std::make_shared<NSCharacterSet>(nullptr, false);
  struct Case {
    const char* name;
    Edit edit;
    std::string allowed;
  };
  // Every edit starts from "ab". Adding the range ('c', 2) brings in c and d; removing "bq" drops
  // b and ignores q, which was never a member. A null string and a wrapper around nil both leave
  // the set as it was.
  const Case cases[] = {
      {"add a range", [](auto& s) { s.AddCharacters(NSMakeRange('c', 2)); }, "abcd"},
      {"add a text", [](auto& s) { s.AddCharacters("zb"); }, "abz"},
      {"add a native string", [](auto& s) { s.AddCharactersInString(Cocoa::NSString(std::string("y")).Id()); }, "aby"},
      {"remove a range", [](auto& s) { s.RemoveCharacters(NSMakeRange('a', 1)); }, "b"},
      {"remove a text", [](auto& s) { s.RemoveCharacters("bq"); }, "a"},
      {"remove a string", [](auto& s) { s.RemoveCharactersInString(std::make_shared<Cocoa::NSString>(std::string("a"))); }, "b"},
      {"remove no string", [](auto& s) { s.RemoveCharactersInString(nullptr); }, "ab"},
      {"remove a string of nil", [](auto& s) { s.RemoveCharactersInString(std::make_shared<Cocoa::NSString>(nullptr, false)); }, "ab"},
      {"intersect", [&](auto& s) { s.Intersect(bc); }, "b"},
      {"form the intersection", [&](auto& s) { s.FormIntersectionWithCharacterSet(bc); }, "b"},
      {"unite", [&](auto& s) { s.Union(bc); }, "abc"},
      {"form the union", [&](auto& s) { s.FormUnionWithCharacterSet(bc); }, "abc"},
      {"invert twice", [](auto& s) { s.Invert(); s.Invert(); }, "ab"},
  };
  for (const Case& c : cases) {
    // Made afresh for each case, since the edits work in place and would otherwise carry over into
    // the next row.
    const auto set = NSMutableCharacterSet::CharacterSetWithCharactersInString("ab");
    ASSERT_NE(set, nullptr) << c.name;
    c.edit(*set);
    EXPECT_EQ(set->AllowedCharacters(), c.allowed) << c.name;
  }
  // A single inversion leaves nearly the whole plane as members, so it is checked by two samples
  // and not by its full text.
  const auto inverted = NSMutableCharacterSet::CharacterSetWithCharactersInString("ab");
  inverted->Invert();
  EXPECT_FALSE(inverted->CharacterIsMember("a"));
  EXPECT_TRUE(inverted->CharacterIsMember("c"));
}

// The two Form members throw on a null set and leave the contents alone. Union treats null, and a
// wrapper around nil, as nothing to add. Code that swaps one family for the other changes what
// happens on null.
TEST(NSMutableCharacterSet, AbsentSetsAreRefusedOnlyByTheFormMembers) {
  objc::AutoreleasePool pool;
  NSMutableCharacterSet set;
  ASSERT_NE(set.Id(), nullptr);
  set.AddCharacters("ab");
  EXPECT_THROW(set.FormIntersectionWithCharacterSet(nullptr), NilObjectException);
  EXPECT_THROW(set.FormUnionWithCharacterSet(nullptr), NilObjectException);
  EXPECT_EQ(set.AllowedCharacters(), "ab");
  set.Union(nullptr);
  EXPECT_EQ(set.AllowedCharacters(), "ab");
  set.Union(std::make_shared<NSCharacterSet>(nullptr, false));
  EXPECT_EQ(set.AllowedCharacters(), "ab");
}

TEST(NSMutableCharacterSet, FactoriesMakeEditableSets) {
  objc::AutoreleasePool pool;
  const auto identifier = NSMutableCharacterSet::LetterCharacterSet();
  // The edit must stay in this set: the immutable letters fetched afterwards still lack the
  // underscore.
  identifier->AddCharacters("_");
  EXPECT_TRUE(identifier->CharacterIsMember("_"));
  EXPECT_FALSE(NSCharacterSet::LetterCharacterSet()->CharacterIsMember("_"));
  // Starting at '0' with a count of 3 gives 0, 1 and 2; taking out 1 leaves "02", so a removal can
  // split a range.
  const auto range = NSMutableCharacterSet::CharacterSetWithRange(NSMakeRange('0', 3));
  range->RemoveCharacters("1");
  EXPECT_EQ(range->AllowedCharacters(), "02");
  EXPECT_EQ(NSMutableCharacterSet().AllowedCharacters(), "");
}

}  // namespace
