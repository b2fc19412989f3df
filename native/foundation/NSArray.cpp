/*
 * Implements the immutable array wrapper by sending messages to a native array and wrapping the
 * answers. Constructors own what the native initialisers return, while the Create functions wrap
 * the answers of class methods. Elements leave in three forms: bare references, plain NSObject
 * wrappers, or specific wrappers from the factory, which needs RegisterFoundationWrappers to have
 * run first. Range reads share one path, in which ValuesArray fills a memory block with references
 * and elementsIn turns it into a vector. Framework values come in through an NSMutableArray and go
 * out through Objects and VariantValue.
 */
#include "native/foundation/NSArray.h"

#include "native/core/ClassNames.h"
#include "native/core/WrapperFactory.h"
#include "native/core/Wrapping.h"
#include "native/corefoundation/CFArray.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "native/foundation/NSString.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Cocoa {

namespace {

// The references are borrowed from the wrappers, so the list must stay alive until the native
// array has been built and has retained its elements.
std::vector<::id> references(const std::vector<std::shared_ptr<NSObject>>& objects) {
  return nonNilIdsOf(objects, "NSArray: an element is Nil");
}

::id arrayOf(const std::vector<std::shared_ptr<NSObject>>& objects) {
  // Tested here because an empty list would otherwise pass through and give an empty array instead
  // of raising.
  if (objects.empty()) throw NilObjectException("NSArray.Constructor: NSObject argument cannot be nil.");
  const std::vector<::id> ids = references(objects);
  return objc::send<::id, "initWithObjects:count:">(NSObject::Allocate("NSArray"), ids.data(), ids.size());
}

::id arrayOfTexts(const std::vector<std::string>& texts) {
  // Unlike arrayOf, this accepts an empty list and sends a count of 0, which gives an empty native
  // array.
  std::vector<::id> ids;
  for (const std::string& text : texts) ids.push_back(objc::string(text));
  return objc::send<::id, "initWithObjects:count:">(NSObject::Allocate("NSArray"), ids.data(), ids.size());
}

// The native not-found index is hex 7FFFFFFFFFFFFFFF, whose low half is hex FFFFFFFF, or
// 4294967295. Ordinary indexes such as 3 come through unchanged.
std::uint32_t low32(unsigned long index) { return static_cast<std::uint32_t>(index); }

::id referenceOf(const std::shared_ptr<CoreFoundation::CFArray>& array) {
  // Core Foundation arrays and NSArray objects are interchangeable, so the handle can serve
  // directly as the object reference; no elements are copied.
  if (array == nullptr) throw NilObjectException();
  return reinterpret_cast<::id>(const_cast<void*>(array->Handle()));
}

// A wrapper of nil counts 0 elements, so its range is empty.
NSRange whole(const NSArray& array) { return NSMakeRange(0, static_cast<std::int64_t>(array.Count())); }

// Whether the framework's arrays of this element type become native arrays of their elements:
// Booleans, integers, texts, doubles, dates, objects and values of mixed kinds. Arrays of any
// other kind (colours, say) give an empty native array.
bool converted(int elementType) {
  // CreateFromObjectsArray consults this once for the whole array, before it looks at a single
  // element.
  switch (elementType) {
    case Variant::TypeBoolean:
    case Variant::TypeInt32:
    case Variant::TypeInt64:
    case Variant::TypeString:
    case Variant::TypeDouble:
    case Variant::TypeDate:
    case Variant::TypeObject:
    case Variant::TypeVariant: return true;
    default: return false;
  }
}

// The references of the range's elements, not retained.
std::vector<::id> elementsIn(const NSArray& array, NSRange range) {
  const auto block = array.ValuesArray(range);
  // One element per pointer-sized slot: a 24-byte block gives 3 references.
  std::vector<::id> elements(block->Size() / sizeof(::id));
  // An empty vector may have a null data pointer, which must not be passed to memcpy.
  if (!elements.empty()) std::memcpy(elements.data(), block->Data(), block->Size());
  return elements;
}


}  // namespace

Class NSArray::ClassRef() { return objc::cls<"NSArray">(); }

// Native initialisers return a reference the caller owns, so true is passed here and in the other
// constructors that allocate; false would leave one retain too many.
NSArray::NSArray(const std::vector<std::shared_ptr<NSObject>>& objects) : NSObject(arrayOf(objects), true) {}

NSArray::NSArray(const std::vector<std::string>& texts) : NSObject(arrayOfTexts(texts), true) {}

NSArray::NSArray(const std::shared_ptr<NSArray>& other)
    : NSObject(objc::send<::id, "initWithArray:">(Allocate("NSArray"),
                                                  nonNilIdOf(other, "NSArray.Constructor: NSArray argument cannot be nil.")),
               true) {}

NSArray::NSArray(const std::shared_ptr<NSArray>& other, bool copyItems)
    : NSObject(objc::send<::id, "initWithArray:copyItems:">(
                   Allocate("NSArray"), nonNilIdOf(other, "NSArray.Constructor: NSArray argument cannot be nil."),
                   static_cast<BOOL>(copyItems)),
               true) {}

NSArray::NSArray(const std::filesystem::path& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(
                   Allocate("NSArray"), requiredPath(file, "NSArray.Constructor: FolderItem argument cannot be nil.")),
               true) {}

// The URL is checked while the argument is evaluated, so an absent one raises before
// initialisedWithContentsOf allocates anything.
NSArray::NSArray(const URLArgument& url)
    : NSObject(initialisedWithContentsOf("NSArray", nonNilIdOf(url.url, "NSArray.Constructor: NSURL argument cannot be nil.")),
               true) {}

NSArray::NSArray(const std::shared_ptr<CoreFoundation::CFArray>& array) : NSObject(referenceOf(array), false) {}

std::shared_ptr<NSArray> NSArray::Create() { return wrapOrNil<NSArray>(objc::send<::id, "array">(ClassRef())); }

std::shared_ptr<NSArray> NSArray::CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  const std::vector<::id> ids = references(objects);
  return wrapOrNil<NSArray>(objc::send<::id, "arrayWithObjects:count:">(ClassRef(), ids.data(), ids.size()));
}

std::shared_ptr<NSArray> NSArray::CreateWithObject(const std::shared_ptr<NSObject>& object) {
  // idOf gives nil for a null pointer as well as for a wrapper of nil, so object can be
  // dereferenced below.
  if (idOf(object) == nullptr) return nullptr;
  return wrapOrNil<NSArray>(objc::send<::id, "arrayWithObject:">(ClassRef(), object->Id()));
}

std::shared_ptr<NSArray> NSArray::CreateWithArray(const std::shared_ptr<NSArray>& other) {
  return wrapOrNil<NSArray>(objc::send<::id, "arrayWithArray:">(ClassRef(), idOf(other)));
}

std::shared_ptr<NSArray> NSArray::CreateFromArrayOfStrings(const std::vector<std::string>& texts) {
  return std::make_shared<NSArray>(texts);
}

std::shared_ptr<NSArray> NSArray::CreateFromObjectsArray(const Variant& value) {
  auto array = value.ArrayValue();
  // ArrayValue gives null for a value that holds no array.
  if (!array) throw TypeMismatchException("Not an array");
  NSMutableArray built;
  // For an unsupported element type the loop is skipped and the copy of the still empty array is
  // returned. Otherwise elements are appended in order, so positions match those of the source.
  if (converted(array->ElementType))
    for (const Variant& element : array->Items) built.Append(NSObjectFromVariant(element));
  // The copy is immutable and separate from the local mutable array, which ends with this
  // function.
  return built.Copy();
}

std::shared_ptr<NSArray> NSArray::CreateFromNSArray(const std::shared_ptr<NSArray>& array,
                                                     const std::shared_ptr<NSObject>& indexes) {
  ::id source = nonNilIdOf(array);
  // The array was checked in the statement before, so when both arguments are absent it is the
  // array that raises first.
  return wrapOrNil<NSArray>(objc::send<::id, "objectsAtIndexes:">(source, nonNilIdOf(indexes)));
}

std::shared_ptr<NSArray> NSArray::CreateWithURL(const std::shared_ptr<NSObject>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return wrapOrNil<NSArray>(objc::send<::id, "arrayWithContentsOfURL:">(ClassRef(), url->Id()));
}

std::shared_ptr<NSArray> NSArray::CreateWithFile(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return wrapOrNil<NSArray>(objc::send<::id, "arrayWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

std::uint64_t NSArray::Count() const { return objc::send<unsigned long, "count">(Id()); }

::id NSArray::Value(std::int64_t index) const {
  // Must precede the range test: a wrapper of nil counts 0 elements, so any index would raise
  // instead of giving nil.
  if (Id() == nullptr) return nullptr;
  // With 3 elements, 0 to 2 pass while -1 and 3 raise. The negative test matters because the cast
  // to unsigned below would turn -1 into a huge index.
  if (index < 0 || static_cast<std::int64_t>(Count()) <= index) throw OutOfBoundsException();
  return objc::send<::id, "objectAtIndex:">(Id(), static_cast<unsigned long>(index));
}

Variant NSArray::NSValue(std::int64_t index) const {
  ::id element = Value(index);
  if (element == nullptr) return Variant();
  // The factory must know the Foundation classes before it is asked for the most specific wrapper
  // of the element.
  RegisterFoundationWrappers();
  return Variant(NSObjectFromNSPtr(element, false, false));
}

::id NSArray::LastValue() const { return objc::send<::id, "lastObject">(Id()); }

bool NSArray::ContainsObject(const std::shared_ptr<NSObject>& object) const {
  ::id reference = nonNilIdOf(object, "NSArray.ContainsObject: NSObject argument cannot be nil.");
  return objc::send<BOOL, "containsObject:">(Id(), reference) != 0;
}

std::uint32_t NSArray::IndexOf(const std::shared_ptr<NSObject>& object) const {
  // An absent object is sent on as nil here, whereas ContainsObject raises for it.
  return low32(objc::send<unsigned long, "indexOfObject:">(Id(), idOf(object)));
}

std::uint32_t NSArray::IndexOf(const std::shared_ptr<NSObject>& object, NSRange range) const {
  // GNUstep calls the equality of a nil object through a null pointer: nil is in no array.
  if (idOf(object) == nullptr) return low32(std::numeric_limits<std::int64_t>::max());
  return low32(objc::send<unsigned long, "indexOfObject:inRange:">(Id(), idOf(object), range));
}

std::uint32_t NSArray::IndexOfObjectIdentical(const std::shared_ptr<NSObject>& object) const {
  // Compares references, not contents: two separate strings with equal text match in IndexOf but
  // need not match here.
  return low32(objc::send<unsigned long, "indexOfObjectIdenticalTo:">(Id(), idOf(object)));
}

std::uint32_t NSArray::IndexOfObjectIdentical(const std::shared_ptr<NSObject>& object, NSRange range) const {
  return low32(objc::send<unsigned long, "indexOfObjectIdenticalTo:inRange:">(Id(), idOf(object), range));
}

bool NSArray::IsEqual(const std::shared_ptr<NSArray>& other) const {
  return objc::send<BOOL, "isEqualToArray:">(Id(), idOf(other)) != 0;
}

std::string NSArray::Join(const std::string& separator) const {
  // Separators go between elements only: the texts a, b and c joined with a hyphen give a-b-c.
  return objc::text(objc::send<::id, "componentsJoinedByString:">(Id(), objc::string(separator)));
}

std::shared_ptr<NSArray> NSArray::ArrayByAddingObject(const std::shared_ptr<NSObject>& object) const {
  // The receiver stays as it is; the answer is a new array with the object at its end.
  return wrapOrNil<NSArray>(objc::send<::id, "arrayByAddingObject:">(Id(), idOf(object)));
}

std::shared_ptr<NSArray> NSArray::ArrayByAddingObjectsFromArray(const std::shared_ptr<NSArray>& other) const {
  return wrapOrNil<NSArray>(objc::send<::id, "arrayByAddingObjectsFromArray:">(Id(), idOf(other)));
}

std::shared_ptr<NSArray> NSArray::Subarray(NSRange range) const {
  return wrapOrNil<NSArray>(objc::send<::id, "subarrayWithRange:">(Id(), range));
}

std::shared_ptr<NSArray> NSArray::Values(const std::vector<std::uint32_t>& indexes) const {
  // An index set is sorted and holds no duplicates, so the order and repeats of the list are lost:
  // indexes 4, 1, 4 give the elements at 1 and 4, in that order.
  NSMutableIndexSet set;
  for (std::uint32_t index : indexes) set.Add(static_cast<std::int64_t>(index));
  return wrapOrNil<NSArray>(objc::send<::id, "objectsAtIndexes:">(Id(), set.Id()));
}

std::shared_ptr<NSArray> NSArray::Copy() const { return std::make_shared<NSArray>(Copy_(), true); }

std::shared_ptr<NSEnumerator> NSArray::Enumerator() const {
  ::id enumerator = objc::send<::id, "objectEnumerator">(Id());
  if (enumerator == nullptr) throw NilObjectException("NSArray.Enumerator: enumRef cannot be nil.");
  // The enumerator comes from a method that hands over no ownership, so false makes the wrapper
  // take its own retain.
  return std::make_shared<NSEnumerator>(enumerator, false);
}

std::shared_ptr<NSEnumerator> NSArray::ReverseEnumerator() const {
  return wrapOrNil<NSEnumerator>(objc::send<::id, "reverseObjectEnumerator">(Id()));
}

std::vector<std::string> NSArray::StringValues() const {
  std::vector<std::string> texts;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(Count()); ++i) {
    ::id element = Value(i);
    // Subclasses such as NSMutableString pass the test. The first element that fails ends the
    // call, and the texts gathered so far are dropped.
    if (!InheritsFromClass(element, "NSString")) throw TypeMismatchException();
    texts.push_back(NSString(element, false).StringValue());
  }
  return texts;
}

std::vector<std::shared_ptr<NSObject>> NSArray::Values(NSRange range) const {
  std::vector<std::shared_ptr<NSObject>> objects;
  // These wrappers are built directly as NSObject without the factory, so no registration is
  // needed; use Objects when the specific class matters.
  for (::id element : elementsIn(*this, range)) objects.push_back(std::make_shared<NSObject>(element, false));
  return objects;
}

std::shared_ptr<MemoryBlock> NSArray::ValuesArray(NSRange range) const {
  // A negative length is raised to 0 before the unsigned cast, which would otherwise ask for an
  // enormous block. A length of 3 gives 24 bytes.
  auto block = std::make_shared<MemoryBlock>(static_cast<std::size_t>(std::max<std::int64_t>(range.length, 0)) * sizeof(::id));
  // For an empty range nothing is sent, so its location is not checked either.
  if (block->Size() > 0) objc::send<void, "getObjects:range:">(Id(), reinterpret_cast<::id*>(block->Data()), range);
  return block;
}

bool NSArray::Write(const std::filesystem::path& file, bool atomically) const {
  if (file.empty()) return false;
  return objc::send<BOOL, "writeToFile:atomically:">(Id(), objc::string(file.string()), static_cast<BOOL>(atomically)) != 0;
}

bool NSArray::Write(const std::shared_ptr<NSObject>& url, bool atomically) const {
  return objc::send<BOOL, "writeToURL:atomically:">(Id(), idOf(url), static_cast<BOOL>(atomically)) != 0;
}

NSArray::operator std::vector<std::string>() const {
  std::vector<std::string> texts;
  // Fetches the references with a single message for the whole range, where StringValues asks for
  // the elements one by one.
  for (::id element : elementsIn(*this, whole(*this)))
    texts.push_back(NSString(element, false).StringValue());
  return texts;
}

NSArray::operator std::vector<std::shared_ptr<NSObject>>() const {
  return Values(whole(*this));
}

std::vector<std::shared_ptr<NSObject>> NSArray::Objects() const {
  // Done once ahead of the loop, since each element goes through the factory.
  RegisterFoundationWrappers();
  std::vector<std::shared_ptr<NSObject>> objects;
  for (std::uint64_t i = 0, count = Count(); i < count; ++i)
    objects.push_back(NSObjectFromNSPtr(Value(static_cast<std::int64_t>(i)), false, false));
  return objects;
}

Variant NSArray::VariantValue() const {
  auto values = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  // The call is virtual, so a nested array converts itself the same way and becomes an array
  // inside this one. An element without a wrapper becomes an empty Variant, which keeps later
  // positions aligned.
  for (const auto& element : Objects()) values->Items.push_back(element ? element->VariantValue() : Variant());
  return values;
}

std::shared_ptr<CoreFoundation::CFArray> NSArray::Operator_Convert() const {
  // The opposite of referenceOf: the same object serves as the Core Foundation array, so nothing
  // is converted element by element.
  return std::make_shared<CoreFoundation::CFArray>(Id(), false);
}

}  // namespace Cocoa
