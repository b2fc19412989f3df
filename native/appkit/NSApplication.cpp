#include "native/appkit/NSApplication.h"

#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSApplication> NSApplication::App() {
  static const std::shared_ptr<NSApplication> shared =
      wrapAlways<NSApplication>(objc::send<::id, "sharedApplication">(NSClassFromString("NSApplication")));
  return shared;
}

std::string NSApplication::NSEventTrackingRunLoopMode() { return StringConstant("NSEventTrackingRunLoopMode"); }
std::string NSApplication::NSModalPanelRunLoopMode() { return StringConstant("NSModalPanelRunLoopMode"); }

template <objc::Name N>
void NSApplication::sendAsSender() {
  sendIfAnswered<void, N>(Id(), Id());
}

void NSApplication::AbortModal() { sendIfAnswered<void, "abortModal">(Id()); }
void NSApplication::Activate(bool ignoringOtherApps) {
  sendIfAnswered<void, "activateIgnoringOtherApps:">(Id(), static_cast<BOOL>(ignoringOtherApps));
}
void NSApplication::ActivateContextHelpMode() { sendAsSender<"activateContextHelpMode:">(); }
void NSApplication::AddWindowsItem(::id window, const std::string& title, bool isFileName) {
  sendIfAnswered<void, "addWindowsItem:title:filename:">(Id(), window, objc::string(title),
                                                        static_cast<BOOL>(isFileName));
}
void NSApplication::ArrangeInFront() { sendAsSender<"arrangeInFront:">(); }
void NSApplication::CancelUserAttentionRequest(std::int64_t request) {
  sendIfAnswered<void, "cancelUserAttentionRequest:">(Id(), request);
}
void NSApplication::ChangeWindowsItem(::id window, const std::string& title, bool isFileName) {
  sendIfAnswered<void, "changeWindowsItem:title:filename:">(Id(), window, objc::string(title),
                                                           static_cast<BOOL>(isFileName));
}
void NSApplication::CompleteStateRestoration() { sendIfAnswered<void, "completeStateRestoration">(Id()); }
std::shared_ptr<NSEvent> NSApplication::CurrentEvent() const {
  return wrapAlways<NSEvent>(sendIfAnswered<::id, "currentEvent">(Id()));
}
std::uint32_t NSApplication::CurrentSystemPresentationOptions() const {
  return static_cast<std::uint32_t>(sendIfAnswered<std::uint64_t, "currentSystemPresentationOptions">(Id()));
}
void NSApplication::Deactivate() { sendIfAnswered<void, "deactivate">(Id()); }
void NSApplication::DisableRelaunchOnLogin() { sendIfAnswered<void, "disableRelaunchOnLogin">(Id()); }
void NSApplication::DiscardEventsBeforeEvents(std::uint64_t mask, const std::shared_ptr<NSEvent>& lastEvent) {
  ::id last = requiredIdOf(lastEvent, "DiscardEventsBeforeEvents");
  sendIfAnswered<void, "discardEventsMatchingMask:beforeEvent:">(Id(), mask, last);
}
void NSApplication::EnableRelaunchOnLogin() { sendIfAnswered<void, "enableRelaunchOnLogin">(Id()); }
void NSApplication::ExtendStateRestoration() { sendIfAnswered<void, "extendStateRestoration">(Id()); }
void NSApplication::Hide() { sendAsSender<"hide:">(); }
void NSApplication::HideOtherApplications() { sendAsSender<"hideOtherApplications:">(); }
bool NSApplication::IsActive() const { return sendIfAnswered<BOOL, "isActive">(Id()) != 0; }
bool NSApplication::IsFullKeyboardAccessEnabled() const {
  return sendIfAnswered<BOOL, "isFullKeyboardAccessEnabled">(Id()) != 0;
}
bool NSApplication::IsHidden() const { return sendIfAnswered<BOOL, "isHidden">(Id()) != 0; }
bool NSApplication::IsRunning() const { return sendIfAnswered<BOOL, "isRunning">(Id()) != 0; }
void NSApplication::MiniaturizeAll() { sendAsSender<"miniaturizeAll:">(); }
void NSApplication::OrderFrontCharacterPalette() { sendAsSender<"orderFrontCharacterPalette:">(); }
void NSApplication::OrderFrontColorPanel() { sendAsSender<"orderFrontColorPanel:">(); }
void NSApplication::OrderFrontStandardAboutPanel() { sendAsSender<"orderFrontStandardAboutPanel:">(); }
void NSApplication::PostEvent(const std::shared_ptr<NSEvent>& event, bool atStart) {
  ::id posted = requiredIdOf(event, "PostEvent");
  sendIfAnswered<void, "postEvent:atStart:">(Id(), posted, static_cast<BOOL>(atStart));
}
void NSApplication::PreventWindowOrdering() { sendIfAnswered<void, "preventWindowOrdering">(Id()); }
void NSApplication::RegisterForRemoteNotification(NSRemoteNotificationType types) {
  sendIfAnswered<void, "registerForRemoteNotificationTypes:">(Id(), static_cast<std::int64_t>(types));
}
void NSApplication::RegisterServices() {}
void NSApplication::RemoveWindowsItem(::id window) { sendIfAnswered<void, "removeWindowsItem:">(Id(), window); }
void NSApplication::ReplyToApplicationShouldTerminate(bool shouldTerminate) {
  sendIfAnswered<void, "replyToApplicationShouldTerminate:">(Id(), static_cast<BOOL>(shouldTerminate));
}
std::int64_t NSApplication::RequestUserAttention(NSRequestUserAttentionType type) {
  return sendIfAnswered<std::int64_t, "requestUserAttention:">(Id(), static_cast<std::int64_t>(type));
}
void NSApplication::RunPageLayout() { sendAsSender<"runPageLayout:">(); }
void NSApplication::SendEvent(const std::shared_ptr<NSEvent>& event) {
  sendIfAnswered<void, "sendEvent:">(Id(), requiredIdOf(event, "SendEvent"));
}
void NSApplication::SetWindowsNeedUpdate(bool value) {
  sendIfAnswered<void, "setWindowsNeedUpdate:">(Id(), static_cast<BOOL>(value));
}
void NSApplication::ShowHelp() { sendAsSender<"showHelp:">(); }
void NSApplication::StopModal() { sendIfAnswered<void, "stopModal">(Id()); }
void NSApplication::StopModal(std::int64_t returnCode) { sendIfAnswered<void, "stopModalWithCode:">(Id(), returnCode); }
void NSApplication::Terminate() { sendAsSender<"terminate:">(); }
void NSApplication::Unhide() { sendAsSender<"unhide:">(); }
void NSApplication::UnhideAllApplications() { sendAsSender<"unhideAllApplications:">(); }
void NSApplication::UnhideWithoutActivation() { sendIfAnswered<void, "unhideWithoutActivation">(Id()); }
void NSApplication::UnregisterForRemoteNotifications() {
  sendIfAnswered<void, "unregisterForRemoteNotifications">(Id());
}
void NSApplication::UpdateWindows() { sendIfAnswered<void, "updateWindows">(Id()); }
NSApplication::NSUserInterfaceLayoutDirection NSApplication::UserInterfaceLayoutDirection() const {
  return static_cast<NSUserInterfaceLayoutDirection>(
      sendIfAnswered<std::int64_t, "userInterfaceLayoutDirection">(Id()));
}
::id NSApplication::ValidRequestorForType(const std::string& sendType, const std::string& returnType) const {
  return sendIfAnswered<::id, "validRequestorForSendType:returnType:">(Id(), objc::string(sendType),
                                                                       objc::string(returnType));
}

std::int64_t NSApplication::ActivationPolicy() const { return sendIfAnswered<std::int64_t, "activationPolicy">(Id()); }
void NSApplication::ActivationPolicy(std::int64_t value) {
  sendIfAnswered<void, "setActivationPolicy:">(Id(), value);
}
std::shared_ptr<NSMenu> NSApplication::HelpMenu() const {
  return wrapOrNil<NSMenu>(sendIfAnswered<::id, "helpMenu">(Id()));
}
void NSApplication::HelpMenu(const std::shared_ptr<NSMenu>& value) {
  sendIfAnswered<void, "setHelpMenu:">(Id(), idOf(value));
}
std::shared_ptr<NSMenu> NSApplication::MainMenu() const {
  return wrapOrNil<NSMenu>(sendIfAnswered<::id, "mainMenu">(Id()));
}
void NSApplication::MainMenu(const std::shared_ptr<NSMenu>& value) {
  sendIfAnswered<void, "setMainMenu:">(Id(), idOf(value));
}
std::uint32_t NSApplication::PresentationOptions() const {
  return static_cast<std::uint32_t>(sendIfAnswered<std::uint64_t, "presentationOptions">(Id()));
}
void NSApplication::PresentationOptions(std::uint32_t value) {
  sendIfAnswered<void, "setPresentationOptions:">(Id(), static_cast<std::uint64_t>(value));
}
std::shared_ptr<NSMenu> NSApplication::ServicesMenu() const {
  return wrapOrNil<NSMenu>(sendIfAnswered<::id, "servicesMenu">(Id()));
}
void NSApplication::ServicesMenu(const std::shared_ptr<NSMenu>& value) {
  sendIfAnswered<void, "setServicesMenu:">(Id(), idOf(value));
}
::id NSApplication::ServicesProvider() const { return sendIfAnswered<::id, "servicesProvider">(Id()); }
void NSApplication::ServicesProvider(::id value) { sendIfAnswered<void, "setServicesProvider:">(Id(), value); }
std::shared_ptr<NSMenu> NSApplication::WindowsMenu() const {
  return wrapOrNil<NSMenu>(sendIfAnswered<::id, "windowsMenu">(Id()));
}
void NSApplication::WindowsMenu(const std::shared_ptr<NSMenu>& value) {
  sendIfAnswered<void, "setWindowsMenu:">(Id(), idOf(value));
}

}  // namespace Cocoa
