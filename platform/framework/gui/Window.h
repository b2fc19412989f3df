// A framework window: owns one NSWindow for its whole life (kept when closed), places controls in its
// content view, and raises its events from a window delegate. Frames are in points with a top-left
// origin on the main screen; Width and Height are the content's.
#pragma once

#include "platform/objc/Message.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Control;
class MenuItem;

class Window : public std::enable_shared_from_this<Window> {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Where the first Show (or the first after a Close) puts the window.
  enum Placements { PlacementDefault = 0, PlacementParent = 1, PlacementMainScreen = 2, PlacementParentScreen = 3 };
  // PlacementDefault keeps the window's own position; the others centre it on the frontmost open
  // window, on the main screen, or on the screen of the frontmost open window.
  int Placement = PlacementDefault;

  // The first Show (or the first after a Close) raises Open: the controls' first, then the window's.
  void Show();
  // Shows the window and handles events until it closes.
  void ShowModal();
  // Asks CancelClose; unless it answers True, raises Close and takes the window off the screen.
  void Close();
  // Takes the window off the screen; it stays open.
  void Hide();
  bool Visible() const;
  bool IsOpen() const { return open_; }
  // From its Close until it is shown again.
  bool Closed() const { return closed_; }

  int Left() const;
  void Left(int left);
  int Top() const;
  void Top(int top);
  int Width() const;
  void Width(int width);
  int Height() const;
  void Height(int height);
  std::string Title() const;
  void Title(const std::string& title);
  bool Resizeable() const;
  void Resizeable(bool resizeable);
  bool CloseButton() const;
  void CloseButton(bool closeButton);
  bool MinimizeButton() const;
  void MinimizeButton(bool minimizeButton);
  int MinWidth() const;
  void MinWidth(int width);
  int MinHeight() const;
  void MinHeight(int height);
  int MaxWidth() const;
  void MaxWidth(int width);
  int MaxHeight() const;
  void MaxHeight(int height);

  // The menu bar shown while the window is the key window; without one, the application's shows.
  void MenuBar(const std::shared_ptr<MenuItem>& bar);
  std::shared_ptr<MenuItem> MenuBar() const { return menuBar_; }

  // The window's handler of the menu item named `name`: while the window is in front, choosing the
  // item runs it before the item's own Action; True means handled. A second one replaces the first.
  void AddMenuHandler(const std::string& name, std::function<bool()> handler);
  // Runs the handler for `name`; False when there is none.
  bool HandleMenu(const std::string& name);

  // Places `control` in the content view (its Left and Top are relative to the content).
  void AddControl(const std::shared_ptr<::Control>& control);
  // Every control of the window, those inside containers included.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  std::shared_ptr<::Control> Control(int index) const;

  // The NSWindow.
  id Handle() const { return window_; }
  // The framework window of an NSWindow, or nullptr.
  static Window* FromHandle(id window);

  std::function<void()> Open;
  // The Close event (the name Close is the method).
  std::function<void()> OnClose;
  std::function<bool()> CancelClose;
  std::function<void()> Resized;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void()> EnableMenuItems;

  virtual void Event_Open() {
    if (Open) Open();
  }
  virtual void Event_Close() {
    if (OnClose) OnClose();
  }
  virtual bool Event_CancelClose() { return CancelClose ? CancelClose() : false; }
  virtual void Event_Resized() {
    if (Resized) Resized();
  }
  virtual void Event_Activate() {
    if (Activate) Activate();
  }
  virtual void Event_Deactivate() {
    if (Deactivate) Deactivate();
  }
  virtual void Event_EnableMenuItems() {
    if (EnableMenuItems) EnableMenuItems();
  }

  // Called by the window delegate.
  bool nativeShouldClose();
  void nativeWillClose();
  void nativeBecameKey();
  // The window became or stopped being key or main: controls dimmed while it is inactive redraw.
  void nativeActivationChanged();
  // Called by the application when its menu bar changes.
  void nativeMenuBarChanged() { showMenuBar(); }

  // Used by containers to list the controls they hold.
  void registerControl(const std::shared_ptr<::Control>& control);

 private:
  void setStyleBit(unsigned long bit, bool on);
  void place();
  void linkKeyViews();
  void setContentFrame(int left, int top, int width, int height);
  std::shared_ptr<MenuItem> shownMenuBar() const;
  void showMenuBar();
  void installMenuBar();

  id window_;
  bool open_ = false;
  bool closed_ = false;
  bool modal_ = false;
  std::vector<std::shared_ptr<::Control>> controls_;
  std::shared_ptr<MenuItem> menuBar_;
  std::unordered_map<std::string, std::function<bool()>> menuHandlers_;
};

// The open framework windows, front to back.
int WindowCount();
std::shared_ptr<Window> WindowAt(int index);
