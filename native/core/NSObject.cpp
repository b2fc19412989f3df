/*
 * Wraps one native reference and counts the retains this wrapper itself holds, apart from the
 * object's own retain count. The constructor, Retain, Release and Autorelease keep that count in
 * step with the messages they send, and the destructor settles what is left. The remaining methods
 * mostly forward one message and convert the answer, relying on a message to nil answering zero.
 */
#include "native/core/NSObject.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

#include "native/core/ClassNames.h"

namespace Cocoa {

NSObject::NSObject(::id reference, bool hasOwnership) : m_id(reference) {
  // An adopted reference already carries its creator's retain, so it is counted without a message.
  // Nil counts 0, which leaves the destructor nothing to send.
  if (hasOwnership) retains_ = m_id != nullptr ? 1 : 0;
  else Retain();
}

NSObject::~NSObject() {
  // An adopted reference retained twice more stands at 3, so three releases go out here.
  for (; retains_ > 0; --retains_) objc::send<void, "release">(m_id);
}

::id NSObject::Allocate(Class classObject) { return objc::send<::id, "alloc">(classObject); }

::id NSObject::Allocate(const std::string& className) { return Allocate(NSClassFromString(className)); }

::id NSObject::Initialize(::id instance) { return objc::send<::id, "init">(instance); }

std::shared_ptr<NSObject> NSObject::Retain() {
  if (m_id == nullptr) return nullptr;
  objc::send<::id, "retain">(m_id);
  ++retains_;
  // The constructor calls this too, before any shared_ptr holds the wrapper; lock() then gives
  // nullptr, where shared_from_this would throw.
  return std::static_pointer_cast<NSObject>(weak_from_this().lock());
}

void NSObject::giveBack(bool later) {
  if (retains_ == 0) return;
  if (later) objc::send<::id, "autorelease">(m_id);
  else objc::send<void, "release">(m_id);
  // After the last retain is given back the object may be gone, so the reference is cleared and
  // later calls act as on nil.
  if (--retains_ == 0) m_id = nullptr;
}

void NSObject::Release() { giveBack(false); }

void NSObject::Autorelease() { giveBack(true); }

Class NSObject::ClassObjectID() const { return objc::send<Class, "class">(m_id); }

Class NSObject::Superclass() const { return objc::send<Class, "superclass">(m_id); }

::id NSObject::Copy_() const { return objc::send<::id, "copy">(m_id); }

::id NSObject::MutableCopy() const { return objc::send<::id, "mutableCopy">(m_id); }

bool NSObject::RespondsToSelector(const std::string& selectorName) const {
  return objc::responds(m_id, objc::selector(selectorName));
}

void NSObject::PerformSelectorOnMainThread(const std::string& selectorName, const std::shared_ptr<NSObject>& argument,
                                           bool waitUntilDone) const {
  SEL selector = objc::selector(selectorName);
  if (argument == nullptr) throw NilObjectException("PerformSelectorOnMainThread: the argument is Nil");
  objc::send<void, "performSelectorOnMainThread:withObject:waitUntilDone:">(m_id, selector, argument->Id(),
                                                                             static_cast<BOOL>(waitUntilDone));
}

std::string NSObject::Description() const { return objc::text(objc::send<::id, "description">(m_id)); }

std::int64_t NSObject::Operator_Compare(const NSObject* other) const {
  // Ids 0x1000 and 0x0FF0 give 16, and two wrappers of the same object give 0.
  const auto self = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(m_id));
  if (other == nullptr || other->m_id == nullptr) return self;
  return self - static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(other->m_id));
}

Variant NSObject::VariantValue() const {
  return std::const_pointer_cast<NSObject>(std::static_pointer_cast<const NSObject>(weak_from_this().lock()));
}

}  // namespace Cocoa
