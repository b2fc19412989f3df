/*
 * Checks bundle lookup by identifier, URL and folder, and what a found bundle reports about its
 * symbols, information and folders. Symbol lookups come in two kinds: data and function pointers
 * are borrowed and null when absent, while string constants carry a retain that the caller must
 * release, even when the name is unknown. Lookups that find no bundle give null, whereas a folder
 * search gives an array wrapper that may be empty or hold no reference.
 */
#include "native/corefoundation/CFBundle.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CarbonBundle.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

namespace {

using namespace CoreFoundation;

TEST(CFBundle, SystemBundlesAnswerTheirSymbols) {
  auto carbon = CFBundle::NewCFBundleFromID("com.apple.Carbon");
  ASSERT_NE(carbon, nullptr);
  ASSERT_FALSE(carbon->IsNULL());
  auto null = carbon->DataPointerNotRetained("kCFNull");
  ASSERT_NE(null, nullptr);
  // The lookup returns the address of the exported variable, not its value, so it has to be
  // dereferenced once to reach the null object.
  EXPECT_EQ(*static_cast<const CFNullRef*>(null), kCFNull);
  EXPECT_EQ(carbon->DataPointerNotRetained("NoSuchConstantAnywhere"), nullptr);
  EXPECT_EQ(carbon->FunctionPointerForName("CFRetain"), reinterpret_cast<void*>(&CFRetain));
  EXPECT_EQ(carbon->FunctionPointerForName("NoSuchFunction"), nullptr);

  // A constant comes back with one retain for the caller; an absent one as a new empty string.
  const CFIndex before = CFGetRetainCount(kCFPreferencesCurrentApplication);
  CFStringRef domain = carbon->StringPointerRetained("kCFPreferencesCurrentApplication");
  EXPECT_EQ(domain, kCFPreferencesCurrentApplication);
  // Gives back the retain that came with the constant; without it the count below would be one
  // higher than before.
  CFRelease(domain);
  EXPECT_EQ(CFGetRetainCount(kCFPreferencesCurrentApplication), before);
  // Passing true lets the wrapper release the empty string, so callers can treat a found and an
  // absent constant alike.
  CFString absent(carbon->StringPointerRetained("NoSuchConstant"), true);
  EXPECT_FALSE(absent.IsNULL());
  EXPECT_EQ(absent.StringValue(), "");

  EXPECT_EQ(CFBundle::NewCFBundleFromID("org.example.none"), nullptr);
  EXPECT_EQ(CFBundle::NewCFBundleFromURL(nullptr), nullptr);
  ASSERT_NE(Bundle(), nullptr);
  EXPECT_EQ(Bundle()->Identifier(), "com.apple.CoreFoundation");
  // The leading :: picks the platform's global constant, since the wrapper namespace has a
  // function of the same name.
  EXPECT_EQ(CoreFoundation::kCFAllocatorNull(), static_cast<const void*>(::kCFAllocatorNull));
  CFString exported(CFConstant("kCFStreamPropertyAppendToFile"), true);
  EXPECT_EQ(exported.Handle(), kCFStreamPropertyAppendToFile);
  EXPECT_EQ(CFString(CFConstant("NoSuchConstant"), true).StringValue(), "");
}

TEST(CFBundle, TheCarbonBundleIsANewWrapperOfTheCarbonFrameworkEachTime) {
  auto first = Carbon::Bundle();
  auto second = Carbon::Bundle();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The shared pointers differ while the handles below match: two wrapper objects stand for one
  // underlying bundle.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Handle(), second->Handle());
  EXPECT_EQ(first->Identifier(), "com.apple.Carbon");
  auto null = first->DataPointerNotRetained("kCFNull");
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(*static_cast<const CFNullRef*>(null), kCFNull);
}

TEST(CFBundle, AnEmptyWrapperAnswersNothing) {
  CFBundle empty(nullptr, false);
  EXPECT_EQ(empty.DataPointerNotRetained("kCFNull"), nullptr);
  EXPECT_EQ(empty.FunctionPointerForName("CFRetain"), nullptr);
  // Even without a bundle the result is a string that the caller owns, so it is wrapped with
  // ownership like the others.
  EXPECT_EQ(CFString(empty.StringPointerRetained("kCFNull"), true).StringValue(), "");
  EXPECT_EQ(empty.InfoDictionary(), nullptr);
  EXPECT_EQ(empty.InfoDictionaryValue("CFBundleIdentifier"), nullptr);
  EXPECT_EQ(empty.Identifier(), "");
  EXPECT_FALSE(empty.Load());
  EXPECT_EQ(empty.URL(), nullptr);
  EXPECT_EQ(empty.ResourcesDirectory(), nullptr);
  // These two raise, unlike the queries above, which answer with null, false or an empty text.
  EXPECT_THROW(empty.FolderItemValue(), NilObjectException);
  EXPECT_THROW(empty.Resource("Credits", "rtf", ""), RuntimeException);
}

TEST(CFBundle, FolderBundlesAndTheirInformation) {
  auto folder = testing_support::Sandbox::current().makeFolder("plugins");
  for (const char* name : {"One.bundle", "Two.bundle"}) {
    std::filesystem::create_directories(folder / name / "Resources");
    // The information is written as an old-style property list rather than XML; the identifier of
    // the first folder becomes org.example.One.bundle.
    std::ofstream(folder / name / "Resources" / "Info-gnustep.plist")
        << "{ CFBundleIdentifier = \"org.example." << name << "\"; Colour = blue; }";
  }
  auto found = CFBundle::NewCFBundlesFromFolder(folder);
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(found->Count(), 2);
  auto bundle = std::dynamic_pointer_cast<CFBundle>(CFArrayExtension::CFValue(found.get(), 0));
  ASSERT_NE(bundle, nullptr);
  // Only the shared prefix is compared, so the test does not depend on which of the two bundles
  // the folder search lists first.
  EXPECT_EQ(bundle->Identifier().rfind("org.example.", 0), 0u);
  auto information = bundle->InfoDictionary();
  ASSERT_NE(information, nullptr);
  CFString colour("Colour");
  EXPECT_EQ(information->Value(&colour)->VariantValue().StringValue(), "blue");
  auto value = bundle->InfoDictionaryValue("Colour");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(typeid(*value), typeid(CFString));
  EXPECT_EQ(bundle->InfoDictionaryValue("Absent"), nullptr);
  EXPECT_EQ(bundle->ExecutableFile(), nullptr) << "a bundle of resources alone has no code";

  // The bundle's folders, and the same bundle found again by its URL.
  EXPECT_EQ(bundle->FolderItemValue().parent_path(), folder);
  EXPECT_EQ(bundle->FolderItemValue().extension(), ".bundle");
  ASSERT_NE(bundle->ResourcesDirectory(), nullptr);
  // The temporary that URL returns lives until the end of this full expression, which keeps the
  // raw pointer valid during the call.
  auto again = CFBundle::NewCFBundleFromURL(bundle->URL().get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Identifier(), bundle->Identifier());
  EXPECT_THROW(bundle->Resource("Info", "plist", ""), RuntimeException);

  // A folder that does not exist gives a real array with no elements; the empty name below gives a
  // wrapper without a reference instead.
  auto none = CFBundle::NewCFBundlesFromFolder(folder / "absent");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0);
  auto unnamed = CFBundle::NewCFBundlesFromFolder("");
  ASSERT_NE(unnamed, nullptr) << "never nil";
  EXPECT_TRUE(unnamed->IsNULL()) << "an empty name is not the current folder";
}

TEST(CFBundle, TheApplicationBundleIsKept) {
  auto application = CFBundle::Application();
  ASSERT_NE(application, nullptr);
  // Comparing the shared pointers shows that repeated calls return one kept wrapper, whereas
  // Carbon::Bundle makes a new one per call.
  EXPECT_EQ(CFBundle::Application(), application);
  EXPECT_FALSE(application->IsNULL());
  // A default-constructed bundle is a separate wrapper, so it is compared with Equals and by
  // identifier, not by pointer.
  CFBundle main;
  EXPECT_TRUE(application->Equals(&main));
  EXPECT_EQ(application->Identifier(), main.Identifier());
}

}  // namespace
