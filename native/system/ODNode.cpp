/*
 * Opens directory-service nodes through the native ODNode class and lists a node's subnodes. Both
 * factories first turn the session into a native reference with sessionOf, then send their message
 * with an error variable, and wrap the answer only after raiseIfReported has looked at that
 * variable.
 */
#include "native/system/ODNode.h"

#include "native/core/ClassNames.h"
#include "native/system/DirectoryErrors.h"
#include "native/system/ODSession.h"
#include "native/system/SystemWrappers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id sessionOf(const std::shared_ptr<ODSession>& session) {
  if (session == nullptr) throw NilObjectException("ODNode: the session is Nil");
  RegisterSystemWrappers();
  return session->Id();
}

}  // namespace

std::shared_ptr<ODNode> ODNode::CreateFromSessionAndName(const std::shared_ptr<ODSession>& session, const std::string& name) {
  ::id native = sessionOf(session);
  ::id error = nullptr;
  ::id node = objc::send<::id, "nodeWithSession:name:error:">(NSClassFromString("ODNode"), native, objc::string(name), &error);
  raiseIfReported(error);
  return std::make_shared<ODNode>(node, false);
}

// The type is narrowed to unsigned int for the message: 0x100000001 would reach the platform as 1.
std::shared_ptr<ODNode> ODNode::CreateFromSessionAndType(const std::shared_ptr<ODSession>& session, std::int64_t type) {
  ::id native = sessionOf(session);
  ::id error = nullptr;
  ::id node = objc::send<::id, "nodeWithSession:type:error:">(NSClassFromString("ODNode"), native,
                                                             static_cast<unsigned int>(type), &error);
  raiseIfReported(error);
  return std::make_shared<ODNode>(node, false);
}

std::vector<std::string> ODNode::SubnodeNames() const {
  ::id error = nullptr;
  ::id names = objc::send<::id, "subnodeNamesAndReturnError:">(Id(), &error);
  raiseIfReported(error);
  return namesOf(names);
}

}  // namespace Cocoa
