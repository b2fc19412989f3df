// Receives notifications of a notification centre as calls of HandleNotification, always on the
// main thread. Each observer owns one native observer object registered with its centre.
#pragma once

#include "native/core/NSObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Cocoa {

class NSNotification;

class NotificationObserver : public std::enable_shared_from_this<NotificationObserver> {
 public:
  // An observer of the default centre, or of `center` (retained; nullptr registers nowhere).
  // Raise durirezuException when the native observer class cannot be made.
  static std::shared_ptr<NotificationObserver> Create();
  static std::shared_ptr<NotificationObserver> Create(::id center);
  // An observer of the default centre registered for `name` from `object`.
  static std::shared_ptr<NotificationObserver> Create(const std::string& name, ::id object);

  ~NotificationObserver();
  NotificationObserver(const NotificationObserver&) = delete;
  NotificationObserver& operator=(const NotificationObserver&) = delete;

  // Adds a registration. A name that is the symbol of an exported constant registers under the
  // constant's text; "" registers for every notification from `object` (nullptr: from anyone).
  void Register(const std::string& name, ::id object);
  // Removes every registration of this observer.
  void Unregister();

  // Called with each notification in a new notification wrapper, which retains it; nothing happens
  // while it is empty.
  std::function<void(const std::shared_ptr<NSNotification>& notification)> HandleNotification;

 private:
  explicit NotificationObserver(::id center);
  // The native observer class, made on the first request that succeeds (a failure raises
  // durirezuException, on every request).
  static Class ClassRef();
  static Class MakeClass();
  static void DispatchNotification(::id observer, SEL, ::id notification);

  ::id mNotificationCenter = nullptr;
  ::id Observer = nullptr;
};

}  // namespace Cocoa
