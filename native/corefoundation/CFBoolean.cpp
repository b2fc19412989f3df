#include "native/corefoundation/CFBoolean.h"

#include "platform/cf/CFBoolean.h"

namespace CoreFoundation {

CFBoolean::CFBoolean(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

bool CFBoolean::Value() const {
  return Handle() != nullptr && CFBooleanGetValue(static_cast<CFBooleanRef>(Handle())) != 0;
}

std::uint64_t CFBoolean::ClassID() {
  static const std::uint64_t id = CFBooleanGetTypeID();
  return id;
}

std::shared_ptr<CFBoolean> CFBoolean::Get(CFTypeRef reference) {
  return Get(CFBooleanGetValue(static_cast<CFBooleanRef>(reference)) != 0);
}

std::shared_ptr<CFBoolean> CFBoolean::Get(bool value) { return value ? GetTrue() : GetFalse(); }

std::shared_ptr<CFBoolean> CFBoolean::GetTrue() {
  static const auto shared = std::make_shared<CFBoolean>(kCFBooleanTrue, false);
  return shared;
}

std::shared_ptr<CFBoolean> CFBoolean::GetFalse() {
  static const auto shared = std::make_shared<CFBoolean>(kCFBooleanFalse, false);
  return shared;
}

}  // namespace CoreFoundation
