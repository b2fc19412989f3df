/*
 * Ties a control to the native view it owns and translates between the two. A process-wide map
 * leads from native views back to their control; construction and registerHandle fill it,
 * destruction empties it. The bounds are not cached but worked out from the view's frame, turning
 * the vertical axis over in an unflipped parent and adding the offset. The answer to a mouse press
 * decides whether the drags and the release that follow reach the handlers.
 */
#include "platform/framework/gui/RectControl.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/DimmedDrawing.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/MouseCursor.h"
#include "platform/framework/gui/Window.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

extern "C" id NSStringPboardType;

namespace {

// The map holds bare pointers and retains nothing, so an entry has to go before its view does;
// otherwise a new object at the same address would be taken for the old control's view.
std::unordered_map<id, RectControl*>& controls() {
  static std::unordered_map<id, RectControl*> map;
  return map;
}

bool contextualClick = false;

}  // namespace

bool IsContextualClick() { return contextualClick; }

RectControl::RectControl(id view) : view_(view) {
  controls()[view_] = this;
  applyMask();
}

// The map entries go first, so that anything the removal sets off no longer finds this
// half-destroyed control through FromHandle. The final release gives back the reference the
// constructor took over.
RectControl::~RectControl() {
  controls().erase(view_);
  appkit::forgetDimmed(view_);
  for (id native : extraHandles_) {
    controls().erase(native);
    appkit::forgetDimmed(native);
  }
  objc::send<void, "removeFromSuperview">(view_);
  objc::send<void, "release">(view_);
}

RectControl* RectControl::FromHandle(id view) {
  auto found = controls().find(view);
  return found == controls().end() ? nullptr : found->second;
}

void RectControl::unregisterHandle(id native) {
  extraHandles_.erase(std::remove(extraHandles_.begin(), extraHandles_.end(), native), extraHandles_.end());
  controls().erase(native);
  appkit::forgetDimmed(native);
}

void RectControl::registerHandle(id native) {
  extraHandles_.push_back(native);
  controls()[native] = this;
  // A view registered after AutoDeactivate(true) joins the dimming here; those registered earlier
  // were handled by AutoDeactivate itself.
  if (autoDeactivate_) dimWhenInactive(native);
}

void RectControl::AutoDeactivate(bool dims) {
  autoDeactivate_ = dims;
  std::vector<id> natives{view_};
  natives.insert(natives.end(), extraHandles_.begin(), extraHandles_.end());
  for (id native : natives)
    if (dims) dimWhenInactive(native);
    else appkit::forgetDimmed(native);
  objc::send<void, "setNeedsDisplay:">(view_, appkit::yes);
}

void RectControl::dimWhenInactive(id native) {
  // The closure holds a bare `this`, so forgetDimmed has to run for the view before the control is
  // gone; the destructor and unregisterHandle see to that.
  appkit::drawDimmedWhen(native, [this] { return drawsDimmed(); });
}

// A window is active while it is key, or main with a panel of its own key.
bool RectControl::drawsDimmed() const {
  // Asked of the control's own view, so its extra views dim together with it. Without a window
  // nothing is dimmed.
  id window = objc::send<id, "window">(view_);
  return autoDeactivate_ && window != nullptr && !objc::send<BOOL, "isKeyWindow">(window) &&
         !objc::send<BOOL, "isMainWindow">(window);
}

void RectControl::nativeActivationChanged() {
  if (!autoDeactivate_) return;
  appkit::redrawDimmed(view_);
  for (id native : extraHandles_) appkit::redrawDimmed(native);
}

double RectControl::parentHeight() const {
  id parent = objc::send<id, "superview">(view_);
  return objc::send<appkit::Rect, "frame">(parent).size.height;
}

namespace {

bool parentFlipped(id view) {
  id parent = objc::send<id, "superview">(view);
  // Counting a missing parent as flipped also keeps parentHeight from being asked when there is no
  // superview to measure.
  return parent == nullptr || objc::send<BOOL, "isFlipped">(parent) != 0;
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int RectControl::Left() const { return rounded(objc::send<appkit::Rect, "frame">(view_).origin.x) + offset().left; }
int RectControl::Width() const { return rounded(objc::send<appkit::Rect, "frame">(view_).size.width); }
int RectControl::Height() const { return rounded(objc::send<appkit::Rect, "frame">(view_).size.height); }

// Outside a parent (or in a flipped one) the frame's origin holds Left and Top as they are.
int RectControl::Top() const {
  appkit::Rect frame = objc::send<appkit::Rect, "frame">(view_);
  // In an unflipped parent 200 high, a frame with y 150 and height 20 has its top at 200 - 150 -
  // 20 = 30.
  const double top = parentFlipped(view_) ? frame.origin.y : parentHeight() - frame.origin.y - frame.size.height;
  return rounded(top) + offset().top;
}

void RectControl::SetBounds(int left, int top, int width, int height) {
  const Offset by = offset();
  // Undoes what Left and Top add. With an offset of (10, 40), bounds of left 15, top 60 and height
  // 30 become left 5 and top 20 in the parent; if that is unflipped and 300 high, y is 300 - 20 -
  // 30 = 250.
  left -= by.left;
  top -= by.top;
  double y = parentFlipped(view_) ? top : parentHeight() - top - height;
  objc::send<void, "setFrame:">(view_, appkit::Rect{{double(left), y}, {double(width), double(height)}});
  objc::send<void, "setNeedsDisplay:">(view_, appkit::yes);
}

void RectControl::Left(int left) { SetBounds(left, Top(), Width(), Height()); }
void RectControl::Top(int top) { SetBounds(Left(), top, Width(), Height()); }
void RectControl::Width(int width) { SetBounds(Left(), Top(), width, Height()); }
// Goes through SetBounds because in an unflipped parent a taller frame needs a lower origin to
// keep its top edge in place.
void RectControl::Height(int height) { SetBounds(Left(), Top(), Width(), height); }

void RectControl::placeIn(id parentView, std::function<Offset()> offset) {
  // The bounds are read before the view moves and before the offset changes: afterwards the same
  // frame would be measured against the new parent and give another Top. SetBounds then writes the
  // frame that yields these values in the new place.
  int left = Left(), top = Top(), width = Width(), height = Height();
  objc::send<void, "addSubview:">(parentView, view_);
  offset_ = std::move(offset);
  SetBounds(left, top, width, height);
}

void RectControl::Enabled(bool enabled) {
  // Stored before it is applied, since an override of applyEnabled may read Enabled(), as the
  // segmented control's does.
  enabled_ = enabled;
  applyEnabled(enabled);
}

void RectControl::applyEnabled(bool enabled) {
  if (objc::responds(view_, objc::sel<"setEnabled:">()))
    objc::send<void, "setEnabled:">(view_, static_cast<BOOL>(enabled));
}

bool RectControl::Visible() const { return objc::send<BOOL, "isHidden">(view_) == 0; }
void RectControl::Visible(bool visible) { objc::send<void, "setHidden:">(view_, static_cast<BOOL>(!visible)); }

void RectControl::HelpTag(const std::string& tag) {
  helpTag_ = tag;
  objc::send<void, "setToolTip:">(view_, tag.empty() ? static_cast<id>(nullptr) : objc::string(tag));
}

// The toolkit's views add a cursor rectangle for it; the window asks them again now.
void RectControl::MouseCursor(const std::shared_ptr<::MouseCursor>& cursor) {
  cursor_ = cursor;
  objc::send<void, "invalidateCursorRectsForView:">(objc::send<id, "window">(view_), view_);
}

void RectControl::LockLeft(bool lock) {
  lockLeft_ = lock;
  applyMask();
}
void RectControl::LockTop(bool lock) {
  lockTop_ = lock;
  applyMask();
}
void RectControl::LockRight(bool lock) {
  lockRight_ = lock;
  applyMask();
}
void RectControl::LockBottom(bool lock) {
  lockBottom_ = lock;
  applyMask();
}

// Parents are unflipped: the bottom margin is MinY, the top margin MaxY.
void RectControl::applyMask() {
  using namespace appkit;
  unsigned long mask = 0;
  // Both locks on an axis make the size give; otherwise the margin on the unlocked side does. The
  // defaults, left and top, yield kMaxXMargin and kMinYMargin: the control keeps its size and its
  // distance from the top-left corner. With neither lock set, an axis behaves as if locked left or
  // top.
  if (lockLeft_ && lockRight_) mask |= kWidthSizable;
  else if (lockRight_) mask |= kMinXMargin;
  else mask |= kMaxXMargin;
  if (lockTop_ && lockBottom_) mask |= kHeightSizable;
  else if (lockBottom_) mask |= kMaxYMargin;
  else mask |= kMinYMargin;
  objc::send<void, "setAutoresizingMask:">(view_, mask);
}

void RectControl::Invalidate() { objc::send<void, "setNeedsDisplay:">(view_, appkit::yes); }

void RectControl::Refresh(bool) {
  Invalidate();
  objc::send<void, "displayIfNeeded">(view_);
}

void RectControl::SetFocus() {
  id window = objc::send<id, "window">(view_);
  objc::send<BOOL, "makeFirstResponder:">(window, keyView());
}

// The toolkit's own view takes the drop: the one registered for events when there is one.
void RectControl::AcceptTextDrop() {
  acceptsText_ = true;
  id types = objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), NSStringPboardType);
  objc::send<void, "registerForDraggedTypes:">(extraHandles_.empty() ? view_ : extraHandles_.front(), types);
}

void RectControl::nativeMouseDown(int x, int y, bool contextual) {
  if (!contextual) {
    tracking_ = Event_MouseDown(x, y);
    return;
  }
  contextualClick = true;
  // Clears the flag on every way out, exceptions included. Until then it stays set, so
  // IsContextualClick is also true while the menu is built, shown and acted on.
  struct Reset {
    ~Reset() { contextualClick = false; }
  } reset;
  tracking_ = Event_MouseDown(x, y);
  auto base = std::make_shared<MenuItem>();
  // The menu is offered whatever the press event answered, but only if the handler answers True
  // and has added at least one item.
  if (!Event_ConstructContextualMenu(*base, x, y) || base->Count() == 0) return;
  if (auto chosen = base->PopUp()) Event_ContextualMenuAction(*chosen);
}

void RectControl::nativeMouseDragged(int x, int y) {
  if (tracking_) Event_MouseDrag(x, y);
}

void RectControl::nativeMouseUp(int x, int y) {
  if (!tracking_) return;
  // Cleared before the event, so a handler that throws or causes another release does not find the
  // press still tracked.
  tracking_ = false;
  Event_MouseUp(x, y);
}
