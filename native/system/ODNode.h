// A directory-service node opened from a session by name or node type; its subnodes' names.
// A platform error raises NSException; a nullptr session raises NilObjectException.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class ODSession;

class ODNode : public NSObject {
 public:
  using NSObject::NSObject;

  static std::shared_ptr<ODNode> CreateFromSessionAndName(const std::shared_ptr<ODSession>& session, const std::string& name);
  static std::shared_ptr<ODNode> CreateFromSessionAndType(const std::shared_ptr<ODSession>& session, std::int64_t type);
  std::vector<std::string> SubnodeNames() const;

 private:
  ODNode() : NSObject(nullptr, false) {}
};

}  // namespace Cocoa
