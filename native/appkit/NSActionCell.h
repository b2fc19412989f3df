// A native cell that sends an action.
#pragma once

#include "native/appkit/NSCell.h"

namespace Cocoa {

class NSActionCell : public NSCell {
 public:
  using NSCell::NSCell;
};

}  // namespace Cocoa
