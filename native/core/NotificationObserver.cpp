/*
 * Links a native observer object to a C++ wrapper. Create makes the native object from a class
 * built at run time and enters it in an ObjectMap, and Register hands it to the notification
 * centre. When the centre messages it, DispatchNotification moves to the main thread, finds the
 * wrapper through the map and calls its handler. The destructor ends the registrations before it
 * lets go of either native object.
 */
#include "native/core/NotificationObserver.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/WrapperFactory.h"
#include "native/core/ObjectMap.h"
#include "native/core/durirezuException.h"
#include "native/services/NSNotification.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

constexpr const char* className = "durirezuNotificationObserver";
constexpr const char* superclassName = "NSObject";

using Observers = ObjectMap<NotificationObserver>;

}  // namespace

Class NotificationObserver::MakeClass() {
  try {
    // The encoding "v@:@" stands for a void result, the receiver, the selector and one object, so
    // it must change together with the parameters of DispatchNotification.
    return MakeDelegateClass(className, superclassName,
                             {{"durirezuDispatchNotification:", objc::implementation(DispatchNotification), "v@:@"}});
  } catch (const durirezuException&) {
    throw durirezuException(std::string("Unable to create ObjC subclass ") + className + " from " + superclassName);
  }
}

Class NotificationObserver::ClassRef() {
  // A class name can be registered only once per process, so the class is kept here. When
  // MakeClass throws, the static stays unset and the next call tries again.
  static const Class made = MakeClass();
  return made;
}

NotificationObserver::NotificationObserver(::id center) {
  Observer = objc::send<::id, "new">(ClassRef());
  mNotificationCenter = objc::send<::id, "retain">(center);
}

std::shared_ptr<NotificationObserver> NotificationObserver::Create(::id center) {
  // The destructor unregisters from the centre: an object that cannot take that is refused here,
  // where its failure reaches the caller, not in a destructor.
  if (center != nullptr && !objc::responds(center, objc::sel<"removeObserver:">()))
    throw InvalidArgumentException("A notification observer needs a notification centre, not " +
                                   objc::text(objc::send<::id, "description">(center)));
  std::shared_ptr<NotificationObserver> made(new NotificationObserver(center));
  // The map takes a weak reference, which needs a finished shared_ptr, so the entry is made here
  // and not in the constructor. It does not keep the wrapper alive.
  Observers::Add(made->Observer, made);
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
  // Comes first, so that the centre holds no registration of the observer when it is released.
  Unregister();
  objc::send<void, "release">(mNotificationCenter);
  // The entry goes while the native object is still held: once freed, its address could serve a
  // new observer, whose entry would then be erased.
  Observers::Remove(Observer);
  objc::send<void, "release">(Observer);
}

void NotificationObserver::Register(const std::string& name, ::id object) {
  const std::string constant = StringConstant(name);
  const std::string& registered = constant.empty() ? name : constant;
  objc::send<void, "addObserver:selector:name:object:">(mNotificationCenter, Observer,
                                                        objc::sel<"durirezuDispatchNotification:">(),
                                                        registered.empty() ? nullptr : objc::string(registered), object);
}

void NotificationObserver::Unregister() { objc::send<void, "removeObserver:">(mNotificationCenter, Observer); }

void NotificationObserver::DispatchNotification(::id observer, SEL, ::id notification) {
  objc::guard([&] {
    // A notification arrives on the thread that posted it, and the map has no lock, so another
    // thread only sends the same message on to the main thread. It does not wait, so the poster
    // carries on before the handler has run.
    if (objc::send<BOOL, "isMainThread">(NSClassFromString("NSThread")) == 0) {
      objc::send<void, "performSelectorOnMainThread:withObject:waitUntilDone:">(
          observer, objc::sel<"durirezuDispatchNotification:">(), notification, static_cast<BOOL>(NO));
      return;
    }
    // The shared_ptr keeps the wrapper alive while its handler runs. It is nullptr when the
    // wrapper went before a forwarded notification arrived.
    auto wrapper = Observers::Find(observer);
    if (wrapper == nullptr || !wrapper->HandleNotification) return;
    // Calls a copy, because the handler may replace or clear HandleNotification while it is
    // running.
    auto handler = wrapper->HandleNotification;
    handler(std::make_shared<NSNotification>(notification, false));
  });
}

}  // namespace Cocoa
