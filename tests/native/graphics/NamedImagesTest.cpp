/*
 * Compares NSImage's named-image getters with what the platform itself answers for the same
 * constants. One macro list supplies name, constant and getter for each image, and the tests walk
 * that table. Some constants may be missing on GNUstep, so a null image is right where the
 * platform has none, and looking one up must print nothing. Other tests cover retains, loading by
 * name and the hint keys.
 */
#include "native/core/Frameworks.h"
#include "native/graphics/NSImage.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"
#include "tests/native/core/Retains.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Cocoa::NSImage;

class NamedImagesTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  objc::AutoreleasePool pool;
};

// Plain function pointers are enough here, as the constants and getters are static members of
// NSImage.
struct NamedImage {
  std::string name;
  std::string (*constant)();
  std::shared_ptr<NSImage> (*image)();
};

const std::vector<NamedImage>& namedImages() {
// The list macro applies this to each name: AddTemplate becomes {"AddTemplate",
// &NSImage::NSImageNameAddTemplate, &NSImage::AddTemplate}. A name added to the list joins the
// tests by itself, but the count of 60 checked below must then change.
#define GULLRAKE_TEST_NAMED_IMAGE(name) {#name, &NSImage::NSImageName##name, &NSImage::name},
  static const std::vector<NamedImage> all = {GULLRAKE_NAMED_IMAGES(GULLRAKE_TEST_NAMED_IMAGE)};
#undef GULLRAKE_TEST_NAMED_IMAGE
  return all;
}

// GNUstep's image of the name; none for the empty name, which it would search every folder for.
::id platformImageNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  return objc::send<::id, "imageNamed:">(objc::cls<"NSImage">(), objc::string(name));
}

TEST_F(NamedImagesTest, EachGetterAnswersThePlatformsImageOfItsConstant) {
  ASSERT_EQ(namedImages().size(), 60u);
  for (const NamedImage& n : namedImages()) {
    SCOPED_TRACE(n.name);
    const std::string text = Cocoa::StringConstant("NSImageName" + n.name);
    EXPECT_EQ(n.constant(), text);
    ::id expected = platformImageNamed(text);
    auto image = n.image();
    // An empty text also ends here, since platformImageNamed() answers null for it. The getter
    // must then give no wrapper at all, rather than a wrapper of nil.
    if (expected == nullptr) {
      EXPECT_EQ(image, nullptr);
    } else {
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->Id(), expected);
    }
  }
}

TEST_F(NamedImagesTest, TheApplicationsNamedImagesExist) {
  // The comparison above would also pass if the platform had no images whatever; these four have
  // to exist and have a width.
  for (auto getter : {&NSImage::AddTemplate, &NSImage::RemoveTemplate, &NSImage::PreferencesGeneral, &NSImage::Advanced}) {
    auto image = getter();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->Size().width, 0);
  }
}

TEST_F(NamedImagesTest, EachCallGivesAWrapperWithARetainOfItsOwn) {
  // Each call inside a pool of its own, so that only the wrappers' retains remain.
  const auto fresh = [] {
    objc::AutoreleasePool inner;
    return NSImage::AddTemplate();
  };
  auto first = fresh();
  // The platform may hold the shared image as well, so the test measures changes from this count
  // and expects no fixed number.
  const auto retains = native_test::retainCount(first->Id());
  auto second = fresh();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Id(), second->Id());
  EXPECT_EQ(native_test::retainCount(first->Id()), retains + 1);
  second.reset();
  EXPECT_EQ(native_test::retainCount(first->Id()), retains);
}

TEST_F(NamedImagesTest, NamesAndSymbolsWithoutAnImageGiveNil) {
  EXPECT_EQ(NSImage::LoadByName("no such image here"), nullptr);
  EXPECT_EQ(NSImage::LoadByName(""), nullptr);
  EXPECT_EQ(NSImage::LoadByNameWithSymbolResolution("NoSuchImageNameConstant"), nullptr);
  // LoadByName takes the image's name, this call the name of the constant that holds it; both it
  // and the getter must reach the same native image.
  EXPECT_EQ(NSImage::LoadByNameWithSymbolResolution("NSImageNameAddTemplate")->Id(), NSImage::AddTemplate()->Id());
}

// What is written to the standard error while `run` runs.
std::string standardErrorOf(const std::function<void()>& run) {
  const testing_support::ScratchFolder folder("stderr");
  const std::string path = (folder / "captured").string();
  // Text already buffered is flushed to the old target before the descriptor is swapped. Swapping
  // the descriptor, not a stream, also catches output that bypasses C++ streams.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int capture = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(capture, STDERR_FILENO);
  close(capture);
  run();
  // Without this flush, buffered text would come out after the restore and be missing from the
  // captured file.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Images whose constant GNUstep lacks are looked up quietly, every time.
TEST_F(NamedImagesTest, ImagesOfMissingConstantsAreLookedUpQuietly) {
  // The second round catches a message that appears when a lookup is repeated.
  for (int round = 0; round < 2; ++round) {
    const std::string written = standardErrorOf([] {
      for (const NamedImage& n : namedImages()) {
        n.constant();
        n.image();
      }
    });
    EXPECT_EQ(written, "") << "round " << round;
  }
}

TEST_F(NamedImagesTest, HintKeysAreTheExportedTexts) {
  EXPECT_EQ(NSImage::NSImageHintCTM(), Cocoa::StringConstant("NSImageHintCTM"));
  EXPECT_EQ(NSImage::NSImageHintInterpolation(), Cocoa::StringConstant("NSImageHintInterpolation"));
  // Whether the platform has an image under the hint's text is left open; the getter just has to
  // agree on null or not null.
  EXPECT_EQ(NSImage::HintCTM() == nullptr, platformImageNamed(NSImage::NSImageHintCTM()) == nullptr);
  EXPECT_EQ(NSImage::HintInterpolation() == nullptr,
            platformImageNamed(NSImage::NSImageHintInterpolation()) == nullptr);
}

}  // namespace
