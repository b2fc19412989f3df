/*
 * Builds and edits a Core Foundation array in place, filled element by element or from a framework
 * array whose values are converted first. Both property-list readers pass their result through one
 * rebuilding step, which turns the parsed array into framework values and then into a fresh array.
 */
#include "native/corefoundation/CFMutableArray.h"

#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFArray.h"

namespace CoreFoundation {

CFMutableArray::CFMutableArray(std::int64_t capacity)
    : CFArray(CFArrayCreateMutable(nullptr, capacity, DefaultCallbacks()), true) {}

CFMutableArray::CFMutableArray(const std::shared_ptr<VariantArray>& values) : CFMutableArray(0) {
  if (values == nullptr) throw NilObjectException("CFMutableArray: the array is Nil.");
  // Elements without a reference are skipped by Append, so later ones move up: from {1, Nil, 2}
  // the 2 lands at index 1.
  for (const Variant& element : values->Items) Append(CFTypeFromVariant(element));
}

void CFMutableArray::Append(const std::shared_ptr<CFType>& value) {
  if (array() == nullptr || value == nullptr || value->Handle() == nullptr) return;
  CFArrayAppendValue(mutableArray(), value->Handle());
}

void CFMutableArray::Value(std::int64_t index, const std::shared_ptr<CFType>& value) {
  // The platform call would append at an index equal to the count; with 3 elements, index 3 raises
  // here instead.
  if (index < 0 || index >= Count()) throw OutOfBoundsException();
  if (value == nullptr || value->Handle() == nullptr) return;
  CFArraySetValueAtIndex(mutableArray(), index, value->Handle());
}

std::shared_ptr<CFMutableArray> CFMutableArray::CreateFromPListFile(const std::filesystem::path& file) {
  return rebuilt(CFType::CreateFromPListFile(file, 2));
}

std::shared_ptr<CFMutableArray> CFMutableArray::CreateFromPListString(const std::string& bytes) {
  return rebuilt(CFType::CreateFromPListString(bytes, 2));
}

std::shared_ptr<CFMutableArray> CFMutableArray::MakeFromPList(const std::shared_ptr<CFPropertyList>& list) {
  return std::dynamic_pointer_cast<CFMutableArray>(list);
}

std::shared_ptr<CFMutableArray> CFMutableArray::rebuilt(const std::shared_ptr<CFPropertyList>& list) {
  auto found = MakeFromPList(list);
  // A null list and a list of another kind both fail the cast and end here.
  if (found == nullptr) throw NilObjectException("CFMutableArray: the property list holds no array.");
  return std::make_shared<CFMutableArray>(found->VariantValue().ArrayValue());
}

}  // namespace CoreFoundation
