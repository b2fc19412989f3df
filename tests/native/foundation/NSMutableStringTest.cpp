/*
 * Checks that a C++ wrapper around a native mutable string edits that native object itself. Tables
 * of named cases build or edit a string through one lambda per row, and a shared loop compares the
 * text read back with the expected text. Other tests count native retains to pin down who owns the
 * object, and cover wrappers that hold nil. Each test opens an autorelease pool first, so that
 * temporary native objects made along the way have somewhere to go.
 */
#include "native/foundation/NSMutableString.h"

#include "platform/objc/AutoreleasePool.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSMakeRange;
using Cocoa::NSMutableString;
using Cocoa::NSString;

const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units

// Asks the native object rather than the C++ type. isKindOfClass: also accepts subclasses, so a
// concrete private subclass of the mutable string passes too.
bool isMutable(::id object) {
  return objc::send<BOOL, "isKindOfClass:">(object, objc::cls<"NSMutableString">()) != 0;
}

TEST(NSMutableString, EveryCreationPathMakesAnEditableString) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSMutableString>()> make;
    std::string expected;
  };
  const Case cases[] = {
      {"empty", [] { return std::make_shared<NSMutableString>(); }, ""},
      {"from a wrapper", [] { return std::make_shared<NSMutableString>(std::make_shared<NSString>(std::string("src"))); }, "src"},
      {"from text", [] { return std::make_shared<NSMutableString>(std::string("Grüße")); }, "Grüße"},
      {"from text beyond the plane", [] { return std::make_shared<NSMutableString>("a" + emoji + "b"); }, "a" + emoji + "b"},
      {"from empty text", [] { return std::make_shared<NSMutableString>(std::string()); }, ""},
      {"bytes in Latin-1", [] { return std::make_shared<NSMutableString>(std::string("\xE9t\xE9"), NSString::NSISOLatin1StringEncoding); },
       "été"},
      {"with a capacity", [] { return std::make_shared<NSMutableString>(std::uint32_t{64}); }, ""},
      {"factory", [] { return NSMutableString::Create(); }, ""},
      {"factory with a capacity", [] { return NSMutableString::CreateWithCapacity(1000); }, ""},
      {"factory from a wrapper", [] { return NSMutableString::CreateWithString(std::make_shared<NSString>(std::string("w"))); }, "w"},
      {"factory from text", [] { return NSMutableString::CreateWithString(emoji + "!"); }, emoji + "!"},
  };
  for (const Case& c : cases) {
    const auto made = c.make();
    ASSERT_NE(made, nullptr) << c.name;
    ASSERT_NE(made->Id(), nullptr) << c.name;
    EXPECT_TRUE(isMutable(made->Id())) << c.name;
    EXPECT_EQ(made->StringValue(), c.expected) << c.name;
    // The class check alone would not show that editing works, so each string is also changed and
    // read back; the empty cases must end as "+".
    made->Append("+");
    EXPECT_EQ(made->StringValue(), c.expected + "+") << c.name;
  }
}

TEST(NSMutableString, ConstructorsOwnTheirStringAndFactoriesRetainIt) {
  objc::AutoreleasePool pool;
  NSMutableString owned(std::string("owned"));
  // A count of exactly one means the wrapper holds the sole reference and nothing is left waiting
  // in the pool.
  EXPECT_EQ(native_test::retainCount(owned.Id()), 1U);
  NSMutableString empty;
  EXPECT_EQ(native_test::retainCount(empty.Id()), 1U);
  ::id made = nullptr;
  {
    // The inner pool must end before the count is read, because references still waiting in it
    // would inflate the number. The wrapper is declared after the pool, so it goes first; the
    // retain sent by hand then keeps the object alive past the brace and is the single reference
    // counted, and it is given back at the end.
    objc::AutoreleasePool inner;
    auto retained = NSMutableString::CreateWithString(std::string("kept"));
    made = retained->Id();
    objc::send<::id, "retain">(made);
  }
  EXPECT_EQ(native_test::retainCount(made), 1U);
  native_test::release(made);
}

TEST(NSMutableString, BytesThatDoNotReadLeaveAWrapperOfNil) {
  objc::AutoreleasePool pool;
  // The byte 0xFF cannot occur in UTF-8, so decoding fails and the wrapper is left holding nil. It
  // must still answer: it compares equal to null, ignores an append and reads as empty text.
  NSMutableString unreadable(std::string("\xFF\xFE\xFD"), NSString::NSUTF8StringEncoding);
  EXPECT_EQ(unreadable.Id(), nullptr);
  EXPECT_EQ(unreadable.Operator_Compare(nullptr), 0);
  unreadable.Append("ignored");
  EXPECT_EQ(unreadable.StringValue(), "");
}

TEST(NSMutableString, EditsChangeTheNativeStringInPlace) {
  objc::AutoreleasePool pool;
  using Edit = std::function<void(NSMutableString&)>;
  struct Case {
    const char* name;
    Edit edit;
    std::string expected;
  };
  const Case cases[] = {
      {"append a wrapper", [](auto& s) { s.Append(std::make_shared<NSString>(std::string("!"))); }, "hello!"},
      {"append nothing", [](auto& s) { s.Append(std::shared_ptr<NSString>()); }, "hello"},
      {"append a wrapper of nil", [](auto& s) { s.Append(std::make_shared<NSString>(nullptr, false)); }, "hello"},
      {"append text", [](auto& s) { s.Append(" " + emoji); }, "hello " + emoji},
      {"insert", [](auto& s) { s.Insert("_", 2); }, "he_llo"},
      {"insert at the end", [](auto& s) { s.Insert("!", 5); }, "hello!"},
      {"delete", [](auto& s) { s.Delete(NSMakeRange(1, 3)); }, "ho"},
      {"replace", [](auto& s) { s.Replace(NSMakeRange(0, 1), "J"); }, "Jello"},
      {"replace with nothing", [](auto& s) { s.Replace(NSMakeRange(4, 1), ""); }, "hell"},
  };
  for (const Case& c : cases) {
    NSMutableString s(std::string("hello"));
    // A second wrapper on the same native object. If an edit swapped in a new native string
    // instead of changing this one, the first wrapper would read correctly while this one still
    // said "hello".
    NSString sameObject(s.Id(), false);
    c.edit(s);
    EXPECT_EQ(s.StringValue(), c.expected) << c.name;
    EXPECT_EQ(sameObject.StringValue(), c.expected) << c.name;
  }
}

TEST(NSMutableString, AddingAppendsToTheLeftOperand) {
  objc::AutoreleasePool pool;
  const auto left = std::make_shared<NSMutableString>(std::string("left"));
  ::id before = left->Id();
  const auto right = std::make_shared<NSString>(std::string("right"));
  // The result is the very same shared pointer, not an equal copy, and the native object behind it
  // is unchanged too. Adding null returns the left operand untouched, so the length stays 4 + 5 =
  // 9.
  EXPECT_EQ(left->Operator_Add(right), left);
  EXPECT_EQ(left->Id(), before);
  EXPECT_EQ(left->StringValue(), "leftright");
  EXPECT_EQ(right->StringValue(), "right");
  EXPECT_EQ(left->Operator_Add(nullptr), left);
  EXPECT_EQ(left->StringValue(), "leftright");
  EXPECT_EQ(left->Length(), 9);
}

}  // namespace
