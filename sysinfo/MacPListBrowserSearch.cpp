// The searches of MacPListBrowser: by key, by key and value, by type and by value.
#include "sysinfo/MacPListBrowser.h"
#include "sysinfo/ObjectOf.h"

#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/regex/RegEx.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cstring>

namespace {

// Each public search checks its input, settles what holds for the whole walk, and then hands one
// result list down a recursive worker. The case rule is settled once, at the node where the search
// starts, so Default means that node's own setting even for deeper nodes. Workers add a node
// before they descend into it, which gives the pre-order result. Dictionaries are walked through
// ChildrenKeys and Child, arrays through their stored elements. Key searches test only children of
// dictionaries, while type and value searches also test the start node itself.
bool resolveCaseSensitive(MacPListBrowser::CaseSensitivity choice, const MacPListBrowser& start) {
  if (choice == MacPListBrowser::CaseSensitivity::Default) return start.CaseSensitive();
  return choice == MacPListBrowser::CaseSensitivity::Sensitive;
}

// Gives null for every match type but RegEx, and pStringMatches reads a missing expression as no
// match. The public search owns the object and the workers only borrow the pointer, so one
// expression serves the whole walk.
std::unique_ptr<RegEx> compileIfRegEx(MacPListBrowser::MatchType matchType, const std::string& pattern, bool caseSensitive) {
  if (matchType != MacPListBrowser::MatchType::RegEx) return nullptr;
  auto expression = std::make_unique<RegEx>();
  expression->Options.CaseSensitive = caseSensitive;
  expression->SearchPattern = pattern;
  return expression;
}

// Only dictionary children have text keys to test. An array start can therefore yield something
// only when the walk may enter its elements, and a leaf start yields nothing.
bool searchableStart(const MacPListBrowser& start, bool recursive) {
  return start.IsDictionary() || (start.IsArray() && recursive);
}

// A sought value that a leaf can hold.
bool isLeafKind(MacPListBrowser::ValueType type) {
  // A FolderItem given as the sought value is classed as Other by pValueTypeOfVariant, so a search
  // for one ends with an empty list.
  return type != MacPListBrowser::ValueType::Dictionary && type != MacPListBrowser::ValueType::Array &&
         type != MacPListBrowser::ValueType::Other;
}

// The variant comparison, with byte blocks compared by content.
bool valuesEqual(const Variant& stored, const Variant& sought) {
  auto a = sysinfo::objectOf<MemoryBlock>(stored), b = sysinfo::objectOf<MemoryBlock>(sought);
  // The sizes are compared first so that memcmp cannot read past the shorter block: 3 bytes
  // against 4 is already unequal.
  if (a && b) return a->Size() == b->Size() && std::memcmp(a->Data(), b->Data(), a->Size()) == 0;
  return stored == sought;
}

// The kind test compares VarType and not the ValueType of the nodes. Without sameKind, the
// equality of the two variants alone decides, apart from byte blocks.
bool leafMatches(const Variant& stored, const Variant& sought, bool sameKind) {
  return (!sameKind || VarType(stored) == VarType(sought)) && valuesEqual(stored, sought);
}

}  // namespace

// Passing Default makes the case setting of this node decide.
MacPListBrowser::Nodes MacPListBrowser::FindByKey(const std::string& keyPattern, MatchType matchType, bool recursive) {
  return FindByKey(keyPattern, matchType, CaseSensitivity::Default, recursive);
}

MacPListBrowser::Nodes MacPListBrowser::FindByKey(const std::string& keyPattern, MatchType matchType,
                                                  CaseSensitivity caseChoice, bool recursive) {
  Nodes result;
  if (keyPattern.empty() || !searchableStart(*this, recursive)) return result;
  const bool caseSensitive = resolveCaseSensitive(caseChoice, *this);
  // The expression must outlive the call below, because the workers receive just its raw pointer.
  auto expression = compileIfRegEx(matchType, keyPattern, caseSensitive);
  pFindByKey(keyPattern, matchType, caseSensitive, recursive, expression.get(), result);
  return result;
}

// With {a: {b: 1}, b: 2}, the key b and recursion, the inner b is added first if ChildrenKeys
// lists a before b, because the child a is searched completely before the next key is read.
void MacPListBrowser::pFindByKey(const std::string& keyPattern, MatchType matchType, bool caseSensitive, bool recursive,
                                 RegEx* expression, Nodes& result) {
  if (zIsDictionary) {
    for (const auto& key : ChildrenKeys()) {
      auto child = Child(key);
      if (pStringMatches(key, keyPattern, matchType, caseSensitive, expression)) result.push_back(child);
      // A leaf child needs no check here: its call finds neither a dictionary nor an array and
      // returns at once.
      if (recursive) child->pFindByKey(keyPattern, matchType, caseSensitive, recursive, expression, result);
    }
  } else if (zIsArray && recursive) {
    // Elements have no key text to compare, so they are only entered. Each one must hold a node,
    // since the result of the cast is used without a test.
    for (const auto& element : children().Items)
      element.As<MacPListBrowser>()->pFindByKey(keyPattern, matchType, caseSensitive, recursive, expression, result);
  }
}

MacPListBrowser::Nodes MacPListBrowser::FindByKeyAndValue(const std::string& keyPattern, const Variant& value,
                                                          MatchType matchType, CaseSensitivity caseChoice, bool sameKind,
                                                          bool recursive) {
  Nodes result;
  if (keyPattern.empty() || value.IsNull() || !searchableStart(*this, recursive)) return result;
  // The worker compares leaves only, so a sought dictionary or array could not match and is turned
  // away before the walk.
  if (!isLeafKind(pValueTypeOfVariant(value))) return result;
  const bool caseSensitive = resolveCaseSensitive(caseChoice, *this);
  auto expression = compileIfRegEx(matchType, keyPattern, caseSensitive);
  pFindByKeyAndValue(keyPattern, value, matchType, caseSensitive, sameKind, recursive, expression.get(), result);
  return result;
}

void MacPListBrowser::pFindByKeyAndValue(const std::string& keyPattern, const Variant& value, MatchType matchType,
                                         bool caseSensitive, bool sameKind, bool recursive, RegEx* expression,
                                         Nodes& result) {
  if (zIsDictionary) {
    for (const auto& key : ChildrenKeys()) {
      auto child = Child(key);
      // The kind of the child is tested before its value because the zValue of a container holds
      // its children. A dictionary under a matching key is therefore no hit, yet it is still
      // entered below.
      if (pStringMatches(key, keyPattern, matchType, caseSensitive, expression) && !child->zIsDictionary &&
          !child->zIsArray && leafMatches(child->zValue, value, sameKind))
        result.push_back(child);
      if (recursive)
        child->pFindByKeyAndValue(keyPattern, value, matchType, caseSensitive, sameKind, recursive, expression, result);
    }
  } else if (zIsArray && recursive) {
    for (const auto& element : children().Items)
      element.As<MacPListBrowser>()->pFindByKeyAndValue(keyPattern, value, matchType, caseSensitive, sameKind, recursive,
                                                        expression, result);
  }
}

// The start node counts as a candidate, so asking a dictionary for Dictionary without recursion
// returns a list with just that node.
MacPListBrowser::Nodes MacPListBrowser::FindByType(ValueType type, bool recursive) {
  Nodes result;
  pFindByType(type, recursive, result);
  return result;
}

void MacPListBrowser::pFindByType(ValueType type, bool recursive, Nodes& result) {
  if (zValueType == type) result.push_back(self());
  if (!recursive) return;
  if (zIsDictionary) {
    for (const auto& key : ChildrenKeys()) Child(key)->pFindByType(type, recursive, result);
  } else if (zIsArray) {
    for (const auto& element : children().Items) element.As<MacPListBrowser>()->pFindByType(type, recursive, result);
  }
}

MacPListBrowser::Nodes MacPListBrowser::FindByValue(const Variant& value, bool sameKind, bool recursive) {
  Nodes result;
  if (value.IsNull() || !isLeafKind(pValueTypeOfVariant(value))) return result;
  pFindByValue(value, sameKind, recursive, result);
  return result;
}

void MacPListBrowser::pFindByValue(const Variant& value, bool sameKind, bool recursive, Nodes& result) {
  // A leaf start can match itself: a root holding 5 is found by a search for 5 even without
  // recursion, whereas FindByKey on it returns nothing.
  if (!zIsDictionary && !zIsArray && leafMatches(zValue, value, sameKind)) result.push_back(self());
  if (!recursive) return;
  if (zIsDictionary) {
    for (const auto& key : ChildrenKeys()) Child(key)->pFindByValue(value, sameKind, recursive, result);
  } else if (zIsArray) {
    for (const auto& element : children().Items) element.As<MacPListBrowser>()->pFindByValue(value, sameKind, recursive, result);
  }
}

// Empty text fails before the match type is looked at, so a child under an empty key is not found
// by any pattern, not even by an expression that accepts empty text.
bool MacPListBrowser::pStringMatches(const std::string& text, const std::string& pattern, MatchType matchType,
                                     bool caseSensitive, RegEx* expression) {
  if (text.empty() || pattern.empty()) return false;
  // Both lengths are needed: the case-sensitive branches compare bytes, the others cut the text by
  // characters. A UTF-8 "é" is 2 bytes but 1 character.
  const std::size_t bytes = pattern.size();
  const std::int64_t characters = Len(pattern);
  switch (matchType) {
    case MatchType::Contains:
      // Both functions give a position counted from 1, and 0 when nothing is found.
      return caseSensitive ? InStrB(text, pattern) > 0 : InStr(text, pattern) > 0;
    case MatchType::Exact:
      return caseSensitive ? text == pattern : StrComp(text, pattern, 1) == 0;
    case MatchType::BeginsWith:
      if (caseSensitive) return text.size() >= bytes && text.compare(0, bytes, pattern) == 0;
      return Len(text) >= characters && StrComp(Left(text, characters), pattern, 1) == 0;
    case MatchType::EndsWith:
      // The size test must stay in front, because the unsigned subtraction would wrap for a
      // pattern longer than the text, such as 5 bytes against 3.
      if (caseSensitive) return text.size() >= bytes && text.compare(text.size() - bytes, bytes, pattern) == 0;
      return Len(text) >= characters && StrComp(Right(text, characters), pattern, 1) == 0;
    case MatchType::RegEx: {
      if (!expression) return false;
      auto match = expression->Search(text);
      return match && match->SubExpressionCount() != 0;
    }
  }
  // Reached only by a value outside the five match types. As keys are tested one by one, a search
  // that meets no key does not get here.
  pRaiseError("Invalid match type.");
}
