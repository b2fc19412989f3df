#include "native/core/NSObject.h"

#include "platform/framework/Exceptions.h"
#include "platform/objc/Strings.h"

#include "native/core/ClassNames.h"

namespace Cocoa {

NSObject::NSObject(::id reference, bool hasOwnership) : id_(reference) {
  if (hasOwnership) retains_ = id_ != nullptr ? 1 : 0;
  else Retain();
}

NSObject::~NSObject() {
  for (; retains_ > 0; --retains_) objc::send<void, "release">(id_);
}

::id NSObject::Allocate(Class classObject) { return objc::send<::id, "alloc">(classObject); }

::id NSObject::Allocate(const std::string& className) { return Allocate(NSClassFromString(className)); }

::id NSObject::Initialize(::id instance) { return objc::send<::id, "init">(instance); }

std::shared_ptr<NSObject> NSObject::Retain() {
  if (id_ == nullptr) return nullptr;
  objc::send<::id, "retain">(id_);
  ++retains_;
  return std::static_pointer_cast<NSObject>(weak_from_this().lock());
}

void NSObject::giveBack(bool later) {
  if (retains_ == 0) return;
  if (later) objc::send<::id, "autorelease">(id_);
  else objc::send<void, "release">(id_);
  if (--retains_ == 0) id_ = nullptr;
}

void NSObject::Release() { giveBack(false); }

void NSObject::Autorelease() { giveBack(true); }

Class NSObject::ClassObjectID() const { return objc::send<Class, "class">(id_); }

Class NSObject::Superclass() const { return objc::send<Class, "superclass">(id_); }

::id NSObject::Copy_() const { return objc::send<::id, "copy">(id_); }

::id NSObject::MutableCopy() const { return objc::send<::id, "mutableCopy">(id_); }

bool NSObject::RespondsToSelector(const std::string& selectorName) const {
  return objc::responds(id_, objc::selector(selectorName));
}

void NSObject::PerformSelectorOnMainThread(const std::string& selectorName, const std::shared_ptr<NSObject>& argument,
                                           bool waitUntilDone) const {
  SEL selector = objc::selector(selectorName);
  if (argument == nullptr) throw NilObjectException("PerformSelectorOnMainThread: the argument is Nil");
  objc::send<void, "performSelectorOnMainThread:withObject:waitUntilDone:">(id_, selector, argument->Id(),
                                                                             static_cast<BOOL>(waitUntilDone));
}

std::string NSObject::Description() const { return objc::text(objc::send<::id, "description">(id_)); }

std::int64_t NSObject::Operator_Compare(const NSObject* other) const {
  const auto self = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(id_));
  if (other == nullptr || other->id_ == nullptr) return self;
  return self - static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(other->id_));
}

Variant NSObject::VariantValue() const {
  return std::const_pointer_cast<NSObject>(std::static_pointer_cast<const NSObject>(weak_from_this().lock()));
}

}  // namespace Cocoa
