// The application object: activation, hiding, modal sessions, the event queue, the application's
// menus and its presentation settings. Messages the platform does not answer do nothing and answer 0.
#pragma once

#include "native/appkit/NSResponder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CoreFoundation {
class CFArray;
}

namespace Cocoa {

class NSArray;
class NSDate;
class NSDictionary;
class NSDockTile;
class NSEvent;
class NSGraphicsContext;
class NSImage;
class NSMenu;
class NSString;
class NSWindow;

class NSApplication : public NSResponder {
 public:
  enum class NSRequestUserAttentionType : std::int64_t { CriticalRequest = 0, InformationalRequest = 10 };
  enum class NSRemoteNotificationType : std::int64_t { None = 0, Badge = 1, Sound = 2, Alert = 4 };
  enum class NSUserInterfaceLayoutDirection : std::int64_t { LeftToRight = 0, RightToLeft = 1 };

  using NSResponder::NSResponder;

  // The process-wide wrapper of the shared application; the same wrapper on every call.
  static std::shared_ptr<NSApplication> App();
  static std::string NSEventTrackingRunLoopMode();
  static std::string NSModalPanelRunLoopMode();

  void AbortModal();
  void Activate(bool ignoringOtherApps);
  void ActivateContextHelpMode();
  // Window arguments: nullptr sends nil, unless the member requires a window
  // (NilObjectException, nothing sent). GNUstep refuses a nil window for the Windows menu's items:
  // its exception arrives as InvalidArgumentException.
  void AddWindowsItem(const std::shared_ptr<NSWindow>& window, const std::string& title, bool isFileName);
  virtual void AddWindowsItem(::id window, const std::string& title, bool isFileName);
  void ArrangeInFront();
  // The delegate, selector and context pass unchanged. The sheet runs until EndSheet.
  void BeginSheet(const std::shared_ptr<NSWindow>& sheet, const std::shared_ptr<NSWindow>& documentWindow,
                  ::id modalDelegate, SEL didEndSelector, void* contextInfo);
  void CancelUserAttentionRequest(std::int64_t request);
  void ChangeWindowsItem(const std::shared_ptr<NSWindow>& window, const std::string& title, bool isFileName);
  void CompleteStateRestoration();
  std::shared_ptr<NSGraphicsContext> Context() const;
  // Always a wrapper, around nil without a current event.
  std::shared_ptr<NSEvent> CurrentEvent() const;
  std::uint32_t CurrentSystemPresentationOptions() const;
  void Deactivate();
  void DisableRelaunchOnLogin();
  // NilObjectException for nullptr events.
  void DiscardEventsBeforeEvents(std::uint64_t mask, const std::shared_ptr<NSEvent>& lastEvent);
  // nullptr: this platform has no dock.
  std::shared_ptr<NSDockTile> DockTile() const;
  void EnableRelaunchOnLogin();
  void EndSheet(const std::shared_ptr<NSWindow>& sheet);
  void EndSheet(const std::shared_ptr<NSWindow>& sheet, std::int64_t returnCode);
  void ExtendStateRestoration();
  void Hide();
  void HideOtherApplications();
  bool IsActive() const;
  bool IsFullKeyboardAccessEnabled() const;
  bool IsHidden() const;
  bool IsRunning() const;
  // Always wrappers, around nil without such a window.
  std::shared_ptr<NSWindow> KeyWindow() const;
  std::shared_ptr<NSWindow> MainWindow() const;
  void MiniaturizeAll();
  std::shared_ptr<NSWindow> ModalWindow() const;
  // The next event matching `mask` before `expiration` in `mode` (both required: nullptr or a
  // wrapper of nil raises NilObjectException), a wrapper of nil when none came.
  std::shared_ptr<NSEvent> NextEvent(std::uint64_t mask, const std::shared_ptr<NSDate>& expiration,
                                     const std::shared_ptr<NSString>& mode, bool dequeue);
  // Always wrappers.
  std::shared_ptr<NSArray> OrderedDocuments() const;
  std::shared_ptr<NSArray> OrderedWindows() const;
  void OrderFrontCharacterPalette();
  void OrderFrontColorPanel();
  void OrderFrontStandardAboutPanel();
  void OrderFrontStandardAboutPanel(const std::shared_ptr<NSDictionary>& options);
  void PostEvent(const std::shared_ptr<NSEvent>& event, bool atStart);
  void PreventWindowOrdering();
  void RegisterForRemoteNotification(NSRemoteNotificationType types);
  void RegisterServices();
  void RemoveWindowsItem(const std::shared_ptr<NSWindow>& window);
  void ReplyToApplicationShouldTerminate(bool shouldTerminate);
  std::int64_t RequestUserAttention(NSRequestUserAttentionType type);
  // Runs the window modally until StopModal or AbortModal; the modal response.
  std::int64_t RunModalForWindow(const std::shared_ptr<NSWindow>& window);
  void RunPageLayout();
  void SendEvent(const std::shared_ptr<NSEvent>& event);
  void SetWindowsNeedUpdate(bool value);
  void ShowHelp();
  void StopModal();
  void StopModal(std::int64_t returnCode);
  void Terminate();
  void Unhide();
  void UnhideAllApplications();
  void UnhideWithoutActivation();
  void UnregisterForRemoteNotifications();
  void UpdateWindows();
  void UpdateWindowsItem(const std::shared_ptr<NSWindow>& window);
  NSUserInterfaceLayoutDirection UserInterfaceLayoutDirection() const;
  ::id ValidRequestorForType(const std::string& sendType, const std::string& returnType) const;
  // The window of that number, or nullptr.
  std::shared_ptr<NSWindow> Window(std::int64_t windowNumber) const;
  // The application's windows (the platform's own among them); always a wrapper.
  std::shared_ptr<CoreFoundation::CFArray> Windows() const;

  std::int64_t ActivationPolicy() const;
  void ActivationPolicy(std::int64_t value);
  std::shared_ptr<NSMenu> HelpMenu() const;
  void HelpMenu(const std::shared_ptr<NSMenu>& value);
  std::shared_ptr<NSImage> IconImage() const;
  void IconImage(const std::shared_ptr<NSImage>& value);
  std::shared_ptr<NSMenu> MainMenu() const;
  void MainMenu(const std::shared_ptr<NSMenu>& value);
  std::uint32_t PresentationOptions() const;
  void PresentationOptions(std::uint32_t value);
  std::shared_ptr<NSMenu> ServicesMenu() const;
  void ServicesMenu(const std::shared_ptr<NSMenu>& value);
  ::id ServicesProvider() const;
  void ServicesProvider(::id value);
  std::shared_ptr<NSMenu> WindowsMenu() const;
  void WindowsMenu(const std::shared_ptr<NSMenu>& value);

 private:
  // The class object of "NSApplication", looked up once.
  static Class ClassRef();
  // An action message with the application itself as sender.
  template <objc::Name N>
  void sendAsSender();
};

}  // namespace Cocoa
