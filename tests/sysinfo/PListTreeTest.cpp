// The structure of property-list trees: children by index and key, parents, renames, moves,
// case sensitivity, copies and the refusal of cycles.
#include "platform/framework/runtime/Exceptions.h"
#include "sysinfo/MacPListBrowser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Node = std::shared_ptr<MacPListBrowser>;
using Type = MacPListBrowser::ValueType;

// No name or parent is given, so each call makes a separate tree that a test can change freely.
Node array() { return MacPListBrowser::New(Type::Array); }
// Lookups ignore case unless a test passes true, so "k" and "K" are one key in most of the trees
// below.
Node dictionary(bool caseSensitive = false) { return MacPListBrowser::New(Type::Dictionary, caseSensitive); }

// Each text becomes a string leaf through AppendChild, in the order given, so a text's position in
// the list is its child's index: {"a", "b", "c"} puts "c" at index 2.
Node arrayOf(std::initializer_list<const char*> texts) {
  auto node = array();
  for (const char* text : texts) node->AppendChild(text);
  return node;
}

// Runs the action and hands back the message of the RuntimeException it raises, so one comparison
// checks both that it failed and why. Other exception types pass through and fail the test.
std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeException& e) {
    return e.Message();
  }
  // This text equals none of the expected messages, so an action that wrongly succeeds shows up as
  // a readable mismatch.
  return "(nothing raised)";
}

TEST(PListTreeTest, NewContainersAndLeaves) {
  auto list = array();
  EXPECT_EQ(list->Count(), 0);
  // The upper bound is the last valid index, one less than the count, so an empty array gives -1.
  EXPECT_EQ(list->Ubound(), -1);
  EXPECT_FALSE(list->IsValidIndex(0));
  EXPECT_TRUE(list->IsArray());
  auto keys = dictionary(true);
  EXPECT_TRUE(keys->CaseSensitive());
  EXPECT_TRUE(keys->ChildrenKeys().empty());
  EXPECT_EQ(keys->Type(), Type::Dictionary);
  auto leaf = MacPListBrowser::New(Variant("abc"));
  // A leaf counts -1 children, which tells it apart from an empty container, whose count is 0.
  EXPECT_EQ(leaf->Count(), -1);
  EXPECT_EQ(leaf->Type(), Type::String);
  EXPECT_EQ(leaf->Parent(), nullptr);
  EXPECT_EQ(leaf->Root(), leaf);
  // A bare type is enough only for the containers, which can start empty; a string node needs a
  // value to hold.
  EXPECT_EQ(errorOf([] { MacPListBrowser::New(Type::String); }),
            "If the root value is not an array or dictionary, specify the initial value to use instead.");
  // A null value and an unsupported one fail differently: null raises NilObjectException, while a
  // Color gives the message listing what is accepted.
  EXPECT_THROW(MacPListBrowser::New(Variant()), NilObjectException);
  EXPECT_EQ(errorOf([] { MacPListBrowser::New(Variant(Color{})); }),
            "You can only create a MacPListBrowser from another MacPListBrowser, CFType, FolderItem, dictionary, array, "
            "string, number, date, boolean, or MemoryBlock.");
}

TEST(PListTreeTest, OperationsOnTheWrongKindOfNodeRaiseTheirGuardMessage) {
  // The rows below share these three nodes, so each refusal must leave its node unchanged for the
  // later rows to mean anything. The last two rows use the right kind of node and fail on the
  // empty key instead.
  auto list = array(), keys = dictionary(), leaf = MacPListBrowser::New(Variant(5));
  const struct {
    Node node;
    std::function<void(const Node&)> action;
    const char* message;
  } cases[] = {
      {keys, [](const Node& n) { n->AppendChild("x"); }, "AppendChild can only be used with an array."},
      {keys, [](const Node& n) { n->Child(0); }, "Child with index can only be used with an array."},
      {leaf, [](const Node& n) { n->Child(0, "x"); }, "Child with index can only be used with an array."},
      {list, [](const Node& n) { n->Child("k"); }, "Child with key can only be used with a dictionary."},
      {leaf, [](const Node& n) { n->Child("k", "x"); }, "Child with key can only be used with a dictionary."},
      {list, [](const Node& n) { n->ChildrenKeys(); }, "ChildrenKeys can only be used with a dictionary."},
      {keys, [](const Node& n) { n->IsValidIndex(0); }, "IsValidIndex can only be used with an array."},
      {leaf, [](const Node& n) { n->RemoveChild(0); }, "RemoveChild with index can only be used with an array."},
      {list, [](const Node& n) { n->RemoveChild("k"); }, "RemoveChild with key can only be used with a dictionary."},
      {keys, [](const Node& n) { n->Ubound(); }, "Ubound can only be used with an array."},
      {keys, [](const Node& n) { n->Child("", "x"); }, "Can't assign an empty key."},
      {keys, [](const Node& n) { n->RemoveChild(""); }, "No key specified."},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf([&] { c.action(c.node); }), c.message);
  // HasKey is the exception to the guards above: on an array or a leaf it answers false instead of
  // raising.
  EXPECT_FALSE(list->HasKey("k"));
  EXPECT_FALSE(leaf->HasKey("k"));
}

TEST(PListTreeTest, IndexesAndKeysOutsideTheChildrenRaise) {
  auto list = arrayOf({"a", "b", "c"});
  // With three children the valid indexes are 0 to 2. Index 3 is refused for writing as well as
  // reading, so assignment by index never grows the array; AppendChild does that.
  EXPECT_THROW(list->Child(3), OutOfBoundsException);
  EXPECT_THROW(list->Child(-1), OutOfBoundsException);
  EXPECT_THROW(list->Child(3, "d"), OutOfBoundsException);
  EXPECT_THROW(list->RemoveChild(3), OutOfBoundsException);
  // Index 0 is valid here, so it is the null value that is refused.
  EXPECT_THROW(list->Child(0, Variant()), NilObjectException);
  list->AppendChild("d");
  EXPECT_EQ(list->Count(), 4);
  EXPECT_EQ(list->Child(3)->StringValue(), "d");
  EXPECT_EQ(list->Child(3)->Index(), 3);

  auto keys = dictionary();
  // Reading or removing an absent key raises, but assigning to it further down creates the entry.
  EXPECT_THROW(keys->Child("missing"), KeyNotFoundException);
  EXPECT_THROW(keys->RemoveChild("missing"), KeyNotFoundException);
  keys->Child("missing", 5);
  // The lookup ignores case, and the entry keeps the spelling it was created with.
  EXPECT_EQ(keys->Child("MISSING")->Type(), Type::Number);
  EXPECT_EQ(keys->Child("missing")->Key(), "missing");
}

TEST(PListTreeTest, ReplacedChildrenBecomeRootsOnTheirNextParentRead) {
  auto list = arrayOf({"a", "b", "c"});
  // Holding the node here keeps it alive after the array lets go of it, so its detached state can
  // be examined.
  auto old = list->Child(1);
  EXPECT_EQ(old->Parent(), list);
  list->Child(1, "new");
  // Parent() is read before Index() and Root(), so the two later checks describe a node whose
  // parent has already been asked for. Swapping the lines would test something else.
  EXPECT_EQ(old->Parent(), nullptr);
  EXPECT_EQ(old->Index(), -1);
  EXPECT_EQ(old->Root(), old);
  EXPECT_EQ(list->Child(1)->StringValue(), "new");

  auto keys = dictionary();
  keys->Child("k", "first");
  auto displaced = keys->Child("k");
  // "K" names the existing entry "k" in this dictionary, so the node is replaced, not added: the
  // count stays 1 and the displaced node loses its key.
  keys->Child("K", "second");
  EXPECT_EQ(displaced->Parent(), nullptr);
  EXPECT_EQ(displaced->Key(), "");
  EXPECT_EQ(keys->Count(), 1);
  // Assigning a plain value to a container turns the same node into a leaf, and its children go
  // with the old value.
  keys->VariantValue(Variant(7));
  EXPECT_EQ(keys->Type(), Type::Number);
}

TEST(PListTreeTest, RemovingAChildRenumbersTheLaterOnes) {
  auto list = arrayOf({"a", "b", "c"});
  auto first = list->Child(0), second = list->Child(1), third = list->Child(2);
  // Nodes obtained earlier report their new places: "b" goes from index 1 to 0 and "c" from 2 to
  // 1, while both stay in the list.
  list->RemoveChild(0);
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(second->Index(), 0);
  EXPECT_EQ(third->Index(), 1);
  EXPECT_EQ(third->Parent(), list);

  auto keys = dictionary();
  keys->Child("a", 1);
  keys->Child("b", 2);
  auto a = keys->Child("a");
  keys->RemoveChild("A");
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(keys->ChildrenKeys(), std::vector<std::string>{"b"});
}

TEST(PListTreeTest, NodesMoveBetweenTreesAndLeaveACopyWhenMovedWithinTheirArray) {
  auto list = arrayOf({"a", "b", "c"});
  auto moved = list->Child(0);
  // Putting the child from index 0 at index 2 replaces "c". A copy of the moved node fills index
  // 0, so no gap appears and no other index shifts: the array is now copy of "a", "b", moved "a".
  list->Child(2, moved);
  EXPECT_EQ(moved->Index(), 2);
  EXPECT_NE(list->Child(0), moved);
  EXPECT_EQ(list->Child(0)->StringValue(), "a");
  EXPECT_EQ(list->Child(0)->Parent(), list);

  auto other = dictionary();
  // A move to another tree takes the node itself and leaves no copy behind. The old array closes
  // up from three children to two, so "b" stays at index 1 and the copy of "a" at index 0.
  other->Child("taken", moved);
  EXPECT_EQ(moved->Parent(), other);
  EXPECT_EQ(moved->Key(), "taken");
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Child(1)->StringValue(), "b");

  auto keys = dictionary();
  keys->Child("x", "value");
  auto x = keys->Child("x");
  // Within one dictionary a move drops the old key, unlike the move within an array, which leaves
  // a copy.
  keys->Child("y", x);
  EXPECT_EQ(keys->ChildrenKeys(), std::vector<std::string>{"y"});
  EXPECT_EQ(x->Key(), "y");
}

TEST(PListTreeTest, RenamesFollowTheParentsCaseRule) {
  auto keys = dictionary();
  keys->Child("x", 1);
  keys->Child("other", 2);
  auto x = keys->Child("x");
  // A node's own key counts as taken too. In a case-insensitive dictionary that also rules out
  // changing only the case, as "x" to "X"; the case-sensitive dictionary further down allows it.
  EXPECT_EQ(errorOf([&] { x->Key("x"); }), "The key \"x\" already exists.");
  EXPECT_EQ(errorOf([&] { x->Key("X"); }), "The key \"X\" already exists.");
  EXPECT_EQ(errorOf([&] { x->Key("OTHER"); }), "The key \"OTHER\" already exists.");
  EXPECT_EQ(errorOf([&] { x->Key(""); }), "Can't assign an empty key.");
  x->Key("renamed");
  // The renamed entry is now listed after "other", although it was added first, and it is still
  // the same node.
  EXPECT_EQ(keys->ChildrenKeys(), (std::vector<std::string>{"other", "renamed"}));
  EXPECT_EQ(keys->Child("renamed"), x);

  auto sensitive = dictionary(true);
  sensitive->Child("x", 1);
  auto node = sensitive->Child("x");
  node->Key("X");
  EXPECT_EQ(sensitive->ChildrenKeys(), std::vector<std::string>{"X"});
  EXPECT_FALSE(sensitive->HasKey("x"));

  auto inArray = arrayOf({"a"})->Child(0);
  EXPECT_EQ(inArray->Key(), "");
  // The temporary array lives until the end of the whole expression, so the node still sits in an
  // array when its rename is refused.
  EXPECT_EQ(errorOf([&] { arrayOf({"a"})->Child(0)->Key("k"); }), "This MacPListBrowser is not a value within a dictionary.");
}

TEST(PListTreeTest, SwitchingCaseSensitivityOffMergesKeysThatDifferInCase) {
  auto keys = dictionary(true);
  keys->Child("a", "lower");
  keys->Child("A", "upper");
  EXPECT_EQ(keys->Count(), 2);
  auto lower = keys->Child("a"), upper = keys->Child("A");
  // The two entries fall together under the first spelling with the later value: "a" now holds the
  // node "upper", and the node "lower" is detached.
  keys->CaseSensitive(false);
  EXPECT_FALSE(keys->CaseSensitive());
  EXPECT_EQ(keys->Count(), 1);
  EXPECT_EQ(keys->Child("a")->StringValue(), "upper");
  EXPECT_EQ(lower->Parent(), nullptr);
  EXPECT_EQ(upper->Parent(), keys);
  // Switching back does not bring the lost entry back. The surviving key is spelled "a", so "A" is
  // new again and the count goes from 1 to 2.
  keys->CaseSensitive(true);
  keys->Child("A", "again");
  EXPECT_EQ(keys->Count(), 2);
}

TEST(PListTreeTest, ACloneIsAnIndependentCaseInsensitiveCopy) {
  auto source = dictionary(true);
  source->Child("k", "lower");
  source->Child("K", "upper");
  auto nested = array();
  nested->AppendChild("element");
  source->Child("list", nested);
  // The copy ignores case whatever its source does, so "k" and "K" merge and three source children
  // become two.
  auto copy = source->Clone();
  EXPECT_FALSE(copy->CaseSensitive());
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(copy->Count(), 2);
  // Changes are made at both levels of the copy, to the nested list and to the top. The source
  // keeping its one element and three children shows that the copy goes all the way down.
  copy->Child("list")->AppendChild("more");
  copy->RemoveChild("k");
  EXPECT_EQ(source->Child("list")->Count(), 1);
  EXPECT_EQ(source->Count(), 3);
  auto child = source->Child("list")->Clone();
  EXPECT_EQ(child->Parent(), nullptr);
}

TEST(PListTreeTest, AChildOutlivesItsFreedRoot) {
  Node child;
  {
    auto root = dictionary();
    root->Child("k", arrayOf({"a"}));
    // A child does not keep its parents alive. When the block ends, the dictionary and the list
    // inside it are freed, and only the held leaf remains, as its own root.
    child = root->Child("k")->Child(0);
  }
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_EQ(child->Root(), child);
  EXPECT_EQ(child->StringValue(), "a");
}

TEST(PListTreeTest, ANodeIsRefusedAsItsOwnChildOrDescendant) {
  const std::string refused = "Can't assign a MacPListBrowser as its own child.";
  auto root = dictionary();
  root->Child("list", array());
  auto list = root->Child("list");
  list->AppendChild(dictionary());
  // The chain is now root, list, deep, which gives the checks below a node itself, a direct parent
  // and a grandparent to refuse.
  auto deep = list->Child(0);
  EXPECT_EQ(errorOf([&] { root->Child("self", root); }), refused);
  EXPECT_EQ(errorOf([&] { deep->Child("loop", root); }), refused);
  EXPECT_EQ(errorOf([&] { deep->Child("loop", list); }), refused);
  EXPECT_EQ(errorOf([&] { list->AppendChild(list); }), refused);
  EXPECT_EQ(errorOf([&] { list->Child(0, root); }), refused);
  // The refusal comes before any change: the failed append added nothing, and the failed
  // assignment at index 0 did not displace the node there.
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(deep->Count(), 0);
  EXPECT_EQ(deep->Root(), root);
}

TEST(PListTreeTest, AFailedAppendLeavesNoEmptySlot) {
  auto list = arrayOf({"a"});
  // Three appends fail here in different ways, and the array must end with its single "a" after
  // all of them.
  EXPECT_THROW(list->AppendChild(Variant()), NilObjectException);
  EXPECT_EQ(errorOf([&] { list->AppendChild(Variant(Color{})); }),
            "Only a valid type (FolderItem, CFType, dictionary, array, string, number, boolean, date, or data) can be "
            "assigned to an array.");
  // The first element is acceptable and the second is not, so the failure comes from inside the
  // nested array, not from the type of the appended value itself.
  auto bad = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {Variant("ok"), Variant(Color{})}});
  EXPECT_ANY_THROW(list->AppendChild(Variant(bad)));
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Ubound(), 0);
  // The search finds only "a", so the acceptable "ok" of the failed nested array was not left in
  // the tree either.
  EXPECT_EQ(list->FindByType(Type::String, true).size(), 1u);
  EXPECT_EQ(errorOf([] { dictionary()->Child("k", Variant(Color{})); }),
            "Only a valid type (FolderItem, CFType, dictionary, array, string, number, boolean, date, or data) can be "
            "assigned to a dictionary.");
}

}  // namespace
