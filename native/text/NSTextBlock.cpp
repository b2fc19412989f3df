/*
 * Forwards a paragraph box's settings and geometry to a native text block and keeps no copy of
 * them. Calls that name an edge pass through known first and send nothing for an edge outside 0 to
 * 3; calls that set every edge at once need no such check. The settings feed the layout, which
 * asks Rect for room, then Bounds for the box around the finished text, and lastly DrawBackground
 * to paint it.
 */
#include "native/text/NSTextBlock.h"

#include "native/appkit/Wrapping.h"
#include "native/graphics/NSColor.h"
#include "native/text/NSLayoutManager.h"
#include "native/text/NSTextContainer.h"

namespace Cocoa {

namespace {

using Edge = unsigned long;
using Layer = unsigned int;

// GNUstep indexes its arrays of the four edges with the edge as given: one outside them reads or
// writes past the block. Members given one send nothing and answer their zero.
bool known(NSTextBlock::NSRectEdge edge) { return edge >= 0 && edge <= 3; }

}  // namespace

// alloc and init hand over a reference the caller owns, hence true for ownership.
NSTextBlock::NSTextBlock() : NSObject(Initialize(Allocate("NSTextBlock")), true) {}

void NSTextBlock::BorderColor(const std::shared_ptr<NSColor>& color) {
  objc::send<void, "setBorderColor:">(Id(), idOf(color));
}

// nullptr stands for an unknown edge as well as for an edge with no colour.
std::shared_ptr<NSColor> NSTextBlock::BorderColor(NSRectEdge edge) const {
  if (!known(edge)) return nullptr;
  return wrapOrNil<NSColor>(objc::send<::id, "borderColorForEdge:">(Id(), static_cast<Edge>(edge)));
}

void NSTextBlock::BorderColor(NSRectEdge edge, const std::shared_ptr<NSColor>& color) {
  if (!known(edge)) return;
  objc::send<void, "setBorderColor:forEdge:">(Id(), idOf(color), static_cast<Edge>(edge));
}

// contentRect is the area the laid-out text took; the result is the box with padding, borders and
// margins around it.
NSRect NSTextBlock::Bounds(NSRect contentRect, NSRect rect, const std::shared_ptr<NSTextContainer>& container,
                           NSRange characterRange) const {
  return objc::send<NSRect, "boundsRectForContentRect:inRect:textContainer:characterRange:">(
      Id(), contentRect, rect, idOf(container), characterRange);
}

double NSTextBlock::ContentWidth() const { return objc::send<double, "contentWidth">(Id()); }

// The selector takes the width first and its type second, the reverse of the parameters here; both
// are numbers, so a swap is easy to miss.
void NSTextBlock::ContentWidth(NSTextBlockValueType type, double width) {
  objc::send<void, "setContentWidth:type:">(Id(), width, type);
}

NSTextBlock::NSTextBlockValueType NSTextBlock::ContentWidthValueType() const {
  return objc::send<NSTextBlockValueType, "contentWidthValueType">(Id());
}

void NSTextBlock::DrawBackground(NSRect frame, ::id view, NSRange characterRange,
                                 const std::shared_ptr<NSLayoutManager>& layoutManager) const {
  objc::send<void, "drawBackgroundWithFrame:inView:characterRange:layoutManager:">(Id(), frame, view, characterRange,
                                                                                   idOf(layoutManager));
}

// Asked before layout, with the point where the block would start; the result is the area meant
// for its text.
NSRect NSTextBlock::Rect(NSPoint startingPoint, NSRect rect, const std::shared_ptr<NSTextContainer>& container,
                         NSRange characterRange) const {
  return objc::send<NSRect, "rectForLayoutAtPoint:inRect:textContainer:characterRange:">(
      Id(), startingPoint, rect, idOf(container), characterRange);
}

double NSTextBlock::Value(NSTextBlockDimension dimension) const {
  return objc::send<double, "valueForDimension:">(Id(), dimension);
}

// The same reversal applies here: value, then type, with the dimension last.
void NSTextBlock::Value(NSTextBlockValueType type, NSTextBlockDimension dimension, double value) {
  objc::send<void, "setValue:type:forDimension:">(Id(), value, type, dimension);
}

NSTextBlock::NSTextBlockValueType NSTextBlock::ValueType(NSTextBlockDimension dimension) const {
  return objc::send<NSTextBlockValueType, "valueTypeForDimension:">(Id(), dimension);
}

// The layer shrinks from 64 bits to the 32 the message carries, so -1 goes out as 4294967295, the
// same bits as a signed 32-bit -1. Edge 4 returns 0 before any message.
double NSTextBlock::Width(NSTextBlockLayer layer, NSRectEdge edge) const {
  if (!known(edge)) return 0;
  return objc::send<double, "widthForLayer:edge:">(Id(), static_cast<Layer>(layer), static_cast<Edge>(edge));
}

void NSTextBlock::Width(NSTextBlockValueType type, NSTextBlockLayer layer, NSRectEdge edge, double width) {
  if (!known(edge)) return;
  objc::send<void, "setWidth:type:forLayer:edge:">(Id(), width, type, static_cast<Layer>(layer), static_cast<Edge>(edge));
}

void NSTextBlock::Width(NSTextBlockValueType type, NSTextBlockLayer layer, double width) {
  objc::send<void, "setWidth:type:forLayer:">(Id(), width, type, static_cast<Layer>(layer));
}

// The value-initialised result is 0, which is also the platform's absolute type, so the answer
// alone does not tell an unknown edge from an absolute width.
NSTextBlock::NSTextBlockValueType NSTextBlock::WidthValueType(NSTextBlockLayer layer, NSRectEdge edge) const {
  if (!known(edge)) return NSTextBlockValueType();
  return objc::send<NSTextBlockValueType, "widthValueTypeForLayer:edge:">(Id(), static_cast<Layer>(layer),
                                                                          static_cast<Edge>(edge));
}

std::shared_ptr<NSColor> NSTextBlock::BackgroundColor() const {
  return wrapOrNil<NSColor>(objc::send<::id, "backgroundColor">(Id()));
}

void NSTextBlock::BackgroundColor(const std::shared_ptr<NSColor>& color) {
  objc::send<void, "setBackgroundColor:">(Id(), idOf(color));
}

NSTextBlock::NSTextBlockVerticalAlignment NSTextBlock::VerticalAlignment() const {
  return objc::send<NSTextBlockVerticalAlignment, "verticalAlignment">(Id());
}

void NSTextBlock::VerticalAlignment(NSTextBlockVerticalAlignment alignment) {
  objc::send<void, "setVerticalAlignment:">(Id(), alignment);
}

}  // namespace Cocoa
