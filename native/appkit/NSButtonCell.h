// A native button cell, as a window's default button cell.
#pragma once

#include "native/appkit/NSActionCell.h"

namespace Cocoa {

class NSButtonCell : public NSActionCell {
 public:
  using NSActionCell::NSActionCell;
};

}  // namespace Cocoa
