// A session with the directory service; its nodes' names. A platform error raises NSException.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class ODSession : public NSObject {
 public:
  using NSObject::NSObject;

  // A new wrapper of the default session on every call (of nil when there is none).
  static std::shared_ptr<ODSession> DefaultSession();
  std::vector<std::string> NodeNames() const;

 private:
  ODSession() : NSObject(nullptr, false) {}
};

}  // namespace Cocoa
