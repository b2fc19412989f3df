/*
 * Reads and writes the application's preferences through Foundation's NSUserDefaults. Each value
 * kind has a getter and a setter of the same name, told apart by the number of arguments. Array,
 * data, dictionary and string setters go through the virtual object setter, while booleans,
 * numbers and URLs send their own typed messages. The shared wrapper is made on demand and then
 * reused.
 */
#include "native/system/NSUserDefaults.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/WrapperFactory.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "native/services/NSURL.h"
#include "native/system/SystemWrappers.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSUserDefaults> NSUserDefaults::StandardUserDefaults() {
  static std::shared_ptr<NSUserDefaults> shared;
  // The pointer is tested on each call, not filled by a static initialiser, so a nil answer is not
  // remembered and the next call asks again.
  if (shared == nullptr) {
    RegisterSystemWrappers();
    ::id defaults = objc::send<::id, "standardUserDefaults">(NSClassFromString("NSUserDefaults"));
    if (defaults != nullptr) shared = std::make_shared<NSUserDefaults>(defaults, false);
  }
  return shared;
}

// The platform answers nil both for a missing key and for a value that is not an array, so either
// case gives a wrapper around nil.
std::shared_ptr<NSArray> NSUserDefaults::ArrayValue(const std::string& key) const {
  return wrapAlways<NSArray>(objc::send<::id, "arrayForKey:">(Id(), objc::string(key)));
}

// Goes through the virtual ObjectValue, so a subclass that overrides it also sees this write, and
// the nil check is made there.
void NSUserDefaults::ArrayValue(const std::string& key, const std::shared_ptr<NSArray>& value) { ObjectValue(key, value); }

// An unset key reads as false, just like a stored false; ObjectValue tells them apart, as it
// answers nullptr for the unset key.
bool NSUserDefaults::BooleanValue(const std::string& key) const {
  return objc::send<BOOL, "boolForKey:">(Id(), objc::string(key));
}

void NSUserDefaults::BooleanValue(const std::string& key, bool value) {
  objc::send<void, "setBool:forKey:">(Id(), static_cast<BOOL>(value), objc::string(key));
}

std::shared_ptr<NSData> NSUserDefaults::DataValue(const std::string& key) const {
  return wrapAlways<NSData>(objc::send<::id, "dataForKey:">(Id(), objc::string(key)));
}

void NSUserDefaults::DataValue(const std::string& key, const std::shared_ptr<NSData>& value) { ObjectValue(key, value); }

std::shared_ptr<NSDictionary> NSUserDefaults::DictionaryValue(const std::string& key) const {
  return wrapAlways<NSDictionary>(objc::send<::id, "dictionaryForKey:">(Id(), objc::string(key)));
}

void NSUserDefaults::DictionaryValue(const std::string& key, const std::shared_ptr<NSDictionary>& value) {
  ObjectValue(key, value);
}

double NSUserDefaults::DoubleValue(const std::string& key) const {
  return objc::send<double, "doubleForKey:">(Id(), objc::string(key));
}

void NSUserDefaults::DoubleValue(const std::string& key, double value) {
  objc::send<void, "setDouble:forKey:">(Id(), value, objc::string(key));
}

double NSUserDefaults::FloatValue(const std::string& key) const {
  return objc::send<float, "floatForKey:">(Id(), objc::string(key));
}

// The double is rounded to a float before it is stored, so 0.1 written here reads back as about
// 0.100000001490116. DoubleValue keeps the full precision.
void NSUserDefaults::FloatValue(const std::string& key, double value) {
  objc::send<void, "setFloat:forKey:">(Id(), static_cast<float>(value), objc::string(key));
}

std::int64_t NSUserDefaults::IntegerValue(const std::string& key) const {
  return objc::send<long, "integerForKey:">(Id(), objc::string(key));
}

void NSUserDefaults::IntegerValue(const std::string& key, std::int64_t value) {
  objc::send<void, "setInteger:forKey:">(Id(), static_cast<long>(value), objc::string(key));
}

// True when the value is imposed by an administrator; writing to such a key does not change what
// is read from it.
bool NSUserDefaults::ObjectIsForcedForKey(const std::string& key) const {
  return objc::send<BOOL, "objectIsForcedForKey:">(Id(), objc::string(key));
}

std::shared_ptr<NSObject> NSUserDefaults::ObjectValue(const std::string& key) const {
  ::id value = objc::send<::id, "objectForKey:">(Id(), objc::string(key));
  // The nil test comes before the factory call, so a missing key gives nullptr here and not a
  // wrapper around nil as in the collection getters.
  return value == nullptr ? nullptr : NSObjectFromNSPtr(value, false, false);
}

void NSUserDefaults::ObjectValue(const std::string& key, const std::shared_ptr<NSObject>& value) {
  // Covers a nullptr as well as a wrapper around nil. The platform treats setting nil as removing
  // the key, so without this return the stored value would be lost; Remove is the way to delete.
  if (idOf(value) == nullptr) return;
  objc::send<void, "setObject:forKey:">(Id(), value->Id(), objc::string(key));
}

void NSUserDefaults::RegisterDefaults(const std::shared_ptr<NSDictionary>& defaults) {
  if (idOf(defaults) == nullptr) return;
  // Registered values are only fallbacks for keys with no stored value and are not saved to disk,
  // so they have to be registered at each launch before the first read.
  objc::send<void, "registerDefaults:">(Id(), defaults->Id());
}

void NSUserDefaults::Remove(const std::string& key) { objc::send<void, "removeObjectForKey:">(Id(), objc::string(key)); }

// The platform also converts numbers to text here, so a stored integer 42 reads as "42".
std::string NSUserDefaults::StringValue(const std::string& key) const {
  return objc::text(objc::send<::id, "stringForKey:">(Id(), objc::string(key)));
}

void NSUserDefaults::StringValue(const std::string& key, const std::string& value) {
  ObjectValue(key, std::make_shared<NSString>(value));
}

void NSUserDefaults::Synchronize() { objc::send<BOOL, "synchronize">(Id()); }

std::shared_ptr<NSURL> NSUserDefaults::URLValue(const std::string& key) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForKey:">(Id(), objc::string(key)));
}

void NSUserDefaults::URLValue(const std::string& key, const std::shared_ptr<NSURL>& value) {
  if (idOf(value) == nullptr) return;
  // A URL needs its own message because setObject:forKey: accepts only property list types, and
  // NSURL is not one of them; routing this through ObjectValue would raise an exception.
  objc::send<void, "setURL:forKey:">(Id(), value->Id(), objc::string(key));
}

// The platform merges all domains in its search list, so the result also holds system-wide and
// registered defaults, not only the keys this application has stored.
std::shared_ptr<NSDictionary> NSUserDefaults::DictionaryRepresentation() const {
  return wrapAlways<NSDictionary>(objc::send<::id, "dictionaryRepresentation">(Id()));
}

}  // namespace Cocoa
