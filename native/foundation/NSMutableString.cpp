/*
 * Builds and edits native mutable strings from C++ text or from other wrappers. Text for a new
 * string is first encoded to UTF-16 units and sent with its count, while text for an edit becomes
 * a temporary native string. Constructors own what they allocate; the Create functions wrap what
 * the class answers. Positions and ranges are passed on unchecked and count UTF-16 units, not the
 * bytes of the C++ text.
 */
#include "native/foundation/NSMutableString.h"

#include "native/core/Wrapping.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The text's UTF-16 units as the machine holds them; the count is of units, so characters
// beyond the Basic Multilingual Plane are not cut short.
struct Units {
  // The encoded bytes are held here because data() points into them: the struct must outlive the
  // message that reads it.
  explicit Units(const std::string& text) : bytes(TextEncoding::UTF16.Encode(text)) {}
  const void* data() const { return bytes.data(); }
  // Two bytes make one unit: "a" followed by an emoji encodes to 6 bytes, so the count is 3.
  unsigned long count() const { return static_cast<std::uint32_t>(bytes.size() / 2); }
  std::string bytes;
};

::id withCharacters(const std::string& text) {
  // A named local keeps the buffer alive during the send and lets pointer and count come from the
  // same encoding; the native string copies the units.
  const Units units(text);
  return objc::send<::id, "initWithCharacters:length:">(NSObject::Allocate("NSMutableString"), units.data(), units.count());
}

}  // namespace

Class NSMutableString::ClassRef() { return objc::cls<"NSMutableString">(); }

NSMutableString::NSMutableString() : NSString(Initialize(Allocate("NSMutableString")), true) {}

NSMutableString::NSMutableString(const std::shared_ptr<NSString>& other)
    : NSString(objc::send<::id, "initWithString:">(Allocate("NSMutableString"), idOf(other)), true) {}

NSMutableString::NSMutableString(const std::string& text) : NSString(withCharacters(text), true) {}

// The length is sent along, so zero bytes inside the text do not end it. It passes through 32 bits
// on the way.
NSMutableString::NSMutableString(const std::string& bytes, NSStringEncoding encoding)
    : NSString(objc::send<::id, "initWithBytes:length:encoding:">(Allocate("NSMutableString"), static_cast<const void*>(bytes.data()),
                                                                  static_cast<unsigned long>(static_cast<std::uint32_t>(bytes.size())),
                                                                  static_cast<objc::NativeEnum>(encoding)),
               true) {}

// The capacity is only a hint for storage; the string starts with length 0.
NSMutableString::NSMutableString(std::uint32_t capacity)
    : NSString(objc::send<::id, "initWithCapacity:">(Allocate("NSMutableString"), static_cast<unsigned long>(capacity)), true) {}

std::shared_ptr<NSMutableString> NSMutableString::Create() { return classAnswer<NSMutableString, "string">(ClassRef()); }

std::shared_ptr<NSMutableString> NSMutableString::CreateWithCapacity(std::uint32_t capacity) {
  return wrapOrNil<NSMutableString>(objc::send<::id, "stringWithCapacity:">(ClassRef(), static_cast<unsigned long>(capacity)));
}

std::shared_ptr<NSMutableString> NSMutableString::CreateWithString(const std::shared_ptr<NSString>& other) {
  return wrapOrNil<NSMutableString>(objc::send<::id, "stringWithString:">(ClassRef(), idOf(other)));
}

std::shared_ptr<NSMutableString> NSMutableString::CreateWithString(const std::string& text) {
  const Units units(text);
  return wrapOrNil<NSMutableString>(objc::send<::id, "stringWithCharacters:length:">(ClassRef(), units.data(), units.count()));
}

void NSMutableString::Append(const std::shared_ptr<NSString>& other) {
  if (idOf(other) == nullptr) return;
  objc::send<void, "appendString:">(Id(), other->Id());
}

void NSMutableString::Append(const std::string& text) { objc::send<void, "appendString:">(Id(), objc::string(text)); }

// The index may equal the length, which appends; a larger one raises a native range exception.
// After "a" and an emoji, the next character is at index 3.
void NSMutableString::Insert(const std::string& text, std::uint32_t index) {
  objc::send<void, "insertString:atIndex:">(Id(), objc::string(text), static_cast<unsigned long>(index));
}

void NSMutableString::Delete(NSRange range) { objc::send<void, "deleteCharactersInRange:">(Id(), range); }

// The new text may differ in length from the range: "abcd" with location 1, length 2 and "X"
// becomes "aXd".
void NSMutableString::Replace(NSRange range, const std::string& text) {
  objc::send<void, "replaceCharactersInRange:withString:">(Id(), range, objc::string(text));
}

std::shared_ptr<NSMutableString> NSMutableString::Operator_Add(const std::shared_ptr<NSString>& right) {
  Append(right);
  // The existing shared owner is looked up, so the wrapper must be held by a shared_ptr; otherwise
  // the answer is nullptr although the text was appended. An absent `right` still answers this
  // wrapper.
  return std::static_pointer_cast<NSMutableString>(weak_from_this().lock());
}

}  // namespace Cocoa
