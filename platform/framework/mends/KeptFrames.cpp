#include "platform/framework/mends/KeptFrames.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

#include <cmath>
#include <cstdio>
#include <string>

extern "C" id GSCurrentServer(void);

namespace {

std::string points(appkit::Rect rect) {
  return std::to_string(std::lround(rect.origin.x)) + " " + std::to_string(std::lround(rect.origin.y)) + " " +
         std::to_string(std::lround(rect.size.width)) + " " + std::to_string(std::lround(rect.size.height)) + " ";
}

// The height of the view of that class the window shows beside its content (its menu bar or its
// toolbar), or 0.
double heightBeside(id window, Class viewClass) {
  id subviews = objc::send<id, "subviews">(objc::send<id, "superview">(objc::send<id, "contentView">(window)));
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(subviews); i < n; ++i)
    if (id view = objc::send<id, "objectAtIndex:">(subviews, i); objc::send<BOOL, "isKindOfClass:">(view, viewClass))
      return objc::send<appkit::Rect, "frame">(view).size.height;
  return 0;
}

// The frame without the menu bar and the toolbar, as the window is when the kept frame is read: a
// toolbar attached then takes its height below the frame's top, and the bar shown later goes above
// the content.
id savedFrame(id window, SEL) {
  return objc::guard(static_cast<id>(nullptr), [window] {
    id screen = objc::send<id, "screen">(window);
    if (screen == nullptr) screen = objc::send<id, "mainScreen">(objc::cls<"NSScreen">());
    appkit::Rect frame = objc::send<appkit::Rect, "frame">(window);
    const double bar = heightBeside(window, objc::cls<"NSMenuView">());
    const double toolbar = heightBeside(window, objc::cls<"GSToolbarView">());
    frame.origin.y += toolbar;
    frame.size.height -= bar + toolbar;
    return objc::string(points(frame) + points(objc::send<appkit::Rect, "frame">(screen)));
  });
}

// The content inside a frame kept, reckoned with the window manager's decorations of the window's
// style; the frame around it is then the window's own reckoning, on the screen or not. A window the
// user cannot resize keeps its size (its content decides it) with its top left where it was kept. A
// text of fewer than four numbers, or of a frame without area, leaves the window as it is.
void setFrameFromText(id window, SEL, id text) {
  objc::guard([window, text] {
    double left = 0, bottom = 0, width = 0, height = 0;
    if (std::sscanf(objc::text(text).c_str(), "%lf %lf %lf %lf", &left, &bottom, &width, &height) != 4 ||
        width <= 0 || height <= 0)
      return;
    float l = 0, r = 0, t = 0, b = 0;
    objc::send<void, "styleoffsets:::::">(GSCurrentServer(), &l, &r, &t, &b,
                                          static_cast<unsigned>(objc::send<unsigned long, "styleMask">(window)));
    appkit::Rect content{{left + l, bottom + b}, {width - l - r, height - t - b}};
    if (content.size.width <= 0 || content.size.height <= 0) return;
    if ((objc::send<unsigned long, "styleMask">(window) & appkit::kResizable) == 0) {
      const appkit::Size size =
          objc::send<appkit::Rect, "contentRectForFrameRect:">(window, objc::send<appkit::Rect, "frame">(window)).size;
      content = {{content.origin.x, content.origin.y + content.size.height - size.height}, size};
    }
    objc::send<void, "setFrame:display:">(window, objc::send<appkit::Rect, "frameRectForContentRect:">(window, content),
                                          appkit::yes);
  });
}

IMP platformSaveFrame = nullptr;

// Only a window on the screen is written: GNUstep writes a closing window's frame again once it is
// off the screen, where its frame has lost the window manager's decorations.
void saveFrame(id window, SEL selector, id name) {
  objc::guard([&] {
    if (objc::send<BOOL, "isVisible">(window) != 0)
      objc::callImplementation<void>(platformSaveFrame, window, selector, name);
  });
}

}  // namespace

void KeptFrames::Take() {
  static const bool taken = [] {
    objc::replaceMethod(objc::cls<"NSWindow">(), "stringWithSavedFrame", objc::implementation(savedFrame));
    objc::replaceMethod(objc::cls<"NSWindow">(), "setFrameFromString:", objc::implementation(setFrameFromText));
    platformSaveFrame =
        objc::replaceMethod(objc::cls<"NSWindow">(), "saveFrameUsingName:", objc::implementation(saveFrame));
    return true;
  }();
  (void)taken;
}
