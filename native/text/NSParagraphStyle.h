// A native paragraph style and its line-break mode.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSParagraphStyle : public NSObject {
 public:
  using NSObject::NSObject;

  // A new wrapper of the platform's default style on every call; nullptr when there is none.
  static std::shared_ptr<NSParagraphStyle> Default();

  // The platform's line-break mode values, unchanged.
  virtual std::int64_t LineBreakMode() const;
};

}  // namespace Cocoa
