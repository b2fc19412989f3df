#include "native/core/NotificationObserver.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/ObjectMap.h"
#include "native/core/durirezuException.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

constexpr const char* className = "durirezuNotificationObserver";
constexpr const char* superclassName = "NSObject";

using Observers = ObjectMap<NotificationObserver>;

Class makeClass(IMP dispatch) {
  try {
    return MakeDelegateClass(className, superclassName, {{"durirezuDispatchNotification:", dispatch, "v@:@"}});
  } catch (const durirezuException&) {
    throw durirezuException(std::string("Unable to create ObjC subclass ") + className + " from " + superclassName);
  }
}

}  // namespace

NotificationObserver::NotificationObserver(::id center) {
  static const Class observerClass = makeClass(objc::implementation(dispatch));
  observer_ = objc::send<::id, "new">(observerClass);
  center_ = objc::send<::id, "retain">(center);
}

std::shared_ptr<NotificationObserver> NotificationObserver::Create(::id center) {
  std::shared_ptr<NotificationObserver> made(new NotificationObserver(center));
  Observers::Add(made->observer_, made);
  return made;
}

std::shared_ptr<NotificationObserver> NotificationObserver::Create() {
  return Create(objc::send<::id, "defaultCenter">(NSClassFromString("NSNotificationCenter")));
}

std::shared_ptr<NotificationObserver> NotificationObserver::Create(const std::string& name, ::id object) {
  auto made = Create();
  made->Register(name, object);
  return made;
}

NotificationObserver::~NotificationObserver() {
  Unregister();
  objc::send<void, "release">(center_);
  Observers::Remove(observer_);
  objc::send<void, "release">(observer_);
}

void NotificationObserver::Register(const std::string& name, ::id object) {
  const std::string constant = StringConstant(name);
  const std::string& registered = constant.empty() ? name : constant;
  objc::send<void, "addObserver:selector:name:object:">(center_, observer_, objc::sel<"durirezuDispatchNotification:">(),
                                                        registered.empty() ? nullptr : objc::string(registered), object);
}

void NotificationObserver::Unregister() { objc::send<void, "removeObserver:">(center_, observer_); }

void NotificationObserver::dispatch(::id observer, SEL, ::id notification) {
  objc::guard([&] {
    if (objc::send<BOOL, "isMainThread">(NSClassFromString("NSThread")) == 0) {
      objc::send<void, "performSelectorOnMainThread:withObject:waitUntilDone:">(
          observer, objc::sel<"durirezuDispatchNotification:">(), notification, static_cast<BOOL>(NO));
      return;
    }
    auto wrapper = Observers::Find(observer);
    if (wrapper == nullptr || !wrapper->HandleNotification) return;
    auto handler = wrapper->HandleNotification;
    handler(std::make_shared<NSObject>(notification, false));
  });
}

}  // namespace Cocoa
