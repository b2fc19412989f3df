// A Foundation notification: a name, an optional sender and optional user information.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <string>

class Dictionary;

namespace Cocoa {

class NSDictionary;

class NSNotification : public NSObject {
 public:
  using NSObject::NSObject;

  // A new notification from the platform's factory; a sender or user information that is nullptr
  // or a wrapper of nil is not given. nullptr when the platform makes none.
  static std::shared_ptr<NSNotification> Create(const std::string& name, const std::shared_ptr<NSObject>& object,
                                                const std::shared_ptr<NSDictionary>& userInfo);

  std::string Name() const;
  // The sender as a plain NSObject (retained); nullptr without one.
  std::shared_ptr<NSObject> AssociatedObject() const;
  // nullptr without user information.
  std::shared_ptr<NSDictionary> UserInfo() const;

  // "Name", "AssociatedObject" (Nil without a sender) and, with user information, "UserInfo" as
  // its framework dictionary.
  std::shared_ptr<Dictionary> Operator_Convert() const;
  Variant VariantValue() const override;
};

}  // namespace Cocoa
