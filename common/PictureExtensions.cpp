/*
 * Draws a picture scaled to fit a box with its proportions kept, placed at the box's left and top
 * and not centred.
 */
#include "common/PictureExtensions.h"

#include "native/core/GeneralExtensions.h"

#include <algorithm>

namespace PictureExtensions {

void ScaleImage(Graphics& g, const std::shared_ptr<Picture>& picture, int width, int height, int left, int top,
                bool allowEnlarge) {
  if (picture == nullptr) return;
  // The smaller ratio makes both sides fit: 400 by 200 in a box of 100 by 100 gives 0.25, so 100
  // by 50.
  double factor = std::min(static_cast<double>(width) / picture->Width(), static_cast<double>(height) / picture->Height());
  if (!allowEnlarge) factor = std::min(factor, 1.0);
  const double w = picture->Width() * factor;
  const double h = picture->Height() * factor;
  // A side outside this range, as from a negative width, makes the picture be drawn unscaled.
  if (GeneralExtensions::InRange(w, 0, 32767) && GeneralExtensions::InRange(h, 0, 32767))
    g.DrawPicture(*picture, left, top, static_cast<int>(w), static_cast<int>(h));
  else
    g.DrawPicture(*picture, left, top);
}

}  // namespace PictureExtensions
