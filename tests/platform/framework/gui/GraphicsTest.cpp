/*
 * Draws into small in-memory pictures and reads their pixels back, to check shapes, clipping,
 * blending, scaling, text measuring and picture files. The shape cases share one path: a drawing
 * function runs on a fresh white picture, the coordinates it changed are gathered into a set, and
 * that set must equal one computed by hand. The file tests write a picture into the sandbox's
 * temporary folder, open it again and compare size, colours and transparency. Failures to open,
 * save or find a picture are expected as IOException.
 */
#include "platform/framework/gui/Graphics.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Picture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fourth component is Alpha and counts transparency, not opacity: 0 is solid and 255 is fully
// transparent.
constexpr Color kWhite{255, 255, 255, 0};
constexpr Color kRed{255, 0, 0, 0};
constexpr Color kBlue{0, 0, 255, 0};

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a 12x12 white picture that are no longer white after `draw`.
Pixels drawn(const std::function<void(Graphics&)>& draw) {
  // Depth 32 gives an opaque white picture; without a depth it would start transparent and every
  // pixel would count as changed.
  Picture picture(12, 12, 32);
  Graphics& g = picture.Graphics();
  // With smoothing on, partly covered edge pixels would be tinted and join the set, so exact
  // comparison needs it off.
  g.AntiAlias = false;
  g.ForeColor = kRed;
  draw(g);
  Pixels changed;
  // Only coordinates inside the picture are looked at, so an expected set must leave out whatever
  // a shape covers beyond the edge.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (picture.Pixel(x, y) != kWhite) changed.insert({x, y});
  return changed;
}

// The right and bottom ends are exclusive: rect(2, 3, 6, 1) holds x 2 to 7 on row 3. A width or
// height of zero or less gives an empty set.
Pixels rect(int x, int y, int w, int h) {
  Pixels p;
  for (int i = x; i < x + w; ++i)
    for (int j = y; j < y + h; ++j) p.insert({i, j});
  return p;
}

// A ring one pixel thick: outline(1, 2, 6, 5) is 30 pixels less the inner 4 by 3, leaving 18. When
// a side is 2 or less there is no inside to remove.
Pixels outline(int x, int y, int w, int h) {
  Pixels p = rect(x, y, w, h);
  for (auto inner : rect(x + 1, y + 1, w - 2, h - 2)) p.erase(inner);
  return p;
}

TEST(Graphics, ShapesCoverExactlyTheirPixels) {
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
    Pixels expected;
  };
  // Lines include both end points, so 2 to 7 is six pixels and a line from a point to itself is
  // one. The fill from -5 with size 7 ends before 2, which leaves a 2 by 2 corner.
  const std::vector<Case> cases = {
      {"horizontal line", [](Graphics& g) { g.DrawLine(2, 3, 7, 3); }, rect(2, 3, 6, 1)},
      {"vertical line", [](Graphics& g) { g.DrawLine(4, 1, 4, 9); }, rect(4, 1, 1, 9)},
      {"point", [](Graphics& g) { g.DrawLine(5, 5, 5, 5); }, rect(5, 5, 1, 1)},
      {"wide line",
       [](Graphics& g) {
         // The wider pen grows to the right and downwards: x 1 to 4 becomes 1 to 5, and row 1
         // becomes rows 1 and 2.
         g.PenWidth = 2;
         g.DrawLine(1, 1, 4, 1);
       },
       rect(1, 1, 5, 2)},
      {"fill", [](Graphics& g) { g.FillRect(1, 2, 3, 4); }, rect(1, 2, 3, 4)},
      {"outline", [](Graphics& g) { g.DrawRect(1, 2, 6, 5); }, outline(1, 2, 6, 5)},
      {"clipped fill outside the picture", [](Graphics& g) { g.FillRect(-5, -5, 7, 7); }, rect(0, 0, 2, 2)},
      {"clip",
       [](Graphics& g) {
         // A clip has its own origin, so its (0, 0) is (3, 4) of the picture, and the 10 by 10
         // fill is cut to 2 by 2.
         auto cell = g.Clip(3, 4, 2, 2);
         EXPECT_EQ(cell->Width(), 2);
         cell->FillRect(0, 0, 10, 10);
       },
       rect(3, 4, 2, 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.draw), c.expected) << c.name;
}

TEST(Graphics, ForeColorTransparencyBlends) {
  Picture picture(4, 4, 32);
  // Alpha 128 lets about half of the white through: red stays 255, while green and blue become
  // about 255 * 128 / 255 = 128.
  picture.Graphics().ForeColor = {255, 0, 0, 128};
  picture.Graphics().FillRect(0, 0, 4, 4);
  Color c = picture.Pixel(1, 1);
  EXPECT_EQ(c.Red, 255);
  EXPECT_NEAR(c.Green, 128, 2);
  EXPECT_NEAR(c.Blue, 128, 2);
}

TEST(Graphics, DrawPictureScalesTheSourceRectangle) {
  Picture source(4, 1);
  for (int x = 0; x < 4; ++x) source.Pixel(x, 0, x < 2 ? kRed : kBlue);
  Picture target(8, 8, 32);
  target.Graphics().AntiAlias = false;
  // The target rectangle comes first, then the source one. Source columns 2 and 3 are the blue
  // half, stretched to 4 by 3; any red would mean the wrong part was taken.
  target.Graphics().DrawPicture(source, 2, 2, 4, 3, 2, 0, 2, 1);
  for (auto [x, y] : rect(2, 2, 4, 3)) EXPECT_EQ(target.Pixel(x, y), kBlue) << x << "," << y;
  EXPECT_EQ(target.Pixel(1, 2), kWhite);
  EXPECT_EQ(target.Pixel(6, 4), kWhite);
  EXPECT_EQ(target.Pixel(2, 5), kWhite);
}

TEST(Graphics, TextIsMeasuredAndDrawnAboveTheBaseline) {
  Picture picture(200, 60, 32);
  Graphics& g = picture.Graphics();
  g.TextSize = 14;
  double plain = g.StringWidth("Downloads");
  EXPECT_GT(plain, 30);
  EXPECT_GT(g.StringWidth("Downloads and more"), plain);
  g.Bold = true;
  EXPECT_GT(g.StringWidth("Downloads"), plain);
  g.Bold = false;
  EXPECT_GT(g.TextAscent(), 8);
  // A width of 0 means no wrapping, so the text stays one line high. In the next check the width
  // just fits "one two", which pushes "three" to a second line.
  EXPECT_DOUBLE_EQ(g.StringHeight("one two three", 0), g.TextHeight());
  EXPECT_DOUBLE_EQ(g.StringHeight("one two three", g.StringWidth("one two") + 1), 2 * g.TextHeight());

  g.ForeColor = {0, 0, 0, 0};
  // The y given is the baseline, not the top. "Hello" has no descending letters, so no dark pixel
  // may lie below row 30.
  g.DrawString("Hello", 10, 30);
  int inked = 0, belowBaseline = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (picture.Pixel(x, y).Red < 128) {
        ++inked;
        if (y > 30) ++belowBaseline;
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 10 + g.StringWidth("Hello") + 2);
        EXPECT_GT(y, 30 - g.TextAscent() - 2);
      }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(belowBaseline, 0);
}

TEST(Picture, NewPicturesAndPixels) {
  Picture transparent(3, 3);
  EXPECT_TRUE(transparent.HasAlphaChannel());
  EXPECT_EQ(transparent.Pixel(1, 1).Alpha, 255);
  Picture opaque(3, 3, 32);
  EXPECT_EQ(opaque.Pixel(1, 1), kWhite);
  Color half{10, 200, 30, 100};
  transparent.Pixel(2, 2, half);
  Color back = transparent.Pixel(2, 2);
  EXPECT_NEAR(back.Red, 10, 2);
  EXPECT_NEAR(back.Green, 200, 2);
  EXPECT_EQ(back.Alpha, 100);
  // Reading outside the picture answers a fully transparent pixel instead of failing.
  EXPECT_EQ(transparent.Pixel(-1, 0).Alpha, 255);
  transparent.Pixel(7, 7, kRed);  // outside: ignored
}

TEST(Picture, SavesAndOpensPNG) {
  auto file = testing_support::Sandbox::current().temporary() / "picture.png";
  Picture picture(5, 4);
  picture.Pixel(1, 2, kRed);
  picture.Pixel(4, 3, {0, 0, 255, 128});
  picture.Save(file);
  auto opened = Picture::Open(file);
  EXPECT_EQ(opened->Width(), 5);
  EXPECT_EQ(opened->Height(), 4);
  EXPECT_EQ(opened->Pixel(1, 2), kRed);
  EXPECT_EQ(opened->Pixel(4, 3).Blue, 255);
  EXPECT_NEAR(opened->Pixel(4, 3).Alpha, 128, 1);
  EXPECT_EQ(opened->Pixel(0, 0).Alpha, 255);
  EXPECT_THROW(Picture::Open(file.parent_path() / "missing.png"), IOException);
  EXPECT_THROW(picture.Save(file.parent_path() / "no/such/folder.png"), IOException);
  EXPECT_THROW(Picture::Named("no such picture"), IOException);
}

// A 3x1 TIFF file as AppKit writes it, RGB or RGBA with premultiplied samples.
std::filesystem::path writeTIFF(const std::string& name, bool alpha, const std::vector<std::uint8_t>& samples) {
  long perPixel = alpha ? 4 : 3;
  id rep = objc::send<id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bytesPerRow:bitsPerPixel:">(
      appkit::alloc<"NSBitmapImageRep">(), static_cast<unsigned char**>(nullptr), 3L, 1L, 8L, perPixel,
      static_cast<BOOL>(alpha), appkit::no, objc::string("NSDeviceRGBColorSpace"), 3 * perPixel, 8 * perPixel);
  // Null planes made the rep allocate its own buffer, of 3 * perPixel bytes: 9 for RGB, 12 for
  // RGBA. The samples must not exceed that.
  std::copy(samples.begin(), samples.end(), objc::send<unsigned char*, "bitmapData">(rep));
  auto file = testing_support::Sandbox::current().temporary() / name;
  objc::send<BOOL, "writeToFile:atomically:">(objc::send<id, "TIFFRepresentation">(rep), objc::string(file.string()), appkit::no);
  // The rep came from alloc, so it is released here; the TIFF data did not and is left alone.
  objc::send<void, "release">(rep);
  return file;
}

TEST(Picture, OpensTIFF) {
  struct Case {
    bool alpha;
    std::vector<std::uint8_t> samples;
    std::vector<Color> expected;
  };
  // Premultiplied blue 128 with opacity 128 opens as blue 128 * 255 / 128 = 255 and Alpha 255 -
  // 128 = 127.
  const std::vector<Case> cases = {
      {false, {255, 0, 0, 0, 128, 0, 10, 20, 30}, {kRed, {0, 128, 0, 0}, {10, 20, 30, 0}}},
      {true, {255, 0, 0, 255, 0, 0, 128, 128, 0, 0, 0, 0}, {kRed, {0, 0, 255, 127}, {0, 0, 0, 255}}},
  };
  for (const auto& c : cases) {
    auto opened = Picture::Open(writeTIFF("picture.tiff", c.alpha, c.samples));
    ASSERT_EQ(opened->Width(), 3);
    ASSERT_EQ(opened->Height(), 1);
    EXPECT_TRUE(opened->HasAlphaChannel());
    for (int x = 0; x < 3; ++x) {
      Color got = opened->Pixel(x, 0), want = c.expected[static_cast<std::size_t>(x)];
      // The message is two digits, the alpha flag and then the pixel: "12" is the last pixel of
      // the RGBA case.
      EXPECT_NEAR(got.Red, want.Red, 1) << c.alpha << x;
      EXPECT_NEAR(got.Green, want.Green, 1) << c.alpha << x;
      EXPECT_NEAR(got.Blue, want.Blue, 1) << c.alpha << x;
      EXPECT_NEAR(got.Alpha, want.Alpha, 1) << c.alpha << x;
    }
  }
}

// An 8x8 JPEG of the colour (200, 40, 120), as libjpeg wrote it at quality 95 (AppKit's own JPEG
// writer overruns its buffer).
std::filesystem::path writeJPEG(const std::string& name) {
  const std::string hex =
      "ffd8ffdb0043000201010101010201010102020202020403020202020504040304060506060605060606070908060709"
      "070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affdb004301020202020202050303050a0706070a0a0a0a0a0a"
      "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0affc00011"
      "080008000803012200021101031101ffc4001500010100000000000000000000000000000007ffc40014100100000000"
      "000000000000000000000000ffc4001501010100000000000000000000000000000609ffc40014110100000000000000"
      "000000000000000000ffda000c03010002110311003f00818068a48fffd9";
  auto file = testing_support::Sandbox::current().temporary() / name;
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // caller opens the file.
  std::ofstream(file, std::ios::binary) << DecodeHex(hex);
  return file;
}

// A 1x1 GIF whose one pixel is palette entry 0, red; with `transparent` that entry is transparent.
std::filesystem::path writeGIF(const std::string& name, bool transparent) {
  // The lengths are given because the bytes contain zeros, at which a plain C string would end.
  std::string bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00", 19);
  if (transparent) bytes += std::string("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);
  bytes += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 16);
  auto file = testing_support::Sandbox::current().temporary() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// Update backgrounds come as JPEG or GIF too; what no reader knows is an error.
TEST(Picture, OpensJPEGAndGIF) {
  auto jpeg = Picture::Open(writeJPEG("picture.jpg"));
  ASSERT_EQ(jpeg->Width(), 8);
  ASSERT_EQ(jpeg->Height(), 8);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{4, 7}}) {
    const Color got = jpeg->Pixel(x, y);
    EXPECT_NEAR(got.Red, 200, 6) << "JPEG is lossy";
    EXPECT_NEAR(got.Green, 40, 6);
    EXPECT_NEAR(got.Blue, 120, 6);
    EXPECT_EQ(got.Alpha, 0);
  }
  for (const bool transparent : {false, true}) {
    auto gif = Picture::Open(writeGIF("picture.gif", transparent));
    ASSERT_EQ(gif->Width(), 1);
    ASSERT_EQ(gif->Height(), 1);
    EXPECT_EQ(gif->Pixel(0, 0).Alpha, transparent ? 255 : 0);
    if (!transparent) {
      EXPECT_EQ(gif->Pixel(0, 0), kRed);
    }
  }
  auto text = testing_support::Sandbox::current().temporary() / "notes.txt";
  std::ofstream(text) << "not a picture";
  EXPECT_THROW(Picture::Open(text), IOException);
}

TEST(Picture, ABrokenTIFFIsAnIOException) {
  auto file = writeTIFF("whole.tiff", false, std::vector<std::uint8_t>(9, 7));
  std::filesystem::resize_file(file, 12);  // the header and part of the directory
  EXPECT_THROW(Picture::Open(file), IOException);
}

}  // namespace

