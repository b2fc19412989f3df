/*
 * Creates native table cells and reads their place and span by sending messages to the wrapped
 * object. This class keeps no copy of those values, so each getter asks the native cell again.
 * Rows, columns and spans are 64-bit here but int in the messages: the constructor narrows them
 * and the getters widen the answers.
 */
#include "native/text/NSTextTableBlock.h"

#include "native/appkit/Wrapping.h"
#include "native/text/NSTextTable.h"

namespace Cocoa {

NSTextTableBlock::NSTextTableBlock() : NSTextBlock(Initialize(Allocate("NSTextTableBlock")), true) {}

// The casts match the int parameters of the native initializer, so callers must pass rows, columns
// and spans that fit in an int.
NSTextTableBlock::NSTextTableBlock(const std::shared_ptr<NSTextTable>& table, std::int64_t startingRow,
                                   std::int64_t rowSpan, std::int64_t startingColumn, std::int64_t columnSpan)
    : NSTextBlock(objc::send<::id, "initWithTable:startingRow:rowSpan:startingColumn:columnSpan:">(
                      Allocate("NSTextTableBlock"), idOf(table), static_cast<int>(startingRow), static_cast<int>(rowSpan),
                      static_cast<int>(startingColumn), static_cast<int>(columnSpan)),
                  true) {}

std::int64_t NSTextTableBlock::ColumnSpan() const { return objc::send<int, "columnSpan">(Id()); }
std::int64_t NSTextTableBlock::RowSpan() const { return objc::send<int, "rowSpan">(Id()); }
std::int64_t NSTextTableBlock::StartingColumn() const { return objc::send<int, "startingColumn">(Id()); }
std::int64_t NSTextTableBlock::StartingRow() const { return objc::send<int, "startingRow">(Id()); }
std::shared_ptr<NSTextTable> NSTextTableBlock::Table() const {
  return wrapOrNil<NSTextTable>(objc::send<::id, "table">(Id()));
}

}  // namespace Cocoa
