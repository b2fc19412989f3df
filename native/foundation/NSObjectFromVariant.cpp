#include "native/foundation/NSObjectFromVariant.h"

#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "platform/framework/Exceptions.h"

namespace Cocoa {

std::shared_ptr<NSObject> NSObjectFromVariant(const Variant& value) {
  if (value.IsArray()) return NSArray::CreateFromObjectsArray(value);
  switch (value.Type()) {
    case Variant::TypeNil: return std::make_shared<NSNull>();
    case Variant::TypeString: return std::make_shared<NSString>(value.StringValue());
    case Variant::TypeInt32:
    case Variant::TypeInt64: return std::make_shared<NSNumber>(value.Int64Value());
    case Variant::TypeDouble: return std::make_shared<NSNumber>(value.DoubleValue());
    case Variant::TypeBoolean: return std::make_shared<NSNumber>(value.BooleanValue());
    case Variant::TypeDate: return std::make_shared<NSDate>(value.DateValue());
    case Variant::TypeObject:
      if (auto wrapper = value.As<NSObject>()) return wrapper;
      if (auto dictionary = value.As<Dictionary>()) return NSDictionary::CreateFromDictionary(dictionary);
      if (auto block = value.As<MemoryBlock>()) return std::make_shared<NSData>(block, 0);
      break;
    default: break;
  }
  throw TypeMismatchException();
}

}  // namespace Cocoa
