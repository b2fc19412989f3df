/*
 * Obtains the default directory session and lists its node names, raising any reported error
 * before the names are converted.
 */
#include "native/system/ODSession.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/system/DirectoryErrors.h"
#include "native/system/SystemWrappers.h"
#include "platform/framework/runtime/Exceptions.h"

namespace Cocoa {

std::shared_ptr<ODSession> ODSession::DefaultSession() {
  // The framework and the wrappers are seen to first, because the message below needs ODSession to
  // be found by name.
  RequireFramework("OpenDirectory");
  RegisterSystemWrappers();
  return std::make_shared<ODSession>(objc::send<::id, "defaultSession">(NSClassFromString("ODSession")), false);
}

std::vector<std::string> ODSession::NodeNames() const {
  ::id error = nullptr;
  ::id names = objc::send<::id, "nodeNamesAndReturnError:">(Id(), &error);
  raiseIfReported(error);
  return namesOf(names);
}

}  // namespace Cocoa
