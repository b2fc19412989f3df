#include "platform/framework/mends/AlertLayout.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/WrappedText.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <algorithm>

namespace appkit {

namespace {

// Space between the panel's parts, and the height of the alert's icon.
constexpr double kGap = 8, kMargin = 12, kIcon = 48;

IMP platformSizeToFit = nullptr;

id ivar(id object, const char* name) {
  Ivar field = class_getInstanceVariable(object_getClass(object), name);
  return field == nullptr ? nullptr : object_getIvar(object, field);
}

Rect frameOf(id view) { return objc::send<Rect, "frame">(view); }

// Makes the text field wrap at `width` and as high as its text needs; its height.
double wrapTo(id field, double width) {
  const double height = wrapText(field, width);
  Rect frame = frameOf(field);
  frame.size = {width, height};
  objc::send<void, "setFrame:">(field, frame);
  return height;
}

void place(id view, double x, double y) {
  Rect frame = frameOf(view);
  frame.origin = {x, y};
  objc::send<void, "setFrame:">(view, frame);
}

id separatorIn(id content) {
  id views = objc::send<id, "subviews">(content);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(views); i < n; ++i) {
    id view = objc::send<id, "objectAtIndex:">(views, i);
    if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSBox">())) return view;
  }
  return nullptr;
}

// From the bottom: the buttons as GNUstep placed them, the explanation, a separator, and the icon
// beside the message at the top.
void sizePanelToFit(id panel, SEL selector) {
  objc::guard([panel, selector] {
    reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(platformSizeToFit))(panel, selector);
    id content = objc::send<id, "contentView">(panel);
    id title = ivar(panel, "titleField"), message = ivar(panel, "messageField"), icon = ivar(panel, "icoButton");
    id button = ivar(panel, "defButton");
    id separator = separatorIn(content);
    if (content == nullptr || title == nullptr || message == nullptr || icon == nullptr || button == nullptr) return;
    // The explanation scrolls inside a view of its own when GNUstep finds it too long for the screen.
    id scrolled = objc::send<id, "enclosingScrollView">(message);
    id explanation = scrolled != nullptr ? scrolled : message;
    const double width = frameOf(content).size.width;
    const double titleLeft = frameOf(icon).origin.x + kIcon + kGap;
    const double titleHeight = wrapTo(title, width - titleLeft - kMargin);
    const double explanationHeight = scrolled != nullptr ? frameOf(scrolled).size.height : wrapTo(message, width - 2 * kMargin);
    const Rect buttonFrame = frameOf(button);
    double y = buttonFrame.origin.y + buttonFrame.size.height + kGap;
    const double explanationY = y;
    if (explanationHeight > 0) y += explanationHeight + kGap;
    const double separatorY = y;
    if (separator != nullptr) y += frameOf(separator).size.height + kGap;
    const double top = y + std::max(kIcon, titleHeight);
    // GNUstep holds the panel at the size it laid out, between a minimum and a maximum of that size.
    const Size fitted{width, top + kMargin};
    objc::send<void, "setContentMinSize:">(panel, fitted);
    objc::send<void, "setContentMaxSize:">(panel, fitted);
    objc::send<void, "setContentSize:">(panel, fitted);
    place(explanation, kMargin, explanationY);
    if (separator != nullptr) place(separator, frameOf(separator).origin.x, separatorY);
    place(title, titleLeft, top - titleHeight);
    place(icon, frameOf(icon).origin.x, top - kIcon);
  });
}

}  // namespace

void wrapAlertTexts() {
  static const bool replaced = [] {
    platformSizeToFit =
        objc::replaceMethod(objc::cls<"GSAlertPanel">(), "sizePanelToFit", objc::implementation(sizePanelToFit));
    return true;
  }();
  (void)replaced;
}

}  // namespace appkit
