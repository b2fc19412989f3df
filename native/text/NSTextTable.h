// A native table of styled text: a text block whose cells are text table blocks.
#pragma once

#include "native/text/NSTextBlock.h"

namespace Cocoa {

class NSTextTable : public NSTextBlock {
 public:
  using NSTextBlock::NSTextBlock;
};

}  // namespace Cocoa
