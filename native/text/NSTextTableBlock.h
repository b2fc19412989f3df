// A native cell of a text table: a text block at a row and column, spanning rows and columns.
#pragma once

#include "native/text/NSTextBlock.h"

namespace Cocoa {

class NSTextTable;

class NSTextTableBlock : public NSTextBlock {
 public:
  NSTextTableBlock(::id reference, bool hasOwnership) : NSTextBlock(reference, hasOwnership) {}
  // New cells, owned by the wrapper; nullptr is sent as nil.
  NSTextTableBlock();
  NSTextTableBlock(const std::shared_ptr<NSTextTable>& table, std::int64_t startingRow, std::int64_t rowSpan,
                   std::int64_t startingColumn, std::int64_t columnSpan);

  std::int64_t ColumnSpan() const;
  std::int64_t RowSpan() const;
  std::int64_t StartingColumn() const;
  std::int64_t StartingRow() const;
  std::shared_ptr<NSTextTable> Table() const;
};

}  // namespace Cocoa
