#include "platform/objc/Strings.h"

namespace objc {

namespace {
constexpr NativeEnum kUTF8StringEncoding = 4;
}

id string(std::string_view value) {
  id made = send<id, "alloc">(cls<"NSString">());
  made = send<id, "initWithBytes:length:encoding:">(made, static_cast<const void*>(value.data()),
                                                    static_cast<unsigned long>(value.size()), kUTF8StringEncoding);
  if (made == nullptr) return send<id, "string">(cls<"NSString">());
  return send<id, "autorelease">(made);
}

std::string text(id object) {
  if (object == nullptr) return {};
  if (send<BOOL, "isKindOfClass:">(object, cls<"NSString">()) == 0) object = send<id, "description">(object);
  const char* utf8 = send<const char*, "UTF8String">(object);
  return utf8 ? utf8 : "";
}

}  // namespace objc
