// A native table of styled text: a text block whose cells are text table blocks.
#pragma once

#include "native/text/NSTextBlock.h"

namespace Cocoa {

class NSTextTableBlock;

class NSTextTable : public NSTextBlock {
 public:
  // The platform's values, unchanged.
  using NSTextTableLayoutAlgorithm = std::uint32_t;

  NSTextTable(::id reference, bool hasOwnership) : NSTextBlock(reference, hasOwnership) {}
  // A new table, owned by the wrapper.
  NSTextTable();

  // Zeros for a wrapper of nil.
  virtual NSRect BlockBounds(const std::shared_ptr<NSTextTableBlock>& block, NSRect contentRect, NSRect rect,
                             const std::shared_ptr<NSTextContainer>& container, NSRange characterRange) const;
  virtual NSRect BlockRect(const std::shared_ptr<NSTextTableBlock>& block, NSPoint startingPoint, NSRect rect,
                           const std::shared_ptr<NSTextContainer>& container, NSRange characterRange) const;
  virtual void DrawBlockBackground(const std::shared_ptr<NSTextTableBlock>& block, NSRect frame, ::id view,
                                   NSRange characterRange, const std::shared_ptr<NSLayoutManager>& layoutManager) const;

  bool CollapsesBorders() const;
  void CollapsesBorders(bool value);
  bool HidesEmptyCells() const;
  void HidesEmptyCells(bool value);
  NSTextTableLayoutAlgorithm LayoutAlgorithm() const;
  void LayoutAlgorithm(NSTextTableLayoutAlgorithm value);
  std::uint32_t NumberOfColumns() const;
  void NumberOfColumns(std::uint32_t value);
};

}  // namespace Cocoa
