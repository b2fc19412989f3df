/*
 * Checks the colour space wrapper through a table of the standard spaces and a few direct calls. A
 * component count of 0 in the table marks a space whose wrapper is expected to hold no native
 * object, so the property checks are skipped for it. The fixture asks for the shared application
 * before a test body runs and holds an autorelease pool until the test object is destroyed.
 */
#include "native/foundation/NSData.h"
#include "native/graphics/NSColorspace.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSColorspace;
using Model = NSColorspace::NSColorSpaceModel;

class NSColorspaceTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  objc::AutoreleasePool pool;
};

struct Standard {
  const char* name;
  std::function<std::shared_ptr<NSColorspace>()> get;
  Model model;
  std::int64_t components;
};

// Every standard space: GNUstep has six; the three it lacks answer a wrapper of nil.
const std::vector<Standard> kStandards = {
    {"AdobeRGB1998", NSColorspace::AdobeRGB1998ColorSpace, Model::Unknown, 0},
    {"DeviceCMYK", NSColorspace::DeviceCMYKColorSpace, Model::CMYK, 4},
    {"DeviceGray", NSColorspace::DeviceGrayColorSpace, Model::Gray, 1},
    {"DeviceRGB", NSColorspace::DeviceRGBColorSpace, Model::RGB, 3},
    {"GenericCMYK", NSColorspace::GenericCMYKColorSpace, Model::CMYK, 4},
    {"GenericGamma22Gray", NSColorspace::GenericGamma22GrayColorSpace, Model::Unknown, 0},
    {"GenericGray", NSColorspace::GenericGrayColorSpace, Model::Gray, 1},
    {"GenericRGB", NSColorspace::GenericRGBColorSpace, Model::RGB, 3},
    {"sRGB", NSColorspace::sRGBColorSpace, Model::Unknown, 0},
};

TEST_F(NSColorspaceTest, EveryStandardSpaceAnswersAWrapperWithItsProperties) {
  for (const Standard& s : kStandards) {
    SCOPED_TRACE(s.name);
    const auto space = s.get();
    ASSERT_NE(space, nullptr);
    // The Unknown model in these rows is never compared: the loop moves on once the id has been
    // found null.
    if (s.components == 0) {
      EXPECT_EQ(space->Id(), nullptr);
      continue;
    }
    ASSERT_NE(space->Id(), nullptr);
    EXPECT_EQ(space->ColorSpaceModel(), s.model);
    EXPECT_EQ(space->NumberOfColorComponents(), s.components);
    EXPECT_EQ(space->CGColorSpace(), nullptr);
    // These two results are not checked: the calls only have to return.
    space->ColorSyncProfile();
    space->ICCProfileData();
  }
}

TEST_F(NSColorspaceTest, TwoCallsGiveTwoWrappersOfTheOneSpace) {
  const auto a = NSColorspace::GenericRGBColorSpace();
  const auto b = NSColorspace::GenericRGBColorSpace();
  EXPECT_NE(a.get(), b.get());
  // The wrappers differ in address but compare as 0, so equality follows the native space and not
  // the wrapper.
  EXPECT_EQ(a->Operator_Compare(b.get()), 0);
  EXPECT_EQ(a->LocalizedName(), "RGB");
  EXPECT_EQ(a->ICCProfileData(), nullptr);
}

TEST_F(NSColorspaceTest, AvailableSpacesAreNeverNil) {
  for (Model model : {Model::Gray, Model::RGB, Model::CMYK}) EXPECT_TRUE(NSColorspace::AvailableColorSpaces(model).empty());
}

TEST_F(NSColorspaceTest, AWrapperOfNilReadsZeros) {
  NSColorspace none(nullptr, false);
  EXPECT_EQ(none.NumberOfColorComponents(), 0);
  // Without a native object the model reads as Gray, not as Unknown.
  EXPECT_EQ(none.ColorSpaceModel(), Model::Gray);
  EXPECT_EQ(none.CGColorSpace(), nullptr);
  EXPECT_EQ(none.ColorSyncProfile(), nullptr);
  EXPECT_EQ(none.ICCProfileData(), nullptr);
  EXPECT_EQ(none.LocalizedName(), "");
}

}  // namespace
