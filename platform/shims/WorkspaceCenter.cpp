#include "platform/shims/WorkspaceCenter.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

namespace shims {

namespace {

// GNUstep's own implementations, kept from before the replacement.
IMP plainInit = nullptr;  // -[NSNotificationCenter init], the center's superclass
IMP gnustepPost = nullptr;
IMP plainAddObserver = nullptr;  // -[NSNotificationCenter addObserver:selector:name:object:]
Ivar remote = nullptr;

template <class R, class... A>
R call(IMP implementation, id self, SEL selector, A... args) {
  return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(implementation))(self, selector, args...);
}

id initUnconnected(id self, SEL selector) { return call<id>(plainInit, self, selector); }

// What GNUstep's init does: the center listens to the workspace notifications of every application.
void connect(id self) {
  if (object_getIvar(self, remote) != nullptr) return;
  id center = objc::send<id, "defaultCenter">(objc::cls<"NSDistributedNotificationCenter">());
  object_setIvar(self, remote, objc::send<id, "retain">(center));
  objc::send<void, "addObserver:selector:name:object:">(center, self, objc::sel<"_handleRemoteNotification:">(),
                                                        static_cast<id>(nullptr), objc::string("GSWorkspaceNotification"));
}

// Whether a gdnc of this user and session runs: its name is registered with the message-port name
// server, which the distributed center uses.
bool daemonRuns() {
  id names = objc::send<id, "sharedInstance">(objc::cls<"NSMessagePortNameServer">());
  return objc::send<id, "portForName:">(names, objc::string("GDNCServer")) != nullptr;
}

// Where no daemon runs, no other application listens: the notification goes to this application's
// observers, as it would have come back from the daemon, and no daemon is started for it.
void postConnectedOrLocally(id self, SEL selector, id notification) {
  objc::guard([&] {
    if (object_getIvar(self, remote) == nullptr && !daemonRuns()) {
      objc::send<void, "_postLocal:userInfo:">(self, objc::send<id, "name">(notification),
                                               objc::send<id, "userInfo">(notification));
      return;
    }
    connect(self);
    call<void>(gnustepPost, self, selector, notification);
  });
}

// An observer added while a gdnc runs hears other applications' workspace notifications from now on.
void addObserverConnected(id self, SEL selector, id observer, SEL action, id name, id object) {
  objc::guard([&] {
    if (object_getIvar(self, remote) == nullptr && daemonRuns()) connect(self);
    call<void>(plainAddObserver, self, selector, observer, action, name, object);
  });
}

}  // namespace

void installWorkspaceCenter() {
  Class center = objc::lookUpClass("_GSWorkspaceCenter");
  if (center == nullptr || plainInit != nullptr) return;
  remote = class_getInstanceVariable(center, "remote");
  Method init = class_getInstanceMethod(center, objc::sel<"init">());
  Method post = class_getInstanceMethod(center, objc::sel<"postNotification:">());
  if (remote == nullptr || init == nullptr || post == nullptr) return;
  plainInit = class_getMethodImplementation(class_getSuperclass(center), objc::sel<"init">());
  plainAddObserver = class_getMethodImplementation(class_getSuperclass(center), objc::sel<"addObserver:selector:name:object:">());
  gnustepPost = method_getImplementation(post);
  objc::replaceMethod(center, "init", objc::implementation(initUnconnected));
  objc::replaceMethod(center, "postNotification:", objc::implementation(postConnectedOrLocally));
  class_addMethod(center, objc::sel<"addObserver:selector:name:object:">(), objc::implementation(addObserverConnected),
                  "v@:@:@@");
}

}  // namespace shims
