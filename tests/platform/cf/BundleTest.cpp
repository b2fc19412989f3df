/*
 * Checks lookup through CFBundle, both for the built-in system frameworks and for bundle folders
 * on disk, and then the smaller UUID, error and attributed string types. A framework is found by
 * identifier, and constants and functions are then resolved in it by name. For a constant the
 * lookup yields the address of the variable, which read dereferences; for a function it yields the
 * code pointer, which is cast to the right signature before a call. Bundles from disk are built in
 * a scratch folder and, unlike the frameworks, are new references that must be released.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/support/ScratchFolder.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using cftest::own;
using cftest::string;
using cftest::text;

// The reference is borrowed, as with CF functions named Get, so callers must not wrap it in own.
CFBundleRef carbon() { return CFBundleGetBundleWithIdentifier(string("com.apple.Carbon").get()); }

// Reads a named constant through its address. T must be the exact type of the variable, since the
// lookup returns an untyped pointer and nothing checks the cast. A missing name records a failure
// and gives T{} so that the test goes on without dereferencing null.
template <class T>
T read(CFBundleRef bundle, const char* name) {
  void* address = CFBundleGetDataPointerForName(bundle, string(name).get());
  EXPECT_NE(address, nullptr) << name;
  return address ? *static_cast<T*>(address) : T{};
}

TEST(CFBundle, SystemFrameworksAreBundlesOfTheirIdentifier) {
  for (const char* identifier : {"com.apple.CoreFoundation", "com.apple.Carbon", "com.apple.Cocoa"}) {
    CFBundleRef bundle = CFBundleGetBundleWithIdentifier(string(identifier).get());
    ASSERT_NE(bundle, nullptr) << identifier;
    // A second lookup must return the same object, not merely an equal one.
    EXPECT_EQ(CFBundleGetBundleWithIdentifier(string(identifier).get()), bundle);
    EXPECT_EQ(text(CFBundleGetIdentifier(bundle)), identifier);
    // There is nothing to report on success, so the error pointer may be null.
    EXPECT_TRUE(CFBundleLoadExecutableAndReturnError(bundle, nullptr));
    // A system framework has no folder on disk to point to, unlike the bundles made in the scratch
    // folder below.
    EXPECT_EQ(CFBundleCopyBundleURL(bundle), nullptr);
  }
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(string("org.example.none").get()), nullptr);
}

TEST(CFBundle, ConstantsResolveByNameToTheirVariables) {
  CFBundleRef bundle = carbon();
  EXPECT_EQ(read<CFNullRef>(bundle, "kCFNull"), kCFNull);
  EXPECT_EQ(read<CFBooleanRef>(bundle, "kCFBooleanTrue"), kCFBooleanTrue);
  EXPECT_EQ(read<CFBooleanRef>(bundle, "kCFBooleanFalse"), kCFBooleanFalse);
  EXPECT_EQ(read<CFNumberRef>(bundle, "kCFNumberPositiveInfinity"), kCFNumberPositiveInfinity);
  // Seconds from 1904 to 2001: 35430 days times 86400.
  EXPECT_EQ(read<double>(bundle, "kCFAbsoluteTimeIntervalSince1904"), 3061152000.0);
  EXPECT_EQ(read<CFAllocatorRef>(bundle, "kCFAllocatorNull"), kCFAllocatorNull);
  // Rules out that the comparison above passed only because both sides were null.
  EXPECT_NE(kCFAllocatorNull, nullptr);
  auto domain = read<CFStringRef>(bundle, "kCFPreferencesCurrentApplication");
  EXPECT_EQ(domain, kCFPreferencesCurrentApplication);
  EXPECT_EQ(CFGetTypeID(domain), CFStringGetTypeID());
  // The callbacks are structs rather than pointer variables, so the address itself is the result
  // and is compared without read.
  EXPECT_EQ(CFBundleGetDataPointerForName(bundle, string("kCFTypeDictionaryKeyCallBacks").get()),
            &kCFTypeDictionaryKeyCallBacks);
  EXPECT_EQ(CFBundleGetDataPointerForName(bundle, string("kCFTypeArrayCallBacks").get()), &kCFTypeArrayCallBacks);
}

TEST(CFBundle, FoundationConstantsResolveUnderTheirOwnOrTheFoundationName) {
  CFBundleRef cocoa = CFBundleGetBundleWithIdentifier(string("com.apple.Cocoa").get());
  EXPECT_EQ(text(read<CFStringRef>(cocoa, "NSDefaultRunLoopMode")), "NSDefaultRunLoopMode");
  // The CF name leads to the Foundation constant: the text read back is NSDefaultRunLoopMode, not
  // the name asked for.
  EXPECT_EQ(text(read<CFStringRef>(carbon(), "kCFRunLoopDefaultMode")), "NSDefaultRunLoopMode");
  // An unknown name or a null bundle gives null, so callers can probe for a constant.
  EXPECT_EQ(CFBundleGetDataPointerForName(cocoa, string("NoSuchConstantAnywhere").get()), nullptr);
  EXPECT_EQ(CFBundleGetDataPointerForName(nullptr, string("kCFNull").get()), nullptr);
}

TEST(CFBundle, FunctionsResolveByName) {
  using Retain = CFTypeRef (*)(CFTypeRef);
  auto retain = reinterpret_cast<Retain>(CFBundleGetFunctionPointerForName(carbon(), string("CFRetain").get()));
  // The pointer must be the very function linked into the program, so that calls by name and
  // direct calls behave alike.
  ASSERT_EQ(retain, &CFRetain);
  using Equal = Boolean (*)(CFTypeRef, CFTypeRef);
  auto equal = reinterpret_cast<Equal>(CFBundleGetFunctionPointerForName(carbon(), string("CFEqual").get()));
  ASSERT_NE(equal, nullptr);
  // Calls through the pointer, and expects the rule that a boolean never equals a number, even
  // when both stand for 1.
  EXPECT_FALSE(equal(kCFBooleanTrue, cftest::number(kCFNumberSInt32Type, int32_t{1}).get()));
  EXPECT_NE(CFBundleGetFunctionPointerForName(carbon(), string("CFPreferencesAppSynchronize").get()), nullptr);
  EXPECT_EQ(CFBundleGetFunctionPointerForName(carbon(), string("CFNoSuchFunction").get()), nullptr);
}

TEST(CFBundle, BundlesOnDiskAreFoundByFolder) {
  // Holds the fixtures; declared first, so it outlives the bundle references made below.
  const testing_support::ScratchFolder scratch("plugins");
  const auto& folder = scratch.path();
  for (const char* name : {"One.bundle", "Two.bundle", "Other.app"}) {
    // The property list sits in Resources, so creating that path makes the bundle folder as well.
    std::filesystem::create_directories(folder / name / "Resources");
    std::ofstream(folder / name / "Resources" / "Info-gnustep.plist")
        << "{ CFBundleIdentifier = \"org.example." << name << "\"; Colour = blue; }";
  }
  // Has the right extension but is a plain file, so it must not be counted as a bundle.
  std::ofstream(folder / "Loose.bundle") << "not a folder";
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(folder.string()));
  auto found = own(CFBundleCreateBundlesFromDirectory(nullptr, reinterpret_cast<CFURLRef>(url), string("bundle").get()));
  // The extension filter keeps One.bundle and Two.bundle. Without a filter Other.app joins them,
  // which makes three; the loose file is in neither count.
  ASSERT_EQ(CFArrayGetCount(found.get()), 2);
  auto all = own(CFBundleCreateBundlesFromDirectory(nullptr, reinterpret_cast<CFURLRef>(url), nullptr));
  EXPECT_EQ(CFArrayGetCount(all.get()), 3);

  id oneURL = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string((folder / "One.bundle").string()));
  auto one = own(CFBundleCreate(nullptr, reinterpret_cast<CFURLRef>(oneURL)));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(text(CFBundleGetIdentifier(one.get())), "org.example.One.bundle");
  // Keys without a special meaning are kept and can be read from the info dictionary too.
  EXPECT_EQ(text(static_cast<CFStringRef>(CFBundleGetValueForInfoDictionaryKey(one.get(), string("Colour").get()))),
            "blue");
  auto where = own(CFBundleCopyBundleURL(one.get()));
  EXPECT_EQ(objc::text(objc::send<id, "path">(cftest::object(where.get()))), (folder / "One.bundle").string());
  // Set only by a failing load. The bundle holds nothing but a property list, so there is no
  // executable to load.
  CFErrorRef error = nullptr;
  EXPECT_FALSE(CFBundleLoadExecutableAndReturnError(one.get(), &error));
  ASSERT_NE(error, nullptr);
  // The message must name the bundle, so that a user can tell which one failed.
  EXPECT_NE(text(own(CFErrorCopyDescription(error)).get()).find("One.bundle"), std::string::npos);
  // The caller owns an error returned through the pointer and has to release it.
  CFRelease(error);

  id missing = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string((folder / "None").string()));
  // A URL to a folder that does not exist gives null rather than an empty bundle.
  EXPECT_EQ(CFBundleCreate(nullptr, reinterpret_cast<CFURLRef>(missing)), nullptr);
}

TEST(CFUUID, BytesTextAndRefusals) {
  auto parsed = own(CFUUIDCreateFromString(nullptr, string("68753a44-4d6f-1226-9c60-0050e4c00067").get()));
  ASSERT_NE(parsed, nullptr);
  // Parsing accepts lower case, while the text produced is in upper case.
  EXPECT_EQ(text(own(CFUUIDCreateString(nullptr, parsed.get())).get()), "68753A44-4D6F-1226-9C60-0050E4C00067");
  CFUUIDBytes bytes = CFUUIDGetUUIDBytes(parsed.get());
  // Bytes follow the order of the text: the first pair, 68, is byte0 and the last, 67, is byte15.
  EXPECT_EQ(bytes.byte0, 0x68);
  EXPECT_EQ(bytes.byte15, 0x67);
  auto rebuilt = own(CFUUIDCreateFromUUIDBytes(nullptr, bytes));
  // Equality goes by the 16 bytes, so a UUID rebuilt from them equals the parsed one.
  EXPECT_TRUE(CFEqual(rebuilt.get(), parsed.get()));
  EXPECT_EQ(CFUUIDCreateFromString(nullptr, string("not a uuid").get()), nullptr);
  auto fresh = own(CFUUIDCreate(nullptr));
  auto other = own(CFUUIDCreate(nullptr));
  EXPECT_FALSE(CFEqual(fresh.get(), other.get()));
}

TEST(CFError, CodeDomainAndDescription) {
  id made = objc::send<id, "alloc">(objc::cls<"NSError">());
  // The initializer returns an owned reference, which own takes over without another retain.
  auto error = own(reinterpret_cast<CFErrorRef>(
      objc::send<id, "initWithDomain:code:userInfo:">(made, objc::string("MyDomain"), -5L, id{})));
  EXPECT_EQ(CFErrorGetCode(error.get()), -5);
  EXPECT_EQ(text(CFErrorGetDomain(error.get())), "MyDomain");
  EXPECT_EQ(text(own(CFErrorCopyDescription(error.get())).get()), "MyDomain -5");  // GNUstep's composition
}

TEST(CFAttributedString, TextAndLength) {
  auto styled = own(CFAttributedStringCreate(nullptr, string("Grüße").get(), nullptr));
  // Length counts UTF-16 units, not bytes: five here, against seven bytes in UTF-8.
  EXPECT_EQ(CFAttributedStringGetLength(styled.get()), 5);
  EXPECT_EQ(text(CFAttributedStringGetString(styled.get())), "Grüße");
  // Null text is refused, whereas the null attributes above are accepted.
  EXPECT_EQ(CFAttributedStringCreate(nullptr, nullptr, nullptr), nullptr);
}

}  // namespace

namespace {

// Every function that the wrappers reach by name.
const char* const kFunctionsCalledByName[] = {
    "CFRetain", "CFRelease", "CFGetRetainCount", "CFShow", "CFCopyDescription", "CFEqual", "CFHash",
    "CFGetTypeID", "CFCopyTypeIDDescription", "CFBundleCreate", "CFStringGetLength",
    "CFStringGetMaximumSizeForEncoding", "CFStringGetCString", "CFStringFindWithOptions",
    "CFStringCreateArrayWithFindResults", "CFStringInsert", "CFStringTrim", "CFStringTrimWhitespace",
    "CFDataCreate", "CFDataGetLength", "CFDataGetBytes", "CFDataCreateMutable", "CFDataCreateMutableCopy",
    "CFDataAppendBytes", "CFDataDeleteBytes", "CFDataReplaceBytes", "CFErrorGetCode", "CFErrorCopyDescription",
    "CFErrorGetDomain", "CFPropertyListCreateData", "CFPropertyListWrite", "CFPreferencesAppSynchronize",
    "CFNumberGetValue", "CFNumberGetType", "CFUUIDCreateFromUUIDBytes", "CFUUIDCreateFromString",
    "CFUUIDGetUUIDBytes", "CFUUIDCreateString"};

// Looks up the whole list in both frameworks, because a caller may ask either one. A failure names
// the framework and the function, and the loop goes on, so one run shows all the gaps.
TEST(CFBundle, EveryFunctionReachedByNameIsFound) {
  for (const char* framework : {"com.apple.CoreFoundation", "com.apple.Carbon"}) {
    CFBundleRef bundle = CFBundleGetBundleWithIdentifier(string(framework).get());
    for (const char* name : kFunctionsCalledByName)
      EXPECT_NE(CFBundleGetFunctionPointerForName(bundle, string(name).get()), nullptr) << framework << " " << name;
  }
}

}  // namespace
