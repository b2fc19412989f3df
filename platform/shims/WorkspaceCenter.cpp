#include "platform/shims/WorkspaceCenter.h"

#include "platform/framework/runtime/DebugLog.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

#include <exception>
#include <string>

namespace shims {

namespace {

// GNUstep's own implementations, kept from before the replacement.
IMP plainInit = nullptr;  // -[NSNotificationCenter init], the center's superclass
IMP gnustepPost = nullptr;
IMP plainAddObserver = nullptr;  // -[NSNotificationCenter addObserver:selector:name:object:]
Ivar remote = nullptr;

id initUnconnected(id self, SEL selector) { return objc::callImplementation<id>(plainInit, self, selector); }

// How long the daemon may take to answer before the center stays local: GNUstep itself waits for
// ever on one that is registered but stopped.
constexpr double kDaemonAnswers = 5.0;

void complain(const std::string& problem) {
  System::DebugLog("Workspace notifications stay in this application: " + problem);
}

// The port of the daemon that last did not answer (retained), asked no more: one that is ending or
// stopped would hold up every post and observer for the whole limit again.
id unanswered = nullptr;

// Whether a gdnc of this user and session answers. Its name registered with the message-port name
// server, which the distributed center uses, is not enough: a daemon that is ending (gdnc ends by
// itself once its last client has gone) or stopped still holds the name, and the distributed center
// would then start another, which cannot register, and raise after ten seconds.
bool daemonAnswers() {
  id names = objc::send<id, "sharedInstance">(objc::cls<"NSMessagePortNameServer">());
  id port = objc::send<id, "portForName:">(names, objc::string("GDNCServer"));
  if (port == nullptr || objc::send<BOOL, "isEqual:">(port, unanswered)) return false;
  id connection = objc::send<id, "connectionWithRegisteredName:host:usingNameServer:">(
      objc::cls<"NSConnection">(), objc::string("GDNCServer"), objc::string(""), names);
  std::string problem = "the notification daemon (gdnc) is registered but does not answer";
  if (connection != nullptr) {
    objc::send<void, "setRequestTimeout:">(connection, kDaemonAnswers);
    objc::send<void, "setReplyTimeout:">(connection, kDaemonAnswers);
    try {
      if (objc::send<id, "rootProxy">(connection) != nullptr) return true;
    } catch (const std::exception& e) {
      problem += ": " + std::string(e.what());
    }
    // Kept: invalidating it would give the port that did not answer another object each look-up.
  }
  objc::send<void, "release">(unanswered);
  unanswered = objc::send<id, "retain">(port);
  complain(problem);
  return false;
}

// Leaves the distributed center after `problem` with it; the center posts locally from then on. The
// daemon keeps the center's observers, so a daemon that cannot be reached holds none to take away
// (asking the distributed center would try to reach it again, starting another).
void disconnect(id self, const std::string& problem) {
  objc::send<void, "release">(object_getIvar(self, remote));
  object_setIvar(self, remote, nullptr);
  complain("the notification daemon (gdnc) cannot be reached: " + problem);
}

// What GNUstep's init does: the center listens to the workspace notifications of every application.
// Answers whether the center is connected, connecting while a daemon answers.
bool connected(id self) {
  if (object_getIvar(self, remote) != nullptr) return true;
  if (!daemonAnswers()) return false;
  id center = objc::send<id, "defaultCenter">(objc::cls<"NSDistributedNotificationCenter">());
  object_setIvar(self, remote, objc::send<id, "retain">(center));
  // Native code is called only outside the handler: a native exception inside it ends the process.
  std::string problem;
  try {
    objc::send<void, "addObserver:selector:name:object:">(center, self, objc::sel<"_handleRemoteNotification:">(),
                                                          static_cast<id>(nullptr),
                                                          objc::string("GSWorkspaceNotification"));
    return true;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  disconnect(self, problem);
  return false;
}

void postLocally(id self, id notification) {
  objc::send<void, "_postLocal:userInfo:">(self, objc::send<id, "name">(notification),
                                           objc::send<id, "userInfo">(notification));
}

// Where no daemon answers, no other application listens: the notification goes to this
// application's observers, as it would have come back from the daemon, and no daemon is started for
// it; so does one the daemon could not take.
void postConnectedOrLocally(id self, SEL selector, id notification) {
  objc::guard([&] {
    if (connected(self)) {
      std::string problem;
      try {
        objc::callImplementation<void>(gnustepPost, self, selector, notification);
        return;
      } catch (const std::exception& e) {
        problem = e.what();
      }
      disconnect(self, problem);
    }
    postLocally(self, notification);
  });
}

// An observer added while a gdnc answers hears other applications' workspace notifications from now on.
void addObserverConnected(id self, SEL selector, id observer, SEL action, id name, id object) {
  objc::guard([&] {
    connected(self);
    objc::callImplementation<void>(plainAddObserver, self, selector, observer, action, name, object);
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
