#include "native/corefoundation/CFArray.h"

#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFArray.h"

namespace CoreFoundation {

namespace {

CFArrayRef created(const std::vector<std::shared_ptr<CFType>>& values) {
  std::vector<const void*> references;
  for (const auto& value : values) references.push_back(elementReference(value.get()));
  return CFArrayCreate(nullptr, references.data(), static_cast<CFIndex>(references.size()), &kCFTypeArrayCallBacks);
}

std::vector<std::shared_ptr<CFType>> strings(const std::vector<std::string>& texts) {
  std::vector<std::shared_ptr<CFType>> values;
  for (const auto& text : texts) values.push_back(std::make_shared<CFString>(text));
  return values;
}

}  // namespace

CFArray::CFArray(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFArray::CFArray(const std::vector<std::shared_ptr<CFType>>& values) : CFArray(created(values), true) {}

CFArray::CFArray(const std::vector<std::string>& texts) : CFArray(strings(texts)) {}

std::int64_t CFArray::Count() const { return array() == nullptr ? 0 : CFArrayGetCount(array()); }

std::shared_ptr<CFType> CFArray::Value(std::int64_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return NewObject(CFArrayGetValueAtIndex(array(), index), false, 0);
}

Variant CFArray::VariantValue() const {
  auto values = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  for (std::int64_t i = 0; i < Count(); ++i) values->Items.push_back(Value(i)->VariantValue());
  return values;
}

std::uint64_t CFArray::ClassID() {
  static const std::uint64_t id = CFArrayGetTypeID();
  return id;
}

std::shared_ptr<CFArray> CFArray::CreateFromObjectsArray(const Variant& value) {
  auto values = value.ArrayValue();
  if (values == nullptr) throw TypeMismatchException();
  auto array = std::make_shared<CFMutableArray>(0);
  for (const Variant& element : values->Items) {
    // Integer arrays become 64-bit numbers whatever the width of their elements.
    const bool integer = values->ElementType == Variant::TypeInt32 || values->ElementType == Variant::TypeInt64;
    array->Append(CFTypeFromVariant(integer ? Variant(element.Int64Value()) : element));
  }
  return array;
}

}  // namespace CoreFoundation
