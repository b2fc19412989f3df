#include "native/core/Frameworks.h"

#include "native/core/CMTime.h"
#include "native/core/MacOSError.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/SymbolRegistry.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(StringConstant, AnswersTheTextOfExportedConstants) {
  struct Case {
    const char* symbol;
    const char* text;
  };
  const Case cases[] = {
      {"NSToolbarFlexibleSpaceItemIdentifier", "NSToolbarFlexibleSpaceItem"},
      {"NSDefaultRunLoopMode", "NSDefaultRunLoopMode"},
      {"NoSuchConstantAnywhere", ""},
      {"", ""},
      {"printf", ""},       // a function, not a constant
      {"objc_msg_lookup", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Cocoa::StringConstant(c.symbol), c.text) << c.symbol;
}

TEST(StringConstant, FindsConstantsGNUstepExportsUnderAnotherName) {
  const std::string add = Cocoa::StringConstant("NSImageNameAddTemplate");
  EXPECT_FALSE(add.empty());
  EXPECT_EQ(add, Cocoa::StringConstant("NSImageNameAdd"));
  EXPECT_FALSE(Cocoa::StringConstant("NSImageNameFollowLinkFreestandingTemplate").empty());
}

TEST(StringConstant, ConstantsGNUstepLacksHaveTextsOfTheirOwn) {
  EXPECT_EQ(Cocoa::StringConstant("NSWorkspaceDidActivateApplicationNotification"),
            "NSWorkspaceDidActivateApplicationNotification");
  EXPECT_EQ(Cocoa::StringConstant("NSImageNameActionTemplate"), "NSActionTemplate");
  EXPECT_EQ(SymbolRegistry::Variable("Cocoa.framework", "NSWorkspaceApplicationKey"),
            SymbolRegistry::Variable("Carbon.framework", "NSWorkspaceApplicationKey"))
      << "one variable for the life of the process";
}

TEST(StringConstant, OurOwnConstantsComeFirst) {
  static ::id own = objc::send<::id, "retain">(objc::string("our own text"));
  SymbolRegistry::Register("NSToolbarFlexibleSpaceItemIdentifier", &own);
  EXPECT_EQ(Cocoa::StringConstant("NSToolbarFlexibleSpaceItemIdentifier"), "our own text");
  SymbolRegistry::Unregister("NSToolbarFlexibleSpaceItemIdentifier");
  EXPECT_EQ(Cocoa::StringConstant("NSToolbarFlexibleSpaceItemIdentifier"), "NSToolbarFlexibleSpaceItem");
}

TEST(RequireFramework, AnswersForTheStandInsAndRaisesForEveryOtherFramework) {
  for (const char* provided : {"CoreFoundation", "Carbon.framework", "Cocoa", "CoreMedia", "CoreFoundation.framework",
                               "OpenDirectory", "opendirectory.framework", "carbon", "COCOA.framework"})
    EXPECT_NO_THROW(Cocoa::RequireFramework(provided)) << provided;
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"AddressBook", "Library not found: AddressBook.framework"},
      {"AddressBook.framework", "Library not found: AddressBook.framework"},
      {"addressbook.FRAMEWORK", "Library not found: addressbook.FRAMEWORK"},
      {"AddressBook.framework/Versions/A", "Library not found: AddressBook.framework/Versions/A"},
      {"Carbon.framework/Versions/A", "Library not found: Carbon.framework/Versions/A"},
      {"", "Library not found: .framework"},
  };
  for (const Case& c : cases) {
    try {
      Cocoa::RequireFramework(c.name);
      ADD_FAILURE() << c.name << " was found";
    } catch (const OSError& e) {
      EXPECT_NE(dynamic_cast<const MacOSError*>(&e), nullptr);
      EXPECT_EQ(e.ErrorNumber(), 100002);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

double secondsOf(Cocoa::CMTime time) { return static_cast<double>(time.value) / time.timescale; }

TEST(CMTimeGetSeconds, RaisesWithoutCoreMediaAndCallsAStandInByValue) {
  const Cocoa::CMTime time{90, 60, 1, 0};
  EXPECT_THROW(Cocoa::CMTimeGetSeconds(time), FunctionNotFoundException);
  SymbolRegistry::Register("CMTimeGetSeconds", reinterpret_cast<void*>(&secondsOf));
  EXPECT_DOUBLE_EQ(Cocoa::CMTimeGetSeconds(time), 1.5);
  SymbolRegistry::Unregister("CMTimeGetSeconds");
  EXPECT_THROW(Cocoa::CMTimeGetSeconds(time), FunctionNotFoundException);
}

}  // namespace
