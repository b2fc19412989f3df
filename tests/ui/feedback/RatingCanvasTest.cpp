// The star rating: the rating a press, drag and release give on the test's X server, the clamping
// setter, and the five stars it paints.
#include "ui/feedback/RatingCanvas.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the rating control by mouse events sent to a shown window, by its setter, and by painting
// it straight into a picture. RatingWindow places the control in a real window and turns control
// coordinates into window events, so a press, a drag and a release reach it through the window's
// own dispatch. The tests then read Rating() back or count inked pixels. A press has to come
// before any drag that is meant to count.
class RatingCanvasTest : public ui_testing::DesktopTest {};

constexpr unsigned long kLeftMouseDragged = 6;

// A rating control at (40, 30), 120 x 20, in a window 240 x 80.
struct RatingWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<RatingCanvas> rating = std::make_shared<RatingCanvas>();
  RatingWindow() {
    window->Width(240);
    window->Height(80);
    rating->SetBounds(40, 30, 120, 20);
    window->AddControl(rating);
    window->Show();
    gui_testing::pump();
  }
  // A point of the control (top-left coordinates, may lie outside it) in the window's base coordinates.
  appkit::Point at(int x, int y) const { return gui_testing::inWindow(window->Handle(), 40.5 + x, 30.5 + y); }
  // The event goes to the window rather than to the control, so the window picks the receiver. The
  // point is a pixel centre: x 24 becomes 64.5 in the window, 40 for the control's left edge and a
  // half. By default y is 10, half way down the control.
  void mouse(unsigned long type, int x, int y = 10) const {
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::mouseEvent(window->Handle(), type, at(x, y)));
  }
};

// The control is 120 wide, so each of the five cells is 24 wide and the gap after a star belongs
// to that star: 23 still gives 1, 24 gives 2. Past the right edge the rating stays at 5; left of 0
// it is 0.
TEST_F(RatingCanvasTest, AClickGivesTheStarOfTheCellItIsReleasedIn) {
  RatingWindow w;
  struct Case {
    int x;
    std::int64_t stars;
  };
  // The press is always inside the control; the release decides.
  for (const Case& c : {Case{0, 1}, Case{19, 1}, Case{20, 1}, Case{23, 1}, Case{24, 2}, Case{47, 2}, Case{48, 3},
                        Case{95, 4}, Case{96, 5}, Case{119, 5}, Case{500, 5}, Case{-1, 0}, Case{-200, 0}}) {
    // Every case starts from the same value, so the result of the case before cannot carry over.
    w.rating->Rating(3);
    w.mouse(appkit::kLeftMouseDown, 60);
    EXPECT_EQ(w.rating->Rating(), 3) << "a press alone changes nothing";
    w.mouse(appkit::kLeftMouseUp, c.x);
    EXPECT_EQ(w.rating->Rating(), c.stars) << "released at x " << c.x;
  }
}

TEST_F(RatingCanvasTest, EachDragSetsTheRatingFromXAloneAboveOrBelowTheControl) {
  RatingWindow w;
  w.mouse(appkit::kLeftMouseDown, 10);
  std::vector<std::int64_t> seen;
  // By cells of 24, x 30 is in the second, 80 in the fourth, 110 in the fifth and 50 in the third;
  // -5 is left of them all. The y values -25, 45 and 200 lie outside the control.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{30, 10}, {80, -25}, {110, 45}, {-5, 10}, {50, 200}}) {
    w.mouse(kLeftMouseDragged, x, y);
    seen.push_back(w.rating->Rating());
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{2, 4, 5, 0, 3}));
  w.mouse(appkit::kLeftMouseUp, -30, -30);
  EXPECT_EQ(w.rating->Rating(), 0) << "dragged out to the left: no stars";
  // At x 100 a drag that still counted would give 5, so the 0 shows that the release ended the
  // tracking.
  w.mouse(kLeftMouseDragged, 100);
  EXPECT_EQ(w.rating->Rating(), 0) << "no drag without a press";
}

TEST_F(RatingCanvasTest, TheSetterClampsAndRepaintsEveryTime) {
  RatingWindow w;
  EXPECT_EQ(w.rating->Rating(), 0) << "made with no stars";
  struct Case {
    std::int64_t set, stored;
  };
  // The two ends of the 64-bit range would show a setter that calculates with the value before
  // limiting it.
  for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{4, 4}, Case{5, 5}, Case{6, 5},
                        Case{std::numeric_limits<std::int64_t>::max(), 5},
                        Case{std::numeric_limits<std::int64_t>::min(), 0}}) {
    w.rating->Rating(c.set);
    EXPECT_EQ(w.rating->Rating(), c.stored) << c.set;
  }
  w.rating->Rating(2);
  gui_testing::pump();
  // Clears the mark by hand, so that a set mark below can only come from the second call.
  objc::send<void, "setNeedsDisplay:">(w.rating->Handle(), appkit::no);
  w.rating->Rating(2);
  BOOL dirty = objc::send<BOOL, "needsDisplay">(w.rating->Handle());
  EXPECT_TRUE(dirty) << "the same value repaints too";
}

// Inked pixels of the 20 x 21 star at x on the picture.
int inked(const Picture& picture, int left) {
  int count = 0;
  // Alpha counts transparency here: a clear pixel is near 255, an inked one lower.
  for (int y = 0; y < 21; ++y)
    for (int x = left; x < left + 20; ++x) count += picture.Pixel(x, y).Alpha < 200 ? 1 : 0;
  return count;
}

TEST_F(RatingCanvasTest, PaintsFilledStarsUpToTheRatingAndEmptyOnesAfter) {
  const int lefts[] = {0, 24, 48, 72, 96};
  std::vector<int> filledInk, emptyInk;
  for (std::int64_t rating : {0, 3, 5}) {
    RatingCanvas canvas;
    canvas.Rating(rating);
    Picture picture(140, 30);
    canvas.Event_Paint(picture.Graphics());
    for (int star = 1; star <= 5; ++star) {
      int ink = inked(picture, lefts[star - 1]);
      EXPECT_GT(ink, 10) << "rating " << rating << ", star " << star << " is drawn";
      (star <= rating ? filledInk : emptyInk).push_back(ink);
    }
    // Every star lies within its 20 x 21: the gaps, the right of 116 and the rows below 21 are clear.
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 140; ++x) {
        // Stars start every 24 pixels and are 20 wide: x 43 leaves 19 and is in the second star, x
        // 44 leaves 20 and is in the gap.
        bool inStar = y < 21 && x < 116 && x % 24 < 20;
        if (!inStar) {
          EXPECT_GT(picture.Pixel(x, y).Alpha, 250) << "rating " << rating << " at " << x << "," << y;
        }
      }
    if (rating == 3) ui_testing::screenshot(picture, "rating-3.png");
  }
  // Ratings 0, 3 and 5 give 0 + 3 + 5 filled stars and 5 + 2 + 0 empty ones.
  ASSERT_EQ(filledInk.size(), 8u);
  ASSERT_EQ(emptyInk.size(), 7u);
  for (int filled : filledInk)
    for (int empty : emptyInk) EXPECT_GT(filled, empty + empty / 2) << "a filled star holds far more ink";
}

TEST_F(RatingCanvasTest, OnTheScreenThreeStarsOfFiveAfterAClickInTheThirdCell) {
  RatingWindow w;
  w.mouse(appkit::kLeftMouseDown, 50);
  w.mouse(appkit::kLeftMouseUp, 50);
  ASSERT_EQ(w.rating->Rating(), 3);
  gui_testing::Capture shot(w.rating->Handle());
  // One captured pixel per unit of width is what lets the star offsets below be used unscaled.
  ASSERT_EQ(shot.width(), 120);
  auto dark = [&](int left) {
    int count = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = left; x < left + 20; ++x) count += shot.at(x, y).Red < 128 ? 1 : 0;
    return count;
  };
  for (int filled : {0, 24, 48})
    for (int empty : {72, 96}) EXPECT_GT(dark(filled), dark(empty)) << filled << " against " << empty;
  ui_testing::screenshot(*w.window, "rating-window.png");
}

}  // namespace
