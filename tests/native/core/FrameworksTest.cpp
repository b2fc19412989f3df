/*
 * Checks how frameworks are found, loaded and recorded, and how constants and functions are looked
 * up in them by name. Helpers lay out a framework in the sandbox's library folder, where
 * LoadFramework finds it; RequireFramework accepts the built-in names and those already loaded,
 * and raises when it finds nothing. StringConstant reads texts from loaded frameworks and from
 * symbols a test registers. Loads and registrations last for the process, so tests that load a
 * framework run in processes of their own, and the others remove what they registered.
 */
#include "native/core/Frameworks.h"

#include "native/core/CMTime.h"
#include "native/core/MacOSError.h"
#include "native/corefoundation/CFBundle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/Strings.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The "Frameworks" folder of the machine's library folder, which the platform searches after the
// user's; it lies in the test's sandbox.
fs::path localFrameworks() {
  using SearchPaths = id (*)(unsigned long, unsigned long, BOOL);
  // The registry hands out an untyped symbol, so it is cast to the function's own signature before
  // the call.
  auto search = reinterpret_cast<SearchPaths>(
      SymbolRegistry::Function("Cocoa.framework", "NSSearchPathForDirectoriesInDomains"));
  const fs::path library = objc::text(objc::send<id, "objectAtIndex:">(search(5, 2, 1), 0ul));
  // Stops the test before it could create folders in the machine's real library.
  if (library != testing_support::Sandbox::current().localLibrary())
    throw std::runtime_error("the machine's library folder " + library.string() + " is not the sandbox's");
  return library / "Frameworks";
}

// Lays out <name>.framework in the machine's frameworks folder as GNUstep reads a framework: its code
// under Versions/Current and its information under Resources.
fs::path layOutFramework(const std::string& name, const fs::path& code) {
  const fs::path framework = localFrameworks() / (name + ".framework");
  // The folders must exist before the code is copied into Versions/A. The links are relative to
  // their own place: Resources leads to Versions/Current/Resources and Current to A, so the
  // property list written below lands in Versions/A/Resources.
  fs::create_directories(framework / "Versions/A/Resources");
  fs::copy_file(code, framework / "Versions/A" / name);
  fs::create_directory_symlink("A", framework / "Versions/Current");
  fs::create_directory_symlink("Versions/Current/Resources", framework / "Resources");
  // NSExecutable has to repeat the name under which the code was copied.
  std::ofstream(framework / "Resources/Info-gnustep.plist") << "{ NSExecutable = " << name << "; }";
  return framework;
}

fs::path layOutProbe() { return layOutFramework("Probe", PROBE_FRAMEWORK_LIBRARY); }

// A framework once loaded stays loaded, and recorded, for the life of the process (its code cannot be
// unloaded): each test that starts from no loaded framework runs its body in a process of its own.
TEST(LoadFrameworkInAFreshProcess, LoadsAFrameworkOfALibraryFolderAndRecordsEachLoad) {
  // Where this answers false the body is skipped, so the checks on the record below can count from
  // an empty list.
  if (!testing_support::inAFreshProcess()) return;
  const fs::path probe = layOutProbe();
  EXPECT_EQ(Cocoa::LoadFramework("Probe", false), nullptr) << "only the application's own frameworks folder";
  EXPECT_TRUE(Cocoa::LoadedFrameworks().empty());

  auto first = Cocoa::LoadFramework("Probe", true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FolderItemValue(), probe);
  // A repeated load gives the same native bundle but is recorded again, so one framework ends with
  // two entries. The names tried next are refused even where they would lead to the folder as a
  // path: "../Frameworks/Probe" with the suffix added is the one just loaded.
  auto second = Cocoa::LoadFramework("Probe.framework", true);
  ASSERT_NE(second, nullptr) << "the suffix is not added again";
  EXPECT_EQ(second->Handle(), first->Handle());
  for (const char* absent : {"Missing", "Probe.framework/Versions/Current", "../Frameworks/Probe", ""})
    EXPECT_EQ(Cocoa::LoadFramework(absent, true), nullptr) << absent;
  ASSERT_EQ(Cocoa::LoadedFrameworks().size(), 2u);
  EXPECT_EQ(Cocoa::LoadedFrameworks()[0], first);
  EXPECT_EQ(Cocoa::LoadedFrameworks()[1], second);
}

TEST(LoadFrameworkInAFreshProcess, CodeThatDoesNotLoadRaisesThePlatformsErrorAndIsNotRecorded) {
  if (!testing_support::inAFreshProcess()) return;
  const fs::path notCode = localFrameworks().parent_path() / "not-code";
  // Frameworks is created later, by layOutFramework, so the library folder above it may not exist
  // yet.
  fs::create_directories(notCode.parent_path());
  std::ofstream(notCode) << "this is no library";
  layOutFramework("Broken", notCode);
  // A missing framework gives nullptr, but one that is found and cannot be loaded raises.
  EXPECT_THROW(Cocoa::LoadFramework("Broken", true), MacOSError);
  EXPECT_THROW(Cocoa::RequireFramework("Broken"), MacOSError);
  EXPECT_TRUE(Cocoa::LoadedFrameworks().empty());
}

TEST(RequireFrameworkInAFreshProcess, LoadsAFrameworkOnceAndThenFindsItIgnoringCase) {
  if (!testing_support::inAFreshProcess()) return;
  layOutProbe();
  Cocoa::RequireFramework("Probe");
  ASSERT_EQ(Cocoa::LoadedFrameworks().size(), 1u);
  // The count stays at one, so these spellings are answered from the record without another load;
  // LoadFramework would add an entry per call.
  for (const char* again : {"Probe", "PROBE", "probe.framework"}) EXPECT_NO_THROW(Cocoa::RequireFramework(again)) << again;
  EXPECT_EQ(Cocoa::LoadedFrameworks().size(), 1u);
}

// Letter case aside in every locale, also where i and I are not each other's case (Turkish). The C
// library's strcasecmp follows LC_CTYPE; AddressSanitizer's stand-in for it knows ASCII alone, so a
// build without sanitizers shows that.
TEST(RequireFrameworkInAFreshProcess, FindsALoadedFrameworkIgnoringCaseInEveryLocale) {
  if (!testing_support::inAFreshProcess()) return;
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  // The name is chosen for its two i's: Turkish pairs i with a dotted capital, so a comparison by
  // that locale's rules would not match "DIGITS".
  layOutFramework("Digits", PROBE_FRAMEWORK_LIBRARY);
  Cocoa::RequireFramework("Digits");
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const char* again : {"DIGITS", "digits.framework"}) EXPECT_NO_THROW(Cocoa::RequireFramework(again)) << again;
    EXPECT_EQ(Cocoa::LoadedFrameworks().size(), 1u);
  }
}

TEST(StringConstantInAFreshProcess, SearchesTheLoadedFrameworksAndReadsOnlyTheirOwnVariables) {
  if (!testing_support::inAFreshProcess()) return;
  layOutProbe();
  // Until its framework is loaded the constant is unknown and gives an empty text, not an error.
  EXPECT_EQ(Cocoa::StringConstant("GullrakeProbeGreeting"), "");
  auto probe = Cocoa::LoadFramework("Probe", true);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(Cocoa::StringConstant("GullrakeProbeGreeting"), "hello from the probe");
  // A function, a variable of another library and a function of the framework are no constants of it.
  for (const char* none : {"printf", "NSDefaultRunLoopMode", "GullrakeProbeAnswer", "NoSuchConstantAnywhere"})
    EXPECT_EQ(probe->DataPointerNotRetained(none), nullptr) << none;
  EXPECT_EQ(Cocoa::StringConstant("printf"), "");
  EXPECT_EQ(Cocoa::StringConstant("GullrakeProbeAnswer"), "");
  // Functions and data are looked up apart: this name has an address here but gave none as data
  // above, and for the greeting it is the reverse. The cast restores the function's type before
  // the call.
  auto answer = reinterpret_cast<int (*)()>(probe->FunctionPointerForName("GullrakeProbeAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(probe->FunctionPointerForName("printf"), nullptr);
  EXPECT_EQ(probe->FunctionPointerForName("GullrakeProbeGreeting"), nullptr);
}

TEST(StringConstant, AnswersTheTextOfExportedConstants) {
  struct Case {
    const char* symbol;
    const char* text;
  };
  // The first constant's text lacks the ending "Identifier", so the answer must come from the
  // variable and cannot be the symbol's name handed back.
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
  // Two failed lookups would give equal empty texts, so the comparison below proves something only
  // if this holds.
  EXPECT_FALSE(add.empty());
  EXPECT_EQ(add, Cocoa::StringConstant("NSImageNameAdd"));
  EXPECT_FALSE(Cocoa::StringConstant("NSImageNameFollowLinkFreestandingTemplate").empty());
}

TEST(StringConstant, ConstantsGNUstepLacksHaveTextsOfTheirOwn) {
  EXPECT_EQ(Cocoa::StringConstant("NSWorkspaceDidActivateApplicationNotification"),
            "NSWorkspaceDidActivateApplicationNotification");
  EXPECT_EQ(Cocoa::StringConstant("NSImageNameActionTemplate"), "NSActionTemplate");
  // The lookups return addresses, so equality means one shared variable, whichever of the two
  // frameworks is named.
  EXPECT_EQ(SymbolRegistry::Variable("Cocoa.framework", "NSWorkspaceApplicationKey"),
            SymbolRegistry::Variable("Carbon.framework", "NSWorkspaceApplicationKey"))
      << "one variable for the life of the process";
}

TEST(StringConstant, OurOwnConstantsComeFirst) {
  // The registry is given the address of this variable, so it is static to stay valid beyond the
  // test body, and the string is retained to hold a reference of its own.
  static ::id own = objc::send<::id, "retain">(objc::string("our own text"));
  SymbolRegistry::Register("NSToolbarFlexibleSpaceItemIdentifier", &own);
  EXPECT_EQ(Cocoa::StringConstant("NSToolbarFlexibleSpaceItemIdentifier"), "our own text");
  // Later lookups in the process would otherwise still find the test's text.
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
  // The message adds ".framework" only where the name lacks it: "AddressBook" gets it, while
  // "addressbook.FRAMEWORK" and names with further path parts stay as given. A path inside
  // Carbon.framework is not accepted as Carbon, although the bare name is.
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
      // The catch is by reference, so the object keeps its own type and the cast can recognise a
      // MacOSError.
      EXPECT_NE(dynamic_cast<const MacOSError*>(&e), nullptr);
      EXPECT_EQ(e.ErrorNumber(), 100002);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// The cast comes before the division: 90 / 60 in integers would be 1, not 1.5.
double secondsOf(Cocoa::CMTime time) { return static_cast<double>(time.value) / time.timescale; }

TEST(CMTimeGetSeconds, RaisesWithoutCoreMediaAndCallsAStandInByValue) {
  const Cocoa::CMTime time{90, 60, 1, 0};
  EXPECT_THROW(Cocoa::CMTimeGetSeconds(time), FunctionNotFoundException);
  // The pointer is registered without its type, so the call relies on secondsOf taking a CMTime by
  // value and returning a double.
  SymbolRegistry::Register("CMTimeGetSeconds", reinterpret_cast<void*>(&secondsOf));
  EXPECT_DOUBLE_EQ(Cocoa::CMTimeGetSeconds(time), 1.5);
  SymbolRegistry::Unregister("CMTimeGetSeconds");
  EXPECT_THROW(Cocoa::CMTimeGetSeconds(time), FunctionNotFoundException);
}

}  // namespace
