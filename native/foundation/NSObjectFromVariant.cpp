/*
 * Turns a variant into the native wrapper that fits its type. Arrays are taken first, then the
 * type selects a constructor, and objects are tried against the known classes in turn. Whatever
 * finds no match ends in TypeMismatchException, so a normal return means a conversion was found.
 */
#include "native/foundation/NSObjectFromVariant.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSNull.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "platform/framework/runtime/Exceptions.h"

namespace Cocoa {

namespace {

// A native colour, in the colour wrapper where the colour wrappers are registered.
std::shared_ptr<NSObject> nativeColor(const Color& color) {
  ::id made = objc::send<::id, "colorWithCalibratedRed:green:blue:alpha:">(
      objc::cls<"NSColor">(), color.Red / 255.0, color.Green / 255.0, color.Blue / 255.0, (255 - color.Alpha) / 255.0);
  // Channels were scaled from 0-255 to 0-1 and alpha was inverted: Alpha 0 is sent as 1.0, opaque,
  // and 255 as 0.0.
  return NSObjectFromNSPtr(made, false, false);
}

}  // namespace

std::shared_ptr<NSObject> NSObjectFromVariant(const Variant& value) {
  if (value.IsArray()) return NSArray::CreateFromObjectsArray(value);
  switch (value.Type()) {
    // Nil becomes a real object because native collections cannot hold nil.
    case Variant::TypeNil: return std::make_shared<NSNull>();
    case Variant::TypeString: return std::make_shared<NSString>(value.StringValue());
    case Variant::TypeInt32:
    // Both integer widths are boxed through the 64-bit constructor.
    case Variant::TypeInt64: return std::make_shared<NSNumber>(value.Int64Value());
    case Variant::TypeDouble: return std::make_shared<NSNumber>(value.DoubleValue());
    case Variant::TypeBoolean: return std::make_shared<NSNumber>(value.BooleanValue());
    case Variant::TypeDate: return std::make_shared<NSDate>(value.DateValue());
    case Variant::TypeColor: return nativeColor(value.ColorValue());
    case Variant::TypeObject:
      // An existing wrapper is returned as it is, not wrapped again.
      if (auto wrapper = value.As<NSObject>()) return wrapper;
      if (auto dictionary = value.As<Dictionary>()) return NSDictionary::CreateFromDictionary(dictionary);
      if (auto block = value.As<MemoryBlock>()) return std::make_shared<NSData>(block, 0);
      // Any other object leaves the switch and reaches the throw.
      break;
    default: break;
  }
  throw TypeMismatchException();
}

}  // namespace Cocoa
