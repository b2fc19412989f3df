// The user defaults of the running application. Collection getters always answer a wrapper (of
// nil for a missing key); a nullptr value assigned leaves the stored value in place.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSArray;
class NSData;
class NSDictionary;
class NSURL;

class NSUserDefaults : public NSObject {
 public:
  using NSObject::NSObject;

  // The one shared wrapper, made by the first call that finds the defaults.
  static std::shared_ptr<NSUserDefaults> StandardUserDefaults();

  std::shared_ptr<NSArray> ArrayValue(const std::string& key) const;
  void ArrayValue(const std::string& key, const std::shared_ptr<NSArray>& value);
  bool BooleanValue(const std::string& key) const;
  void BooleanValue(const std::string& key, bool value);
  std::shared_ptr<NSData> DataValue(const std::string& key) const;
  void DataValue(const std::string& key, const std::shared_ptr<NSData>& value);
  std::shared_ptr<NSDictionary> DictionaryValue(const std::string& key) const;
  void DictionaryValue(const std::string& key, const std::shared_ptr<NSDictionary>& value);
  double DoubleValue(const std::string& key) const;
  void DoubleValue(const std::string& key, double value);
  // Stored in single precision.
  double FloatValue(const std::string& key) const;
  void FloatValue(const std::string& key, double value);
  std::int64_t IntegerValue(const std::string& key) const;
  void IntegerValue(const std::string& key, std::int64_t value);
  bool ObjectIsForcedForKey(const std::string& key) const;
  // The most specific wrapper of the stored value; nullptr for none.
  std::shared_ptr<NSObject> ObjectValue(const std::string& key) const;
  virtual void ObjectValue(const std::string& key, const std::shared_ptr<NSObject>& value);
  void RegisterDefaults(const std::shared_ptr<NSDictionary>& defaults);
  void Remove(const std::string& key);
  std::string StringValue(const std::string& key) const;
  void StringValue(const std::string& key, const std::string& value);
  void Synchronize();
  std::shared_ptr<NSURL> URLValue(const std::string& key) const;
  void URLValue(const std::string& key, const std::shared_ptr<NSURL>& value);

  std::shared_ptr<NSDictionary> DictionaryRepresentation() const;
};

}  // namespace Cocoa
