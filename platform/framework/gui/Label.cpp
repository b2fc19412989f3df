/*
 * Wraps a native text field as a static label and keeps its alignment, weight, size, colour and
 * multiline setting beside it, so the getters answer what was set rather than asking the field.
 * Text alone is read back from the field. Bold and TextSize both go through applyFont, and
 * TextHeight measures for the current wrapping mode.
 */
#include "platform/framework/gui/Label.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/gui/WrappedText.h"

#include <cmath>

namespace {

// NSTextAlignment of GNUstep: left 0, right 1, centre 2.
long nativeAlignment(int alignment) {
  switch (alignment) {
    case Label::AlignCenter: return 2;
    case Label::AlignRight: return 1;
    // AlignDefault, AlignLeft and values outside the enum all end up left-aligned.
    default: return 0;
  }
}

}  // namespace

Label::Label(const std::string& text) : RectControl(NewControlView(objc::cls<"NSTextField">(), 100, 20)) {
  id field = Handle();
  objc::send<void, "setEditable:">(field, appkit::no);
  objc::send<void, "setSelectable:">(field, appkit::no);
  objc::send<void, "setBezeled:">(field, appkit::no);
  objc::send<void, "setBordered:">(field, appkit::no);
  objc::send<void, "setDrawsBackground:">(field, appkit::no);
  Text(text);
}

std::string Label::Text() const { return objc::text(objc::send<id, "stringValue">(Handle())); }
void Label::Text(const std::string& text) { objc::send<void, "setStringValue:">(Handle(), objc::string(text)); }

void Label::TextAlign(int alignment) {
  align_ = alignment;
  objc::send<void, "setAlignment:">(Handle(), nativeAlignment(alignment));
}

void Label::Bold(bool bold) {
  bold_ = bold;
  applyFont();
}

void Label::TextSize(double size) {
  size_ = size;
  applyFont();
}

void Label::TextColor(Color color) {
  color_ = color;
  // Color.Alpha counts transparency while NSColor counts opacity, so it is turned round: Alpha 0
  // gives 1.0, fully opaque.
  id native = objc::send<id, "colorWithCalibratedRed:green:blue:alpha:">(
      objc::cls<"NSColor">(), color.Red / 255.0, color.Green / 255.0, color.Blue / 255.0, (255 - color.Alpha) / 255.0);
  objc::send<void, "setTextColor:">(Handle(), native);
}

void Label::Multiline(bool multiline) {
  multiline_ = multiline;
  id cell = objc::send<id, "cell">(Handle());
  if (multiline) appkit::wrapText(Handle(), Width());
  else objc::send<void, "setWraps:">(cell, appkit::no);
}

// A multiline label is wrapped again at its present width, so the answer follows a resize.
// Fractions round up: 33.2 becomes 34.
int Label::TextHeight() const {
  return static_cast<int>(std::ceil(multiline_ ? appkit::wrapText(Handle(), Width())
                                               : objc::send<appkit::Size, "cellSize">(objc::send<id, "cell">(Handle())).height));
}

// Builds the font from both stored fields, so Bold and TextSize can be called in either order
// without undoing each other.
void Label::applyFont() {
  double size = size_ > 0 ? size_ : objc::send<double, "systemFontSize">(objc::cls<"NSFont">());
  id font = bold_ ? objc::send<id, "boldSystemFontOfSize:">(objc::cls<"NSFont">(), size)
                  : objc::send<id, "systemFontOfSize:">(objc::cls<"NSFont">(), size);
  objc::send<void, "setFont:">(Handle(), font);
}
