/*
 * Paints two canvas controls into pictures by calling their paint events directly, so no window is
 * opened, and then reads the pixels back. The logo canvas takes its icon from an overridden
 * method, and the box of its opaque pixels is compared with the expected square. The toolbar strip
 * has to leave its picture untouched. Both tests also watch whether the Paint handler runs: the
 * logo raises it once per painting, even without an icon, and the strip does not raise it.
 */
#include "ui/controls/CanvasLogo.h"
#include "ui/controls/CanvasToolbar.h"

#include "platform/framework/gui/Picture.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The last component is transparency: 0 is opaque and 255 is fully transparent, which is why the
// scan below skips pixels whose Alpha is 255.
constexpr Color kIcon{30, 120, 200, 0};

// A logo canvas whose icon is a square of one colour, or none.
class TestLogo : public CanvasLogo {
 public:
  std::shared_ptr<Picture> icon;

 protected:
  std::shared_ptr<Picture> logo() const override { return icon; }
};

std::shared_ptr<Picture> square(int side) {
  auto picture = std::make_shared<Picture>(side, side);
  picture->Graphics().ForeColor = kIcon;
  picture->Graphics().FillRect(0, 0, side, side);
  return picture;
}

struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

// Where a picture is opaque, as one box; all -1 when it is transparent.
Box paintedBox(const Picture& picture) {
  // The edges start inverted, so the first opaque pixel sets all four; a right edge still at -1
  // means that none was found.
  int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Pixel(x, y).Alpha != 255) {
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
  if (right < 0) return {-1, -1, -1, -1};
  // Both edges are inclusive, hence the + 1: columns 16 to 135 are 120 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

void PrintTo(const Box& b, std::ostream* os) { *os << b.left << "," << b.top << " " << b.width << "x" << b.height; }

TEST(CanvasLogo, TheIconIsScaledToTheSmallerSideAndCentredAsASquare) {
  struct Case {
    int width, height, iconSide;
    Box drawn;
  };
  // The smaller side gives the square and half the rest its offset, rounded down: 152 - 120 leaves
  // 32, so left is 16; 151 - 120 leaves 31, so left is 15. The 32-pixel icon is enlarged to 100.
  for (const Case& c : std::vector<Case>{{152, 120, 512, {16, 0, 120, 120}},
                                         {128, 128, 512, {0, 0, 128, 128}},
                                         {151, 120, 512, {15, 0, 120, 120}},
                                         {100, 140, 32, {0, 20, 100, 100}}}) {
    TestLogo logo;
    logo.SetBounds(0, 0, c.width, c.height);
    logo.icon = square(c.iconSide);
    int painted = 0;
    logo.Paint = [&](Graphics&) { ++painted; };
    Picture canvas(c.width, c.height);
    logo.Event_Paint(canvas.Graphics());
    EXPECT_EQ(paintedBox(canvas), c.drawn) << c.width << "x" << c.height;
    // The box alone would also match a mere outline, so the centre must have the icon's colour.
    EXPECT_EQ(canvas.Pixel(c.drawn.left + c.drawn.width / 2, c.drawn.top + c.drawn.height / 2), kIcon);
    EXPECT_EQ(painted, 1);
    if (c.width == 152) {
      Picture shown(c.width, c.height, 32);  // on white, as a window shows it
      shown.Graphics().DrawPicture(canvas, 0, 0);
      ui_testing::screenshot(shown, "canvaslogo-152x120.png");
    }
  }

  TestLogo none;
  none.SetBounds(0, 0, 64, 64);
  int painted = 0;
  none.Paint = [&](Graphics&) { ++painted; };
  Picture empty(64, 64);
  none.Event_Paint(empty.Graphics());
  EXPECT_EQ(paintedBox(empty), (Box{-1, -1, -1, -1}));
  EXPECT_EQ(painted, 1);
}

TEST(CanvasToolbar, TheStripDrawsNothingAndRaisesNoPaintButOpens) {
  CanvasToolbar strip;
  strip.SetBounds(0, -40, 300, 32);
  bool painted = false, opened = false;
  strip.Paint = [&](Graphics&) { painted = true; };
  strip.Open = [&] { opened = true; };
  Picture picture(300, 32);
  strip.Event_Paint(picture.Graphics());
  strip.Event_Open();
  EXPECT_EQ(paintedBox(picture), (Box{-1, -1, -1, -1}));
  EXPECT_FALSE(painted);
  EXPECT_TRUE(opened);
}

}  // namespace
