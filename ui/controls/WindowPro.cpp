#include "ui/controls/WindowPro.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSWindow.h"
#include "native/core/WindowExtensions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>

namespace {

bool overlaps(const Cocoa::NSRect& a, const Cocoa::NSRect& b) {
  return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
         a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// A frame kept from another screen arrangement may lie off every screen now: it moves onto the main
// screen's visible frame, keeping its size where that fits.
void bringOntoScreen(Cocoa::NSWindow& window) {
  Cocoa::NSRect frame = window.Frame();
  auto screens = Cocoa::NSScreen::Screens();
  if (std::any_of(screens.begin(), screens.end(), [&](const auto& s) { return overlaps(frame, s->VisibleFrame()); }))
    return;
  auto main = Cocoa::NSScreen::MainScreen();
  if (!main) return;
  Cocoa::NSRect visible = main->VisibleFrame();
  frame.size.width = std::min(frame.size.width, visible.size.width);
  frame.size.height = std::min(frame.size.height, visible.size.height);
  frame.origin.x = visible.origin.x;
  frame.origin.y = visible.origin.y + visible.size.height - frame.size.height;
  window.Frame(true, frame);
}

}  // namespace

void WindowPro::Event_Open() {
  Event_Settings();
  PrefFrameName = Trim(PrefFrameName);
  PrefToolbarName = Trim(PrefToolbarName);
  if (!PrefFrameName.empty()) keepFrameUnder(PrefFrameName);
  if (!PrefToolbarName.empty()) {
    // The handler holds the window weakly: the window holds the toolbar, which holds the handler.
    std::weak_ptr<Window> self = weak_from_this();
    Toolbar = std::make_shared<CocoaToolbar::NSToolbar>(
        PrefToolbarName, [self](const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
          if (auto window = self.lock()) static_cast<WindowPro&>(*window).ToolbarActionsDelegate(identifier, item);
        });
    if (Event_ConstructToolbar(Toolbar)) attachToolbar(Toolbar);
  }
  Window::Event_Open();
}

// GNUstep keeps the frame under the name but does not apply the one kept before: that is done here.
void WindowPro::keepFrameUnder(const std::string& name) {
  auto self = shared_from_this();
  WindowExtensions::SetFrameAutosaveName(self, name);
  auto native = WindowExtensions::NSWindowObject(self);
  native->SetFrame(name);
  bringOntoScreen(*native);
}

// GNUstep keeps a name for the first window that took it, after that window has gone too, and writes
// the user's defaults out only when asked: a closing window saves its frame itself and has the
// settings written out, so that the next run finds the frame.
void WindowPro::Event_Close() {
  if (!PrefFrameName.empty()) {
    Cocoa::NSWindow(Handle(), false).SaveFrame(PrefFrameName);
    AppSettings::Prefs().Sync(true);
  }
  Window::Event_Close();
}

void WindowPro::attachToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
  CocoaToolbar::SetToolbar(shared_from_this(), toolbar);
}

void WindowPro::ToolbarActionsDelegate(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
  Event_ToolbarActions(identifier, item);
}
