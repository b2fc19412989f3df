/*
 * Extends the native text block into a table whose cells are table blocks, with the table working
 * out their rectangles and painting their backgrounds. Layout asks BlockRect for a cell's room,
 * then BlockBounds for the box it ends up with, and DrawBlockBackground paints the cell. The
 * column count, border collapsing and layout algorithm steer these results.
 */
#include "native/text/NSTextTable.h"

#include "native/appkit/Wrapping.h"
#include "native/text/NSLayoutManager.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextTableBlock.h"

namespace Cocoa {

// Goes to the inherited constructor that takes a reference, and not to NSTextBlock(), which would
// allocate a plain block.
NSTextTable::NSTextTable() : NSTextBlock(Initialize(Allocate("NSTextTable")), true) {}

// The cell leads the arguments; nullptr for it or for the container is sent as nil.
NSRect NSTextTable::BlockBounds(const std::shared_ptr<NSTextTableBlock>& block, NSRect contentRect, NSRect rect,
                                const std::shared_ptr<NSTextContainer>& container, NSRange characterRange) const {
  return objc::send<NSRect, "boundsRectForBlock:contentRect:inRect:textContainer:characterRange:">(
      Id(), idOf(block), contentRect, rect, idOf(container), characterRange);
}

NSRect NSTextTable::BlockRect(const std::shared_ptr<NSTextTableBlock>& block, NSPoint startingPoint, NSRect rect,
                              const std::shared_ptr<NSTextContainer>& container, NSRange characterRange) const {
  return objc::send<NSRect, "rectForBlock:layoutAtPoint:inRect:textContainer:characterRange:">(
      Id(), idOf(block), startingPoint, rect, idOf(container), characterRange);
}

void NSTextTable::DrawBlockBackground(const std::shared_ptr<NSTextTableBlock>& block, NSRect frame, ::id view,
                                      NSRange characterRange,
                                      const std::shared_ptr<NSLayoutManager>& layoutManager) const {
  objc::send<void, "drawBackgroundForBlock:withFrame:inView:characterRange:layoutManager:">(
      Id(), idOf(block), frame, view, characterRange, idOf(layoutManager));
}

bool NSTextTable::CollapsesBorders() const { return objc::send<BOOL, "collapsesBorders">(Id()); }
// With true, neighbouring cells share one border instead of each drawing its own.
void NSTextTable::CollapsesBorders(bool value) { objc::send<void, "setCollapsesBorders:">(Id(), static_cast<BOOL>(value)); }
bool NSTextTable::HidesEmptyCells() const { return objc::send<BOOL, "hidesEmptyCells">(Id()); }
void NSTextTable::HidesEmptyCells(bool value) { objc::send<void, "setHidesEmptyCells:">(Id(), static_cast<BOOL>(value)); }
NSTextTable::NSTextTableLayoutAlgorithm NSTextTable::LayoutAlgorithm() const {
  return objc::send<NSTextTableLayoutAlgorithm, "layoutAlgorithm">(Id());
}
void NSTextTable::LayoutAlgorithm(NSTextTableLayoutAlgorithm value) { objc::send<void, "setLayoutAlgorithm:">(Id(), value); }
// The native count is an unsigned long, of which the low 32 bits are kept.
std::uint32_t NSTextTable::NumberOfColumns() const {
  return static_cast<std::uint32_t>(objc::send<unsigned long, "numberOfColumns">(Id()));
}
// Widening an unsigned value keeps it as it is: 4294967295 goes out as 4294967295 and not as a
// negative number.
void NSTextTable::NumberOfColumns(std::uint32_t value) {
  objc::send<void, "setNumberOfColumns:">(Id(), static_cast<unsigned long>(value));
}

}  // namespace Cocoa
