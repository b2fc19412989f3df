// The observing workspace: each notification of the workspace centre becomes one event, its
// payload read from the user information (NilObjectException for a payload without any).
#include "native/appkit/NSWorkspace.h"

#include "native/core/NotificationObserver.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "native/services/NSNotification.h"
#include "native/services/NSURL.h"
#include "native/system/NSRunningApplication.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

#include <array>
#include <string_view>

namespace Cocoa {

namespace {

// Selects which user information entries the handler reads and which member pointer of the row it
// follows. Rename and FileOperation follow none, as each raises one fixed event.
enum class Payload { None, Application, Volume, Rename, FileOperation };

// A literal name, its payload and the event it raises (the member of its payload's kind).
struct Row {
  // A view is enough because the names are string literals, which live as long as the program.
  std::string_view name;
  Payload payload;
  // The handler follows the pointer that belongs to the row's payload without testing it, so a row
  // of kind None must set plain, Application must set application and Volume must set volume.
  // Following a null member pointer is undefined behaviour.
  NSWorkspace::Plain NSWorkspace::*plain = nullptr;
  NSWorkspace::Application NSWorkspace::*application = nullptr;
  NSWorkspace::Volume NSWorkspace::*volume = nullptr;
};

using W = NSWorkspace;

// The size is written out and has to grow with each added row. Too many rows fail to compile, but
// too few compile and leave rows with an empty name, payload None and a null plain pointer.
const std::array<Row, 21> rows = {{
    {"NSWorkspaceWillLaunchApplicationNotification", Payload::Application, nullptr, &W::NSWorkspaceWillLaunchApplicationNotification},
    {"NSWorkspaceDidLaunchApplicationNotification", Payload::Application, nullptr, &W::NSWorkspaceDidLaunchApplicationNotification},
    {"NSWorkspaceDidTerminateApplicationNotification", Payload::Application, nullptr,
     &W::NSWorkspaceDidTerminateApplicationNotification},
    {"NSWorkspaceSessionDidBecomeActiveNotification", Payload::None, &W::NSWorkspaceSessionDidBecomeActiveNotification},
    {"NSWorkspaceSessionDidResignActiveNotification", Payload::None, &W::NSWorkspaceSessionDidResignActiveNotification},
    {"NSWorkspaceDidHideApplicationNotification", Payload::Application, nullptr, &W::NSWorkspaceDidHideApplicationNotification},
    {"NSWorkspaceDidUnhideApplicationNotification", Payload::Application, nullptr, &W::NSWorkspaceDidUnhideApplicationNotification},
    {"NSWorkspaceDidActivateApplicationNotification", Payload::Application, nullptr,
     &W::NSWorkspaceDidActivateApplicationNotification},
    {"NSWorkspaceDidDeactivateApplicationNotification", Payload::Application, nullptr,
     &W::NSWorkspaceDidDeactivateApplicationNotification},
    {"NSWorkspaceDidRenameVolumeNotification", Payload::Rename},
    {"NSWorkspaceDidMountNotification", Payload::Volume, nullptr, nullptr, &W::NSWorkspaceDidMountNotification},
    {"NSWorkspaceWillUnmountNotification", Payload::Volume, nullptr, nullptr, &W::NSWorkspaceWillUnmountNotification},
    {"NSWorkspaceDidUnmountNotification", Payload::Volume, nullptr, nullptr, &W::NSWorkspaceDidUnmountNotification},
    {"NSWorkspaceDidPerformFileOperationNotification", Payload::FileOperation},
    {"NSWorkspaceDidChangeFileLabelsNotification", Payload::None, &W::NSWorkspaceDidChangeFileLabelsNotification},
    {"NSWorkspaceActiveSpaceDidChangeNotification", Payload::None, &W::NSWorkspaceActiveSpaceDidChangeNotification},
    {"NSWorkspaceDidWakeNotification", Payload::None, &W::NSWorkspaceDidWakeNotification},
    {"NSWorkspaceWillPowerOffNotification", Payload::None, &W::NSWorkspaceWillPowerOffNotification},
    {"NSWorkspaceWillSleepNotification", Payload::None, &W::NSWorkspaceWillSleepNotification},
    {"NSWorkspaceScreensDidSleepNotification", Payload::None, &W::NSWorkspaceScreensDidSleepNotification},
    {"NSWorkspaceScreensDidWakeNotification", Payload::None, &W::NSWorkspaceScreensDidWakeNotification},
}};

// The entry of the user information under `key`; nil without user information.
::id entry(::id userInfo, const std::shared_ptr<NSString>& key) {
  return objc::send<::id, "objectForKey:">(userInfo, key->Id());
}

std::string nameEntry(::id userInfo, const std::shared_ptr<NSString>& key) { return objc::text(entry(userInfo, key)); }

std::shared_ptr<NSURL> urlEntry(::id userInfo, const std::shared_ptr<NSString>& key) {
  // Makes a wrapper even when the entry is missing, so event handlers receive a non-null pointer
  // that may hold nil.
  return std::make_shared<NSURL>(entry(userInfo, key), false);
}

template <class Event, class... A>
void raise(const Event& event, A&&... arguments) {
  // An event without a handler is skipped, as calling an empty one would fail. The arguments are
  // evaluated before this test, so the payload is read and wrapped even when nobody listens.
  if (event) event(std::forward<A>(arguments)...);
}

}  // namespace

// The base holds no native object: this instance only listens, and RegisterNotifications reaches
// the platform's workspace through sharedId. Mode 0 selects the separate named events.
NSWorkspace::NSWorkspace() : NSObject(nullptr, false) { RegisterNotifications(0); }

NSWorkspace::~NSWorkspace() = default;

void NSWorkspace::RegisterNotifications(std::int64_t mode) {
  ::id center = objc::send<::id, "notificationCenter">(sharedId());
  // Without a centre nothing is registered, and an observer stored by an earlier call stays in
  // place.
  if (center == nullptr) return;
  auto observer = NotificationObserver::Create(center);
  // Mode 0 sorts notifications into named events and mode 1 passes each on unsorted; any other
  // mode registers an observer with no handler set. The lambda captures this as a raw pointer, so
  // the workspace must still exist whenever the handler runs.
  if (mode == 0 || mode == 1) {
    observer->HandleNotification = [this, mode](const std::shared_ptr<NSNotification>& notification) {
      if (mode == 0) handle_NSWorkspaceNotification(notification);
      else handle_globalNSWorkspaceNotification(notification);
    };
  }
  // Registered only after the handler is set, so that no notification can arrive before there is
  // something to receive it.
  observer->Register("", nullptr);
  // Storing the observer keeps it alive after this method returns; a second call replaces the one
  // held before.
  observer_NSWorkspaceNotification = observer;
}

void NSWorkspace::handle_globalNSWorkspaceNotification(const std::shared_ptr<NSNotification>& notification) {
  raise(globalNSWorkspaceNotification, notification);
}

void NSWorkspace::handle_NSWorkspaceNotification(const std::shared_ptr<NSNotification>& notification) {
  if (notification == nullptr) throw NilObjectException("NSWorkspace: the notification is Nil");
  const std::string name = notification->Name();
  const Row* row = nullptr;
  // The first matching row wins, so a second row with the same name would have no effect.
  for (const auto& each : rows) {
    if (row == nullptr && each.name == name) row = &each;
  }
  // A name outside the table is not an error: the notification goes unread to the catch-all event.
  if (row == nullptr) {
    raise(NSWorkspaceOtherNotification, notification);
    return;
  }
  ::id userInfo = objc::send<::id, "userInfo">(notification->Id());
  // Checked once here, before any entry is read. Only the presence of the dictionary is tested; a
  // single missing key still leads to a nil entry further down. Rows of kind None never read the
  // dictionary and may arrive without one.
  if (row->payload != Payload::None && userInfo == nullptr)
    throw NilObjectException("NSWorkspace: " + name + " carries no user information");
  switch (row->payload) {
    case Payload::None:
      raise(this->*(row->plain), notification);
      break;
    case Payload::Application:
      // The application wrapper is made without a nil test, so a handler gets a non-null pointer
      // even if the entry is missing.
      raise(this->*(row->application), notification,
            std::make_shared<NSRunningApplication>(entry(userInfo, NSWorkspaceApplicationKey()), false));
      break;
    case Payload::Volume: {
      const std::string volumeName = nameEntry(userInfo, NSWorkspaceVolumeLocalizedNameKey());
      raise(this->*(row->volume), notification, urlEntry(userInfo, NSWorkspaceVolumeURLKey()), volumeName);
      break;
    }
    // The plain volume keys hold the new state and the "Old" keys the previous one, while the
    // event takes old before new. Renaming "Data" to "Backup" therefore raises the event with the
    // old URL, "Data", the new URL and "Backup".
    case Payload::Rename: {
      const std::string newName = nameEntry(userInfo, NSWorkspaceVolumeLocalizedNameKey());
      auto newURL = urlEntry(userInfo, NSWorkspaceVolumeURLKey());
      const std::string oldName = nameEntry(userInfo, NSWorkspaceVolumeOldLocalizedNameKey());
      auto oldURL = urlEntry(userInfo, NSWorkspaceVolumeOldURLKey());
      raise(NSWorkspaceDidRenameVolumeNotification, notification, oldURL, oldName, newURL, newName);
      break;
    }
    case Payload::FileOperation: {
      // The key is spelled out as a literal, unlike the other payloads, which use key accessors.
      // The number is read as 32 bits and widened to the 64 bits that the event takes.
      NSNumber number(entry(userInfo, std::make_shared<NSString>("NSOperationNumber")), false);
      raise(NSWorkspaceDidPerformFileOperationNotification, notification, static_cast<std::int64_t>(number.Int32Value()));
      break;
    }
  }
}

}  // namespace Cocoa
