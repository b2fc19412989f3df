// What every wrapper of a native object offers: its value as a plain framework value.
#pragma once

#include "platform/framework/runtime/Variant.h"

namespace Cocoa {

class objHasVariantValue {
 public:
  virtual ~objHasVariantValue() = default;
  virtual Variant VariantValue() const = 0;
};

}  // namespace Cocoa
