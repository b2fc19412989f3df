// A native pipe and its two file handles.
#pragma once

#include "native/foundation/NSFileHandle.h"

#include <memory>

namespace Cocoa {

class NSPipe : public NSObject {
 public:
  using NSObject::NSObject;

  // A new pipe; nullptr when the platform makes none.
  static std::shared_ptr<NSPipe> NewPipe();

  // The reading and writing ends, each in a new wrapper holding its own retain; never nullptr.
  std::shared_ptr<NSFileHandle> ReadHandle() const;
  std::shared_ptr<NSFileHandle> WriteHandle() const;
};

}  // namespace Cocoa
