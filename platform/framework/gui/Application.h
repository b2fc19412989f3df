// The framework's application object, one per process: it installs the menu bar, runs GNUstep's
// event loop until Quit (or SIGTERM), and receives every exception that no handler caught. While it
// lives, a quit SIGTERM or SIGINT asks for ends the process within 30 s (status 143) even where the
// event loop cannot get to it, and a lost display ends the process at once (status 1).
#pragma once

#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/Message.h"

#include <functional>
#include <memory>

class MenuItem;
class RunLoopTimer;
class Window;

namespace objc {
class DescriptorWatcher;
}

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Finishes launching, raises Open, handles events until Quit, then raises Close.
  void Run();
  // Ends Run after the event being handled (also from inside a modal window).
  void Quit();
  // From the moment Quit or SIGTERM asks for it, also while the event loop's pass goes on.
  bool Quitting() const;

  // The menu bar: the children of `bar` are the menus of the application's main menu.
  void MenuBar(const std::shared_ptr<MenuItem>& bar);
  std::shared_ptr<MenuItem> MenuBar() const { return menuBar_; }

  // The menu-enabling pass before `menu` shows or a keyboard shortcut acts: EnableMenuItems of the
  // application and of the front window, then EnableMenu of every item of the menu.
  void UpdateMenus(MenuItem& menu);

  // NSApp.
  id Handle() const { return app_; }

  // The application of this process, or nullptr before one exists.
  static Application* Current();

  std::function<void()> Open;
  std::function<void()> Close;
  std::function<void()> EnableMenuItems;
  // Answers True when the error is handled; otherwise the application reports it and quits.
  std::function<bool(const RuntimeException&)> UnhandledException;
  // The user asked for the running program again: started it a second time, or chose a notification
  // that stands for it. Answers whether a window comes forward for it (from the event loop, soon).
  std::function<bool()> Reopen;

  virtual void Event_Open() {
    if (Open) Open();
  }
  virtual void Event_Close() {
    if (Close) Close();
  }
  virtual void Event_EnableMenuItems() {
    if (EnableMenuItems) EnableMenuItems();
  }
  virtual bool Event_UnhandledException(const RuntimeException& error) {
    return UnhandledException ? UnhandledException(error) : false;
  }
  virtual bool Event_Reopen() { return Reopen ? Reopen() : false; }

 private:
  void handleUnhandled(std::exception_ptr failure);
  // The bar on the screen: the front window's own, or the application's.
  std::shared_ptr<MenuItem> shownMenuBar() const;
  void stop();

  id app_;
  bool quitting_ = false;
  std::shared_ptr<MenuItem> menuBar_;
  int stopPipe_[2] = {-1, -1};
  std::unique_ptr<objc::DescriptorWatcher> stopWatcher_;
  // Wakes the event loop again and again once stopped, until Run sees it.
  std::unique_ptr<RunLoopTimer> rewake_;
  std::function<void(std::exception_ptr)> previousHandler_;
};
