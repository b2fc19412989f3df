// Where a text view shows a piece of its text, for pointing the mouse at it.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {

// The point, in the window's base coordinates, over the middle of the first character of the first
// occurrence of `text` in the text view.
inline appkit::Point pointOverText(id textView, const std::string& text) {
  std::string shown = objc::text(objc::send<id, "string">(textView));
  std::size_t byte = shown.find(text);
  EXPECT_NE(byte, std::string::npos) << text;
  if (byte == std::string::npos) return appkit::kNowhere;
  unsigned long index = objc::send<unsigned long, "length">(objc::string(shown.substr(0, byte)));
  id layout = objc::send<id, "layoutManager">(textView);
  auto glyphs = objc::send<appkit::Range, "glyphRangeForCharacterRange:actualCharacterRange:">(
      layout, appkit::Range{index, 1}, static_cast<void*>(nullptr));
  appkit::Rect box = objc::send<appkit::Rect, "boundingRectForGlyphRange:inTextContainer:">(
      layout, appkit::Range{glyphs.location, 1}, objc::send<id, "textContainer">(textView));
  appkit::Point origin = objc::send<appkit::Point, "textContainerOrigin">(textView);
  appkit::Point inView{origin.x + box.origin.x + box.size.width / 2, origin.y + box.origin.y + box.size.height / 2};
  return objc::send<appkit::Point, "convertPoint:toView:">(textView, inView, static_cast<id>(nullptr));
}

}  // namespace gui_testing
