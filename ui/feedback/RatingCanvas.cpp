#include "ui/feedback/RatingCanvas.h"

#include "platform/framework/gui/Picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* kFilledStar = "\u2605";
constexpr const char* kEmptyStar = "\u2606";
constexpr double kGlyphSize = 40;
constexpr int kPictureWidth = 44, kPictureHeight = 48, kBaselineOffset = 4;
constexpr int kStarWidth = 20, kStarHeight = 21;

// The glyph at size 40 on a transparent picture; its baseline follows the metrics of the surface
// the stars are painted on.
std::unique_ptr<Picture> glyphPicture(const char* glyph, int baseline) {
  auto picture = std::make_unique<Picture>(kPictureWidth, kPictureHeight);
  picture->Graphics().TextSize = kGlyphSize;
  picture->Graphics().DrawString(glyph, 0, baseline);
  return picture;
}

// The rating of a drag or release at x: one star per cell, none left of the control.
std::int64_t ratingAt(int x) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(x) / RatingCanvas::kCellWidth)) + 1;
}

}  // namespace

void RatingCanvas::Rating(std::int64_t value) {
  mRating = std::clamp<std::int64_t>(value, 0, kStars);
  Invalidate();
}

bool RatingCanvas::Event_MouseDown(int, int) { return true; }
void RatingCanvas::Event_MouseDrag(int x, int) { Rating(ratingAt(x)); }
void RatingCanvas::Event_MouseUp(int x, int) { Rating(ratingAt(x)); }

void RatingCanvas::Event_Paint(Graphics& g) {
  const int baseline = static_cast<int>(std::lround(g.TextHeight())) + static_cast<int>(std::lround(g.TextAscent())) +
                       kBaselineOffset;
  auto filled = glyphPicture(kFilledStar, baseline);
  auto empty = glyphPicture(kEmptyStar, baseline);
  for (std::int64_t star = 1; star <= kStars; ++star) {
    const Picture& glyph = Rating() < star ? *empty : *filled;
    g.DrawPicture(glyph, static_cast<double>(kCellWidth * (star - 1)), 0, kStarWidth, kStarHeight, 0, 0, glyph.Width(),
                  glyph.Height());
  }
}
