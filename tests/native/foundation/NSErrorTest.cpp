/*
 * Checks how NSError carries a domain, a code and a dictionary of further information, and how it
 * converts to a MacOSError. The fixture supplies a filled dictionary; the tests build errors from
 * it, or from none, through both the constructor and Create, and expect the same answers from
 * both. The last test compares the constant names with the texts GNUstep gives them.
 */
#include "native/foundation/NSError.h"

#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableDictionary.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cocoa::NSError;

// Registers the Foundation wrappers before each test and builds the information dictionary that
// the tests share. The pool is a member, so it is open before SetUp runs and stays open until the
// fixture is destroyed, covering the whole test body.
class NSErrorTest : public testing::Test {
 protected:
  void SetUp() override { Cocoa::RegisterFoundationWrappers(); }

  // Further information of an error under the platform's keys.
  static std::shared_ptr<Cocoa::NSDictionary> information(const std::string& description) {
    // The 4 does not limit the dictionary: five entries follow, and a later test counts all five.
    Cocoa::NSMutableDictionary info(4);
    info.Value(objc::string(NSError::NSLocalizedDescriptionKey()), objc::string(description));
    info.Value(objc::string(NSError::NSLocalizedFailureReasonErrorKey()), objc::string("The disk is full"));
    info.Value(objc::string(NSError::NSLocalizedRecoverySuggestionErrorKey()), objc::string("Free some space"));
    // This value is an array, not a text, so the native array behind the wrapper is stored under
    // the key.
    info.Value(objc::string(NSError::NSLocalizedRecoveryOptionsErrorKey()),
               Cocoa::NSArray(std::vector<std::string>{"OK", "Cancel"}).Id());
    info.Value(objc::string("NSHelpAnchor"), objc::string("disk-full"));
    return info.Copy();
  }

  objc::AutoreleasePool pool_;
};

TEST_F(NSErrorTest, ErrorsAnswerTheirParts) {
  const auto info = information("Could not save");
  const std::shared_ptr<NSError> errors[] = {std::make_shared<NSError>("Storage", -42, info),
                                             NSError::Create("Storage", -42, info)};
  for (const auto& error : errors) {
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Domain(), "Storage");
    EXPECT_EQ(error->Code(), -42);
    EXPECT_EQ(error->LocalizedDescription(), "Could not save");
    EXPECT_EQ(error->LocalizedFailureReason(), "The disk is full");
    EXPECT_EQ(error->LocalizedRecoverySuggestion(), "Free some space");
    EXPECT_EQ(error->HelpAnchor(), "disk-full");
    ASSERT_NE(error->LocalizedRecoveryOptions(), nullptr);
    EXPECT_EQ(error->LocalizedRecoveryOptions()->StringValues(), (std::vector<std::string>{"OK", "Cancel"}));
    // No attempter was put into the information, so the getter answers null while the other parts
    // are present.
    EXPECT_EQ(error->RecoveryAttempter(), nullptr);
    ASSERT_NE(error->UserInfo(), nullptr);
    EXPECT_EQ(error->UserInfo()->Count(), 5);
  }
}

TEST_F(NSErrorTest, AnErrorWithoutInformationHasNone) {
  // A null dictionary and a wrapper without a native dictionary must have the same effect:
  // UserInfo and the list of options are null, while missing texts read as empty strings.
  const std::shared_ptr<NSError> errors[] = {
      std::make_shared<NSError>("Storage", 7, nullptr),
      NSError::Create("Storage", 7, std::make_shared<Cocoa::NSDictionary>(nullptr, false))};
  for (const auto& error : errors) {
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->UserInfo(), nullptr);
    EXPECT_EQ(error->LocalizedRecoveryOptions(), nullptr);
    EXPECT_EQ(error->LocalizedFailureReason(), "");
    EXPECT_EQ(error->HelpAnchor(), "");
    // GNUstep describes such an error by its domain and code.
    EXPECT_EQ(error->Description(), "Storage 7");
  }
}

TEST_F(NSErrorTest, ConvertsToAnErrorWithTrimmedDomainAndDescription) {
  struct Case {
    const char* domain;
    const char* description;
    std::int64_t code;
    const char* message;
  };
  // Domain and description are trimmed and then joined by a colon and a space, but only if both
  // have text left; otherwise the one that remains stands alone, and two blanks give an empty
  // message. The last two codes, 2^40 + 3 and -2^33, lie outside the 32-bit range and would change
  // if the conversion narrowed them.
  const Case cases[] = {
      {"  Storage  ", "  Could not save  ", -42, "Storage: Could not save"},
      {"", "  Could not save ", 3, "Could not save"},
      {" Storage ", "   ", 0, "Storage"},
      {" ", "  ", 1, ""},
      {"Wide", "Far off", (std::int64_t{1} << 40) + 3, "Wide: Far off"},
      {"Wide", "Far below", -(std::int64_t{1} << 33), "Wide: Far below"},
  };
  for (const Case& c : cases) {
    const MacOSError converted = NSError(c.domain, c.code, information(c.description)).Operator_Convert();
    EXPECT_EQ(converted.Message(), c.message) << c.domain << "|" << c.description;
    EXPECT_EQ(converted.ErrorNumber(), c.code) << c.domain << "|" << c.description;
    // The code must also survive the factory path without any information.
    EXPECT_EQ(NSError::Create(c.domain, c.code, nullptr)->Code(), c.code) << c.domain << "|" << c.description;
  }
}

TEST_F(NSErrorTest, DomainAndKeyNamesAreThePlatformsTexts) {
  struct Case {
    std::function<std::string()> constant;
    const char* text;
  };
  // The table holds the functions themselves, so each name is looked up in the loop below. A
  // constant that the platform does not export reads as empty text.
  const Case cases[] = {
      {NSError::NSPOSIXErrorDomain, "NSPOSIXErrorDomain"},
      {NSError::NSOSStatusErrorDomain, "NSOSStatusErrorDomain"},
      {NSError::NSFilePathErrorKey, "NSFilePath"},
      // GNUstep's texts of these keys are their names.
      {NSError::NSUnderlyingErrorKey, "NSUnderlyingErrorKey"},
      {NSError::NSLocalizedDescriptionKey, "NSLocalizedDescriptionKey"},
      {NSError::NSURLErrorKey, "NSURLErrorKey"},
      // GNUstep exports the Mach domain under another name only.
      {NSError::NSMachErrorDomain, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.constant(), c.text) << c.text;
}

}  // namespace
