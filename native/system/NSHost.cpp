/*
 * Looks up network hosts by name, by address or as the current machine, and reads their names and
 * addresses. The lookups go to the platform class through ClassRef, which registers the system
 * wrappers before resolving the class, while the getters send to the object behind Id(). Lists
 * come either as string vectors or as wrapped arrays from the same selectors.
 */
#include "native/system/NSHost.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CoreFoundation.h"
#include "native/foundation/NSArray.h"
#include "native/system/SystemWrappers.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Reads the platform's NSArray as a CFArray, which works because the two types are toll-free
// bridged. Nil is handled first and gives an empty vector.
std::vector<std::string> textsOf(::id answer) {
  if (answer == nullptr) return {};
  const CoreFoundation::CFArray array(answer, false);
  return CoreFoundation::CFArrayExtension::StringValues(&array);
}

}  // namespace

Class NSHost::ClassRef() {
  RegisterSystemWrappers();
  // The static local is resolved once, on the first call, and the language makes that
  // initialization thread-safe. Registration stands above it so that it has run before the lookup.
  static const Class classObject = NSClassFromString("NSHost");
  return classObject;
}

std::shared_ptr<NSHost> NSHost::CurrentHost() { return wrapAlways<NSHost>(objc::send<::id, "currentHost">(ClassRef())); }

std::shared_ptr<NSHost> NSHost::GetByName(const std::string& name) {
  return wrapOrNil<NSHost>(objc::send<::id, "hostWithName:">(ClassRef(), objc::string(name)));
}

// Same as GetByName, so despite its name it too can answer nullptr.
std::shared_ptr<NSHost> NSHost::CreateWithName(const std::string& name) { return GetByName(name); }

std::shared_ptr<NSHost> NSHost::GetByAddress(const std::string& address) {
  return wrapOrNil<NSHost>(objc::send<::id, "hostWithAddress:">(ClassRef(), objc::string(address)));
}

std::shared_ptr<NSHost> NSHost::CreateWithAddress(const std::string& address) { return GetByAddress(address); }

std::vector<std::string> NSHost::Addresses() const { return textsOf(objc::send<::id, "addresses">(Id())); }
std::vector<std::string> NSHost::Names() const { return textsOf(objc::send<::id, "names">(Id())); }
std::shared_ptr<NSArray> NSHost::AddressesArray() const { return wrapOrNil<NSArray>(objc::send<::id, "addresses">(Id())); }
std::shared_ptr<NSArray> NSHost::NamesArray() const { return wrapOrNil<NSArray>(objc::send<::id, "names">(Id())); }

std::string NSHost::Address() const { return CoreFoundation::RetainedStringValue(objc::send<::id, "address">(Id())); }
std::string NSHost::LocalizedName() const {
  return CoreFoundation::RetainedStringValue(objc::send<::id, "localizedName">(Id()));
}
std::string NSHost::Name() const { return CoreFoundation::RetainedStringValue(objc::send<::id, "name">(Id())); }

std::int64_t NSHost::Operator_Compare(const std::shared_ptr<NSHost>& other) const {
  // GNUstep reads the other host's names without looking: a host of no reference is no host.
  if (other == nullptr || other->Id() == nullptr) return 1;
  // The result tells equal from different and gives no order: two different hosts yield 1
  // whichever side each is on. It must not serve as a sort comparison.
  return objc::send<BOOL, "isEqualToHost:">(Id(), other->Id()) ? 0 : 1;
}

Variant NSHost::VariantValue() const { return Variant(Address()); }

}  // namespace Cocoa
