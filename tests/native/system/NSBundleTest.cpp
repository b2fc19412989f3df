/*
 * Builds one small application bundle on disk and asks NSBundle about it: identity and information
 * keys, resource look-ups, locations, the executable and the loading of code. The folder is
 * written once for the suite and shared through a static path, while the tests make their own
 * NSBundle from that path, so no bundle object passes from one test to the next. Paths are made
 * canonical before they are compared, so that a symbolic link on the way to the sandbox makes no
 * difference. The tests read the shared folder without changing it, and a new test has to keep to
 * that.
 */
#include "native/system/NSBundle.h"

#include "native/corefoundation/CFError.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Cocoa::NSBundle;

// Parent folders are made first, as a file stream does not create them. The stream is a temporary,
// so the file is closed and its content written out by the end of the statement, before a bundle
// reads it.
void writeFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << content;
}

// A small application bundle in GNUstep's layout: a global resource, one that exists in the bundle and in the
// English folder, one only in the English folder, and a subfolder of its own.
class NSBundleTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The tests' expected values depend on these
  // files: another .txt file under sub, for example, would break the plural look-ups, which expect
  // exactly two.
  static void SetUpTestSuite() {
    root_ = new fs::path(testing_support::Sandbox::current().makeFolder("bundles") / "Fixture.app");
    const fs::path resources = *root_ / "Resources";
    writeFile(resources / "Info-gnustep.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>CFBundleIdentifier</key><string>test.fixture</string>"
              "<key>CFBundleExecutable</key><string>Fixture</string>"
              "<key>CFBundleDevelopmentRegion</key><string>English</string>"
              "<key>FixtureNumber</key><integer>7</integer></dict></plist>\n");
    writeFile(*root_ / "Fixture", "#!/bin/sh\n");
    writeFile(resources / "global.txt", "global");
    // Shares its name with a file in English.lproj, so that a look-up has to choose between the
    // two.
    writeFile(resources / "both.txt", "bundle");
    writeFile(resources / "English.lproj/both.txt", "english");
    writeFile(resources / "English.lproj/only.txt", "english only");
    writeFile(resources / "English.lproj/Localizable.strings", "\"Greeting\" = \"Hello\";\n");
    writeFile(resources / "sub/inner.txt", "inner");
    writeFile(resources / "sub/second.txt", "second");
  }
  // Frees the path object; the files on disk are not removed here.
  static void TearDownTestSuite() { delete root_; }

  static std::string resources() { return fs::canonical(*root_ / "Resources").string(); }
  // fs::canonical throws for a path that does not exist, so an empty answer, meaning not found, is
  // passed through and can still be compared. A non-empty path to a missing file fails the test by
  // that exception.
  static std::string canonical(const std::string& path) { return path.empty() ? path : fs::canonical(path).string(); }
  NSBundle bundle() const { return NSBundle(root_->string()); }

  static fs::path* root_;
};

fs::path* NSBundleTest::root_ = nullptr;

TEST_F(NSBundleTest, IdentityAndInformationComeFromTheInfoFile) {
  NSBundle fixture = bundle();
  ASSERT_NE(fixture.Id(), nullptr);
  EXPECT_EQ(fixture.BundleIdentifier(), "test.fixture");
  EXPECT_EQ(canonical(fixture.BundlePath()), fs::canonical(*root_).string());
  EXPECT_EQ(fixture.DevelopmentLocalization(), "English");
  auto number = fixture.ObjectForInfoDictionaryKey("FixtureNumber");
  ASSERT_NE(number, nullptr);
  // The value comes back as an object, so the integer 7 of the plist is compared through its text.
  EXPECT_EQ(number->Description(), "7");
  EXPECT_EQ(fixture.ObjectForInfoDictionaryKey("Missing"), nullptr);
  // Greeting stands in English.lproj/Localizable.strings. Unknown has no entry there, so the
  // second argument comes back in its place.
  EXPECT_EQ(fixture.LocalizedString("Greeting", "", ""), "Hello");
  EXPECT_EQ(fixture.LocalizedString("Unknown", "fallback", ""), "fallback");
}

TEST_F(NSBundleTest, SingleLookupsAgreeInPathUrlAndItemForms) {
  NSBundle fixture = bundle();
  struct Case {
    std::string name, subdirectory, expected;
  };
  // An empty expected value marks a resource that must not be found. The resource "only" is asked
  // for without naming a language and still turns up in English.lproj.
  const Case cases[] = {
      {"global", "", "global.txt"},
      {"only", "", "English.lproj/only.txt"},
      {"inner", "sub", "sub/inner.txt"},
      {"missing", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays empty for the missing resource; with the folder put in front, it could not equal the
    // empty path that the look-up gives.
    const std::string expected = c.expected.empty() ? "" : resources() + "/" + c.expected;
    EXPECT_EQ(canonical(fixture.PathForResource(c.name, "txt", c.subdirectory)), expected);
    auto url = fixture.URLForResource(c.name, "txt", c.subdirectory);
    auto item = fixture.FileForResource(c.name, "txt", c.subdirectory);
    if (expected.empty()) {
      EXPECT_EQ(url, nullptr);
      EXPECT_EQ(item, nullptr);
    } else {
      ASSERT_NE(url, nullptr);
      EXPECT_EQ(canonical(url->Path()), expected);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(canonical(item->NativePath()), expected);
    }
  }
}

TEST_F(NSBundleTest, GlobalResourceComesBeforeTheLocalizedOne) {
  NSBundle fixture = bundle();
  const std::string path = canonical(fixture.PathForResource("both", "txt"));
  EXPECT_EQ(path, resources() + "/both.txt");
  // Naming English does not move the answer to English.lproj/both.txt: the global file wins even
  // then. The next look-up shows that the language folder does answer when no global file has the
  // name.
  EXPECT_EQ(canonical(fixture.PathForResource("both", "txt", "", "English")), path);
  EXPECT_EQ(canonical(fixture.PathForResource("only", "txt", "", "English")), resources() + "/English.lproj/only.txt");
  EXPECT_EQ(canonical(NSBundle::PathForResourceInBundle("both", "txt", root_->string())), path);
}

TEST_F(NSBundleTest, PluralLookupsFindEveryResourceOfTheSubfolder) {
  NSBundle fixture = bundle();
  const std::vector<std::string> expected = {resources() + "/sub/inner.txt", resources() + "/sub/second.txt"};
  // Makes the paths canonical before sorting, so that the order follows the same spelling as in
  // the expected list, which is already sorted: inner.txt, then second.txt. The order in which a
  // look-up returns its results is thereby left open.
  auto sorted = [](std::vector<std::string> paths) {
    for (auto& path : paths) path = canonical(path);
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  EXPECT_EQ(sorted(fixture.PathsForResources("txt", "sub")), expected);
  std::vector<std::string> fromUrls, fromItems, fromShared;
  for (const auto& url : fixture.URLsForResources("txt", "sub")) fromUrls.push_back(url->Path());
  for (const auto& item : fixture.FilesForResources("txt", "sub")) fromItems.push_back(item->NativePath());
  // The static form takes the bundle's URL instead of an object, and must find the same two files
  // as the three instance forms.
  for (const auto& url : NSBundle::URLsForResources("txt", "sub", fixture.BundleURL())) fromShared.push_back(url->Path());
  EXPECT_EQ(sorted(fromUrls), expected);
  EXPECT_EQ(sorted(fromItems), expected);
  EXPECT_EQ(sorted(fromShared), expected);
  EXPECT_TRUE(fixture.PathsForResources("none", "sub").empty());
}

TEST_F(NSBundleTest, SharedUrlLookupFindsTheResourceInTheNamedBundle) {
  auto url = NSBundle::URLForResource("inner", "txt", "sub", bundle().BundleURL());
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(canonical(url->Path()), resources() + "/sub/inner.txt");
  // A Nil bundle URL gives a Nil result, not an exception.
  EXPECT_EQ(NSBundle::URLForResource("inner", "txt", "sub", nullptr), nullptr);
}

TEST_F(NSBundleTest, LocationsOfTheBundle) {
  NSBundle fixture = bundle();
  EXPECT_EQ(canonical(fixture.ResourcePath()), resources());
  auto folder = fixture.ResourcesDirectory();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(canonical(folder->NativePath()), resources());
  auto directory = fixture.BundleDirectory();
  ASSERT_NE(directory, nullptr);
  EXPECT_EQ(canonical(directory->NativePath()), fs::canonical(*root_).string());
}

// A bundle of resources alone has no executable: its path is empty, its URL and file Nil; one with
// code names its file in every form.
TEST_F(NSBundleTest, ABundleWithoutCodeHasNoExecutable) {
  // Neither an executable key in the plist nor a program file is written for this bundle, yet it
  // must still open as a valid one.
  const fs::path root = testing_support::Sandbox::current().makeFolder("bundles") / "Resources only.bundle";
  writeFile(root / "Resources" / "Info-gnustep.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>CFBundleIdentifier</key><string>test.resources</string></dict></plist>\n");
  writeFile(root / "Resources" / "data.txt", "data");
  NSBundle resourcesOnly(root.string());
  ASSERT_NE(resourcesOnly.Id(), nullptr);
  EXPECT_EQ(resourcesOnly.ExecutablePath(), "");
  EXPECT_EQ(resourcesOnly.ExecutableURL(), nullptr);
  EXPECT_EQ(resourcesOnly.ExecutableFile(), nullptr);

  NSBundle fixture = bundle();
  // The name comes from CFBundleExecutable in the plist, and the file lies directly in the
  // bundle's root, not under Resources.
  const std::string executable = fs::canonical(*root_ / "Fixture").string();
  EXPECT_EQ(canonical(fixture.ExecutablePath()), executable);
  ASSERT_NE(fixture.ExecutableURL(), nullptr);
  ASSERT_NE(fixture.ExecutableFile(), nullptr);
  EXPECT_EQ(canonical(fixture.ExecutableFile()->NativePath()), executable);
}

TEST_F(NSBundleTest, BundleThatCannotBeMadeAnswersEmptyResults) {
  // No folder is made at this path. The constructor does not throw for it: the object is left with
  // a Nil Id, and the look-ups below answer empty strings, empty lists or Nil.
  NSBundle missing((testing_support::Sandbox::current().root() / "no-such.app").string());
  EXPECT_EQ(missing.Id(), nullptr);
  EXPECT_EQ(missing.BundleIdentifier(), "");
  EXPECT_EQ(missing.PathForResource("global", "txt"), "");
  EXPECT_TRUE(missing.PathsForResources("txt", "").empty());
  EXPECT_EQ(missing.FileForResource("global", "txt"), nullptr);
  // A Nil folder item, unlike a path that leads nowhere, is refused with an exception.
  EXPECT_THROW(NSBundle(std::shared_ptr<FolderItem>()), NilObjectException);
}

// The Foundation library's own bundle lies outside the application's folder: its code loads and
// its classes are found there.
TEST_F(NSBundleTest, CodeOfABundleOutsideTheApplicationFolderLoads) {
  auto base = NSBundle::LoadFromClass("NSString");
  ASSERT_NE(base, nullptr);
  // Compares class pointers: the bundle must hand out the very class that the runtime already
  // knows under this name.
  EXPECT_EQ(base->LoadClass("NSString"), objc::cls<"NSString">());
  EXPECT_TRUE(base->Load());
  EXPECT_TRUE(base->IsLoaded());
  std::shared_ptr<CoreFoundation::CFError> error;
  base->LoadAndReturnError(error);
  EXPECT_EQ(error, nullptr) << "no error of its own for a bundle the platform loaded";
  // A bundle without code has nothing to load.
  NSBundle fixture = bundle();
  // The file Fixture exists but holds just a script's first line, so Load answers false, and
  // IsLoaded stays false after the attempt.
  EXPECT_FALSE(fixture.Load());
  EXPECT_FALSE(fixture.IsLoaded());
}

}  // namespace
