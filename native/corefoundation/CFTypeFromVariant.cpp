/*
 * Picks the wrapper by a chain of tests in which the first match wins: Nil and arrays, then the
 * variant's own type tag, then the class of the object it carries.
 */
#include "native/corefoundation/CFTypeFromVariant.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFBoolean.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"

namespace CoreFoundation {

std::shared_ptr<CFType> CFTypeFromVariant(const Variant& value) {
  if (value.IsNull()) return std::make_shared<CFNull>();
  if (value.IsArray()) return CFArray::CreateFromObjectsArray(value);
  switch (value.Type()) {
    case Variant::TypeInt32:
    case Variant::TypeInt64:
    case Variant::TypeDouble:
      return std::make_shared<CFNumber>(value);
    case Variant::TypeDate:
      return std::make_shared<CFDate>(*value.DateValue());
    case Variant::TypeBoolean:
      return CFBoolean::Get(value.BooleanValue());
    case Variant::TypeString:
      return std::make_shared<CFString>(value.StringValue());
    // Any other tag may still carry an object, so it falls through to the casts below instead of
    // raising here.
    default:
      break;
  }
  if (auto dictionary = value.As<Dictionary>()) return CFDictionary::CreateFromDictionary(dictionary);
  if (auto block = value.As<MemoryBlock>()) return std::make_shared<CFData>(*block);
  // The caller shares this wrapper with the variant, so a Retain or Release on it affects both.
  if (auto wrapper = value.As<CFType>()) return wrapper;
  throw TypeMismatchException();
}

}  // namespace CoreFoundation
