/*
 * Works out the icon's square afresh from the current size at each paint.
 */
#include "ui/controls/CanvasLogo.h"

#include "app/BundlePictures.h"
#include "common/PictureExtensions.h"

#include <algorithm>

std::shared_ptr<Picture> CanvasLogo::logo() const { return BundlePictures::appicon(); }

void CanvasLogo::Event_Paint(Graphics& g) {
  int side = std::min(Width(), Height());
  // A 200 by 100 canvas gives side 100, left 50 and top 0.
  int left = static_cast<int>(g.Width() / 2.0 - side / 2.0);
  int top = static_cast<int>(g.Height() / 2.0 - side / 2.0);
  PictureExtensions::ScaleImage(g, logo(), g.Width(), g.Height(), left, top, true);
  Canvas::Event_Paint(g);
}
