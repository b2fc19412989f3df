// The notification wrappers' place in the wrapper factory.
#pragma once

namespace Cocoa {

// Installs the platform's user-notification classes and registers the notification wrapper with
// the wrapper factory; later calls do nothing.
void RegisterNotificationWrappers();

}  // namespace Cocoa
