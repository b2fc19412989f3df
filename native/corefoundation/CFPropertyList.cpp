/*
 * Parses bytes into wrapped property lists and serializes them to XML text or to a stream. Parsing
 * reports failure through a Nil result and a message, XML output raises, and stream output answers
 * false with a message. Platform objects received along the way are handed to owning wrappers or
 * released directly.
 */
#include "native/corefoundation/CFPropertyList.h"

#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFPropertyList.h"

namespace CoreFoundation {

namespace {

// Only a null pointer raises; an empty wrapper passes on its null reference.
CFTypeRef requireList(const CFPropertyList* list) {
  if (list == nullptr) throw NilObjectException("The property list is Nil.");
  return list->Handle();
}

}  // namespace

std::shared_ptr<CFPropertyList> NewCFPropertyList(const CFData* data, int mutability, std::string& errorMessage) {
  if (data == nullptr) throw NilObjectException("NewCFPropertyList: the data is Nil.");
  CFStringRef error = nullptr;
  CFPropertyListRef tree = CFPropertyListCreateFromXMLData(nullptr, static_cast<CFDataRef>(data->Handle()),
                                                           static_cast<CFOptionFlags>(mutability), &error);
  // The message is overwritten on success too, so no earlier text remains. The temporary wrapper
  // owns the error string and releases it.
  errorMessage = error == nullptr ? "" : CFString(error, true).StringValue();
  if (tree == nullptr) return nullptr;
  return checkedCast<CFPropertyList>(CFType::NewObject(tree, true, mutability));
}

std::shared_ptr<CFPropertyList> NewCFPropertyList(const std::string& bytes, int mutability, std::string& errorMessage) {
  // The data object needs to live only for this call, since the parsed tree is a separate object.
  CFData data{MemoryBlock(bytes)};
  return NewCFPropertyList(&data, mutability, errorMessage);
}

std::string XMLValue(const CFPropertyList* list) {
  CFTypeRef reference = requireList(list);
  CFErrorRef error = nullptr;
  CFDataRef xml = CFPropertyListCreateData(nullptr, reference, kCFPropertyListXMLFormat_v1_0, 0, &error);
  if (error != nullptr) {
    // Raising leaves the function, so any data must be released first.
    if (xml != nullptr) CFRelease(xml);
    CFError::RaiseExceptionAndRelease(error);
  }
  if (xml == nullptr) return "";
  auto bytes = CFData(xml, true).Data();
  // The explicit size is needed because the bytes carry no terminator.
  return std::string(reinterpret_cast<const char*>(bytes->Data()), bytes->Size());
}

bool Write(const CFPropertyList& list, CFWriteStreamRef stream, int format, std::string& errorMessage) {
  if (stream == nullptr) throw NilObjectException("Write: the stream is Nil.");
  CFErrorRef error = nullptr;
  const CFIndex written =
      CFPropertyListWrite(list.Handle(), stream, static_cast<CFPropertyListFormat>(format), 0, &error);
  errorMessage = error == nullptr ? "" : CFError(error, true).Operator_Convert().Message();
  // Zero bytes written without an error gives false with an empty message.
  return errorMessage.empty() && written > 0;
}

}  // namespace CoreFoundation
