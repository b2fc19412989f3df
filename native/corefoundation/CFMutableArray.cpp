#include "native/corefoundation/CFMutableArray.h"

#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFArray.h"

namespace CoreFoundation {

CFMutableArray::CFMutableArray(std::int64_t capacity)
    : CFArray(CFArrayCreateMutable(nullptr, capacity, &kCFTypeArrayCallBacks), true) {}

CFMutableArray::CFMutableArray(const std::shared_ptr<VariantArray>& values) : CFMutableArray(0) {
  if (values == nullptr) throw NilObjectException("CFMutableArray: the array is Nil.");
  for (const Variant& element : values->Items) Append(CFTypeFromVariant(element));
}

void CFMutableArray::Append(const std::shared_ptr<CFType>& value) {
  if (array() == nullptr) return;
  CFArrayAppendValue(static_cast<CFMutableArrayRef>(const_cast<void*>(Handle())), elementReference(value.get()));
}

}  // namespace CoreFoundation
