// A row of five stars showing a rating of 0 to 5, set with the mouse: a drag or the release sets the
// rating from the pointer's x, one star per 24 points (anything left of the control is 0 stars).
#pragma once

#include "platform/framework/gui/Canvas.h"

#include <cstdint>

class RatingCanvas : public Canvas {
 public:
  static constexpr std::int64_t kStars = 5;
  static constexpr int kCellWidth = 24;

  std::string typeName() const override { return "RatingCanvas"; }

  std::int64_t Rating() const { return mRating; }
  // Clamps to 0 ... 5 and repaints, also when the value stays.
  void Rating(std::int64_t value);

  // Claims the press so that its drags and release come here; changes nothing.
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_Paint(Graphics& g) override;

 private:
  std::int64_t mRating = 0;
};
