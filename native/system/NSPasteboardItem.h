// One item of a pasteboard, carrying its contents in several types. Setters take the type first;
// a nullptr object argument raises NilObjectException before anything is sent.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <string>

namespace Cocoa {

class NSArray;
class NSData;

class NSPasteboardItem : public NSObject {
 public:
  using NSObject::NSObject;
  NSPasteboardItem();

  std::string AvailableTypeFromArray(const std::shared_ptr<NSArray>& types) const;
  // Always a wrapper, of nil for a type the item lacks.
  std::shared_ptr<NSData> DataForType(const std::string& type) const;
  // The platform's property list, neither retained nor wrapped.
  ::id PropertyList(const std::string& type) const;
  // The property list in its most specific wrapper; nullptr without one.
  Variant PropertyListForType(const std::string& type) const;
  bool SetDataForType(const std::string& type, const std::shared_ptr<NSData>& data);
  bool SetPropertyListForType(const std::string& type, const std::shared_ptr<NSObject>& propertyList);
  bool SetStringForType(const std::string& type, const std::string& value);
  std::string StringForType(const std::string& type) const;
  // Always a wrapper.
  std::shared_ptr<NSArray> Types() const;
};

}  // namespace Cocoa
