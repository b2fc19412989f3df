// A Foundation notification centre: the process's default one or any other a wrapper hands out.
// It posts notifications and removes observers; observers register themselves natively.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <string>

namespace Cocoa {

class NSDictionary;
class NSNotification;

class NSNotificationCenter : public NSObject {
 public:
  using NSObject::NSObject;

  // The one wrapper of the default centre, the same object at every call. A first call that
  // fails raises and is tried again by the next one.
  static std::shared_ptr<NSNotificationCenter> DefaultCenter();

  // Observers register on the native centre themselves: this does nothing.
  void AddObserver();
  // An absent notification (nullptr or a wrapper of nil) sends nothing.
  void PostNotification(const std::shared_ptr<NSNotification>& notification);
  // An absent sender or user information is sent as nil.
  void PostNotification(const std::string& name, const std::shared_ptr<NSObject>& obj);
  void PostNotification(const std::string& name, const std::shared_ptr<NSObject>& obj,
                        const std::shared_ptr<NSDictionary>& userInfo);
  // An absent observer or sender is sent as nil.
  void RemoveObserver(const std::shared_ptr<NSObject>& observer);
  void RemoveObserver(const std::shared_ptr<NSObject>& observer, const std::string& name,
                      const std::shared_ptr<NSObject>& obj);
};

}  // namespace Cocoa
