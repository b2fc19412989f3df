// A native text container: a region of a given size into which lines of text are laid, tied to one
// layout manager and at most one text view.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSLayoutManager;
class NSTextView;

class NSTextContainer : public NSObject {
 public:
  // The platform's values, unchanged.
  using NSLineSweepDirection = std::uint32_t;
  using NSLineMovementDirection = std::uint32_t;

  using NSObject::NSObject;
  // A new container of that size, owned by the wrapper.
  explicit NSTextContainer(NSSize size);

  virtual bool ContainsPoint(NSPoint point) const;
  virtual bool IsSimpleRectangularTextContainer() const;
  // The platform writes what is left of the proposed rectangle into `remainingRect`.
  virtual NSRect LineFragmentRect(NSRect proposedRect, NSLineSweepDirection sweepDirection,
                                  NSLineMovementDirection movementDirection, NSRect& remainingRect) const;
  // nullptr is sent as nil.
  virtual void ReplaceLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager);

  NSSize ContainerSize() const;
  void ContainerSize(NSSize value);
  bool HeightTracksTextView() const;
  void HeightTracksTextView(bool value);
  std::shared_ptr<NSLayoutManager> LayoutManager() const;
  void LayoutManager(const std::shared_ptr<NSLayoutManager>& value);
  double LineFragmentPadding() const;
  void LineFragmentPadding(double value);
  std::shared_ptr<NSTextView> TextView() const;
  // NilObjectException for nullptr.
  void TextView(const std::shared_ptr<NSTextView>& value);
  bool WidthTracksTextView() const;
  void WidthTracksTextView(bool value);
};

}  // namespace Cocoa
