#include "platform/framework/mends/FlatTabs.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <cmath>
#include <cstring>

extern "C" id NSFontAttributeName;
extern "C" id NSForegroundColorAttributeName;

namespace appkit {

namespace {

constexpr unsigned kTopTabs = 0;  // NSTopTabsBezelBorder
// A tab's height, bottom border included, and the room on each side of its label.
constexpr double kTabHeight = 26, kLabelPadding = 12;

id themeColor(id theme, const char* name) {
  return objc::send<id, "colorNamed:state:">(theme, objc::string(name), 0U);
}

void fill(Rect area, id color) {
  objc::send<void, "set">(color);
  objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), area);
}

// `area` filled with `inside` in a one-pixel border of `border`; `openBelow` leaves out the bottom edge.
void framed(Rect area, id border, id inside, bool openBelow = false) {
  fill(area, border);
  fill({{area.origin.x + 1, area.origin.y + 1}, {area.size.width - 2, area.size.height - (openBelow ? 1 : 2)}}, inside);
}

// GNUstep finds the tab under a click in the rectangle each item keeps, which its own drawing sets.
void keepTabRect(id item, Rect tab) {
  static const Ivar field = [] {
    Ivar rect = class_getInstanceVariable(objc::cls<"NSTabViewItem">(), "_rect");
    return rect != nullptr && std::strncmp(ivar_getTypeEncoding(rect), "{_NSRect", 8) == 0 ? rect : nullptr;
  }();
  if (field != nullptr) std::memcpy(reinterpret_cast<char*>(item) + ivar_getOffset(field), &tab, sizeof tab);
}

void drawLabel(id item, Rect tab, id font, id color) {
  id attributes = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  objc::send<void, "setObject:forKey:">(attributes, font, NSFontAttributeName);
  objc::send<void, "setObject:forKey:">(attributes, color, NSForegroundColorAttributeName);
  id label = objc::send<id, "label">(item);
  const Size size = objc::send<Size, "sizeWithAttributes:">(label, attributes);
  const Point at{std::round(tab.origin.x + (tab.size.width - size.width) / 2),
                 std::round(tab.origin.y + (tab.size.height - size.height) / 2)};
  objc::send<void, "drawAtPoint:withAttributes:">(label, at, attributes);
}

}  // namespace

double flatTabHeight(id theme, SEL selector, unsigned type) {
  return objc::guard<double>(0, [&] {
    return type == kTopTabs ? kTabHeight : objc::sendSuper<double>(theme, selector, type);
  });
}

// Inside the box's border, below the tabs.
Rect flatTabContentRect(id theme, SEL selector, Rect bounds, unsigned type, id tabView) {
  return objc::guard<Rect>(bounds, [&] {
    if (type != kTopTabs) return objc::sendSuper<Rect>(theme, selector, bounds, type, tabView);
    return Rect{{bounds.origin.x + 1, bounds.origin.y + kTabHeight},
                {bounds.size.width - 2, bounds.size.height - kTabHeight - 1}};
  });
}

// The tab view is flipped: its tabs run along y = 0, and their bottom edge is the box's top edge.
void drawFlatTabs(id theme, SEL selector, Rect clip, id tabView, id items, id selected) {
  objc::guard([&] {
    if (objc::send<unsigned, "tabViewType">(tabView) != kTopTabs)
      return objc::sendSuper<void>(theme, selector, clip, tabView, items, selected);
    const Rect bounds = objc::send<Rect, "bounds">(tabView);
    id page = themeColor(theme, "windowBackgroundColor"), border = themeColor(theme, "controlShadowColor");
    fill({bounds.origin, {bounds.size.width, kTabHeight}}, page);
    framed({{bounds.origin.x, bounds.origin.y + kTabHeight - 1}, {bounds.size.width, bounds.size.height - kTabHeight + 1}},
           border, page);
    id font = objc::send<id, "font">(tabView);
    if (font == nullptr) font = objc::send<id, "systemFontOfSize:">(objc::cls<"NSFont">(), 0.0);
    double left = bounds.origin.x;
    for (unsigned long i = 0, n = objc::send<unsigned long, "count">(items); i < n; ++i) {
      id item = objc::send<id, "objectAtIndex:">(items, i);
      const bool chosen = item == selected;
      const double width = std::ceil(objc::send<Size, "sizeOfLabel:">(item, no).width) + 2 * kLabelPadding;
      const Rect tab{{left, bounds.origin.y}, {width, kTabHeight}};
      framed(tab, border, themeColor(theme, chosen ? "windowBackgroundColor" : "controlColor"), chosen);
      drawLabel(item, tab, font, themeColor(theme, chosen ? "controlTextColor" : "disabledControlTextColor"));
      keepTabRect(item, tab);
      // Neighbours share their border.
      left += width - 1;
    }
  });
}

}  // namespace appkit
