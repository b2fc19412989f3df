// The base of the updater's records. Each record class describes its properties in a table (name,
// type, visibility, kind, accessors); validity, deep copy and JSON input and output work on that
// table instead of on per-class code.
#pragma once

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class JSONItem;
class JSONValue;

namespace Tide {

class Information;

// An object of a class outside the framework's object tree, held where a property value is needed.
template <class T>
struct Held : Object {
  explicit Held(std::shared_ptr<T> held) : value(std::move(held)) {}
  std::shared_ptr<T> value;
};

struct PropertyInfo {
  std::string Name;
  // "String", "Boolean", "Int32", "Double", a class name, or a name ending in "()" for an array.
  std::string PropertyType;
  bool IsPublic = true;
  bool IsShared = false;
  bool IsComputed = false;
  std::function<Variant(Information&)> Get;              // empty when the property cannot be read
  std::function<void(Information&, const Variant&)> Set;  // empty when it cannot be written

  static PropertyInfo Named(std::string name, std::string type, bool isPublic, bool isComputed) {
    PropertyInfo info;
    info.Name = std::move(name);
    info.PropertyType = std::move(type);
    info.IsPublic = isPublic;
    info.IsComputed = isComputed;
    return info;
  }

  bool CanRead() const { return static_cast<bool>(Get); }
  bool CanWrite() const { return static_cast<bool>(Set); }
};

struct TypeInfo {
  std::string FullName;
  std::vector<PropertyInfo> Properties;
  // The public constructor that copies a record of this class; empty when the class has none.
  std::function<std::shared_ptr<Information>(const Information&)> CloneConstructor;

  const std::vector<PropertyInfo>& GetProperties() const { return Properties; }
};

class Information : public Object {
 public:
  // Asks the record's IsInvalid; keeps the reason it gives.
  bool IsValid();
  // The reason of the last reading of IsValid.
  virtual std::string InvalidReason() const { return mInvalidReason; }
  // The public, instance, readable and writable properties of text, number and Boolean types.
  virtual std::shared_ptr<JSONItem> ConvertToJSON();

  virtual const TypeInfo& GetType() const = 0;

 protected:
  Information() = default;
  // The copy step of a clone constructor: every readable and writable instance property of
  // `other`, computed ones first, deep-copied. TideException when `other` is of another class or a
  // value cannot be copied.
  void CopyFrom(const Information& other);

  // Raises the record's Event_IsInvalid.
  bool IsInvalid(std::string& reason) { return Event_IsInvalid(reason); }
  // True when the record is unusable, with a readable reason; a record without rules is valid.
  virtual bool Event_IsInvalid(std::string&) { return false; }

 private:
  static Variant CloneValue(const Variant& value);

  std::string mInvalidReason;
};

// Sets every writable property of `target` from the member of `data` of exactly its name, except
// members that are objects or arrays.
void JSONToProperties(const JSONItem& data, Information& target);

// Property table entries for a class C.
namespace Properties {

// The plain value of a JSON member (nil for null); TypeMismatchException for an object or array.
Variant FromJSON(const JSONValue& value);

template <class T>
T Converted(const Variant& value);
template <>
inline std::string Converted<std::string>(const Variant& value) {
  return value.StringValue();
}
template <>
inline bool Converted<bool>(const Variant& value) {
  return value.BooleanValue();
}
template <>
inline int Converted<int>(const Variant& value) {
  return value.IntegerValue();
}
template <>
inline double Converted<double>(const Variant& value) {
  return value.DoubleValue();
}

// A stored property held in the member `field` of C.
template <class C, class T>
PropertyInfo Stored(std::string name, std::string type, T C::*field, bool isPublic = true) {
  auto info = PropertyInfo::Named(std::move(name), std::move(type), isPublic, false);
  info.Get = [field](Information& record) { return Variant(static_cast<C&>(record).*field); };
  info.Set = [field](Information& record, const Variant& value) {
    static_cast<C&>(record).*field = Converted<T>(value);
  };
  return info;
}

// A stored property holding an object of class O (nil allowed).
template <class C, class O>
PropertyInfo StoredObject(std::string name, std::string type, std::shared_ptr<O> C::*field, bool isPublic) {
  auto info = PropertyInfo::Named(std::move(name), std::move(type), isPublic, false);
  info.Get = [field](Information& record) { return Variant(static_cast<C&>(record).*field); };
  info.Set = [field](Information& record, const Variant& value) {
    auto object = value.As<O>();
    if (!value.IsNull() && !object) throw TypeMismatchException("Type mismatch: " + std::string(typeid(O).name()));
    static_cast<C&>(record).*field = std::move(object);
  };
  return info;
}

// A computed property; a null setter makes it read-only.
inline PropertyInfo Computed(std::string name, std::string type, std::function<Variant(Information&)> get,
                             std::function<void(Information&, const Variant&)> set = nullptr) {
  auto info = PropertyInfo::Named(std::move(name), std::move(type), true, true);
  info.Get = std::move(get);
  info.Set = std::move(set);
  return info;
}

}  // namespace Properties

}  // namespace Tide
