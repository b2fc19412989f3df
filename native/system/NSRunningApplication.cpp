/*
 * Finds running applications and reads or changes their state through AppKit's
 * NSRunningApplication. The static methods ask the class object for an application and wrap the
 * answer, with nullptr for nil. The instance methods each send a message to the wrapped object, so
 * nothing is cached in C++ and two calls in a row may differ as the application launches, hides or
 * quits.
 */
#include "native/system/NSRunningApplication.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/corefoundation/CoreFoundation.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/system/SystemWrappers.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

Class NSRunningApplication::ClassRef() {
  // Stands outside the static initialiser, so registration is requested on each call while the
  // class is looked up only once.
  RegisterSystemWrappers();
  static const Class classObject = NSClassFromString("NSRunningApplication");
  return classObject;
}

std::shared_ptr<NSRunningApplication> NSRunningApplication::CurrentApplication() {
  return wrapOrNil<NSRunningApplication>(objc::send<::id, "currentApplication">(ClassRef()));
}

// The platform's pid_t is a C int, so the 64-bit argument is narrowed to match the type the
// message expects.
std::shared_ptr<NSRunningApplication> NSRunningApplication::RunningApplication(std::int64_t processIdentifier) {
  return wrapOrNil<NSRunningApplication>(
      objc::send<::id, "runningApplicationWithProcessIdentifier:">(ClassRef(), static_cast<int>(processIdentifier)));
}

std::shared_ptr<NSRunningApplication> NSRunningApplication::RunningApplication(const std::string& bundleIdentifier) {
  ::id list = objc::send<::id, "runningApplicationsWithBundleIdentifier:">(ClassRef(), objc::string(bundleIdentifier));
  // The count is tested first because objectAtIndex: raises an exception for index 0 of an empty
  // array. With two instances running, count is 2 and the one at index 0 is answered.
  if (objc::send<unsigned long, "count">(list) == 0) return nullptr;
  // The index is written 0ul because the method takes an unsigned long; a plain 0 would be passed
  // as an int.
  return wrapOrNil<NSRunningApplication>(objc::send<::id, "objectAtIndex:">(list, 0ul));
}

void NSRunningApplication::TerminateAutomaticallyTerminableApplications() {
  objc::send<void, "terminateAutomaticallyTerminableApplications">(ClassRef());
}

bool NSRunningApplication::Activate() { return objc::send<BOOL, "activateWithOptions:">(Id(), 0ul); }
bool NSRunningApplication::ForceTerminate() { return objc::send<BOOL, "forceTerminate">(Id()); }
// The message is typed BOOL to match the platform method, but the answer is dropped; Hidden()
// shows whether the request took effect.
void NSRunningApplication::Hide() { objc::send<BOOL, "hide">(Id()); }
void NSRunningApplication::Unhide() { objc::send<BOOL, "unhide">(Id()); }
// True means that the request to quit was sent. The application may still be running, for instance
// while it asks about unsaved documents, so use Terminated() to learn that it has gone.
bool NSRunningApplication::Terminate() { return objc::send<BOOL, "terminate">(Id()); }

std::shared_ptr<Dictionary> NSRunningApplication::Operator_Convert() {
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->Value("Localized Name", LocalizedName());
  // The wrapper must already be owned by a shared_ptr, since shared_from_this throws
  // std::bad_weak_ptr for an object on the stack. The cast restores the derived type so that the
  // entry is an application and not a plain NSObject.
  dictionary->Value("NSRunningApplication object", std::static_pointer_cast<NSRunningApplication>(shared_from_this()));
  return dictionary;
}

NSRunningApplication::NSApplicationActivationPolicy NSRunningApplication::ActivationPolicy() const {
  return static_cast<NSApplicationActivationPolicy>(objc::send<long, "activationPolicy">(Id()));
}

bool NSRunningApplication::Active() const { return objc::send<BOOL, "isActive">(Id()); }

std::string NSRunningApplication::BundleIdentifier() const {
  return CoreFoundation::RetainedStringValue(objc::send<::id, "bundleIdentifier">(Id()));
}

std::shared_ptr<NSURL> NSRunningApplication::BundleURL() const {
  return wrapAlways<NSURL>(objc::send<::id, "bundleURL">(Id()));
}

NSBundle::NSBundleExecutableArchitecture NSRunningApplication::ExecutableArchitecture() const {
  return static_cast<NSBundle::NSBundleExecutableArchitecture>(objc::send<long, "executableArchitecture">(Id()));
}

// Answers nullptr when there is no URL, whereas BundleURL answers a wrapper around nil, so callers
// have to test the two differently.
std::shared_ptr<NSURL> NSRunningApplication::ExecutableURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "executableURL">(Id()));
}

bool NSRunningApplication::FinishedLaunching() const { return objc::send<BOOL, "isFinishedLaunching">(Id()); }
bool NSRunningApplication::Hidden() const { return objc::send<BOOL, "isHidden">(Id()); }
std::shared_ptr<NSImage> NSRunningApplication::Icon() const { return wrapOrNil<NSImage>(objc::send<::id, "icon">(Id())); }

std::shared_ptr<NSDate> NSRunningApplication::LaunchDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "launchDate">(Id()));
}

std::string NSRunningApplication::LocalizedName() const {
  return CoreFoundation::RetainedStringValue(objc::send<::id, "localizedName">(Id()));
}

bool NSRunningApplication::OwnsMenuBar() const { return objc::send<BOOL, "ownsMenuBar">(Id()); }
// The platform uses -1 for an application without a process identifier; widening from int keeps
// the sign, so it stays -1.
std::int64_t NSRunningApplication::ProcessIdentifier() const { return objc::send<int, "processIdentifier">(Id()); }
bool NSRunningApplication::Terminated() const { return objc::send<BOOL, "isTerminated">(Id()); }

}  // namespace Cocoa
