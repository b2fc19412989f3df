/*
 * Reads elements of a wrapped array as a native string, as a wrapper, or all at once as texts.
 * Every function first passes the array through one Nil check. Single elements come through
 * CFArray::Value and its index rules, while the bulk read copies all references in one call.
 */
#include "native/corefoundation/CFArrayExtension.h"

#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CoreFoundation.h"

namespace CoreFoundation::CFArrayExtension {

namespace {

const CFArray& require(const CFArray* array) {
  if (array == nullptr) throw NilObjectException("CFArrayExtension: the array is Nil.");
  return *array;
}

}  // namespace

CFStringRef CFStringRefValue(const CFArray* array, std::int64_t index) {
  CFTypeRef element = require(array).Value(index);
  if (element == nullptr || CFGetTypeID(element) != CFString::ClassID()) {
    throw TypeMismatchException("Value &h" + HexAddress(element) + " at index " + std::to_string(index) +
                                " has unexpected type " + CFType::TypeDescription(CFGetTypeID(element)) + ".");
  }
  // Value only lends the element; the added retain keeps the string valid after the array is gone,
  // and the caller must release it.
  return static_cast<CFStringRef>(CFRetain(element));
}

std::shared_ptr<CFType> CFValue(const CFArray* array, std::int64_t index) {
  return CFType::NewObject(require(array).Value(index), false, 0);
}

std::vector<std::string> StringValues(const CFArray* array) {
  const CFArray& source = require(array);
  std::vector<CFTypeRef> elements(static_cast<std::size_t>(source.Count()));
  // An empty wrapper counts 0 elements, so this test also keeps a null array from reaching the
  // native call.
  if (!elements.empty()) {
    CFArrayGetValues(static_cast<CFArrayRef>(source.Handle()), CFRangeMake(0, source.Count()), elements.data());
  }
  std::vector<std::string> texts;
  for (CFTypeRef element : elements) {
    // One element of another type fails the whole call, and the texts gathered so far are
    // discarded.
    if (CFGetTypeID(element) != CFString::ClassID()) throw TypeMismatchException("At least one value is not a string");
    texts.push_back(CFString(element, false).StringValue());
  }
  return texts;
}

}  // namespace CoreFoundation::CFArrayExtension
