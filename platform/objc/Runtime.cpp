/*
 * Turns names into selectors and classes through libobjc, copying each view into a string first
 * because the C functions need a terminating NUL.
 */
#include "platform/objc/Message.h"

#include <string>

namespace objc {

SEL selector(std::string_view name) {
  if (name.empty()) return nullptr;
  return sel_registerName(std::string(name).c_str());
}

Class lookUpClass(std::string_view name) {
  if (name.empty()) return nullptr;
  return objc_lookUpClass(std::string(name).c_str());
}

bool responds(id receiver, SEL s) {
  if (receiver == nullptr || s == nullptr) return false;
  return send<BOOL, "respondsToSelector:">(receiver, s) != 0;
}

}  // namespace objc
