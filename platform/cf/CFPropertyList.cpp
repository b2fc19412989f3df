/*
 * Converts property-list trees to bytes and back through NSPropertyListSerialization, with checks
 * of its own around it. Reading tests the bytes first and then parses them. Writing tests the
 * tree, serialises it, then parses the result again and compares the two. Data creation and stream
 * writing share serialise, and the type of the caller's error slot picks the matching overload of
 * report.
 */
#include "platform/cf/CFPropertyList.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/NewError.h"
#include "platform/cf/PropertyListCheck.h"
#include "platform/cf/PropertyListXML.h"
#include "platform/objc/Strings.h"

#include <string>

namespace {

constexpr long kPropertyListReadCorruptError = 3840;
constexpr long kPropertyListWriteInvalidError = 3851;
constexpr const char* kUnwritable = "The property list cannot be written in this format.";

// Hands a failure to the caller's error slot (when given) as a new error, or as its description.
void report(CFErrorRef* error, long code, const std::string& description) {
  // The slot is written only on failure. After a success it holds whatever the caller left in it,
  // so the returned value must be tested first.
  if (error != nullptr) *error = cf::newError(code, description);
}

// A plain string has no room for the code, so it is dropped; the unnamed parameter stays so that
// the templates below can call either overload alike. The string is retained for the caller, who
// must release it.
void report(CFStringRef* errorString, long, const std::string& description) {
  if (errorString != nullptr) *errorString = cf::reference<CFStringRef>(cf::retained(objc::string(description)));
}

// GNUstep's reading of bytes already checked to be a sound property list; nil when it fails.
id parse(id data, CFOptionFlags mutability, id* failure = nullptr) {
  // The mutability flags go through unchanged. A nil answer does not promise that failure was set,
  // so callers supply a text of their own.
  return cf::attempt(id{}, [&] {
    return objc::send<id, "propertyListWithData:options:format:error:">(
        objc::cls<"NSPropertyListSerialization">(), data, static_cast<unsigned long>(mutability),
        static_cast<unsigned long*>(nullptr), failure);
  });
}

// The answer is not retained for the caller: CFPropertyListCreateData retains it, while write only
// borrows it. Each nil answer has been reported first.
template <class Slot>
id serialise(CFPropertyListRef list, CFPropertyListFormat format, Slot* error) {
  // The format is tested before the tree, so OpenStep (1) is refused here even for a sound list.
  if (format != kCFPropertyListXMLFormat_v1_0 && format != kCFPropertyListBinaryFormat_v1_0) {
    report(error, kPropertyListWriteInvalidError, "The property list format is not supported for writing.");
    return nullptr;
  }
  if (!cf::isPropertyList(cf::object(list))) {
    report(error, kPropertyListWriteInvalidError, "The value is not a property list.");
    return nullptr;
  }
  // Only the binary form is refused here for holding a not-a-number; an XML list with one goes on
  // to the writer and has to pass the read-back below.
  if (format == kCFPropertyListBinaryFormat_v1_0 && cf::holdsNotANumber(cf::object(list))) {
    report(error, kPropertyListWriteInvalidError, kUnwritable);
    return nullptr;
  }
  cf::installPropertyListWriter();
  id failure = nullptr;
  id bytes = cf::attempt(id{}, [&] {
    return objc::send<id, "dataWithPropertyList:format:options:error:">(
        objc::cls<"NSPropertyListSerialization">(), cf::object(list), static_cast<unsigned long>(format), 0UL,
        &failure);
  });
  if (bytes == nullptr) {
    report(error, kPropertyListWriteInvalidError,
           failure ? objc::text(objc::send<id, "localizedDescription">(failure)) : "The property list was not written.");
    return nullptr;
  }
  // GNUstep writes some text XML cannot hold as it stands (a NUL), in an escape its reader refuses
  // (a U+FFFE ending a longer text) or reads as another (a backslash before "U"): what was written
  // must read back as it was.
  if (!cf::isReadablePropertyListData(bytes) || !cf::sameTexts(cf::object(list), parse(bytes, kCFPropertyListImmutable))) {
    // The second half of the test parses the bytes, and runs only once the first half has found
    // them readable, as parse requires.
    report(error, kPropertyListWriteInvalidError, kUnwritable);
    return nullptr;
  }
  return bytes;
}

// The pointer to the bytes belongs to the data object, so it is used at once and not kept.
template <class Slot>
CFIndex write(CFPropertyListRef list, CFWriteStreamRef stream, CFPropertyListFormat format, Slot* error) {
  id bytes = serialise(list, format, error);
  if (bytes == nullptr) return 0;
  auto length = static_cast<CFIndex>(objc::send<unsigned long, "length">(bytes));
  auto start = static_cast<const uint8_t*>(objc::send<const void*, "bytes">(bytes));
  // A short count is a failure like a negative one: if the stream takes 120 of 300 bytes, the
  // answer is 0 and an error is reported, though those 120 bytes have already gone out.
  if (CFWriteStreamWrite(stream, start, length) == length) return length;
  report(error, kPropertyListWriteInvalidError, "The property list could not be written to the stream.");
  return 0;
}

}  // namespace

extern "C" {

CFPropertyListRef CFPropertyListCreateFromXMLData(CFAllocatorRef, CFDataRef data, CFOptionFlags mutability,
                                                  CFStringRef* errorString) {
  if (data == nullptr) {
    report(errorString, kPropertyListReadCorruptError, "No data to read.");
    return nullptr;
  }
  // This has to stay ahead of parse, which relies on its bytes having been checked.
  if (!cf::isReadablePropertyListData(cf::object(data))) {
    report(errorString, kPropertyListReadCorruptError, "The data is no property list.");
    return nullptr;
  }
  id failure = nullptr;
  id tree = parse(cf::object(data), mutability, &failure);
  if (tree == nullptr) {
    report(errorString, kPropertyListReadCorruptError,
           failure ? objc::text(objc::send<id, "localizedDescription">(failure)) : "The data is no property list.");
    return nullptr;
  }
  return cf::retained(tree);
}

CFDataRef CFPropertyListCreateData(CFAllocatorRef, CFPropertyListRef list, CFPropertyListFormat format, CFOptionFlags,
                                   CFErrorRef* error) {
  return cf::reference<CFDataRef>(cf::retained(serialise(list, format, error)));
}

CFDataRef CFPropertyListCreateXMLData(CFAllocatorRef allocator, CFPropertyListRef list) {
  // With no error slot, a failure shows only in the returned value.
  return CFPropertyListCreateData(allocator, list, kCFPropertyListXMLFormat_v1_0, 0, nullptr);
}

CFIndex CFPropertyListWrite(CFPropertyListRef list, CFWriteStreamRef stream, CFPropertyListFormat format,
                            CFOptionFlags, CFErrorRef* error) {
  return write(list, stream, format, error);
}

CFIndex CFPropertyListWriteToStream(CFPropertyListRef list, CFWriteStreamRef stream, CFPropertyListFormat format,
                                    CFStringRef* errorString) {
  return write(list, stream, format, errorString);
}

}  // extern "C"
