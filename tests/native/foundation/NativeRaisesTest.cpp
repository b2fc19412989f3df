// Calls GNUstep refuses by raising: each arrives as the framework's exception, whatever the member.
#include "native/foundation/NSArray.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSIndexSet.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "native/foundation/NSValue.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSMakeRange;
using Cocoa::NSObject;
using Cocoa::NSString;

std::shared_ptr<NSString> text(const std::string& value) { return std::make_shared<NSString>(value); }

// How a call ended: "answered", the framework's exception (a RuntimeException with the native
// name), or "not the framework's exception".
std::string outcome(const std::function<void()>& call) {
  // Handlers are tried in order, so RuntimeException stands after the three specific types: ahead
  // of them it would also catch any that derive from it.
  try {
    call();
    return "answered";
  } catch (const OutOfBoundsException&) {
    return "OutOfBoundsException";
  } catch (const InvalidArgumentException&) {
    return "InvalidArgumentException";
  } catch (const NilObjectException&) {
    return "NilObjectException";
  } catch (const RuntimeException& e) {
    // Only the part before the first colon is kept, which holds the native exception's name, so
    // the tables need not repeat the rest of the message. A message without a colon is kept whole.
    return "RuntimeException " + e.Message().substr(0, e.Message().find(':'));
  } catch (...) {
    return "not the framework's exception";
  }
}

TEST(NativeRaises, ArriveAsTheFrameworksExceptions) {
  objc::AutoreleasePool pool;
  const Cocoa::NSArray array(std::vector<std::string>{"a", "b"});
  // Holds the indexes 0, 1 and 2.
  const Cocoa::NSIndexSet indexes(NSMakeRange(0, 3));
  const auto letters = Cocoa::NSCharacterSet::AlphanumericCharacterSet();
  const NSString abc(std::string("abc"));
  // One key here against two values below. The mismatch raises in both dictionary classes, but
  // CreateFromObjects reports it as out of bounds and the NSMutableDictionary constructor as an
  // invalid argument.
  const std::vector<std::shared_ptr<NSObject>> one{text("k")};
  const std::vector<std::shared_ptr<NSObject>> two{text("v"), text("w")};
  // Several ranges are chosen for their ends. Starting at ~0ULL - 1 with length 5, the end passes
  // 2 to the 64th and wraps around to 3, so a check of the end alone would accept it; -2 with
  // length 5 also ends at 3. 0x10FFFF with length 2 starts on the last Unicode code point and
  // reaches one past it.
  const struct {
    const char* call;
    // Objects that a row needs for itself are built inside its body, so that an exception from
    // their construction is also caught by outcome().
    std::function<void()> body;
    // Must match outcome()'s wording exactly; for exceptions without a type of their own that
    // includes the native name, as in "RuntimeException NSGenericException".
    std::string expected;
  } cases[] = {
      {"NSArray::ArrayByAddingObject(Nil)", [&] { array.ArrayByAddingObject(nullptr); }, "InvalidArgumentException"},
      {"NSIndexSet::Contains(range past the end)", [&] { indexes.Contains(NSMakeRange(~0ULL - 1, 5)); },
       "InvalidArgumentException"},
      {"NSDictionary::CreateFromObjects, keys and values of different lengths",
       [&] { Cocoa::NSDictionary::CreateFromObjects(one, two); }, "OutOfBoundsException"},
      {"NSDictionary::CreateFromObject(nil, nil)",
       [] { Cocoa::NSDictionary::CreateFromObject(nullptr, nullptr); }, "InvalidArgumentException"},
      {"NSMutableDictionary, keys and values of different lengths", [&] { Cocoa::NSMutableDictionary(one, two); },
       "InvalidArgumentException"},
      {"NSCharacterSet::CharacterSetWithRange leaving the code space",
       [] { Cocoa::NSCharacterSet::CharacterSetWithRange(NSMakeRange(-2, 5)); }, "InvalidArgumentException"},
      {"NSCharacterSet::CharacterSetWithRange past U+10FFFF",
       [] { Cocoa::NSCharacterSet::CharacterSetWithRange(NSMakeRange(0x10FFFF, 2)); }, "InvalidArgumentException"},
      {"NSCharacterSet::LongCharacterIsMember past U+10FFFF", [&] { letters->LongCharacterIsMember(0x110000); },
       "InvalidArgumentException"},
      {"NSString::PropertyList of text that is none", [] { NSString(std::string("{ unclosed")).PropertyList(); },
       "RuntimeException NSGenericException"},
      {"NSString::LenB of an unknown encoding",
       [&] { abc.LenB(static_cast<NSString::NSStringEncoding>(0x7FFF0000)); },
       "RuntimeException NSCharacterConversionException"},
      {"NSString::Compare(Nil)", [&] { abc.Compare(nullptr); }, "InvalidArgumentException"},
      {"NSString::HasPrefix(Nil)", [&] { abc.HasPrefix(nullptr); }, "InvalidArgumentException"},
      {"NSString::CompareCaseInsensitive(Nil)", [&] { abc.CompareCaseInsensitive(nullptr); },
       "InvalidArgumentException"},
      {"NSString::Instr(Nil set)", [&] { abc.Instr(std::shared_ptr<Cocoa::NSCharacterSet>()); },
       "InvalidArgumentException"},
      {"NSMutableCharacterSet::RemoveCharacters past U+10FFFF",
       [] { Cocoa::NSMutableCharacterSet().RemoveCharacters(NSMakeRange(0x10FFFF, 5)); },
       "InvalidArgumentException"},
      {"NSMutableArray::RemoveLast on an empty array", [] { Cocoa::NSMutableArray().RemoveLast(); },
       "OutOfBoundsException"},
      {"NSArray(empty path)", [] { Cocoa::NSArray{std::filesystem::path()}; }, "NilObjectException"},
      {"NSDictionary(empty path)", [] { Cocoa::NSDictionary{std::filesystem::path()}; }, "NilObjectException"},
      {"NSMutableDictionary(empty path)", [] { Cocoa::NSMutableDictionary{std::filesystem::path()}; },
       "NilObjectException"},
      {"NSData(empty path)", [] { Cocoa::NSData{std::filesystem::path()}; }, "NilObjectException"},
      {"NSArray(a wrapper of a string)",
       [] { Cocoa::NSArray{std::make_shared<Cocoa::NSArray>(text("abc")->Id(), false)}; }, "InvalidArgumentException"},
      {"NSData(a wrapper of a string)",
       [] { Cocoa::NSData{std::make_shared<Cocoa::NSData>(text("abc")->Id(), false)}; }, "InvalidArgumentException"},
      {"NSMutableIndexSet::Remove(range past the end)",
       [] { Cocoa::NSMutableIndexSet(NSMakeRange(0, 3)).Remove(NSMakeRange(~0ULL - 1, 5)); },
       "InvalidArgumentException"},
      {"NSMutableIndexSet::Remove(-1)", [] { Cocoa::NSMutableIndexSet(NSMakeRange(0, 3)).Remove(std::int64_t{-1}); },
       "OutOfBoundsException"},
      {"NSMutableIndexSet(-1)", [] { Cocoa::NSMutableIndexSet(std::int64_t{-1}); }, "OutOfBoundsException"},
      {"NSLocale::DisplayName with a value of another kind",
       [] { Cocoa::NSLocale("en_US").DisplayName("NSLocaleIdentifier", Cocoa::NSNumber(std::int64_t{3}).Id()); },
       "InvalidArgumentException"},
  };
  // Comparing texts makes a failure show how the call really ended, and the remaining rows still
  // run.
  for (const auto& c : cases) EXPECT_EQ(outcome(c.body), c.expected) << c.call;
}

// GNU libobjc ends the process when it sizes a type encoding it cannot read: such a type is refused.
TEST(NativeRaises, TypeEncodingsLibobjcCannotSizeAreRefused) {
  objc::AutoreleasePool pool;
  // With 64 bytes the block is larger than the valid types below need, 16 bytes each, so a refusal
  // is due to the encoding and not to a short block.
  const auto block = std::make_shared<MemoryBlock>(64);
  // The list covers an empty encoding, an unclosed structure and array, and unreadable letters.
  // The last two rows hide the unreadable part inside a structure and a union, so looking at the
  // first character alone is not enough: the members have to be checked as well.
  for (const char* type : {"", "{bogus", "[4", "x", "j@", "jv", "{a=jB}", "(u=j*)"}) {
    EXPECT_THROW(Cocoa::NSValue::CreateWithBytes(block, type), InvalidArgumentException) << '"' << type << '"';
    // The constructor that takes a bare address knows no length, yet it must refuse the same
    // encodings.
    EXPECT_THROW(Cocoa::NSValue(block->Data(), type), InvalidArgumentException) << '"' << type << '"';
  }
  // The counterpart to the refusals: readable structure and array encodings are accepted and come
  // back unchanged, through the constructor and the factory alike.
  EXPECT_EQ(Cocoa::NSValue(block->Data(), "{_NSPoint=dd}").objCType(), "{_NSPoint=dd}");
  EXPECT_EQ(Cocoa::NSValue::CreateWithBytes(block, "[2q]")->objCType(), "[2q]");
}

}  // namespace
