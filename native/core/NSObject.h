// The root of every wrapper of a native object. A wrapper holds one native reference for its
// whole life and owns the retains it took (one, normally): it adopts a reference its creator owned
// (hasOwnership true) or retains it, and gives every retain it still owns back when it goes.
// Members on a wrapper of nil answer 0, "" or nullptr.
#pragma once

#include "native/core/objHasVariantValue.h"
#include "platform/framework/runtime/Object.h"
#include "platform/objc/Message.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSObject : public Object, public objHasVariantValue {
 public:
  NSObject(::id reference, bool hasOwnership);
  virtual ~NSObject();
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;

  // "alloc" to a class (by object or by name); nil for nil or an unknown name. Owned by the caller.
  static ::id Allocate(Class classObject);
  static ::id Allocate(const std::string& className);
  // "init" to an instance; the answer stands for the instance from then on.
  static ::id Initialize(::id instance);

  // The wrapped reference, not retained.
  ::id Id() const { return m_id; }
  ::id Operator_Convert() const { return m_id; }

  // Takes one more retain, owned by this wrapper until Release or Autorelease gives it back, and
  // answers this wrapper (nullptr for one not held by a shared_ptr); nullptr and nothing sent for
  // a wrapper of nil.
  std::shared_ptr<NSObject> Retain();
  // Give back one retain the wrapper owns, at once or through the autorelease pool. A wrapper
  // that has given back its last retain forgets its reference, so nothing is released twice.
  void Release();
  void Autorelease();

  Class ClassObjectID() const;
  Class Superclass() const;
  // New references owned by the caller, not wrapped.
  ::id Copy_() const;
  ::id MutableCopy() const;
  bool RespondsToSelector(const std::string& selectorName) const;
  // A nullptr argument raises NilObjectException before anything is sent.
  void PerformSelectorOnMainThread(const std::string& selectorName, const std::shared_ptr<NSObject>& argument,
                                   bool waitUntilDone) const;
  std::string Description() const;

  // This id minus the other's as signed integers; this id alone against nullptr or a wrapper of nil.
  std::int64_t Operator_Compare(const NSObject* other) const;

  // The root's value is the wrapper itself (Nil for a wrapper not held by a shared_ptr).
  Variant VariantValue() const override;

 private:
  // Gives up one of the wrapper's own references, at once or `later` (autoreleased).
  void giveBack(bool later);

  ::id m_id;
  int retains_ = 0;
};

}  // namespace Cocoa
