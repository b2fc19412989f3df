/*
 * Builds an NSTabView with one item and one page view per caption, keeping the pages in pages_ in
 * tab order so that an index finds its page directly. Append puts a control on a page and keeps it
 * in children_. A child joins the window's controls in Append when the panel is already in a
 * window, otherwise later, in attachToWindow.
 */
#include "platform/framework/gui/TabPanel.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"

#include <cmath>

namespace {

id makeTabView() {
  return objc::send<id, "initWithFrame:">(appkit::alloc<"NSTabView">(), appkit::Rect{{0, 0}, {300, 200}});
}

}  // namespace

TabPanel::TabPanel(const std::vector<std::string>& captions) : RectControl(makeTabView()) {
  for (const auto& caption : captions) {
    id item = objc::send<id, "initWithIdentifier:">(appkit::alloc<"NSTabViewItem">(), objc::string(caption));
    objc::send<void, "setLabel:">(item, objc::string(caption));
    id page = objc::send<id, "initWithFrame:">(appkit::alloc<"NSView">(), appkit::Rect{{0, 0}, {10, 10}});
    objc::send<void, "setView:">(item, page);
    objc::send<void, "addTabViewItem:">(Handle(), item);
    // The tab view retains its items, so the reference from alloc can go. The page's own is kept:
    // pages_ holds it until the destructor.
    objc::send<void, "release">(item);
    pages_.push_back(page);
  }
  // Without captions there is no tab 0, and Value would throw OutOfBoundsException.
  if (!pages_.empty()) Value(0);
}

TabPanel::~TabPanel() {
  // The controls are let go while pages_ still holds the pages they were placed on.
  children_.clear();
  for (id page : pages_) objc::send<void, "release">(page);
}

void TabPanel::checkTab(int tab) const {
  if (tab < 0 || tab >= PanelCount()) throw OutOfBoundsException("no such tab");
}

std::string TabPanel::Caption(int tab) const {
  checkTab(tab);
  return objc::text(objc::send<id, "label">(objc::send<id, "tabViewItemAtIndex:">(Handle(), static_cast<long>(tab))));
}

int TabPanel::Value() const {
  id selected = objc::send<id, "selectedTabViewItem">(Handle());
  // With no tab selected, as in a panel without captions, the answer is -1.
  return selected == nullptr ? -1 : static_cast<int>(objc::send<long, "indexOfTabViewItem:">(Handle(), selected));
}

void TabPanel::Value(int tab) {
  checkTab(tab);
  objc::send<void, "selectTabViewItemAtIndex:">(Handle(), static_cast<long>(tab));
}

// The page takes the tab view's content rectangle now, the one the tab view gives it when its tab
// is chosen, so that it is never resized under the controls placed on it.
void TabPanel::Append(int tab, const std::shared_ptr<RectControl>& control) {
  checkTab(tab);
  if (!control) throw NilObjectException("no control to add");
  if (control->Window() != nullptr || objc::send<id, "superview">(control->Handle()) != nullptr)
    throw InvalidParentException("the control has a parent already");
  id page = pages_[static_cast<std::size_t>(tab)];
  objc::send<void, "setFrame:">(page, objc::send<appkit::Rect, "contentRect">(Handle()));
  // A function, not a fixed offset: the corner is worked out from the panel's place at the time of
  // each call.
  control->placeIn(page, [this] { return pageCorner(); });
  children_.push_back(control);
  if (Window() != nullptr) Window()->registerControl(control);
}

RectControl::Offset TabPanel::pageCorner() const {
  const appkit::Rect content = objc::send<appkit::Rect, "contentRect">(Handle());
  const bool flipped = objc::send<BOOL, "isFlipped">(Handle()) != 0;
  // Top is counted downwards. In an unflipped view of height 200, content at y 10 and 160 high
  // starts 200 - 10 - 160 = 30 below the top edge.
  const double top = flipped ? content.origin.y : Height() - content.origin.y - content.size.height;
  return {Left() + static_cast<int>(std::lround(content.origin.x)), Top() + static_cast<int>(std::lround(top))};
}

void TabPanel::attachToWindow(::Window* window) {
  RectControl::attachToWindow(window);
  for (auto& child : children_) window->registerControl(child);
}
