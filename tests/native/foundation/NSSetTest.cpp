/*
 * Checks that the native set wrapper keeps distinct members, answers queries by equality, and
 * derives new sets without changing the one it started from. Small helpers turn lists of text into
 * native strings, arrays and sets, and another reads a set back as sorted text for comparison.
 * Tables run the creation paths and the derived sets through common loops. The last test uses
 * mutable dictionaries as members, since their contents show whether a message sent through the
 * set reached them.
 */
#include "native/foundation/NSSet.h"

#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSNumber.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Cocoa::NSArray;
using Cocoa::NSObject;
using Cocoa::NSSet;
using Cocoa::NSString;
using Objects = std::vector<std::shared_ptr<NSObject>>;
using Texts = std::vector<std::string>;

// Typed as the base object so that the result can go straight into a member list or be passed as a
// plain object argument.
std::shared_ptr<NSObject> text(const std::string& value) { return std::make_shared<NSString>(value); }

std::shared_ptr<NSArray> arrayOf(const Texts& texts) { return std::make_shared<NSArray>(texts); }

std::shared_ptr<NSSet> setOf(const Texts& texts) { return NSSet::CreateWithArray(arrayOf(texts)); }

// The members' texts in sorted order.
Texts members(const NSSet& set) {
  // A set promises no order, so without sorting the comparisons with a fixed list could fail by
  // chance.
  Texts texts = set.AllObjects()->StringValues();
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(NSSet, EveryCreationPathHoldsDistinctMembers) {
  objc::AutoreleasePool pool;
  const auto b = text("b");
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSSet>()> make;
    Texts expected;
  };
  // Repeated members are given on purpose: "b", "a", "b" must come out as two members, and passing
  // the same wrapper twice must count once. Comparing the count with the expected list confirms
  // that nothing was stored double.
  const Case cases[] = {
      {"from an array", [] { return std::make_shared<NSSet>(arrayOf({"b", "a", "b"})); }, {"a", "b"}},
      {"from no array", [] { return std::make_shared<NSSet>(std::shared_ptr<NSArray>()); }, {}},
      {"from members", [&] { return std::make_shared<NSSet>(Objects{b, text("c"), b}); }, {"b", "c"}},
      {"from a set", [] { return std::make_shared<NSSet>(setOf({"x"})); }, {"x"}},
      {"copying the items", [] { return std::make_shared<NSSet>(setOf({"x", "y"}), true); }, {"x", "y"}},
      {"factory", [] { return NSSet::Create(); }, {}},
      {"factory from an array", [] { return NSSet::CreateWithArray(arrayOf({"q"})); }, {"q"}},
      {"factory of one object", [&] { return NSSet::CreateWithObject(b); }, {"b"}},
      {"factory of members", [&] { return NSSet::CreateWithObjects({b, text("a")}); }, {"a", "b"}},
      {"factory from a set", [] { return NSSet::CreateWithSet(setOf({"s", "t"})); }, {"s", "t"}},
  };
  for (const Case& c : cases) {
    const auto set = c.make();
    ASSERT_NE(set, nullptr) << c.name;
    ASSERT_NE(set->Id(), nullptr) << c.name;
    EXPECT_EQ(members(*set), c.expected) << c.name;
    EXPECT_EQ(set->Count(), c.expected.size()) << c.name;
  }
}

TEST(NSSet, EmptyListsAndAbsentMembers) {
  objc::AutoreleasePool pool;
  // An empty list of members leaves the constructed wrapper holding nil, and the matching factory
  // returns null. That differs from Create below, which gives a real set with no members.
  NSSet none(Objects{});
  EXPECT_EQ(none.Id(), nullptr);
  EXPECT_EQ(none.Count(), 0U);
  EXPECT_EQ(NSSet::CreateWithObjects({}), nullptr);
  EXPECT_EQ(NSSet::CreateWithObject(nullptr), nullptr);
  // A null among listed members throws instead of ending the list early or being skipped. Asking
  // whether a set contains null is merely false, because nothing would be stored.
  EXPECT_THROW(NSSet(Objects{text("a"), nullptr}), NilObjectException);
  EXPECT_THROW(NSSet::CreateWithObjects({nullptr}), NilObjectException);
  EXPECT_THROW(setOf({"a"})->SetByAddingObject(nullptr), NilObjectException);
  const auto empty = NSSet::Create();
  EXPECT_EQ(empty->AnyObject(), nullptr);
  EXPECT_EQ(empty->AllObjects()->Count(), 0U);
  EXPECT_FALSE(empty->ContainsObject(nullptr));
}

TEST(NSSet, QueriesBetweenSets) {
  objc::AutoreleasePool pool;
  const auto ab = setOf({"a", "b"});
  const auto abc = setOf({"a", "b", "c"});
  const auto xy = setOf({"x", "y"});
  // The argument is a newly made string, so a match has to come from equal text rather than from
  // the same object.
  EXPECT_TRUE(ab->ContainsObject(text("a")));
  EXPECT_FALSE(ab->ContainsObject(text("c")));
  EXPECT_TRUE(ab->IsSubsetOf(abc));
  EXPECT_FALSE(abc->IsSubsetOf(ab));
  EXPECT_TRUE(ab->Intersects(abc));
  EXPECT_FALSE(ab->Intersects(xy));
  EXPECT_TRUE(ab->IsEqual(setOf({"b", "a"})));
  EXPECT_FALSE(ab->IsEqual(abc));
  EXPECT_FALSE(ab->IsEqual(nullptr));
  EXPECT_NE(ab->Description(nullptr).find('a'), std::string::npos);
  EXPECT_EQ(ab->Description(nullptr), ab->Description());
}

TEST(NSSet, MembersComeOutAsPlainWrappersArraysAndEnumerators) {
  objc::AutoreleasePool pool;
  const auto one = setOf({"only"});
  const auto any = one->AnyObject();
  ASSERT_NE(any, nullptr);
  // typeid on the dereferenced pointer gives the dynamic type. The wrapper is therefore exactly
  // the base class although the native object inside is a string, and a cast to the string wrapper
  // would fail; the text is read through the native id.
  EXPECT_EQ(typeid(*any), typeid(NSObject));
  EXPECT_EQ(objc::text(any->Id()), "only");
  const auto enumerator = setOf({"a", "b"})->Enumerator();
  ASSERT_NE(enumerator, nullptr);
  Texts seen;
  // The enumerator hands out raw native pointers, not wrappers, and nil marks the end. The order
  // is not fixed, hence the sort before comparing.
  for (::id member = enumerator->NextObject(); member != nullptr; member = enumerator->NextObject()) seen.push_back(objc::text(member));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (Texts{"a", "b"}));

  ::id byDescription = objc::send<::id, "sortDescriptorWithKey:ascending:">(objc::cls<"NSSortDescriptor">(), objc::string("description"),
                                                                            static_cast<BOOL>(false));
  // The descriptor was made with ascending set to false, so b, c, a come back as c, b, a. It
  // travels inside a plain object wrapper.
  const auto descriptors = std::make_shared<NSArray>(Objects{std::make_shared<NSObject>(byDescription, false)});
  EXPECT_EQ(setOf({"b", "c", "a"})->SortedArray(descriptors)->StringValues(), (Texts{"c", "b", "a"}));
}

TEST(NSSet, DerivedSetsLeaveTheReceiverAlone) {
  objc::AutoreleasePool pool;
  const auto ab = setOf({"a", "b"});
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSSet>()> derive;
    Texts expected;
  };
  ::id predicate = objc::send<::id, "predicateWithFormat:">(objc::cls<"NSPredicate">(), objc::string("SELF BEGINSWITH 'a'"));
  const auto beginsWithA = std::make_shared<Cocoa::NSPredicate>(predicate, false);
  // Adding a member that is already there still has to give a different native set with the same
  // two members. The filtered row starts from its own three words, of which "apple" and "avocado"
  // begin with the letter a.
  const Case cases[] = {
      {"one more", [&] { return ab->SetByAddingObject(text("c")); }, {"a", "b", "c"}},
      {"one already there", [&] { return ab->SetByAddingObject(text("a")); }, {"a", "b"}},
      {"an array's members", [&] { return ab->SetByAddingObjectsFromArray(arrayOf({"b", "d"})); }, {"a", "b", "d"}},
      {"a set's members", [&] { return ab->SetByAddingObjectsFromSet(setOf({"e"})); }, {"a", "b", "e"}},
      {"filtered", [&] { return setOf({"apple", "avocado", "banana"})->FilteredSet(beginsWithA); }, {"apple", "avocado"}},
  };
  for (const Case& c : cases) {
    const auto derived = c.derive();
    ASSERT_NE(derived, nullptr) << c.name;
    EXPECT_NE(derived->Id(), ab->Id()) << c.name;
    EXPECT_EQ(members(*derived), c.expected) << c.name;
    EXPECT_EQ(members(*ab), (Texts{"a", "b"})) << c.name;
  }
}

TEST(NSSet, KeyValueCodingAndPerformingReachEveryMember) {
  objc::AutoreleasePool pool;

  const auto first = Cocoa::NSMutableDictionary::Create();
  const auto second = Cocoa::NSMutableDictionary::Create();
  // The differing names keep the two dictionaries unequal, so the set holds both; with equal
  // contents they would collapse into one member. The shared "other" entry is there to survive the
  // later removal of "name".
  first->Value(objc::string("name"), objc::string("one"));
  second->Value(objc::string("name"), objc::string("two"));
  first->Value(objc::string("other"), objc::string("kept"));
  second->Value(objc::string("other"), objc::string("kept"));
  NSSet dictionaries(Objects{first, second});

  const auto names = dictionaries.Value("name");
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(typeid(*names), typeid(NSObject));
  // Reading a key through the set gathers the members' values into a new set. It arrives as a
  // plain object, so it is wrapped again as a set to list its members.
  EXPECT_EQ(members(NSSet(names->Id(), false)), (Texts{"one", "two"}));

  // GNUstep's set takes a written key as its own, not its members'.
  EXPECT_THROW(dictionaries.Value("mark", text("set")), RuntimeException);
  EXPECT_FALSE(first->HasKey(text("mark")));

  // With its argument passed along, the message removes "name" from both dictionaries, leaving
  // "other", so each count drops from 2 to 1. The form without an argument then empties them.
  dictionaries.MakeObjectsPerformSelector("removeObjectForKey:", text("name"));
  EXPECT_EQ(first->Count(), 1);
  EXPECT_EQ(second->Count(), 1);
  dictionaries.MakeObjectsPerformSelector("removeAllObjects");
  EXPECT_EQ(first->Count(), 0);
  EXPECT_EQ(second->Count(), 0);
}

}  // namespace
