/*
 * Checks the helpers that turn geometry structures into bytes and back, and the way wrappers find
 * and call platform functions by name. The byte tests compare packed arrays, native and swapped
 * images, and fields reversed in place. The later tests put an address into SymbolRegistry under a
 * function's name, so that a wrapper's lookup finds nothing or reaches a recorder. Such an entry
 * lasts as long as its StandIn object, which keeps one test's replacement out of the next.
 */
#include "native/graphics/CoreGraphics.h"

#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPath.h"
#include "platform/cf/CFString.h"
#include "platform/cg/HIToolbox.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace CoreGraphics;

// The block's size must be a multiple of 8, because the vector has room for Size() / 8 doubles
// while the copy takes Size() bytes.
std::vector<double> doublesOf(const MemoryBlock& block) {
  std::vector<double> values(block.Size() / 8);
  std::memcpy(values.data(), block.Data(), block.Size());
  return values;
}

TEST(CoreGraphics, CArrayPacksElementsInOrder) {
  EXPECT_EQ(CArray(std::vector<CGPoint>{})->Size(), 0u);
  auto points = CArray(std::vector<CGPoint>{CGPointMake(1, 2), CGPointMake(3, 4)});
  EXPECT_EQ(doublesOf(*points), (std::vector<double>{1, 2, 3, 4}));
  // The negative width must come through as it is, without the rectangle being normalised to a
  // positive size.
  auto rects = CArray(std::vector<CGRect>{CGRectMake(1, 2, 3, 4), CGRectMake(0, 0, -5, 10)});
  EXPECT_EQ(doublesOf(*rects), (std::vector<double>{1, 2, 3, 4, 0, 0, -5, 10}));
  // An empty list gives null here, unlike CArray above, which gives a block of size 0.
  EXPECT_EQ(CFloatArray({}), nullptr);
  EXPECT_EQ(doublesOf(*CFloatArray({4, 2})), (std::vector<double>{4, 2}));
}

TEST(CoreGraphics, StringValueGivesNativeOrSwappedBytesAndReadsThemBack) {
  const CGPoint point = CGPointMake(1, 2);
  const std::string native = StringValue(point, true);
  ASSERT_EQ(native.size(), 16u);
  EXPECT_EQ(std::memcmp(native.data(), &point, 16), 0);
  const std::string swapped = StringValue(point, false);
  // Covers the first field, x: byte 0 of the swapped image is byte 7 of the native one, and byte 7
  // is byte 0.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(swapped[i], native[7 - i]);

  CGPoint back{};
  // Reading needs the same order flag as writing did; with the other flag each double would come
  // back with its bytes reversed.
  StringValue(back, false, swapped);
  EXPECT_EQ(back.x, 1);
  EXPECT_EQ(back.y, 2);

  CGAffineTransform transform = CoreGraphics::CGAffineTransformIdentity();
  EndianSwap(transform);
  EndianSwap(transform);
  EXPECT_EQ(transform.a, 1);
  EXPECT_EQ(transform.tx, 0);
  EXPECT_EQ(StringValue(CGRectMake(1, 2, 3, 4), true).size(), 32u);
}

// Each 8-byte field reversed in place, fields kept in their order.
template <class Structure>
void expectEveryFieldReversed(Structure structure) {
  const std::string before = StringValue(structure, true);
  EndianSwap(structure);
  const std::string after = StringValue(structure, true);
  // The index stays within its own field and mirrors the position there: for i = 10 the field
  // starts at 8 and the partner is 8 + 7 - 2 = 13.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i / 8 * 8 + 7 - i % 8]) << i;
}

TEST(CoreGraphics, EndianSwapReversesEachFieldOfEveryStructure) {
  expectEveryFieldReversed(CGPointMake(1, 2));
  expectEveryFieldReversed(CGSizeMake(3, -4));
  expectEveryFieldReversed(CGRectMake(1, 2, 3, 4));
  expectEveryFieldReversed(CGAffineTransformMake(1, 2, 3, 4, 5, 6));
  // The callback tables' version is 4 bytes and padding: the bytes are set whole.
  CGFunctionCallbacks function;
  CGPatternCallbacks pattern;
  // Distinct values make a misplaced byte show, and they also fill the padding, which StringValue
  // copies. The pointers formed this way are not callable; the tables are just swapped and
  // compared.
  for (std::size_t i = 0; i < 24; ++i) reinterpret_cast<unsigned char*>(&function)[i] = static_cast<unsigned char>(i);
  std::memcpy(&pattern, &function, 24);
  expectEveryFieldReversed(function);
  expectEveryFieldReversed(pattern);
}

TEST(CoreGraphics, TheExportedConstantsAreTheNullRectangleAndTheIdentity) {
  const CGRect null = CoreGraphics::CGRectNull();
  EXPECT_TRUE(std::isinf(null.origin.x) && std::isinf(null.origin.y));
  EXPECT_EQ(null.size.width, 0);
  const CGAffineTransform identity = CoreGraphics::CGAffineTransformIdentity();
  // Comparing the byte images covers all six fields at once and would also tell 0 from -0.
  EXPECT_EQ(StringValue(identity, true), StringValue(CGAffineTransformMake(1, 0, 0, 1, 0, 0), true));
}

}  // namespace

namespace {

using namespace CoreGraphics;

// Makes "Carbon.framework" lack a function, or answer with a recording stand-in, for one test.
class StandIn {
 public:
  // The constructor registers and the destructor unregisters, so the entry is removed even when a
  // test returns early or throws. A null address makes the function count as missing.
  StandIn(const std::string& name, void* address) : name_(name) { SymbolRegistry::Register(name, address); }
  ~StandIn() { SymbolRegistry::Unregister(name_); }

 private:
  std::string name_;
};

TEST(CoreGraphicsFrame, GuardedMembersOfAnEmptyWrapperLookNothingUp) {
  const StandIn missingFill("CGContextFillRect", nullptr);
  const StandIn missingBox("CGPathGetBoundingBox", nullptr);
  const StandIn missingWidth("CGContextSetLineWidth", nullptr);
  CGContext empty(nullptr, false);
  // Would throw if the null handle were not checked before the lookup, as the function is
  // registered as missing.
  empty.FillRect(CGRectMake(0, 0, 1, 1));
  EXPECT_TRUE(std::isinf(CGPath(nullptr, false).BoundingBox().origin.x));
  // Unguarded members look their function up whatever the wrapper; linked ones never do.
  EXPECT_THROW(empty.SetLineWidth(1), FunctionNotFoundException);
  empty.SetTextPosition(1, 2);

  // A live context gets past the guard, so the same call now fails. This shows that the silence
  // above came from the guard and not from an ineffective registration.
  CGBitmapContext live(2, 2, nullptr, 0, 8, kCGImageAlphaPremultipliedFirst);
  ASSERT_FALSE(live.IsNULL());
  try {
    live.FillRect(CGRectMake(0, 0, 1, 1));
    ADD_FAILURE() << "no FunctionNotFoundException";
  } catch (const FunctionNotFoundException& error) {
    EXPECT_EQ(error.Message(), "Function CGContextFillRect not found in library Carbon.framework");
  }
}

// Global because the recorder is passed as a plain function address and has nowhere else to store
// what it sees. A test has to clear it before recording.
std::vector<HITransformType> transforms;
int32_t recordTransform(CGImageRef, HITransformType transform, CGImageRef* out) {
  transforms.push_back(transform);
  *out = nullptr;
  // Fails for the selected look alone, so one recorder exercises both the success and the error
  // path.
  return transform == kHITransformSelected ? -50 : 0;
}

TEST(CoreGraphicsFrame, TheToolboxLooksPassTheirTransformCodes) {
  transforms.clear();
  const StandIn transform("HICreateTransformedCGImage", reinterpret_cast<void*>(recordTransform));
  const CGImage empty(nullptr, false);
  // The recorder hands back a null image, yet status 0 is enough for a wrapper to be returned: the
  // status decides, not the image.
  EXPECT_NE(empty.TransformNone(), nullptr);
  EXPECT_NE(empty.TransformDisabled(), nullptr);
  EXPECT_EQ(empty.TransformSelected(), nullptr);  // a non-zero status
  EXPECT_EQ(transforms, (std::vector<HITransformType>{0, 1, 16384}));

}

TEST(CoreGraphicsFrame, AdoptingAReferenceOfAnotherTypeNamesBothTypes) {
  CFStringRef text = CFStringCreateWithCString(nullptr, "text", kCFStringEncodingUTF8);
  try {
    CGImage image(text, false);
    ADD_FAILURE() << "no TypeMismatchException";
  } catch (const TypeMismatchException& error) {
    EXPECT_TRUE(error.Message().ends_with(" has ID CFString but CGImage was expected.")) << error.Message();
  }
  // The constructor threw, so no CGImage exists to release the string, and the reference created
  // above is still the test's own.
  CFRelease(text);
}

}  // namespace
