#include "native/corefoundation/CFBundle.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CoreFoundation.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

namespace {

using namespace CoreFoundation;

TEST(CFBundle, SystemBundlesAnswerTheirSymbols) {
  auto carbon = CFBundle::WithIdentifier("com.apple.Carbon");
  ASSERT_FALSE(carbon->IsNULL());
  auto null = carbon->DataPointerNotRetained("kCFNull");
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(*static_cast<const CFNullRef*>(null), kCFNull);
  EXPECT_EQ(carbon->DataPointerNotRetained("NoSuchConstantAnywhere"), nullptr);
  EXPECT_EQ(carbon->FunctionPointerNotRetained("CFRetain"), reinterpret_cast<void*>(&CFRetain));

  auto missing = CFBundle::WithIdentifier("org.example.none");
  EXPECT_TRUE(missing->IsNULL());
  EXPECT_EQ(missing->DataPointerNotRetained("kCFNull"), nullptr);
  EXPECT_EQ(missing->InfoDictionary(), nullptr);
  EXPECT_EQ(missing->Identifier(), "");
}

TEST(CFBundle, FolderBundlesAndTheirInformation) {
  auto folder = testing_support::Sandbox::current().makeFolder("plugins");
  for (const char* name : {"One.bundle", "Two.bundle"}) {
    std::filesystem::create_directories(folder / name / "Resources");
    std::ofstream(folder / name / "Resources" / "Info-gnustep.plist")
        << "{ CFBundleIdentifier = \"org.example." << name << "\"; Colour = blue; }";
  }
  auto found = CFBundle::NewCFBundlesFromFolder(folder);
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(found->Count(), 2);
  auto bundle = std::dynamic_pointer_cast<CFBundle>(found->Value(0));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->Identifier().rfind("org.example.", 0), 0u);
  auto information = bundle->InfoDictionary();
  ASSERT_NE(information, nullptr);
  CFString colour("Colour");
  EXPECT_EQ(information->Value(&colour)->VariantValue().StringValue(), "blue");

  auto none = CFBundle::NewCFBundlesFromFolder(folder / "absent");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0);
}

}  // namespace
