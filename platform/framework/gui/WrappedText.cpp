/*
 * Makes a text field wrap by words and measures, through its cell, the height its text needs at a
 * given width.
 */
#include "platform/framework/gui/WrappedText.h"

#include "platform/framework/gui/AppKitTypes.h"

#include <cmath>

namespace appkit {

double wrapText(id field, double width) {
  id cell = objc::send<id, "cell">(field);
  objc::send<void, "setWraps:">(cell, yes);
  objc::send<void, "setLineBreakMode:">(cell, 0UL);  // by words
  // The cell draws its text inside its insets.
  const double insets = width - objc::send<Rect, "titleRectForBounds:">(cell, Rect{{}, {width, 1e6}}).size.width;
  id text = objc::send<id, "attributedStringValue">(cell);
  if (objc::send<unsigned long, "length">(text) == 0) return 0;
  // Rounding up keeps the last line whole: 30.2 with insets of 4 gives 31 + 4 = 35.
  return std::ceil(objc::send<Rect, "boundingRectWithSize:options:">(text, Size{width - insets, 1e6}, 1).size.height) +
         insets;
}

}  // namespace appkit
