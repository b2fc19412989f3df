// Where the documentation names the answer to an edge input (nil, Nil, empty, out of range), the
// member gives that answer, not only no crash: one table per subsystem, each row the answer as text.
#include "native/core/BadSystemException.h"
#include "native/core/ClassNames.h"
#include "native/core/FSAliasRecord.h"
#include "native/core/Frameworks.h"
#include "native/core/GeneralExtensions.h"
#include "native/core/MacOSError.h"
#include "native/core/NSException.h"
#include "native/core/NSObject.h"
#include "native/core/StringExtension.h"
#include "native/core/SystemVersion.h"
#include "native/core/Tuple.h"
#include "native/core/WindowExtensions.h"
#include "native/core/WrapperFactory.h"
#include "native/core/durirezuException.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Holds one row of an answer table: a label, the expected answer as text, and a function that
// makes the call and turns its result into text. Counts, flags, pointers and exceptions can thus
// share one string comparison. Both tests build their rows first and pass them to check, which
// runs them in order and goes on after a wrong answer. The helpers errorOf, raised and yes do the
// conversion to text. One test covers the bridge core, the other the Core Foundation wrappers.
struct Edge {
  // Rows fill these fields by position. Both are strings, so swapping the label and the answer
  // still compiles.
  std::string call, answer;
  // Deferred on purpose: the call under test runs inside check, where a stray exception is caught
  // and tied to its row.
  std::function<std::string()> actual;
};

// One space joins number and message, even when the message is empty. MacOSError(5) therefore
// reads "5 " with a trailing space, and the expected text must keep it.
std::string errorOf(const RuntimeException& e) { return std::to_string(e.ErrorNumber()) + " " + e.Message(); }

// The name of the framework exception a call raises, or "no exception".
template <class F>
std::string raised(F call) {
  // The first matching handler wins. The out-of-bounds handler has to stay ahead of the general
  // one, or an exception type derived from RuntimeException would be reported under the general
  // name.
  try {
    call();
  } catch (const OutOfBoundsException&) {
    return "OutOfBoundsException";
  } catch (const RuntimeException&) {
    // Types derived from RuntimeException end up here under the base name. Exceptions outside that
    // family pass through and fail the row in check.
    return "RuntimeException";
  }
  return "no exception";
}

void check(const std::vector<Edge>& edges) {
  for (const auto& edge : edges) {
    // Rows share the same two expectations, so the label in the trace is what tells which row
    // failed.
    SCOPED_TRACE(edge.call);
    // Declared outside the macro so that it outlives the guarded statement. If the call throws, it
    // stays empty.
    std::string actual;
    // After a throw the comparison below still runs. A row that expects empty text then fails on
    // this line alone, so both expectations are needed.
    EXPECT_NO_THROW(actual = edge.actual());
    EXPECT_EQ(actual, edge.answer);
  }
}

std::string yes(bool value) { return value ? "true" : "false"; }

TEST(EdgeAnswers, NativeBridgeCore) {
  // Nothing here creates the file or its parent folders. The row that uses the path captures its
  // own copy.
  const auto missing = testing_support::Sandbox::current().root() / "no/such/file";
  check({
      {"NSObject of nil: Description", "", [] { return Cocoa::NSObject(nullptr, false).Description(); }},
      {"Allocate of no class", "nil", [] { return Cocoa::NSObject::Allocate("GRNoSuchClass") == nullptr ? "nil" : "an object"; }},
      {"NSObjectFromNSPtr of nil", "Nil", [] {
         // Tries the four combinations of the two flags. Once one of them yields a wrapper, the &&
         // skips the remaining calls.
         bool allNil = true;
         for (bool owned : {false, true})
           for (bool specific : {false, true}) allNil = allNil && Cocoa::NSObjectFromNSPtr(nullptr, owned, specific) == nullptr;
         return allNil ? "Nil" : "a wrapper";
       }},
      {"ClassNameTreeForObjectPointer of nil", "0", [] { return std::to_string(Cocoa::ClassNameTreeForObjectPointer(nullptr).size()); }},
      {"InheritsFromClass of nil", "false", [] { return yes(Cocoa::InheritsFromClass(nullptr, "NSObject")); }},
      {"NSException of nil", "0  ", [] {
         // Number 0, a space, an empty message, another space and an empty domain give "0"
         // followed by two spaces.
         const Cocoa::NSException e(nullptr);
         return errorOf(e) + " " + e.Domain();
       }},
      {"NSException of an object that is no error", "RuntimeException",
       [] { return raised([] { Cocoa::NSException(objc::string("no error")); }); }},
      {"MacOSError of a code alone", "5 ", [] { return errorOf(MacOSError(5)); }},
      {"MacOSError of a message alone", "0 lost", [] { return errorOf(MacOSError(std::string("lost"))); }},
      {"durirezuException", "-1 no class", [] { return errorOf(durirezuException("no class")); }},
      {"BadSystemException", "0 too old", [] { return errorOf(BadSystemException("too old")); }},
      {"Tuple of a Nil pair: Count", "0", [] { return std::to_string(Tuple::Operator_Convert(nullptr)->Count()); }},
      {"Tuple compared with nullptr", "1", [] { return std::to_string(Tuple(std::vector<Variant>{}).Operator_Compare(nullptr)); }},
      {"Tuple subscript one past the end", "OutOfBoundsException", [] {
         // The tuple has one element, so index 1 equals its count and is the first one past the
         // end. raised turns the exception into text before check could see it.
         return raised([] { (void)Tuple(std::vector<Variant>{Variant("a")}).Operator_Subscript(1); });
       }},
      {"Tuple subscript -1", "OutOfBoundsException",
       [] { return raised([] { (void)Tuple(std::vector<Variant>{Variant("a")}).Operator_Subscript(-1); }); }},
      {"VersionAsInteger of empty text", "0", [] { return std::to_string(Carbon::VersionAsInteger("")); }},
      {"StartsWith an empty prefix", "true", [] { return yes(StringExtension::StartsWith("feed", "")); }},
      {"EndsWith an empty suffix", "true", [] { return yes(StringExtension::EndsWith("feed", "")); }},
      {"EndsWith a suffix longer than the text", "false", [] { return yes(StringExtension::EndsWith("a", "ba")); }},
      {"InRange of the bounds themselves", "true", [] { return yes(GeneralExtensions::InRange(5, 5, 5)); }},
      {"StringConstant of no symbol", "", [] { return Cocoa::StringConstant("GRNoSuchSymbolAnywhere"); }},
      {"FSAliasRecord of a missing file", "true 0 none none", [missing] {
         const FileManager::FSAliasRecord alias(missing);
         // The words carry their own leading space, so a nil alias of size 0 with no block and no
         // item reads "true 0 none none".
         return yes(alias.IsNil()) + " " + std::to_string(alias.Size()) + (alias.MemoryBlock() ? " bytes" : " none") +
                (alias.FolderItem({}, 0) ? " an item" : " none");
       }},
      {"WindowRef of Nil", "nil", [] { return WindowExtensions::WindowRef(nullptr) == nullptr ? "nil" : "a window"; }},
  });
}

TEST(EdgeAnswers, CoreFoundationWrappers) {
  using namespace CoreFoundation;
  // Makes a fresh array per call with valid indexes 0 to 2, which puts -1 and 3 just outside on
  // either side.
  const auto three = [] { return std::make_shared<CFArray>(std::vector<std::string>{"a", "b", "c"}); };
  // A wrapper without reference answers Value(5) with null, while a real array throws for a bad
  // index. The U+0000 row passes the length 3 because a string built from the literal alone would
  // already end at "a".
  check({
      {"CFArray without reference: Count", "0", [] { return std::to_string(CFArray(nullptr, false).Count()); }},
      {"CFArray without reference: Value(5)", "null", [] { return CFArray(nullptr, false).Value(5) == nullptr ? "null" : "a value"; }},
      {"CFArray Value(-1)", "OutOfBoundsException", [three] { return raised([&] { (void)three()->Value(-1); }); }},
      {"CFArray Value(Count)", "OutOfBoundsException", [three] { return raised([&] { (void)three()->Value(3); }); }},
      {"CFMutableArray assigning Value(Count)", "OutOfBoundsException", [] {
         // After one append, index 1 equals the count, so assigning there must throw and not
         // extend the array.
         CFMutableArray array(0);
         array.Append(std::make_shared<CFString>(std::string("a")));
         return raised([&] { array.Value(1, std::make_shared<CFString>(std::string("b"))); });
       }},
      {"CFMutableArray Append(Nil)", "0", [] {
         // Appending Nil must neither throw nor take up a slot.
         CFMutableArray array(0);
         array.Append(nullptr);
         return std::to_string(array.Count());
       }},
      {"CFMutableArray of the largest capacity: Count", "0",
       [] { return std::to_string(CFMutableArray(std::numeric_limits<std::int64_t>::max()).Count()); }},
      {"CFString of text holding U+0000", "a", [] { return CFString(std::string("a\0b", 3)).StringValue(); }},
      {"CFString without reference: StringValue", "", [] { return CFString(nullptr, false).StringValue(); }},
      {"CFData without reference: Length", "0", [] { return std::to_string(CFData(nullptr, false).Length()); }},
      {"CFDictionary without reference: Count", "0", [] { return std::to_string(CFDictionary(nullptr, false).Count()); }},
      {"NewCFBundlesFromFolder of an empty path", "an array without reference", [] {
         // Tells three outcomes apart. The pointer is tested first because IsNULL cannot be called
         // through an empty one.
         const auto bundles = CFBundle::NewCFBundlesFromFolder({});
         return bundles == nullptr ? "Nil" : bundles->IsNULL() ? "an array without reference" : "an array";
       }},
  });
}

}  // namespace
