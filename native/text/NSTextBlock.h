// A native block of styled text: a paragraph's box with its content width, margins, borders,
// padding, colours and vertical alignment.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSColor;
class NSLayoutManager;
class NSTextContainer;

class NSTextBlock : public NSObject {
 public:
  // The platform's values, unchanged.
  using NSTextBlockValueType = std::uint32_t;
  using NSTextBlockDimension = std::uint32_t;
  using NSTextBlockLayer = std::int64_t;
  using NSTextBlockVerticalAlignment = std::uint32_t;
  using NSRectEdge = std::int64_t;

  using NSObject::NSObject;
  // A new block, owned by the wrapper.
  NSTextBlock();

  // Every edge; nullptr is sent as nil.
  virtual void BorderColor(const std::shared_ptr<NSColor>& color);
  virtual std::shared_ptr<NSColor> BorderColor(NSRectEdge edge) const;
  virtual void BorderColor(NSRectEdge edge, const std::shared_ptr<NSColor>& color);
  // Zeros for a wrapper of nil.
  virtual NSRect Bounds(NSRect contentRect, NSRect rect, const std::shared_ptr<NSTextContainer>& container,
                        NSRange characterRange) const;
  virtual double ContentWidth() const;
  virtual void ContentWidth(NSTextBlockValueType type, double width);
  virtual NSTextBlockValueType ContentWidthValueType() const;
  // `view` is a native view, sent as it is.
  virtual void DrawBackground(NSRect frame, ::id view, NSRange characterRange,
                              const std::shared_ptr<NSLayoutManager>& layoutManager) const;
  virtual NSRect Rect(NSPoint startingPoint, NSRect rect, const std::shared_ptr<NSTextContainer>& container,
                      NSRange characterRange) const;
  virtual double Value(NSTextBlockDimension dimension) const;
  virtual void Value(NSTextBlockValueType type, NSTextBlockDimension dimension, double value);
  virtual NSTextBlockValueType ValueType(NSTextBlockDimension dimension) const;
  virtual double Width(NSTextBlockLayer layer, NSRectEdge edge) const;
  virtual void Width(NSTextBlockValueType type, NSTextBlockLayer layer, NSRectEdge edge, double width);
  // Every edge of the layer.
  virtual void Width(NSTextBlockValueType type, NSTextBlockLayer layer, double width);
  virtual NSTextBlockValueType WidthValueType(NSTextBlockLayer layer, NSRectEdge edge) const;

  std::shared_ptr<NSColor> BackgroundColor() const;
  void BackgroundColor(const std::shared_ptr<NSColor>& color);
  NSTextBlockVerticalAlignment VerticalAlignment() const;
  void VerticalAlignment(NSTextBlockVerticalAlignment alignment);
};

}  // namespace Cocoa
