/*
 * Installs the callbacks that decide how the program's notifications are shown and what a click on
 * one does.
 */
#include "common/MyNotificationCenter.h"

#include "native/appkit/NSApplication.h"

namespace NotificationCenter {

namespace {

using Activation = Cocoa::NSUserNotification::NSUserNotificationActivationType;

void bringToFront(const Cocoa::NSUserNotificationCenter::Notification& notification) {
  const Activation how = notification->ActivationType();
  // Activations of other kinds leave the program where it is.
  if (how != Activation::ContentsClicked && how != Activation::ActionButtonClicked) return;
  auto application = Cocoa::NSApplication::App();
  if (!application->IsActive()) application->Activate(true);
}

}  // namespace

MyNotificationCenter::MyNotificationCenter() {
  // The callbacks are set during construction, so a centre made by Register has them before Notify
  // can deliver through it.
  DidActivateNotification = bringToFront;
  DidDeliverNotification = [](const Notification&) {};
  // Answering true shows the notification even while the program is active.
  ShouldPresentNotificationInForeground = [](const Notification&) { return true; };
}

}  // namespace NotificationCenter
