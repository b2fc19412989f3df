/*
 * Checks what the application finds in its bundle folder: the pictures by name and the text of the
 * credits. Some cases point the process-wide bundle folder at the built bundle, others at a small
 * one made in a scratch folder, where files can be missing, misplaced or late. Credits keeps its
 * first answer for as long as the process lives, so its cases run only in a process of their own.
 */
#include "app/BundlePictures.h"
#include "app/Credits.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Width and height from a PNG's header chunk; zero when the file is no PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // The 24 bytes are the 8 of the signature, the chunk's 4 of length and 4 of type, then 4 each of
  // width and height. A shorter file fails the read and counts as no PNG.
  std::string header(24, '\0');
  stream.read(header.data(), 24);
  if (!stream || header.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0 || header.compare(12, 4, "IHDR") != 0) return {0, 0};
  const auto number = [&](int at) {
    int value = 0;
    // The numbers are big-endian: the bytes 00 00 01 00 give 256. Without the cast, a byte of 0x80
    // or more could be negative and spoil the higher bits.
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(header[at + i]);
    return value;
  };
  return {number(16), number(20)};
}

class BundleResources : public testing::Test {
 protected:
  void TearDown() override { System::SetBundleFolder({}); }

  // A bundle folder of the test's own, named `name`.
  std::filesystem::path bundleNamed(const std::string& name) const {
    std::filesystem::create_directory(scratch_.path() / name);
    return scratch_.path() / name;
  }

 private:
  testing_support::ScratchFolder scratch_{"bundles"};
};

TEST_F(BundleResources, TheBundleHoldsEveryPictureAsAPNG) {
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  const struct {
    const char* name;
    int size;
  } pictures[] = {{"rakefeed", 32},      {"rakebutton", 32},      {"import", 32},        {"export", 32},
                  {"toolicon_link", 16}, {"toolicon_magnet", 16}, {"toolicon_file", 16}, {"appicon", 256},
                  // The tile GNUstep puts behind the application icon, looked up at start-up.
                  {"common_Tile", 64}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    auto file = BundlePictures::PictureFile(picture.name);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Path(), std::filesystem::path(GULLRAKE_BUNDLE_DIR) / "Resources" / (std::string(picture.name) + ".png"));
    EXPECT_EQ(pngSize(file->Path()), std::make_pair(picture.size, picture.size));
  }
}

// GNUstep looks for a picture named NSApplicationIcon at start-up; the bundle's is its own icon.
TEST_F(BundleResources, HoldsTheApplicationIconUnderGNUstepsNameToo) {
  const std::filesystem::path resources = std::filesystem::path(GULLRAKE_BUNDLE_DIR) / "Resources";
  const auto bytes = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  const std::string icon = bytes(resources / "appicon.png");
  // Two missing files would both read as empty and compare equal below.
  ASSERT_FALSE(icon.empty());
  EXPECT_EQ(bytes(resources / "NSApplicationIcon.png"), icon);
}

TEST_F(BundleResources, FindsNoPictureTheBundleLacks) {
  const auto bundle = bundleNamed("Fixture.app");
  // A folder with a picture's name must not be taken for the picture.
  std::filesystem::create_directories(bundle / "Resources/rakefeed.png");
  System::SetBundleFolder(bundle);
  for (const char* name : {"toolicon_file", "rakefeed", "", "../Fixture", "Resources/x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(BundlePictures::PictureFile(name), nullptr);
  }
  // Written after the same name was looked up in vain, so this shows that a miss is not
  // remembered. The content is no real PNG: the lookup goes by the file alone.
  std::ofstream(bundle / "Resources/toolicon_file.png") << "png";
  EXPECT_TRUE(BundlePictures::PictureFile("toolicon_file"));
}

// The credits are read on the first call and kept for the life of the process: each case needs a
// process that has not read them yet.
using BundleResourcesInAFreshProcess = BundleResources;

TEST_F(BundleResourcesInAFreshProcess, CreditsAreTheBundlesRTFSourceReadOnce) {
  // In any other process the body is skipped, so Credits is not called there.
  if (!testing_support::inAFreshProcess()) return;
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  std::ifstream file(std::filesystem::path(GULLRAKE_BUNDLE_DIR) / "Resources/Credits.rtf", std::ios::binary);
  std::stringstream expected;
  expected << file.rdbuf();
  ASSERT_TRUE(expected.str().starts_with("{\\rtf1"));
  EXPECT_EQ(Credits(), expected.str());
  // The new bundle has no credits, so the same text can come only from memory.
  System::SetBundleFolder(bundleNamed("Empty.app"));
  EXPECT_EQ(Credits(), expected.str());
}

TEST_F(BundleResourcesInAFreshProcess, CreditsMissingOnTheFirstCallStayEmpty) {
  if (!testing_support::inAFreshProcess()) return;
  const auto bundle = bundleNamed("Fixture.app");
  System::SetBundleFolder(bundle);
  EXPECT_EQ(Credits(), "");
  std::filesystem::create_directories(bundle / "Resources");
  std::ofstream(bundle / "Resources/Credits.rtf") << "{\\rtf1 late}";
  EXPECT_EQ(Credits(), "");
}

}  // namespace
