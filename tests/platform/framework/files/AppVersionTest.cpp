/*
 * Covers how a version text splits into numbers, stage and non-release count, how a bundle's
 * property list supplies that text, and which path is reported for the running program. The
 * parsing test works on literals alone. The bundle test writes a small bundle to a scratch folder
 * and points System at it while the version is read. The last test depends on the file name of the
 * test binary.
 */
#include "platform/framework/files/AppVersion.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

TEST(AppVersion, ParsesTheFieldsAndStageOfAVersionText) {
  // A letter such as b or A sets the stage and the digits after it the non-release number:
  // "1.2.4A12" gives 1, 2, 4, alpha, 12. Fields left out count as 0.
  const struct {
    const char* text;
    int major, minor, bug, stage, nonRelease;
  } cases[] = {
      {"1.2.3", 1, 2, 3, AppVersion::kFinal, 0},
      {"2.0b4", 2, 0, 0, AppVersion::kBeta, 4},
      {"1.2.4A12", 1, 2, 4, AppVersion::kAlpha, 12},
      {"3d1", 3, 0, 0, AppVersion::kDevelopment, 1},
      {"1.5 (232)", 1, 5, 0, AppVersion::kFinal, 0},
      {"1.", 1, 0, 0, AppVersion::kFinal, 0},
      {"", 0, 0, 0, AppVersion::kFinal, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    auto version = AppVersion::Parse(test.text);
    EXPECT_EQ(version.MajorVersion, test.major);
    EXPECT_EQ(version.MinorVersion, test.minor);
    EXPECT_EQ(version.BugVersion, test.bug);
    EXPECT_EQ(version.StageCode, test.stage);
    EXPECT_EQ(version.NonReleaseVersion, test.nonRelease);
    EXPECT_EQ(version.VersionString, test.text);
  }
}

TEST(AppVersion, ReadsTheBundleInfoPlist) {
  const testing_support::ScratchFolder scratch("Versioned.app");
  auto bundle = scratch.path();
  std::filesystem::create_directories(bundle / "Resources");
  std::ofstream(bundle / "Resources/Info-gnustep.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleVersion</key><string>77</string>"
         "<key>CFBundleShortVersionString</key><string>4.5.6b7</string></dict></plist>\n";
  System::SetBundleFolder(bundle);
  auto version = AppVersion::Current();
  // Reset before the expectations, so that the scratch bundle does not stay in force for later
  // tests.
  System::SetBundleFolder({});
  EXPECT_EQ(version.VersionString, "4.5.6b7");
  EXPECT_EQ(version.BugVersion, 6);
  EXPECT_EQ(version.StageCode, AppVersion::kBeta);
  EXPECT_EQ(version.NonReleaseVersion, 7);

  EXPECT_EQ(AppVersion::FromBundle(bundle / "missing").VersionString, "");
}

TEST(AppVersion, ExecutableFileIsTheRunningProgram) {
  auto executable = System::ExecutableFile();
  EXPECT_TRUE(executable.is_absolute());
  EXPECT_EQ(executable.filename(), "platform_framework_tests");
  EXPECT_EQ(access(executable.c_str(), X_OK), 0);
}

}  // namespace
