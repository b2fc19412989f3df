/*
 * Builds autoreleased Cocoa errors and converts between paths and file URLs, with an empty string
 * standing for no path.
 */
#include "platform/system/ShimSupport.h"

#include "platform/cf/NewError.h"
#include "platform/objc/Strings.h"

namespace systemshims {

id cocoaError(long code, const std::string& description) {
  // The cast drops const so that the CF error can be used as an Objective-C object; autorelease
  // then hands over its reference.
  auto* made = const_cast<void*>(static_cast<const void*>(cf::newError(code, description)));
  return objc::send<id, "autorelease">(static_cast<id>(made));
}

void reportError(id* error, long code, const std::string& description) {
  if (error != nullptr) *error = cocoaError(code, description);
}

id fileURL(const std::string& path) {
  if (path.empty()) return nullptr;
  return objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(path));
}

std::string pathOfFileURL(id url) {
  if (url == nullptr || !objc::send<BOOL, "isFileURL">(url)) return {};
  return objc::text(objc::send<id, "path">(url));
}

}  // namespace systemshims
