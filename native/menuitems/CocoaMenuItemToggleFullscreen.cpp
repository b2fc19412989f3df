/*
 * Adjusts the full-screen item to the framework's front window at each update. The window decides
 * whether the item is visible at all, and its native style mask decides between the "Enter" and
 * "Exit" titles.
 */
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"

#include "native/core/SystemVersion.h"
#include "native/core/WindowManager.h"
#include "platform/framework/files/LocalizedText.h"
#include "platform/framework/gui/Window.h"

#include <cstdint>

namespace {
// A single bit, 1 << 14, of a window's style mask.
constexpr std::uint64_t fullScreenStyle = 0x4000;
}

std::string CocoaMenuItemToggleFullscreen::LocalizedTextEnterFullscreen(const std::string& language) {
  return System::GetLocalizedString("CocoaMenuItemToggleFullscreen.LocalizedTextEnterFullscreen", "Enter Full Screen",
                                    language);
}

std::string CocoaMenuItemToggleFullscreen::LocalizedTextExitFullscreen(const std::string& language) {
  return System::GetLocalizedString("CocoaMenuItemToggleFullscreen.LocalizedTextExitFullscreen", "Exit Full Screen",
                                    language);
}

void CocoaMenuItemToggleFullscreen::Event_EnableMenu(id) {
  // When this check fails, visibility and title stay as they were.
  if (!Carbon::IsLion()) return;
  std::shared_ptr<Window> front = WindowCount() > 0 ? WindowAt(0) : nullptr;
  // Without a window the item is hidden, and the short circuit keeps FullScreenAllowed from being
  // asked about a null window.
  Visible(front != nullptr && WindowManager::FullScreenAllowed(front));
  if (front == nullptr) return;
  auto style = objc::send<std::uint64_t, "styleMask">(front->Handle());
  // Other style bits may be set too, so the one bit is masked out: 0x400F & 0x4000 is non-zero and
  // gives "Exit", 0x000F gives 0 and "Enter".
  Text((style & fullScreenStyle) != 0 ? LocalizedTextExitFullscreen("") : LocalizedTextEnterFullscreen(""));
}
