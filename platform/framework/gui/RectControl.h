// A control with a rectangle: it owns one NSView. Left, Top, Width and Height are integer points
// with a top-left origin, relative to the parent (the window's content or a container; a tab
// panel's pages count as the panel's parent); the locks
// become the view's autoresizing mask.
#pragma once

#include "platform/framework/gui/Control.h"
#include "platform/objc/Message.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DragItem;
class MenuItem;
class MouseCursor;

class RectControl : public Control {
 public:
  // Takes over one reference to `view`.
  explicit RectControl(id view);
  ~RectControl() override;

  std::string typeName() const override { return "RectControl"; }

  int Left() const;
  void Left(int left);
  int Top() const;
  void Top(int top);
  int Width() const;
  void Width(int width);
  int Height() const;
  void Height(int height);
  void SetBounds(int left, int top, int width, int height);

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  bool Visible() const;
  void Visible(bool visible);
  std::string HelpTag() const { return helpTag_; }
  void HelpTag(const std::string& tag);
  bool LockLeft() const { return lockLeft_; }
  void LockLeft(bool lock);
  bool LockTop() const { return lockTop_; }
  void LockTop(bool lock);
  bool LockRight() const { return lockRight_; }
  void LockRight(bool lock);
  bool LockBottom() const { return lockBottom_; }
  void LockBottom(bool lock);
  // The pointer over the control; nullptr is the default one.
  std::shared_ptr<::MouseCursor> MouseCursor() const { return cursor_; }
  void MouseCursor(const std::shared_ptr<::MouseCursor>& cursor);
  int TabIndex = 0;
  bool TabStop = true;
  // Drawn dimmed while the window is neither key nor main; the control still takes the click that
  // makes the window active.
  bool AutoDeactivate() const { return autoDeactivate_; }
  void AutoDeactivate(bool dims);

  // Marks the view for redrawing; Refresh redraws at once.
  void Invalidate();
  void Refresh(bool eraseBackground = true);
  // Makes the key view the window's first responder.
  virtual void SetFocus();
  // The native view that takes the keyboard: the view itself, or the one it scrolls.
  virtual id keyView() const { return view_; }
  // Lets text be dropped on the control; DropObject receives it.
  void AcceptTextDrop();
  bool AcceptsTextDrop() const { return acceptsText_; }

  // The NSView.
  id Handle() const { return view_; }
  // The control owning a native view (its own, or one it registered), or nullptr.
  static RectControl* FromHandle(id view);

  // Where a parent view's top-left corner lies in the coordinates the control answers in.
  struct Offset {
    int left = 0, top = 0;
  };
  // Places the view in `parent` (an NSView), converting the top-left frame kept so far. Left and
  // Top count from the parent's corner, or from the point `offset` puts it at (a tab page's
  // controls count in the coordinates of the tab panel's parent).
  void placeIn(id parentView, std::function<Offset()> offset = {});

  // Events. A Boolean event without a handler answers False.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseUp;
  std::function<void(int x, int y)> MouseDrag;
  std::function<void(int x, int y)> MouseMove;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;
  std::function<bool(const std::string& key)> KeyDown;
  std::function<void(const std::string& key)> KeyUp;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
  std::function<bool(MenuItem& item)> ContextualMenuAction;
  std::function<void(DragItem& item, int action)> DropObject;

  virtual bool Event_MouseDown(int x, int y) { return MouseDown ? MouseDown(x, y) : false; }
  virtual void Event_MouseUp(int x, int y) {
    if (MouseUp) MouseUp(x, y);
  }
  virtual void Event_MouseDrag(int x, int y) {
    if (MouseDrag) MouseDrag(x, y);
  }
  virtual void Event_MouseMove(int x, int y) {
    if (MouseMove) MouseMove(x, y);
  }
  virtual void Event_MouseEnter() {
    if (MouseEnter) MouseEnter();
  }
  virtual void Event_MouseExit() {
    if (MouseExit) MouseExit();
  }
  virtual bool Event_KeyDown(const std::string& key) { return KeyDown ? KeyDown(key) : false; }
  virtual void Event_KeyUp(const std::string& key) {
    if (KeyUp) KeyUp(key);
  }
  virtual void Event_GotFocus() {
    if (GotFocus) GotFocus();
  }
  virtual void Event_LostFocus() {
    if (LostFocus) LostFocus();
  }
  virtual bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) {
    return ConstructContextualMenu ? ConstructContextualMenu(base, x, y) : false;
  }
  virtual bool Event_ContextualMenuAction(MenuItem& item) {
    return ContextualMenuAction ? ContextualMenuAction(item) : false;
  }
  virtual void Event_DropObject(DragItem& item, int action) {
    if (DropObject) DropObject(item, action);
  }

  // Native event entry points, called by the toolkit's view classes and control targets.
  virtual void nativeDraw() {}
  // Whether the view paints every pixel of its bounds (AppKit then draws nothing under it).
  virtual bool nativeOpaque() const { return false; }
  // Whether the view takes the focus (a click on it or SetFocus).
  virtual bool nativeAcceptsFocus() const { return true; }
  virtual void nativeAction() {}
  virtual void nativeTextChanged() {}
  virtual void nativeMouseDown(int x, int y, bool contextual);
  virtual void nativeMouseDragged(int x, int y);
  virtual void nativeMouseUp(int x, int y);
  virtual void nativeMouseMoved(int x, int y) { Event_MouseMove(x, y); }
  // Answers whether the key was used; unused keys go to the view's default handling.
  virtual bool nativeKeyDown(const std::string& key) { return Event_KeyDown(key); }
  // Redraws the control when its window becomes active or inactive.
  void nativeActivationChanged();

 protected:
  // Whether the last MouseDown answered True (the drag and the release are the handler's).
  bool Tracking() const { return tracking_; }
  // Applies Enabled to the native view; by default through setEnabled: where the view has it.
  virtual void applyEnabled(bool enabled);
  // Lets a control route the events of other native objects (a text view inside it) to itself; the
  // first one registered takes drops.
  void registerHandle(id native);
  void unregisterHandle(id native);

 private:
  void applyMask();
  double parentHeight() const;
  bool drawsDimmed() const;
  void dimWhenInactive(id native);
  Offset offset() const { return offset_ ? offset_() : Offset{}; }

  id view_;
  std::vector<id> extraHandles_;
  std::function<Offset()> offset_;
  bool enabled_ = true;
  bool tracking_ = false;
  bool acceptsText_ = false;
  bool autoDeactivate_ = false;
  std::string helpTag_;
  std::shared_ptr<::MouseCursor> cursor_;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
};

// True while a right-click or Ctrl-click press is being handled.
bool IsContextualClick();
