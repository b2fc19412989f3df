/*
 * Checks that drawing through graphics context wrappers reaches the right pixels, and that the
 * wrappers keep their rules on nil, saved state and lifetime. Contexts are made from a picture's
 * Graphics, a port, a bitmap, attributes or a window; shared helpers send them a table of members
 * or fill a corner red, and tests read the pixels back. Drawing calls go to whichever context is
 * current, so a context must be made current before a colour is set or a rectangle filled. The
 * current context outlives a single test, so the fixture remembers it first and sets it back
 * afterwards.
 */
#include "native/foundation/NSDictionary.h"
#include "native/graphics/CIContext.h"
#include "native/graphics/CIImage.h"
#include "native/graphics/NSBezierPath.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSGraphicsContext.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/graphics/Drawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Declared here so that a test can take the application object away and put it back.
extern ::id NSApp;

namespace {

using Cocoa::NSGraphicsContext;
using Cocoa::NSImage;
using graphics_test::at;
using graphics_test::drawn;
using Context = NSGraphicsContext;

class NSGraphicsContextTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    // Read after the application object is there, because making contexts depends on it. The
    // result can be null, and setting null back leaves no context current.
    previous_ = NSGraphicsContext::CurrentContext();
  }
  // The context current before the test is current again: without one, GNUstep's drawing defaults
  // crash the tests after this one.
  void TearDown() override { NSGraphicsContext::CurrentContext(previous_); }
  // Declared before the remembered context, so it is destroyed after it: members go in reverse
  // order.
  objc::AutoreleasePool pool;

 private:
  std::shared_ptr<NSGraphicsContext> previous_;
};

// A 4 × 4 RGBA bitmap that allocates its own pixels, owned by the wrapper.
std::shared_ptr<Cocoa::NSBitmapImageRep> smallBitmap() {
  ::id rep = objc::send<::id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bytesPerRow:bitsPerPixel:">(
      objc::send<::id, "alloc">(objc::cls<"NSBitmapImageRep">()), static_cast<unsigned char**>(nullptr),
      std::int64_t{4}, std::int64_t{4}, std::int64_t{8}, std::int64_t{4}, BOOL{1}, BOOL{0},
      objc::send<::id, "stringWithUTF8String:">(objc::cls<"NSString">(), "NSDeviceRGBColorSpace"), std::int64_t{0},
      std::int64_t{0});
  // Zero bytes per row and zero bits per pixel leave both to the representation: 4 samples of 8
  // bits make 32 bits a pixel, so 4 pixels need at least 16 bytes a row. The alloc and init calls
  // leave one reference with this function, and true hands it to the wrapper, so nothing is
  // released here.
  return std::make_shared<Cocoa::NSBitmapImageRep>(rep, true);
}

using Member = std::pair<const char*, std::function<void(Context&)>>;

// Every instance member, each setting back what it read.
const std::vector<Member> kMembers = {
    {"SaveState", [](Context& c) { c.SaveState(); }},
    {"RestoreState", [](Context& c) { c.RestoreState(); }},
    {"Flush", [](Context& c) { c.Flush(); }},
    {"Antialias", [](Context& c) { c.Antialias(c.Antialias()); }},
    {"Attribs", [](Context& c) { c.Attribs(); }},
    {"ColorRenderingIntent", [](Context& c) { c.ColorRenderingIntent(c.ColorRenderingIntent()); }},
    {"CompositingOperation", [](Context& c) { c.CompositingOperation(c.CompositingOperation()); }},
    {"CoreIMageContext", [](Context& c) { EXPECT_EQ(c.CoreIMageContext(), nullptr); }},
    {"DrawingToScreen", [](Context& c) { c.DrawingToScreen(); }},
    {"Flipped", [](Context& c) { c.Flipped(); }},
    {"GraphicsPort", [](Context& c) { c.GraphicsPort(); }},
    {"ImageInterpolation", [](Context& c) { c.ImageInterpolation(c.ImageInterpolation()); }},
    {"PatternPhase", [](Context& c) { c.PatternPhase(c.PatternPhase()); }},
};

// Runs the table in its own order, which matters: SaveState comes straight before RestoreState, so
// the saved states stay balanced. An exception fails the check under the member's name and the
// loop goes on to the next one. The same table also serves for a wrapper without a native context,
// where the members must still return.
void sendEach(Context& context) {
  for (const auto& [name, send] : kMembers) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(send(context));
  }
}

TEST_F(NSGraphicsContextTest, EveryMemberOnEachKindOfContext) {
  Picture picture(8, 8);
  // The picture is declared first and so outlives the context that draws on it.
  NSGraphicsContext port(&picture.Graphics());
  ASSERT_NE(port.Id(), nullptr);
  sendEach(port);
  // No local variable holds the bitmap's wrapper, so the context has to stay usable without the
  // test keeping it.
  auto bitmap = NSGraphicsContext::CreateWithBitmapImageRep(smallBitmap());
  ASSERT_NE(bitmap, nullptr);
  sendEach(*bitmap);
  auto attributed = NSGraphicsContext::CreateWithAttributes(nullptr);
  // A null result is accepted here: without attributes the platform may give no context, and then
  // there is nothing to send to.
  if (attributed != nullptr) sendEach(*attributed);
  drawn(4, 4, [] {
    auto current = NSGraphicsContext::CurrentContext();
    // A failed assertion leaves just this lambda, not the test.
    ASSERT_NE(current, nullptr);
    sendEach(*current);
  });
}

TEST_F(NSGraphicsContextTest, AGraphicsObjectGivesAContextFlippedAsAsked) {
  Picture picture(8, 8);
  // Leaving out the second argument means not flipped.
  EXPECT_FALSE(NSGraphicsContext(&picture.Graphics()).Flipped());
  EXPECT_TRUE(NSGraphicsContext(&picture.Graphics(), true).Flipped());
  auto created = NSGraphicsContext::CreateWithGraphicsPort(&picture.Graphics(), true);
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->Flipped());
  EXPECT_FALSE(created->DrawingToScreen());
  EXPECT_NE(created->GraphicsPort(), nullptr);
  // Feeds the port of one context back in. The new context has to report the very same port, which
  // shows that it wraps it and does not make another.
  auto byPort = NSGraphicsContext::CreateWithGraphicsPort(created->GraphicsPort(), false);
  ASSERT_NE(byPort, nullptr);
  EXPECT_EQ(byPort->GraphicsPort(), created->GraphicsPort());
}

// Fills the 2 × 1 rectangle at the context's origin red, with the context current in between.
void fillCornerRed(const std::shared_ptr<NSGraphicsContext>& context) {
  // The order matters. The state is saved while the earlier context is still current, so the
  // restore at the end brings that one back; the colour is set after the switch, because it
  // belongs to the context that is current at that moment.
  NSGraphicsContext::SaveCurrentState();
  NSGraphicsContext::CurrentContext(context);
  // The opacity is the separate 1.0. The fourth value of a Color runs the other way: pixels left
  // undrawn read 255 there, and an opaque red pixel of a picture reads {255, 0, 0, 0}.
  Cocoa::NSColor(Color{255, 0, 0, 0}, 1.0).SetFillColor();
  Cocoa::NSBezierPath::FillRect({{0, 0}, {2, 1}});
  NSGraphicsContext::RestoreCurrentState();
}

TEST_F(NSGraphicsContextTest, DrawingThroughAContextOfAGraphicsLandsOnItsPicture) {
  using Make = std::function<std::shared_ptr<NSGraphicsContext>(Graphics&)>;
  // The flipped kind shares its expectations with the others: the flag is what Flipped reports,
  // but the fill at y = 0 still has to land in the bottom row.
  const std::vector<std::pair<const char*, Make>> kinds = {
      {"Constructor", [](Graphics& g) { return std::make_shared<NSGraphicsContext>(&g); }},
      {"Constructor flipped", [](Graphics& g) { return std::make_shared<NSGraphicsContext>(&g, true); }},
      {"CreateWithGraphicsPort", [](Graphics& g) { return NSGraphicsContext::CreateWithGraphicsPort(&g, false); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    Picture picture(6, 4);
    // The untouched colour is read from the picture itself, so the test does not depend on what a
    // new picture is filled with.
    const Color before = picture.Pixel(5, 0);
    // The context is a temporary and is gone after this statement, so the fill must have reached
    // the picture by then without an explicit flush.
    fillCornerRed(make(picture.Graphics()));
    // The origin is the bottom left: the fill covers the last row's first two pixels.
    for (int x : {0, 1}) EXPECT_EQ(picture.Pixel(x, 3), (Color{255, 0, 0, 0})) << x;
    // Pixel (2, 3) lies just right of the fill and (0, 2) just above it, so a rectangle one pixel
    // too wide or too high fails here.
    EXPECT_EQ(picture.Pixel(2, 3), before);
    EXPECT_EQ(picture.Pixel(0, 2), before);
    EXPECT_EQ(picture.Pixel(5, 0), before);
  }
}

TEST_F(NSGraphicsContextTest, ACoreGraphicsContextsNativeContextDrawsWhereItDoes) {
  Picture picture(6, 4);
  auto own = NSGraphicsContext::CreateWithGraphicsPort(&picture.Graphics(), false);
  // The second context is built on the port of the first, which stays alive in own until the test
  // ends. A fill through the second must show in the picture the first was made from.
  auto byPort = NSGraphicsContext::CreateWithGraphicsPort(own->GraphicsPort(), false);
  ASSERT_NE(byPort, nullptr);
  fillCornerRed(byPort);
  EXPECT_EQ(picture.Pixel(0, 3), (Color{255, 0, 0, 0}));
}

TEST_F(NSGraphicsContextTest, ABitmapsContextGivesItsPixelsBackWhenItIsLeftFlushedOrGone) {
  auto bitmap = smallBitmap();
  // Finds a pixel by the bitmap's own row length, since rows may be padded: with 16 bytes a row,
  // (1, 3) starts at 3 * 16 + 1 * 4 = 52. The data pointer is asked for again on each call, so the
  // bytes compared are the present ones. Alpha comes last, and here 255 is opaque, unlike in
  // Color.
  auto red = [&](int x, int y) {
    const unsigned char* pixel = objc::send<unsigned char*, "bitmapData">(bitmap->Id()) +
                                 y * objc::send<std::int64_t, "bytesPerRow">(bitmap->Id()) + x * 4;
    return std::vector<int>(pixel, pixel + 4) == std::vector<int>{255, 0, 0, 255};
  };
  // The bitmap's first row is its top: the fill lands on its last row.
  fillCornerRed(NSGraphicsContext::CreateWithBitmapImageRep(bitmap));
  EXPECT_TRUE(red(0, 3));
  EXPECT_TRUE(red(1, 3));
  EXPECT_FALSE(red(2, 3));
  EXPECT_FALSE(red(0, 2));

  // A second context on the same bitmap, this time kept alive and current, so that Flush alone has
  // to bring the pixels back.
  auto context = NSGraphicsContext::CreateWithBitmapImageRep(bitmap);
  EXPECT_FALSE(context->DrawingToScreen());
  NSGraphicsContext::CurrentContext(context);
  Cocoa::NSColor(Color{255, 0, 0, 0}, 1.0).SetFillColor();
  // With the origin at the bottom left, y = 3 in a bitmap 4 high is row 4 - 1 - 3 = 0, so this is
  // the top right pixel.
  Cocoa::NSBezierPath::FillRect({{3, 3}, {1, 1}});
  context->Flush();
  EXPECT_TRUE(red(3, 0)) << "flushed";
  // No colour is set again: the fill colour has to survive the flush.
  Cocoa::NSBezierPath::FillRect({{2, 3}, {1, 1}});
  // This fill is never flushed. The context stops being current and then loses the wrapper held
  // here, and the pixel must be in the bitmap after these two steps.
  NSGraphicsContext::CurrentContext(nullptr);
  context.reset();
  EXPECT_TRUE(red(2, 0)) << "gone";
}

// Planar and 16-bit bitmaps get a context that draws into their pixels; one of samples cairo cannot
// reach gets none.
TEST_F(NSGraphicsContextTest, PlanarAndSixteenBitBitmapsAreDrawnInto) {
  // One bitmap layout, given by bits per sample, samples per pixel, alpha, planar or meshed
  // storage and colour space, with the samples a red pixel must read back as.
  struct Case {
    const char* name;
    std::int64_t bits, samples;
    bool alpha, planar;
    const char* space;
    std::vector<std::uint64_t> red;  // the samples of a red pixel
  };
  // Widening 8 bits to 16 multiplies by 257, so that 255 becomes 65535. Red as grey is 76 in 8
  // bits, hence 76 * 257 = 19532 in 16 bits, and 255 - 76 = 179 where the scale counts black
  // instead of white.
  const Case cases[] = {
      {"planar RGBA, 8 bits", 8, 4, true, true, "NSDeviceRGBColorSpace", {255, 0, 0, 255}},
      {"meshed RGBA, 16 bits", 16, 4, true, false, "NSDeviceRGBColorSpace", {65535, 0, 0, 65535}},
      {"planar RGB, 16 bits", 16, 3, false, true, "NSDeviceRGBColorSpace", {65535, 0, 0}},
      {"meshed grey, 16 bits", 16, 1, false, false, "NSDeviceWhiteColorSpace", {76 * 257}},
      // In a black colour space 0 is white; in CMYK, red is magenta and yellow.
      {"meshed grey of black, 8 bits", 8, 1, false, false, "NSDeviceBlackColorSpace", {179}},
      {"meshed CMYK, 8 bits", 8, 4, false, false, "NSDeviceCMYKColorSpace", {0, 255, 255, 0}},
      {"planar CMYK with alpha, 8 bits", 8, 5, true, true, "NSDeviceCMYKColorSpace", {0, 255, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The block has one 8-byte slot for a sample, enough for a plane pointer each: 5 samples take
    // 40 bytes. It is too small to be the pixels, which for 4 × 4 pixels of 4 samples of 8 bits
    // would take 64 bytes.
    auto bitmap = std::make_shared<Cocoa::NSBitmapImageRep>(std::make_shared<MemoryBlock>(8 * c.samples), 4, 4, c.bits,
                                                            c.samples, c.alpha, c.planar, c.space, 0, 0);
    ASSERT_NE(bitmap->Id(), nullptr);
    auto context = NSGraphicsContext::CreateWithBitmapImageRep(bitmap);
    ASSERT_NE(context, nullptr);
    // The context stays alive and is not flushed before the samples are read, so ceasing to be
    // current must be enough to bring the pixels back.
    fillCornerRed(context);
    auto samples = [&](int x, int y) {
      auto pixel = bitmap->GetPixel(x, y);
      std::vector<std::uint64_t> found;
      // GetPixel gives one 64-bit value for a sample, whatever the bitmap's own sample width, so
      // the offset moves by 8: four samples are at 0, 8, 16 and 24.
      for (std::size_t i = 0; i < pixel->Size(); i += 8) found.push_back(static_cast<std::uint64_t>(pixel->Int64Value(i)));
      return found;
    };
    // The bitmap's first row is its top: the fill lands on its last row.
    EXPECT_EQ(samples(0, 3), c.red);
    EXPECT_EQ(samples(1, 3), c.red);
    EXPECT_NE(samples(2, 3), c.red);
    EXPECT_NE(samples(0, 2), c.red);
    // Blue at half opacity over the untouched pixels, white in these colour spaces where the samples are 0.
    if (std::string(c.space) != "NSDeviceRGBColorSpace" && !c.alpha) {
      NSGraphicsContext::CurrentContext(context);
      Cocoa::NSColor(Color{0, 0, 255, 0}, 0.5).SetFillColor();
      // Column 3 of the top row, which the red fill did not touch. Pixel (3, 1) below it stays
      // undrawn and serves for comparison.
      Cocoa::NSBezierPath::FillRect({{3, 3}, {1, 1}});
      NSGraphicsContext::CurrentContext(nullptr);
      context->Flush();
      const auto lightBlue = samples(3, 0);
      const auto white = samples(3, 1);
      EXPECT_EQ(white, std::vector<std::uint64_t>(white.size(), 0));
      EXPECT_NE(lightBlue, white);
      if (std::string(c.space) == "NSDeviceCMYKColorSpace") {
        // Half blue over white is about 127 red, 127 green and 255 blue, so cyan and magenta are
        // 255 - 127 = 128 and yellow is 255 - 255 = 0.
        EXPECT_EQ(lightBlue, (std::vector<std::uint64_t>{128, 128, 0, 0}));
      }
    }
  }
  auto oneBit = std::make_shared<Cocoa::NSBitmapImageRep>(std::make_shared<MemoryBlock>(8), 8, 8, 1, 1, false, false,
                                                          "NSDeviceWhiteColorSpace", 0, 0);
  // The bitmap itself must exist. A null bitmap also gives no context, so without this check the
  // next line could pass for the wrong reason.
  ASSERT_NE(oneBit->Id(), nullptr);
  EXPECT_EQ(NSGraphicsContext::CreateWithBitmapImageRep(oneBit), nullptr);
}

TEST_F(NSGraphicsContextTest, NoContextIsMadeBeforeTheApplicationObject) {
  Picture picture(4, 4);
  // The port and the bitmap are made while there is still an application object, so that the calls
  // below fail for its absence and not for a missing argument.
  auto port = NSGraphicsContext::CreateWithGraphicsPort(&picture.Graphics(), false);
  ASSERT_NE(port, nullptr);
  auto bitmap = smallBitmap();
  ::id application = NSApp;
  // From here to the line that sets it back there are just EXPECT checks, which carry on after a
  // failure. An ASSERT would return early and leave the following tests without an application
  // object.
  NSApp = nullptr;
  EXPECT_THROW(NSGraphicsContext(&picture.Graphics()), UnsupportedOperationException);
  EXPECT_THROW(NSGraphicsContext::CreateWithGraphicsPort(&picture.Graphics(), false), UnsupportedOperationException);
  // Reading the port of an existing context still works without the application object; making a
  // new context from it is what throws.
  EXPECT_THROW(NSGraphicsContext::CreateWithGraphicsPort(port->GraphicsPort(), false), UnsupportedOperationException);
  EXPECT_THROW(NSGraphicsContext::CreateWithBitmapImageRep(bitmap), UnsupportedOperationException);
  NSApp = application;
}

TEST_F(NSGraphicsContextTest, NoGraphicsGivesNoContextAndSendsNothing) {
  // The cast picks the overload for a Graphics pointer. The calls further down do the same for
  // both kinds of port, so each overload meets its own null.
  NSGraphicsContext none(static_cast<Graphics*>(nullptr));
  EXPECT_EQ(none.Id(), nullptr);
  // The table expects no exception from any member, even with no native context behind the
  // wrapper.
  sendEach(none);
  EXPECT_FALSE(none.Flipped());
  EXPECT_FALSE(none.Antialias());
  EXPECT_FALSE(none.DrawingToScreen());
  EXPECT_EQ(none.ImageInterpolation(), NSGraphicsContext::NSImageInterpolation::Default);
  EXPECT_EQ(none.PatternPhase().x, 0.0);
  EXPECT_EQ(none.PatternPhase().y, 0.0);
  EXPECT_EQ(none.Attribs(), nullptr);
  EXPECT_EQ(NSGraphicsContext::CreateWithGraphicsPort(static_cast<Graphics*>(nullptr), false), nullptr);
  EXPECT_EQ(NSGraphicsContext::CreateWithGraphicsPort(static_cast<void*>(nullptr), false), nullptr);
  EXPECT_EQ(NSGraphicsContext::CreateWithBitmapImageRep(nullptr), nullptr);
}

TEST_F(NSGraphicsContextTest, TheCurrentContextIsReadAsNewEqualWrappersAndCanBeCleared) {
  drawn(4, 4, [] {
    auto first = NSGraphicsContext::CurrentContext();
    auto second = NSGraphicsContext::CurrentContext();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->Operator_Compare(second.get()), 0);
    // GNUstep draws a focused image in a window of its own.
    EXPECT_EQ(NSGraphicsContext::CurrentContextDrawingToScreen(), first->DrawingToScreen());
    // The wrapper in first keeps hold of the context while none is current, so it can be set back
    // before the drawing helper finishes.
    NSGraphicsContext::CurrentContext(nullptr);
    EXPECT_EQ(NSGraphicsContext::CurrentContext(), nullptr);
    NSGraphicsContext::CurrentContext(first);
    EXPECT_EQ(NSGraphicsContext::CurrentContext()->Operator_Compare(first.get()), 0);
  });
}

TEST_F(NSGraphicsContextTest, SavedStateComesBackWithItsClipAndSettings) {
  auto picture = drawn(20, 10, [] {
    auto context = NSGraphicsContext::CurrentContext();
    // Set before the state is saved, so both restores leave green in place for the last fill.
    Cocoa::NSColor(Color{0, 255, 0, 0}, 1.0).SetFillColor();
    context->SaveState();
    context->PatternPhase({3, 4});
    // The clip ends at x = 5 and the fill at x = 10. Pixel 2 therefore turns green, while pixel 7
    // is inside the fill but outside the clip and stays transparent.
    Cocoa::NSBezierPath::ClipRect({{0, 0}, {5, 10}});
    Cocoa::NSBezierPath::FillRect({{0, 0}, {10, 10}});
    context->RestoreState();
    EXPECT_EQ(context->PatternPhase().x, 0.0);
    NSGraphicsContext::SaveCurrentState();
    // This clip would begin at x = 15. If it outlived the restore, the fill from 12 to 20 would
    // miss pixel 13, which is the one checked.
    Cocoa::NSBezierPath::ClipRect({{15, 0}, {5, 10}});
    NSGraphicsContext::RestoreCurrentState();
    Cocoa::NSBezierPath::FillRect({{12, 0}, {8, 10}});
  });
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(at(*picture, 2, 5).Green, 255);
  EXPECT_EQ(at(*picture, 7, 5).Alpha, 255) << "clipped while the state was saved";
  EXPECT_EQ(at(*picture, 13, 5).Green, 255) << "no clip after the restore";
}

TEST_F(NSGraphicsContextTest, SettingsReadBackWhatWasSet) {
  drawn(4, 4, [] {
    auto c = NSGraphicsContext::CurrentContext();
    // Both values are written, so a setter that does nothing fails on one of them, whatever the
    // default is.
    c->Antialias(false);
    EXPECT_FALSE(c->Antialias());
    c->Antialias(true);
    EXPECT_TRUE(c->Antialias());
    c->ImageInterpolation(NSGraphicsContext::NSImageInterpolation::High);
    EXPECT_EQ(c->ImageInterpolation(), NSGraphicsContext::NSImageInterpolation::High);
    c->CompositingOperation(NSImage::NSComposite{1});
    EXPECT_EQ(c->CompositingOperation(), NSImage::NSComposite{1});
    // A fraction and a negative value show that the phase is neither rounded nor cut off at zero.
    c->PatternPhase({2.5, -1});
    EXPECT_EQ(c->PatternPhase().x, 2.5);
    EXPECT_EQ(c->PatternPhase().y, -1.0);
    // GNUstep keeps no rendering intent.
    c->ColorRenderingIntent(NSGraphicsContext::NSColorRenderingIntent::Perceptual);
    EXPECT_EQ(c->ColorRenderingIntent(), NSGraphicsContext::NSColorRenderingIntent::Default);
  });
}

TEST_F(NSGraphicsContextTest, FlushingAContextOfNoWindowDoesNothing) {
  Picture picture(8, 8);
  NSGraphicsContext port(&picture.Graphics());
  auto bitmap = NSGraphicsContext::CreateWithBitmapImageRep(smallBitmap());
  // Neither context has a window behind it. There are no checks after the flushes: the test passes
  // if the calls return.
  EXPECT_FALSE(port.DrawingToScreen());
  EXPECT_FALSE(bitmap->DrawingToScreen());
  // GNUstep flushes these to a display they do not have, and crashes.
  port.Flush();
  if (auto attributed = NSGraphicsContext::CreateWithAttributes(nullptr)) attributed->Flush();
  bitmap->Flush();
}

TEST_F(NSGraphicsContextTest, AWindowsContext) {
  ::id window = objc::send<::id, "initWithContentRect:styleMask:backing:defer:">(
      objc::send<::id, "alloc">(objc::cls<"NSWindow">()), Cocoa::NSRect{{0, 0}, {50, 50}}, std::uint64_t{1},
      std::uint64_t{2}, BOOL{0});
  // A window releases itself on closing by default. The wrapper made next owns the reference from
  // alloc, so without this the close at the end would release it a second time.
  objc::send<void, "setReleasedWhenClosed:">(window, BOOL{0});
  auto wrapper = std::make_shared<Cocoa::NSObject>(window, true);
  auto context = NSGraphicsContext::CreateWithWindow(wrapper);
  ASSERT_NE(context, nullptr);
  EXPECT_TRUE(context->DrawingToScreen());
  context->Flush();
  // One null for each overload, the framework's Window and the native window object. Both must
  // give no context instead of throwing.
  EXPECT_EQ(NSGraphicsContext::CreateWithWindow(static_cast<const Window*>(nullptr)), nullptr);
  EXPECT_EQ(NSGraphicsContext::CreateWithWindow(std::shared_ptr<Cocoa::NSObject>()), nullptr);
  objc::send<void, "close">(window);
}

}  // namespace

namespace {

// Runs without the fixture, so with no application object and no pool of its own. The wrappers
// hold nil, and the value made from one must lead back to that same shared wrapper, not to a new
// one around the same nil.
TEST(CoreImageWrappers, AreTheirOwnValuesAndCompareEqualToNilWithoutAReference) {
  auto context = std::make_shared<Cocoa::CIContext>(nullptr, false);
  EXPECT_EQ(context->VariantValue().ObjectValue(), context);
  EXPECT_EQ(context->Operator_Compare(nullptr), 0);
  auto image = std::make_shared<Cocoa::CIImage>(nullptr, false);
  EXPECT_EQ(image->VariantValue().ObjectValue(), image);
}

}  // namespace
