// Searches of property-list trees by key, key and value, type and value; the set operations on
// their results; and the text dump of a tree.
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/regex/RegEx.h"
#include "sysinfo/MacPListBrowser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Node = std::shared_ptr<MacPListBrowser>;
using Nodes = MacPListBrowser::Nodes;
using Type = MacPListBrowser::ValueType;
using Match = MacPListBrowser::MatchType;
using Case = MacPListBrowser::CaseSensitivity;

Node dictionary(bool caseSensitive = false) { return MacPListBrowser::New(Type::Dictionary, caseSensitive); }

// Keeps the order of the nodes, so callers can check the order of a search as well as its matches;
// a node without a key gives an empty string.
std::vector<std::string> keysOf(const Nodes& nodes) {
  std::vector<std::string> keys;
  for (const auto& node : nodes) keys.push_back(node->Key());
  return keys;
}

// {"Alpha": "a", "inner": {"alphabet": 1, "beta": 2.5, "ALPHA": true}, "list": [{"alpha2": 5}], "gamma": "x"}
Node sampleTree() {
  // Root and inner respect case, but the dictionary inside the list does not; the checks of the
  // default case mode rely on that difference.
  auto root = dictionary(true);
  root->Child("Alpha", "a");
  auto inner = dictionary(true);
  inner->Child("alphabet", 1);
  inner->Child("beta", 2.5);
  inner->Child("ALPHA", true);
  root->Child("inner", inner);
  auto list = MacPListBrowser::New(Type::Array);
  auto element = dictionary();
  element->Child("alpha2", 5);
  list->AppendChild(element);
  root->Child("list", list);
  root->Child("gamma", "x");
  return root;
}

// Runs each matching rule over the keys of one flat dictionary, without recursion, then checks the
// limits of pattern length.
TEST(PListSearchTest, KeyRulesByCaseMode) {
  auto tree = dictionary(true);
  // The escapes are the UTF-8 bytes of a capital A umlaut, and the table seeks the key with the
  // small one, so ignoring case must reach beyond ASCII.
  for (const char* key : {"ProcessorSpeed", "speed", "SPEEDY", "spe", "\xC3\x84pfel"}) tree->Child(key, 1);
  // The dictionary respects case, so Default finds only "speed", while the undefined mode 7 is
  // expected to ignore case and finds three keys. In the RegEx rows the dot needs a character
  // after "ed": "SPEEDY" has one, "speed" and "ProcessorSpeed" do not.
  const struct {
    const char* pattern;
    Match match;
    Case mode;
    std::vector<std::string> keys;
  } cases[] = {
      {"speed", Match::Contains, Case::Sensitive, {"speed"}},
      {"speed", Match::Contains, Case::Insensitive, {"ProcessorSpeed", "speed", "SPEEDY"}},
      {"speed", Match::Exact, Case::Sensitive, {"speed"}},
      {"SPEED", Match::Exact, Case::Insensitive, {"speed"}},
      {"Spe", Match::BeginsWith, Case::Sensitive, {}},
      {"spee", Match::BeginsWith, Case::Insensitive, {"speed", "SPEEDY"}},
      {"Speed", Match::EndsWith, Case::Sensitive, {"ProcessorSpeed"}},
      {"SPEED", Match::EndsWith, Case::Insensitive, {"ProcessorSpeed", "speed"}},
      {"\xC3\xA4pfel", Match::Exact, Case::Insensitive, {"\xC3\x84pfel"}},
      {"ed.", Match::RegEx, Case::Sensitive, {}},
      {"ED.", Match::RegEx, Case::Insensitive, {"SPEEDY"}},
      {"^s", Match::RegEx, Case::Sensitive, {"speed", "spe"}},
      {"speed", Match::Contains, static_cast<Case>(7), {"ProcessorSpeed", "speed", "SPEEDY"}},
      {"speed", Match::Contains, Case::Default, {"speed"}},
  };
  for (const auto& c : cases) {
    auto found = keysOf(tree->FindByKey(c.pattern, c.match, c.mode, false));
    // Both sides are sorted because only the set of matches matters here; the order is checked by
    // the recursive test below.
    std::sort(found.begin(), found.end());
    auto expected = c.keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.pattern << " rule " << static_cast<int>(c.match) << " mode " << static_cast<int>(c.mode);
  }
  // A key shorter than the pattern never begins or ends with it; a key equal to it matches all four rules.
  for (Match m : {Match::Contains, Match::Exact, Match::BeginsWith, Match::EndsWith})
    for (Case mode : {Case::Sensitive, Case::Insensitive}) {
      auto found = keysOf(tree->FindByKey("spe", m, mode, false));
      EXPECT_NE(std::find(found.begin(), found.end(), "spe"), found.end());
      // "ProcessorSpeed" is longer than this pattern and fails by its content; the other keys are
      // shorter than it.
      EXPECT_TRUE(tree->FindByKey("speedier", m, mode, false).empty());
    }
}

// Checks the order of recursive results, whose case setting applies, and which start nodes can
// yield anything.
TEST(PListSearchTest, RecursiveKeySearchesListMatchesInPreOrder) {
  auto tree = sampleTree();
  // The matches in inner come in the order they were added: sorting by bytes would put "ALPHA"
  // before "alphabet". The last one is reached through the list and its element, neither of which
  // matches.
  EXPECT_EQ(keysOf(tree->FindByKey("alpha", Match::BeginsWith, Case::Insensitive, true)),
            (std::vector<std::string>{"Alpha", "alphabet", "ALPHA", "alpha2"}));
  EXPECT_EQ(keysOf(tree->FindByKey("i", Match::Contains, Case::Insensitive, true)),
            (std::vector<std::string>{"inner", "list"}))
      << "a matching container comes before what is found inside it";
  // Default takes the start node's setting, also where the nodes below differ.
  EXPECT_EQ(keysOf(tree->FindByKey("alpha2", Match::Exact, true)), (std::vector<std::string>{"alpha2"}));
  // The dictionary that holds "alpha2" ignores case, so this would find it if each node's own
  // setting were used.
  EXPECT_EQ(keysOf(tree->FindByKey("ALPHA2", Match::Exact, true)), (std::vector<std::string>{}));
  auto list = tree->Child("list");
  // The list's direct element has no key of its own; "alpha2" lies one level further down.
  EXPECT_TRUE(list->FindByKey("alpha2", Match::Exact, false).empty()) << "an array searched without recursion";
  EXPECT_EQ(keysOf(list->FindByKey("alpha2", Match::Exact, true)), (std::vector<std::string>{"alpha2"}));
  // The start node's own key is not compared, although it is exactly the one sought.
  EXPECT_TRUE(tree->Child("gamma")->FindByKey("gamma", Match::Exact, true).empty()) << "a leaf start";
  // An empty pattern finds nothing, even though every string contains the empty one.
  EXPECT_TRUE(tree->FindByKey("", Match::Contains, true).empty());
}

// An invalid rule is reported only when a key is really compared with a pattern, so searches with
// nothing to compare must end normally.
TEST(PListSearchTest, ABadMatchTypeIsRaisedAtTheFirstRealComparison) {
  auto tree = sampleTree();
  const auto bad = static_cast<Match>(9);
  // Turns both outcomes into text, a count or the exception's message, so that one equality check
  // tells them apart.
  auto message = [&](const Node& start, const std::string& pattern) {
    try {
      auto found = start->FindByKey(pattern, bad, true);
      return "found " + std::to_string(found.size());
    } catch (const RuntimeException& e) {
      return e.Message();
    }
  };
  EXPECT_EQ(message(tree, ""), "found 0") << "an empty pattern compares nothing";
  EXPECT_EQ(message(tree->Child("gamma"), "x"), "found 0") << "a leaf has no keys to compare";
  EXPECT_EQ(message(dictionary(), "x"), "found 0");
  EXPECT_EQ(message(tree, "x"), "Invalid match type.");
  // The group is never closed, so the pattern itself is invalid; this is a different exception
  // from the one for a bad rule.
  EXPECT_THROW(tree->FindByKey("(", Match::RegEx, true), RegExException);
}

// The first flag asks for values of the same kind and the second for recursion; key and value must
// both match.
TEST(PListSearchTest, KeyAndValueSearchesFindOnlyLeavesOfEqualValue) {
  auto tree = sampleTree();
  // A floating-point 5 beside the whole 5 of "alpha2" gives the same-kind flag something to tell
  // apart.
  tree->Child("count", 5.0);
  EXPECT_EQ(keysOf(tree->FindByKeyAndValue("alpha", 5, Match::Contains, Case::Insensitive, false, true)),
            (std::vector<std::string>{"alpha2"}));
  EXPECT_EQ(keysOf(tree->FindByKeyAndValue("o", 5, Match::Contains, Case::Insensitive, false, true)),
            (std::vector<std::string>{"count"}))
      << "5 equals 5.0 without the same-kind flag";
  EXPECT_TRUE(tree->FindByKeyAndValue("count", 5, Match::Exact, Case::Insensitive, true, true).empty())
      << "a whole 5 is not a floating-point 5 of the same kind";
  EXPECT_EQ(keysOf(tree->FindByKeyAndValue("ALPHA", true, Match::Exact, Case::Sensitive, true, true)),
            (std::vector<std::string>{"ALPHA"}));
  EXPECT_TRUE(tree->FindByKeyAndValue("inner", "x", Match::Exact, Case::Default, false, true).empty());
  // A null value finds nothing, even where the key matches.
  EXPECT_TRUE(tree->FindByKeyAndValue("gamma", Variant(), Match::Exact, Case::Default, false, true).empty());
  EXPECT_TRUE(tree->FindByKeyAndValue("inner", tree->Child("inner"), Match::Exact, Case::Default, false, true).empty())
      << "a container is never sought";
}

// Without recursion only the start node itself is tested, not its children; with it the start node
// comes first.
TEST(PListSearchTest, TypeAndValueSearches) {
  auto tree = sampleTree();
  EXPECT_EQ(tree->FindByType(Type::Dictionary, false), Nodes{tree});
  // The empty keys belong to the root and to the list's element, with inner between them in
  // walking order.
  EXPECT_EQ(keysOf(tree->FindByType(Type::Dictionary, true)), (std::vector<std::string>{"", "inner", ""}));
  // The root has two strings directly below it, yet they are not looked at without recursion.
  EXPECT_TRUE(tree->FindByType(Type::String, false).empty());
  EXPECT_EQ(keysOf(tree->FindByType(Type::String, true)), (std::vector<std::string>{"Alpha", "gamma"}));
  // Whole and fractional numbers share one type, while the boolean "ALPHA" is not among them.
  EXPECT_EQ(keysOf(tree->FindByType(Type::Number, true)), (std::vector<std::string>{"alphabet", "beta", "alpha2"}));

  EXPECT_EQ(keysOf(tree->FindByValue("x", false, true)), (std::vector<std::string>{"gamma"}));
  EXPECT_TRUE(tree->FindByValue("x", false, false).empty()) << "a container start without recursion";
  auto leaf = tree->Child("gamma");
  // A leaf can be its own result, unlike in the key searches, where the start node is left out.
  EXPECT_EQ(leaf->FindByValue("x", true, false), Nodes{leaf});
  EXPECT_TRUE(tree->FindByValue(Variant(), false, true).empty());
  EXPECT_TRUE(tree->FindByValue(tree->Child("inner"), false, true).empty());
}

// Nodes are compared as objects, not by key or content, and the expected lists fix the order of
// the results too.
TEST(PListSearchTest, SetOperationsWorkOnNodeIdentity) {
  auto tree = sampleTree();
  const Node a = tree->Child("Alpha"), b = tree->Child("gamma"), c = tree->Child("inner");
  // Holds the same text as the node under "Alpha" but is a separate object, so the operations must
  // not treat the two as one.
  const Node twin = MacPListBrowser::New(Variant("a"));
  EXPECT_TRUE(MacPListBrowser::Union({}, {}).empty());
  // Repeats are dropped within a list as well as between the two, and the first appearance sets
  // the order.
  EXPECT_EQ(MacPListBrowser::Union({a, b, a}, {a, b}), (Nodes{a, b}));
  EXPECT_EQ(MacPListBrowser::Union({a}, {twin}).size(), 2u) << "equal content, distinct nodes";
  EXPECT_TRUE(MacPListBrowser::Intersection({}, {a}).empty());
  EXPECT_TRUE(MacPListBrowser::Intersection({a}, {}).empty());
  // The node shared by both lists appears once, although the second list holds it twice.
  EXPECT_EQ(MacPListBrowser::Intersection({a, b}, {b, b, c}), Nodes{b});
  EXPECT_TRUE(MacPListBrowser::Intersection({a}, {twin}).empty());
  EXPECT_TRUE(MacPListBrowser::Difference({a, b}, {b, a}).empty());
  EXPECT_TRUE(MacPListBrowser::Difference({}, {}).empty());
  // The difference is symmetric: b is in both lists and drops out, c is only in the second and a
  // only in the first. What only the second list has comes first.
  EXPECT_EQ(MacPListBrowser::Difference({a, b}, {b, c}), (Nodes{c, a}));
}

TEST(PListSearchTest, PrettyTextDumpsTheTreeIndentedByDepth) {
  auto root = dictionary();
  root->Child("name", "Gullrake");
  auto numbers = MacPListBrowser::New(Type::Array);
  numbers->AppendChild(1);
  numbers->AppendChild(2.5);
  root->Child("numbers", numbers);
  // Each level adds one "| " in front, and a container closes with "-" at the depth of its own
  // line. The array at depth one thus shows its numbers behind two bars and its end behind one; no
  // line break follows the last "-".
  EXPECT_EQ(root->PrettyText(), "<Dictionary>\n| name: <str>Gullrake\n| numbers: <Array>\n| | <num>1\n| | <num>2.5\n| -\n-");
  EXPECT_EQ(root->Child("name")->PrettyText(), "<str>Gullrake") << "a leaf alone shows no key";
  EXPECT_EQ(dictionary()->PrettyText(), "<Dictionary>\n-");
  EXPECT_EQ(MacPListBrowser::New(Type::Array)->PrettyText(), "<Array>\n-");

  auto leaves = dictionary();
  // One-digit hour, minute and second show that the dump pads them: 9, 5, 3 becomes 09:05:03.
  leaves->Child("when", std::make_shared<Date>(2026, 12, 17, 9, 5, 3));
  leaves->Child("on", true);
  const std::string dump = leaves->PrettyText();
  // Each entry is sought with its bar and line break, which checks the whole line without fixing
  // the order of the two.
  EXPECT_NE(dump.find("| when: <date>2026-12-17 09:05:03\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("| on: <bool>True\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("<unkown>"), std::string::npos) << dump;
}

}  // namespace
