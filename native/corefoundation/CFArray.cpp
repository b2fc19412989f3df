/*
 * Wraps immutable Core Foundation arrays and converts them to and from framework values.
 * Construction from wrappers or texts ends in one native create call, whose reference the new
 * object owns. Reading goes through Count and Value, which also accept a wrapper that holds no
 * array. Property lists are parsed by the base class and then narrowed to arrays.
 */
#include "native/corefoundation/CFArray.h"

#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFArray.h"

namespace CoreFoundation {

namespace {

std::vector<std::shared_ptr<CFType>> strings(const std::vector<std::string>& texts) {
  std::vector<std::shared_ptr<CFType>> values;
  for (const auto& text : texts) values.push_back(std::make_shared<CFString>(text));
  return values;
}

}  // namespace

CFArray::CFArray(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

// The lambda creates the native array before the delegated constructor runs. The create call
// returns a reference the caller owns, so true is passed and no further retain is needed. The
// platform's callbacks make the array retain its elements, which lets the borrowed references go
// out of scope here.
CFArray::CFArray(const std::vector<std::shared_ptr<CFType>>& values)
    : CFArray(
          [&values] {
            auto references = GetValuesAsCArray(values);
            return CFArrayCreate(nullptr, references.data(), static_cast<CFIndex>(references.size()),
                                 DefaultCallbacks());
          }(),
          true) {}

CFArray::CFArray(const std::vector<std::string>& texts) : CFArray(strings(texts)) {}

std::int64_t CFArray::Count() const { return array() == nullptr ? 0 : CFArrayGetCount(array()); }

CFTypeRef CFArray::Value(std::int64_t index) const {
  // This test comes before the range test, so an empty wrapper answers nullptr for every index
  // instead of raising.
  if (array() == nullptr) return nullptr;
  if (index < 0 || index >= Count()) throw OutOfBoundsException();
  return CFArrayGetValueAtIndex(array(), index);
}

std::shared_ptr<CFArray> CFArray::Clone() const {
  // The copy arrives with a reference of its own, which the new wrapper takes over.
  return std::make_shared<CFArray>(array() == nullptr ? nullptr : CFArrayCreateCopy(nullptr, array()), true);
}

Variant CFArray::Event_VariantValue() const {
  auto values = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  const std::int64_t count = Count();
  // Each element gets a temporary wrapper, which converts the value according to the element's own
  // type.
  for (std::int64_t i = 0; i < count; ++i) values->Items.push_back(CFArrayExtension::CFValue(this, i)->VariantValue());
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
    // A 32-bit 5 is thus appended as the 64-bit number 5. The test looks at the array's declared
    // element type, so integers inside an array of variants are passed on as they are.
    array->Append(CFTypeFromVariant(integer ? Variant(element.Int64Value()) : element));
  }
  return array;
}

std::shared_ptr<CFArray> CFArray::CreateFromPListFile(const std::filesystem::path& file) {
  return MakeFromPList(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFArray> CFArray::CreateFromPListString(const std::string& bytes) {
  return MakeFromPList(CFType::CreateFromPListString(bytes, 0));
}

std::vector<CFTypeRef> CFArray::GetValuesAsCArray(const std::vector<std::shared_ptr<CFType>>& values) {
  std::vector<CFTypeRef> references;
  for (const auto& value : values) {
    if (value == nullptr) throw NilObjectException("CFArray: an element is Nil.");
    // Skipping empty wrappers shifts what follows: for a, empty, b the result is a, b, with b at
    // index 1. The references are borrowed, so the wrappers must outlive their use.
    if (value->Handle() != nullptr) references.push_back(value->Handle());
  }
  return references;
}

std::shared_ptr<CFArray> CFArray::MakeFromPList(const std::shared_ptr<CFPropertyList>& list) {
  // The cast gives Nil both for a list of another kind and for a Nil list, so callers cannot tell
  // the two apart.
  return std::dynamic_pointer_cast<CFArray>(list);
}

const CFArrayCallBacks* CFArray::DefaultCallbacks() {
  auto callbacks = static_cast<const CFArrayCallBacks*>(SystemSymbol("com.apple.CoreFoundation", "kCFTypeArrayCallBacks"));
  // Raises instead of returning nullptr, since an array created without callbacks would not retain
  // its elements.
  if (callbacks == nullptr) throw FunctionNotFoundException("kCFTypeArrayCallBacks");
  return callbacks;
}

}  // namespace CoreFoundation
