// A native styled string.
#pragma once

#include "native/core/NSObject.h"

#include <string>

namespace Cocoa {

class NSAttributedString : public NSObject {
 public:
  using NSObject::NSObject;
  // A new styled string of `text` without attributes, owned by the wrapper.
  explicit NSAttributedString(const std::string& text);

  // The characters without their attributes.
  std::string String() const;
};

}  // namespace Cocoa
