// The application object: activation, hiding, modal sessions, the event queue, the application's
// menus and its presentation settings. Messages the platform does not answer do nothing and answer 0.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSEvent;
class NSMenu;

class NSApplication : public NSObject {
 public:
  enum class NSRequestUserAttentionType : std::int64_t { CriticalRequest = 0, InformationalRequest = 10 };
  enum class NSRemoteNotificationType : std::int64_t { None = 0, Badge = 1, Sound = 2, Alert = 4 };
  enum class NSUserInterfaceLayoutDirection : std::int64_t { LeftToRight = 0, RightToLeft = 1 };

  using NSObject::NSObject;

  // The process-wide wrapper of the shared application; the same wrapper on every call.
  static std::shared_ptr<NSApplication> App();
  static std::string NSEventTrackingRunLoopMode();
  static std::string NSModalPanelRunLoopMode();

  void AbortModal();
  void Activate(bool ignoringOtherApps);
  void ActivateContextHelpMode();
  void AddWindowsItem(::id window, const std::string& title, bool isFileName);
  void ArrangeInFront();
  void CancelUserAttentionRequest(std::int64_t request);
  void ChangeWindowsItem(::id window, const std::string& title, bool isFileName);
  void CompleteStateRestoration();
  // Always a wrapper, around nil without a current event.
  std::shared_ptr<NSEvent> CurrentEvent() const;
  std::uint32_t CurrentSystemPresentationOptions() const;
  void Deactivate();
  void DisableRelaunchOnLogin();
  // NilObjectException for nullptr events.
  void DiscardEventsBeforeEvents(std::uint64_t mask, const std::shared_ptr<NSEvent>& lastEvent);
  void EnableRelaunchOnLogin();
  void ExtendStateRestoration();
  void Hide();
  void HideOtherApplications();
  bool IsActive() const;
  bool IsFullKeyboardAccessEnabled() const;
  bool IsHidden() const;
  bool IsRunning() const;
  void MiniaturizeAll();
  void OrderFrontCharacterPalette();
  void OrderFrontColorPanel();
  void OrderFrontStandardAboutPanel();
  void PostEvent(const std::shared_ptr<NSEvent>& event, bool atStart);
  void PreventWindowOrdering();
  void RegisterForRemoteNotification(NSRemoteNotificationType types);
  void RegisterServices();
  void RemoveWindowsItem(::id window);
  void ReplyToApplicationShouldTerminate(bool shouldTerminate);
  std::int64_t RequestUserAttention(NSRequestUserAttentionType type);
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
  NSUserInterfaceLayoutDirection UserInterfaceLayoutDirection() const;
  ::id ValidRequestorForType(const std::string& sendType, const std::string& returnType) const;

  std::int64_t ActivationPolicy() const;
  void ActivationPolicy(std::int64_t value);
  std::shared_ptr<NSMenu> HelpMenu() const;
  void HelpMenu(const std::shared_ptr<NSMenu>& value);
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
  // An action message with the application itself as sender.
  template <objc::Name N>
  void sendAsSender();
};

}  // namespace Cocoa
