/*
 * Turns calls on the application wrapper into messages to the native NSApplication object. Wrapper
 * arguments are unpacked to native ids, strings become native strings, and most object answers are
 * wrapped again. The unpackers differ in strictness: idOf serves arguments a call does not insist
 * on, requiredIdOf those it demands, and nonNilIdOf refuses a wrapper of nil as well. Some
 * messages go through sendSupported, many of them behind a Carbon version check that makes the
 * call a no-op, or gives a default answer, on older systems.
 */
#include "native/appkit/NSApplication.h"

#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Unsupported.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/SystemVersion.h"
#include "native/core/Wrapping.h"
#include "native/corefoundation/CFArray.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImage.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

// The class is looked up on the first call and the answer kept for the life of the program.
Class NSApplication::ClassRef() {
  static const Class found = NSClassFromString("NSApplication");
  return found;
}

// The native `sharedApplication` creates the application object when there is none yet, so the
// first call here may be what starts AppKit's connection to the window server. Later calls share
// the one wrapper.
std::shared_ptr<NSApplication> NSApplication::App() {
  static const std::shared_ptr<NSApplication> shared =
      wrapAlways<NSApplication>(objc::send<::id, "sharedApplication">(ClassRef()));
  return shared;
}

std::string NSApplication::NSEventTrackingRunLoopMode() { return StringConstant("NSEventTrackingRunLoopMode"); }
std::string NSApplication::NSModalPanelRunLoopMode() { return StringConstant("NSModalPanelRunLoopMode"); }

template <objc::Name N>
void NSApplication::sendAsSender() {
  // Action messages take the sender as their one argument, and the application names itself. `N`
  // must therefore be a selector with exactly one colon; messages without an argument are sent
  // directly instead.
  sendIfAnswered<void, N>(Id(), Id());
}

void NSApplication::AbortModal() { sendIfAnswered<void, "abortModal">(Id()); }
void NSApplication::Activate(bool ignoringOtherApps) {
  // BOOL is a character type on some platforms, so each flag is cast to what the native method
  // declares.
  sendIfAnswered<void, "activateIgnoringOtherApps:">(Id(), static_cast<BOOL>(ignoringOtherApps));
}
void NSApplication::ActivateContextHelpMode() { sendAsSender<"activateContextHelpMode:">(); }
void NSApplication::AddWindowsItem(const std::shared_ptr<NSWindow>& window, const std::string& title,
                                   bool isFileName) {
  // Leaves the work to the overload below, which also serves callers that hold only a native
  // window.
  AddWindowsItem(idOf(window), title, isFileName);
}
void NSApplication::AddWindowsItem(::id window, const std::string& title, bool isFileName) {
  sendIfAnswered<void, "addWindowsItem:title:filename:">(Id(), window, objc::string(title),
                                                        static_cast<BOOL>(isFileName));
}
void NSApplication::ArrangeInFront() { sendAsSender<"arrangeInFront:">(); }
void NSApplication::CancelUserAttentionRequest(std::int64_t request) {
  // `request` is the number RequestUserAttention answered for the request to be withdrawn.
  sendIfAnswered<void, "cancelUserAttentionRequest:">(Id(), request);
}
// requiredIdOf alone is not enough here: a wrapper can exist and still hold nil, hence the second
// check on both ids. The delegate, selector and context are passed on unchecked; the context comes
// back to the did-end selector, so what it points to must live until the sheet has ended.
void NSApplication::BeginSheet(const std::shared_ptr<NSWindow>& sheet, const std::shared_ptr<NSWindow>& documentWindow,
                               ::id modalDelegate, SEL didEndSelector, void* contextInfo) {
  ::id sheetWindow = requiredIdOf(sheet, "BeginSheet");
  ::id modalFor = requiredIdOf(documentWindow, "BeginSheet");
  // GNUstep runs a modal loop for a sheet of no window that nothing can end.
  if (sheetWindow == nullptr || modalFor == nullptr) throw NilObjectException("BeginSheet: the window is Nil");
  sendIfAnswered<void, "beginSheet:modalForWindow:modalDelegate:didEndSelector:contextInfo:">(
      Id(), sheetWindow, modalFor, modalDelegate, didEndSelector, contextInfo);
}
void NSApplication::ChangeWindowsItem(const std::shared_ptr<NSWindow>& window, const std::string& title,
                                      bool isFileName) {
  sendIfAnswered<void, "changeWindowsItem:title:filename:">(Id(), idOf(window), objc::string(title),
                                                           static_cast<BOOL>(isFileName));
}
void NSApplication::CompleteStateRestoration() {
  // The check means Lion or later, as RegisterForRemoteNotification shows by asking for Mountain
  // Lion after it. AppKit expects one such call for each ExtendStateRestoration.
  if (Carbon::IsLion()) sendSupported<void, "NSApplication", "completeStateRestoration">(Id());
}
std::shared_ptr<NSGraphicsContext> NSApplication::Context() const {
  return wrapOrNil<NSGraphicsContext>(sendIfAnswered<::id, "context">(Id()));
}
std::shared_ptr<NSEvent> NSApplication::CurrentEvent() const {
  // The native answer can be nil when no event is being handled. Test Id() as well as the pointer
  // before using the event, as StartsADrag does.
  return wrapAlways<NSEvent>(sendIfAnswered<::id, "currentEvent">(Id()));
}
std::uint32_t NSApplication::CurrentSystemPresentationOptions() const {
  // Zero is also AppKit's value for the default presentation, so an older system reads as one with
  // no special options.
  if (!Carbon::IsSnowLeopard()) return 0;
  // The native answer is 64 bits wide and is cut to the lower 32, where AppKit's option flags lie.
  return static_cast<std::uint32_t>(sendSupported<std::uint64_t, "NSApplication", "currentSystemPresentationOptions">(Id()));
}
void NSApplication::Deactivate() { sendIfAnswered<void, "deactivate">(Id()); }
void NSApplication::DisableRelaunchOnLogin() {
  // AppKit counts these calls: each one needs its own EnableRelaunchOnLogin before the program is
  // relaunched at login again.
  if (Carbon::IsLion()) sendSupported<void, "NSApplication", "disableRelaunchOnLogin">(Id());
}
void NSApplication::DiscardEventsBeforeEvents(std::uint64_t mask, const std::shared_ptr<NSEvent>& lastEvent) {
  ::id last = requiredIdOf(lastEvent, "DiscardEventsBeforeEvents");
  // Only events that match `mask` and were queued before `last` are dropped; later ones stay for
  // NextEvent.
  sendIfAnswered<void, "discardEventsMatchingMask:beforeEvent:">(Id(), mask, last);
}
std::shared_ptr<NSDockTile> NSApplication::DockTile() const {
  // Callers must expect a null pointer: it is the answer on every system before Leopard.
  if (!Carbon::IsLeopard()) return nullptr;
  return wrapOrNil<NSDockTile>(sendSupported<::id, "NSApplication", "dockTile">(Id()));
}
void NSApplication::EnableRelaunchOnLogin() {
  if (Carbon::IsLion()) sendSupported<void, "NSApplication", "enableRelaunchOnLogin">(Id());
}
void NSApplication::EndSheet(const std::shared_ptr<NSWindow>& sheet) {
  sendIfAnswered<void, "endSheet:">(Id(), requiredIdOf(sheet, "EndSheet"));
}
void NSApplication::EndSheet(const std::shared_ptr<NSWindow>& sheet, std::int64_t returnCode) {
  // The code reaches the did-end selector given to BeginSheet as its return code.
  sendIfAnswered<void, "endSheet:returnCode:">(Id(), requiredIdOf(sheet, "EndSheet"), returnCode);
}
void NSApplication::ExtendStateRestoration() {
  if (Carbon::IsLion()) sendSupported<void, "NSApplication", "extendStateRestoration">(Id());
}
void NSApplication::Hide() { sendAsSender<"hide:">(); }
void NSApplication::HideOtherApplications() { sendAsSender<"hideOtherApplications:">(); }
bool NSApplication::IsActive() const { return sendIfAnswered<BOOL, "isActive">(Id()) != 0; }
bool NSApplication::IsFullKeyboardAccessEnabled() const {
  return sendSupported<BOOL, "NSApplication", "isFullKeyboardAccessEnabled">(Id()) != 0;
}
bool NSApplication::IsHidden() const { return sendIfAnswered<BOOL, "isHidden">(Id()) != 0; }
bool NSApplication::IsRunning() const { return sendIfAnswered<BOOL, "isRunning">(Id()) != 0; }
std::shared_ptr<NSWindow> NSApplication::KeyWindow() const {
  // AppKit has no key window while the program is inactive, so the native answer may be nil; the
  // same holds for the main window below.
  return wrapAlways<NSWindow>(sendIfAnswered<::id, "keyWindow">(Id()));
}
std::shared_ptr<NSWindow> NSApplication::MainWindow() const {
  return wrapAlways<NSWindow>(sendIfAnswered<::id, "mainWindow">(Id()));
}
void NSApplication::MiniaturizeAll() { sendAsSender<"miniaturizeAll:">(); }
std::shared_ptr<NSWindow> NSApplication::ModalWindow() const {
  // Nil natively whenever no modal loop is running.
  return wrapAlways<NSWindow>(sendIfAnswered<::id, "modalWindow">(Id()));
}
// Waits until an event matching `mask` arrives or `expiration` passes; in the latter case the
// native answer is nil. With `dequeue` false the event stays in the queue, and the next call with
// the same mask finds it again. Both ids are fetched before the send, so a refused argument leaves
// the queue untouched.
std::shared_ptr<NSEvent> NSApplication::NextEvent(std::uint64_t mask, const std::shared_ptr<NSDate>& expiration,
                                                  const std::shared_ptr<NSString>& mode, bool dequeue) {
  // GNUstep asserts on a nil mode in its run loop: a wrapper of nil is refused as Nil is.
  ::id until = nonNilIdOf(expiration, "NextEvent: the expiration is Nil");
  ::id inMode = nonNilIdOf(mode, "NextEvent: the mode is Nil");
  return wrapAlways<NSEvent>(sendIfAnswered<::id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
      Id(), mask, until, inMode, static_cast<BOOL>(dequeue)));
}
std::shared_ptr<NSArray> NSApplication::OrderedDocuments() const {
  return wrapAlways<NSArray>(sendIfAnswered<::id, "orderedDocuments">(Id()));
}
std::shared_ptr<NSArray> NSApplication::OrderedWindows() const {
  return wrapAlways<NSArray>(sendIfAnswered<::id, "orderedWindows">(Id()));
}
void NSApplication::OrderFrontCharacterPalette() { sendAsSender<"orderFrontCharacterPalette:">(); }
void NSApplication::OrderFrontColorPanel() { sendAsSender<"orderFrontColorPanel:">(); }
void NSApplication::OrderFrontStandardAboutPanel() { sendAsSender<"orderFrontStandardAboutPanel:">(); }
void NSApplication::OrderFrontStandardAboutPanel(const std::shared_ptr<NSDictionary>& options) {
  sendIfAnswered<void, "orderFrontStandardAboutPanelWithOptions:">(Id(), idOf(options));
}
void NSApplication::PostEvent(const std::shared_ptr<NSEvent>& event, bool atStart) {
  ::id posted = requiredIdOf(event, "PostEvent");
  // With `atStart` the event goes to the front of the queue and is the next one a matching
  // NextEvent finds; otherwise it waits behind those already queued.
  sendIfAnswered<void, "postEvent:atStart:">(Id(), posted, static_cast<BOOL>(atStart));
}
void NSApplication::PreventWindowOrdering() { sendIfAnswered<void, "preventWindowOrdering">(Id()); }
void NSApplication::RegisterForRemoteNotification(NSRemoteNotificationType types) {
  if (!Carbon::IsLion()) return;
  const auto value = static_cast<std::int64_t>(types);
  // On Lion the values 2 and 3 are dropped without a message while 1 is sent; from Mountain Lion
  // on this line stops nothing.
  if ((value == 2 || value == 3) && !Carbon::IsMountainLion()) return;
  sendSupported<void, "NSApplication", "registerForRemoteNotificationTypes:">(Id(), static_cast<std::int64_t>(types));
}
void NSApplication::RegisterServices() {}
void NSApplication::RemoveWindowsItem(const std::shared_ptr<NSWindow>& window) {
  sendIfAnswered<void, "removeWindowsItem:">(Id(), idOf(window));
}
void NSApplication::ReplyToApplicationShouldTerminate(bool shouldTerminate) {
  // Completes a quit that the application delegate put off by answering "later"; until this reply
  // AppKit keeps waiting, so each such answer needs one.
  sendIfAnswered<void, "replyToApplicationShouldTerminate:">(Id(), static_cast<BOOL>(shouldTerminate));
}
std::int64_t NSApplication::RequestUserAttention(NSRequestUserAttentionType type) {
  // Keep the answer: it is what CancelUserAttentionRequest needs. The enum is passed by value, so
  // its numbers must be the native ones.
  return sendIfAnswered<std::int64_t, "requestUserAttention:">(Id(), static_cast<std::int64_t>(type));
}
std::int64_t NSApplication::RunModalForWindow(const std::shared_ptr<NSWindow>& window) {
  // Does not return until the modal loop ends; a code given to StopModal comes back as the answer.
  return sendIfAnswered<std::int64_t, "runModalForWindow:">(Id(), requiredIdOf(window, "RunModalForWindow"));
}
void NSApplication::RunPageLayout() { sendAsSender<"runPageLayout:">(); }
void NSApplication::SendEvent(const std::shared_ptr<NSEvent>& event) {
  // An event taken out with NextEvent reaches its window only through this call, so a hand-written
  // event loop needs both.
  sendIfAnswered<void, "sendEvent:">(Id(), requiredIdOf(event, "SendEvent"));
}
void NSApplication::SetWindowsNeedUpdate(bool value) {
  sendIfAnswered<void, "setWindowsNeedUpdate:">(Id(), static_cast<BOOL>(value));
}
void NSApplication::ShowHelp() { sendAsSender<"showHelp:">(); }
void NSApplication::StopModal() { sendIfAnswered<void, "stopModal">(Id()); }
void NSApplication::StopModal(std::int64_t returnCode) { sendIfAnswered<void, "stopModalWithCode:">(Id(), returnCode); }
// AppKit ends the process itself unless the delegate refuses, so code after this call may never
// run.
void NSApplication::Terminate() { sendAsSender<"terminate:">(); }
void NSApplication::Unhide() { sendAsSender<"unhide:">(); }
void NSApplication::UnhideAllApplications() { sendAsSender<"unhideAllApplications:">(); }
// Unlike its neighbours this message has no sender argument, so it cannot go through sendAsSender.
void NSApplication::UnhideWithoutActivation() { sendIfAnswered<void, "unhideWithoutActivation">(Id()); }
void NSApplication::UnregisterForRemoteNotifications() {
  if (Carbon::IsLion()) sendSupported<void, "NSApplication", "unregisterForRemoteNotifications">(Id());
}
void NSApplication::UpdateWindows() { sendIfAnswered<void, "updateWindows">(Id()); }
void NSApplication::UpdateWindowsItem(const std::shared_ptr<NSWindow>& window) {
  sendIfAnswered<void, "updateWindowsItem:">(Id(), requiredIdOf(window, "UpdateWindowsItem"));
}
NSApplication::NSUserInterfaceLayoutDirection NSApplication::UserInterfaceLayoutDirection() const {
  // Systems before Snow Leopard are not asked and count as left to right.
  if (!Carbon::IsSnowLeopard()) return NSUserInterfaceLayoutDirection::LeftToRight;
  return static_cast<NSUserInterfaceLayoutDirection>(
      sendSupported<std::int64_t, "NSApplication", "userInterfaceLayoutDirection">(Id()));
}
::id NSApplication::ValidRequestorForType(const std::string& sendType, const std::string& returnType) const {
  // The answer is handed out as a bare native object, since a responder of any class may offer the
  // types.
  return sendIfAnswered<::id, "validRequestorForSendType:returnType:">(Id(), objc::string(sendType),
                                                                       objc::string(returnType));
}
std::shared_ptr<NSWindow> NSApplication::Window(std::int64_t windowNumber) const {
  // A number that belongs to none of the program's windows gives a nil native answer, so the
  // result has to be tested.
  return wrapOrNil<NSWindow>(sendIfAnswered<::id, "windowWithWindowNumber:">(Id(), windowNumber));
}
std::shared_ptr<CoreFoundation::CFArray> NSApplication::Windows() const {
  ::id windows = sendIfAnswered<::id, "windows">(Id());
  // NSArray and CFArray are toll-free bridged, so a cast is all the conversion there is. By
  // Cocoa's naming rule `windows` passes no ownership to its caller.
  return std::make_shared<CoreFoundation::CFArray>(static_cast<CFTypeRef>(windows), false);
}

std::int64_t NSApplication::ActivationPolicy() const { return sendSupported<std::int64_t, "NSApplication", "activationPolicy">(Id()); }
void NSApplication::ActivationPolicy(std::int64_t value) {
  sendSupported<void, "NSApplication", "setActivationPolicy:">(Id(), value);
}
std::shared_ptr<NSMenu> NSApplication::HelpMenu() const {
  return wrapOrNil<NSMenu>(sendSupported<::id, "NSApplication", "helpMenu">(Id()));
}
void NSApplication::HelpMenu(const std::shared_ptr<NSMenu>& value) {
  // Before Snow Leopard the menu is dropped without a message.
  if (Carbon::IsSnowLeopard()) sendSupported<void, "NSApplication", "setHelpMenu:">(Id(), idOf(value));
}
std::shared_ptr<NSImage> NSApplication::IconImage() const {
  return wrapOrNil<NSImage>(sendIfAnswered<::id, "applicationIconImage">(Id()));
}
void NSApplication::IconImage(const std::shared_ptr<NSImage>& value) {
  // A nil image makes AppKit return to the icon from the program's bundle.
  sendIfAnswered<void, "setApplicationIconImage:">(Id(), idOf(value));
}
std::shared_ptr<NSMenu> NSApplication::MainMenu() const {
  return wrapOrNil<NSMenu>(sendIfAnswered<::id, "mainMenu">(Id()));
}
void NSApplication::MainMenu(const std::shared_ptr<NSMenu>& value) {
  sendIfAnswered<void, "setMainMenu:">(Id(), idOf(value));
}
std::uint32_t NSApplication::PresentationOptions() const {
  // Getter and setter both use objc::NativeEnum, so that the width of the native type is settled
  // in one place; the public type stays 32 bits.
  return sendIfAnswered<objc::NativeEnum, "presentationOptions">(Id());
}
void NSApplication::PresentationOptions(std::uint32_t value) {
  // AppKit raises an exception for combinations it does not allow, such as a hidden menu bar with
  // the Dock still showing.
  sendIfAnswered<void, "setPresentationOptions:">(Id(), static_cast<objc::NativeEnum>(value));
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
  // This is the menu that AddWindowsItem, ChangeWindowsItem and RemoveWindowsItem work on, and
  // AppKit adds entries for open windows to it by itself.
  sendIfAnswered<void, "setWindowsMenu:">(Id(), idOf(value));
}

}  // namespace Cocoa
