#include "platform/cf/PropertyListCheck.h"

#include "platform/cf/Bridge.h"

namespace cf {

namespace {

bool allOf(id items, bool (*test)(id)) {
  unsigned long count = objc::send<unsigned long, "count">(items);
  for (unsigned long i = 0; i < count; ++i)
    if (!test(objc::send<id, "objectAtIndex:">(items, i))) return false;
  return true;
}

bool isString(id value) { return isKind(value, objc::cls<"NSString">()); }

}  // namespace

bool isPropertyList(id value) {
  if (value == nullptr) return false;
  for (Class leaf : {objc::cls<"NSString">(), objc::cls<"NSNumber">(), objc::cls<"NSDate">(), objc::cls<"NSData">()})
    if (isKind(value, leaf)) return true;
  if (isKind(value, objc::cls<"NSArray">())) return allOf(value, isPropertyList);
  if (!isKind(value, objc::cls<"NSDictionary">())) return false;
  return allOf(objc::send<id, "allKeys">(value), isString) &&
         allOf(objc::send<id, "allValues">(value), isPropertyList);
}

}  // namespace cf
