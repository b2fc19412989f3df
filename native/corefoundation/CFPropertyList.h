// The wrappers whose values can stand in a property list (arrays, booleans, data, dates,
// dictionaries, numbers and strings with their mutable kinds), and reading and writing them.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFWriteStream.h"
#include "platform/framework/runtime/Exceptions.h"

#include <memory>
#include <string>

namespace CoreFoundation {

class CFData;

class CFPropertyList : public CFType {
 public:
  using CFType::WriteToFile;

 protected:
  using CFType::CFType;
};

// The property list in XML or binary bytes, wrapped by NewObject with the same mutability (0
// immutable, 1 mutable containers, 2 mutable leaves too); Nil with the platform's error text in
// errorMessage when the bytes are none. A Nil data raises NilObjectException.
std::shared_ptr<CFPropertyList> NewCFPropertyList(const CFData* data, int mutability, std::string& errorMessage);
std::shared_ptr<CFPropertyList> NewCFPropertyList(const std::string& bytes, int mutability, std::string& errorMessage);
// The list as XML property-list text; a list that cannot be written raises MacOSError.
std::string XMLValue(const CFPropertyList* list);
// Writes the list to an open stream in the format (100 XML, 200 binary); true when bytes were
// written and no error came back, else false with the error's text in errorMessage. The stream
// stays open.
bool Write(const CFPropertyList& list, CFWriteStreamRef stream, int format, std::string& errorMessage);

// The framework's checked cast: Nil stays Nil, another kind raises IllegalCastException.
template <class T>
std::shared_ptr<T> checkedCast(const std::shared_ptr<CFType>& value) {
  if (value == nullptr) return nullptr;
  auto cast = std::dynamic_pointer_cast<T>(value);
  if (cast == nullptr) throw IllegalCastException();
  return cast;
}

}  // namespace CoreFoundation
