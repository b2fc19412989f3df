/*
 * Ties each framework window to one NSWindow through a map from native handle to object. Calls go
 * down as Objective-C messages; notifications come back through one shared delegate, which looks
 * the window up and runs its native and event methods. A separate front-to-back list shares
 * ownership of the open windows, so a shown window stays alive until nativeWillClose takes it out.
 * Show must therefore find the object already held by a shared_ptr. Positions are converted
 * between AppKit's bottom-left origin and the framework's top-left one.
 */
#include "platform/framework/gui/Window.h"

#include "platform/framework/mends/KeptFrames.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/ContainerControl.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/framework/mends/ServerTime.h"
#include "platform/framework/mends/WindowManagerClose.h"
#include "platform/framework/mends/WindowManagerMinimize.h"
#include "platform/framework/mends/WindowMenuBar.h"
#include "platform/framework/mends/WindowStyle.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Raw pointers, not owners: the constructor adds the entry and the destructor must erase it, or a
// late notification would reach a dead object.
std::unordered_map<id, Window*>& windows() {
  static std::unordered_map<id, Window*> map;
  return map;
}

// Open framework windows, front to back.
std::vector<std::shared_ptr<Window>>& openWindows() {
  // These references keep an open window alive after its creator has dropped its own.
  static std::vector<std::shared_ptr<Window>> list;
  return list;
}

// The rotation moves one entry and keeps the order of the rest: raising C in A, B, C gives C, A,
// B. A window that is not open is not in the list, and nothing changes.
void bringToFront(Window* window) {
  auto& list = openWindows();
  auto found = std::find_if(list.begin(), list.end(), [window](const auto& w) { return w.get() == window; });
  if (found != list.end()) std::rotate(list.begin(), found, found + 1);
}

// Runs body for the framework window behind a native one; a native window without one is ignored.
template <class F>
void withWindow(id native, F&& body) {
  objc::guard([&] {
    if (Window* window = Window::FromHandle(native)) body(*window);
  });
}

// The user's close button is answered here. A native window unknown to the framework may close.
BOOL windowShouldClose(id, SEL, id sender) {
  return objc::guard(appkit::yes, [sender] {
    Window* window = Window::FromHandle(sender);
    return static_cast<BOOL>(window == nullptr || window->nativeShouldClose());
  });
}

id windowOf(id notification) { return objc::send<id, "object">(notification); }

void windowWillClose(id, SEL, id notification) {
  withWindow(windowOf(notification), [](Window& w) { w.nativeWillClose(); });
}
void windowDidResize(id, SEL, id notification) {
  withWindow(windowOf(notification), [](Window& w) { w.Event_Resized(); });
}
// The controls take on their active look before the window's Activate handler runs.
void windowDidBecomeKey(id, SEL, id notification) {
  withWindow(windowOf(notification), [](Window& w) {
    w.nativeActivationChanged();
    w.nativeBecameKey();
  });
}
void windowDidResignKey(id, SEL, id notification) {
  withWindow(windowOf(notification), [](Window& w) {
    w.nativeActivationChanged();
    w.Event_Deactivate();
  });
}
// Serves both gaining and losing main status. Only the look of the controls depends on it;
// Activate and Deactivate follow the key status alone.
void windowDidChangeMain(id, SEL, id notification) {
  withWindow(windowOf(notification), [](Window& w) { w.nativeActivationChanged(); });
}

// The static makes the class register once, as a runtime class name can be taken only once. One
// delegate serves all windows because each callback gets its window as an argument. NSWindow does
// not retain its delegate, so this object is never released.
id windowDelegate() {
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRWindowDelegate", "NSObject")
          .method("windowShouldClose:", objc::implementation(windowShouldClose), "C@:@")
          .method("windowWillClose:", objc::implementation(windowWillClose), "v@:@")
          .method("windowDidResize:", objc::implementation(windowDidResize), "v@:@")
          .method("windowDidBecomeKey:", objc::implementation(windowDidBecomeKey), "v@:@")
          .method("windowDidResignKey:", objc::implementation(windowDidResignKey), "v@:@")
          .method("windowDidBecomeMain:", objc::implementation(windowDidChangeMain), "v@:@")
          .method("windowDidResignMain:", objc::implementation(windowDidChangeMain), "v@:@")
          .registerClass());
  return made;
}

// Reading and setting Top both use this height, so a value set is the value read back.
double screenHeight() {
  id screen = objc::send<id, "mainScreen">(objc::cls<"NSScreen">());
  return objc::send<appkit::Rect, "frame">(screen).size.height;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

constexpr unsigned long kDefaultStyle = appkit::kTitled | appkit::kClosable | appkit::kMiniaturizable | appkit::kResizable;

}  // namespace

Window::Window() {
  KeptFrames::Take();
  WindowManagerClose::Take();
  WindowManagerMinimize::Take();
  // On a screen 1080 high the content starts at y = 1080 - 100 - 300 = 680, which Top() reads back
  // as 1080 - 680 - 300 = 100.
  window_ = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      appkit::alloc<"NSWindow">(), appkit::Rect{{100, screenHeight() - 100 - 300}, {300, 300}}, kDefaultStyle,
      appkit::kBackingBuffered, appkit::no);
  // By default an NSWindow releases itself on closing. This object holds the reference until its
  // destructor and may show the window again.
  objc::send<void, "setReleasedWhenClosed:">(window_, appkit::no);
  objc::send<void, "setAcceptsMouseMovedEvents:">(window_, appkit::yes);
  objc::send<void, "setDelegate:">(window_, windowDelegate());
  windows()[window_] = this;
}

// The map entry goes first, so that notifications sent during the teardown find no window and call
// nothing on a half-destroyed object. The delegate is cleared before the window leaves the screen
// for the same reason.
Window::~Window() {
  windows().erase(window_);
  controls_.clear();
  objc::send<void, "setDelegate:">(window_, static_cast<id>(nullptr));
  objc::send<void, "orderOut:">(window_, static_cast<id>(nullptr));
  objc::send<void, "release">(window_);
}

Window* Window::FromHandle(id window) {
  auto found = windows().find(window);
  return found == windows().end() ? nullptr : found->second;
}

// Only a window that is not open goes through placing and the Open events; on an open one this
// just brings it forward again.
void Window::Show() {
  if (!open_) {
    // Empty when no shared_ptr owns the window; the list of open windows could not share ownership
    // then.
    auto self = weak_from_this().lock();
    if (!self) throw UnsupportedOperationException("a window must be held by a shared_ptr to open");
    // Placing comes before the list insertion: WindowAt(0) must still be the window that was in
    // front, not this one.
    place();
    // The state is set before the events, so Open handlers find the window open and counted.
    open_ = true;
    closed_ = false;
    openWindows().insert(openWindows().begin(), self);
    // Iterates over a copy because an Open handler may add controls. Those get their Open from
    // registerControl, as open_ is already true, and so are not opened twice here.
    for (auto& control : std::vector(controls_)) control->Event_Open();
    Event_Open();
  }
  bringToFront(this);
  // The bar is in place before the window manager frames the window.
  showMenuBar();
  appkit::showWithFocus(window_, [this] { objc::send<void, "makeKeyAndOrderFront:">(window_, static_cast<id>(nullptr)); });
  linkKeyViews();
}

// Centres the window. With no other window open, or a parent that is on no screen, the main screen
// stands in for the parent's.
void Window::place() {
  if (Placement == PlacementDefault) return;
  id parent = WindowCount() > 0 ? WindowAt(0)->Handle() : nullptr;
  id screen = parent != nullptr ? objc::send<id, "screen">(parent) : nullptr;
  if (screen == nullptr || Placement == PlacementMainScreen)
    screen = objc::send<id, "mainScreen">(objc::cls<"NSScreen">());
  appkit::Rect around = objc::send<appkit::Rect, "visibleFrame">(screen);
  // PlacementParentScreen keeps the parent's screen area; only PlacementParent narrows it to the
  // parent's frame.
  if (Placement == PlacementParent && parent != nullptr) around = objc::send<appkit::Rect, "frame">(parent);
  appkit::Rect frame = objc::send<appkit::Rect, "frame">(window_);
  // Rounded to whole points: a frame 301 wide in an area 1920 wide from 0 gives 809.5, so x = 810.
  appkit::Point origin{std::round(around.origin.x + (around.size.width - frame.size.width) / 2),
                       std::round(around.origin.y + (around.size.height - frame.size.height) / 2)};
  objc::send<void, "setFrameOrigin:">(window_, origin);
}

// Tab and Shift+Tab go through the controls that are tab stops in the order of their TabIndex, the
// controls inside a container in the container's place by their own TabIndex; GNUstep skips those
// that cannot take the keyboard (labels, disabled or hidden controls). It links every view by its
// place itself when the window comes to the front, so this follows that.
void Window::linkKeyViews() {
  // The controls of each container, by container. controls_ lists nested controls beside top-level
  // ones, so contained is needed to tell them apart.
  std::unordered_map<const RectControl*, std::vector<RectControl*>> inside;
  std::unordered_set<const RectControl*> contained;
  for (const auto& control : controls_)
    if (auto* container = dynamic_cast<ContainerControl*>(control.get()))
      for (int i = 0; i < container->ControlCount(); ++i) {
        inside[container].push_back(container->Control(i).get());
        contained.insert(container->Control(i).get());
      }
  std::vector<RectControl*> top;
  for (const auto& control : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get()); rect != nullptr && contained.count(rect) == 0)
      top.push_back(rect);
  std::vector<RectControl*> stops;
  // Takes the level by value because it sorts it. With A (0), a box (1) and B (2), and C and D in
  // the box, the order is A, box, C, D, B.
  const std::function<void(std::vector<RectControl*>)> add = [&](std::vector<RectControl*> level) {
    // Controls with equal TabIndex keep the order in which they were added.
    std::stable_sort(level.begin(), level.end(), [](auto* a, auto* b) { return a->TabIndex < b->TabIndex; });
    for (RectControl* rect : level) {
      if (rect->TabStop) stops.push_back(rect);
      // A container that is no tab stop itself still has its contents visited.
      if (auto found = inside.find(rect); found != inside.end()) add(found->second);
    }
  };
  add(top);
  // The modulo closes the ring: of three stops the last, 2, links to (2 + 1) % 3 = 0. Without
  // stops the loop does not run, so there is no division by zero.
  for (std::size_t i = 0; i < stops.size(); ++i)
    objc::send<void, "setNextKeyView:">(stops[i]->keyView(), stops[(i + 1) % stops.size()]->keyView());
}

void Window::ShowModal() {
  Show();
  // A quitting program waits for no window.
  if (Application* current = Application::Current(); current != nullptr && current->Quitting()) return;
  // Tells nativeWillClose that a modal loop has to be stopped; the call below returns after that.
  modal_ = true;
  id app = appkit::application();
  try {
    objc::send<long, "runModalForWindow:">(app, window_);
  } catch (...) {
    // Left set, a later close would stop a modal loop that is not this window's.
    modal_ = false;
    throw;
  }
  modal_ = false;
}

// Event_CancelClose answers True to keep the window open, the opposite of what AppKit asks.
bool Window::nativeShouldClose() { return !Event_CancelClose(); }

// CancelClose is asked here because NSWindow's close does not send windowShouldClose:. The close
// itself then posts windowWillClose:, and nativeWillClose does the bookkeeping and raises the
// events.
void Window::Close() {
  if (!open_ || !nativeShouldClose()) return;
  objc::send<void, "close">(window_);
}

void Window::nativeWillClose() {
  // Makes Close come once per opening, even if the native window closes again.
  if (!open_) return;
  // The list may hold the last reference; this one keeps the object alive until the method ends.
  auto keep = shared_from_this();
  // Cleared before the events, so a handler that calls Close returns at once.
  open_ = false;
  closed_ = true;
  appkit::resignKeyAndMain(window_);
  auto& list = openWindows();
  list.erase(std::remove(list.begin(), list.end(), keep), list.end());
  // The window's event comes before the controls', the reverse of Show. The loop runs over a copy,
  // since handlers may change controls_.
  Event_Close();
  for (auto& control : std::vector(controls_)) control->Event_Close();
  if (modal_) {
    objc::send<void, "stopModal">(appkit::application());
    // A modal loop notices stopModal only after handling an event, so it is given a reason to
    // wake.
    appkit::wakeEventLoop();
  }
}

// The list is reordered first, so an Activate handler finds this window at WindowAt(0).
void Window::nativeBecameKey() {
  bringToFront(this);
  installMenuBar();
  Event_Activate();
}

void Window::nativeActivationChanged() {
  for (const auto& control : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) rect->nativeActivationChanged();
}

// Before the window opens the bar is only stored, and Show puts it up. It becomes the main menu
// now only if this window is key, otherwise when it becomes key.
void Window::MenuBar(const std::shared_ptr<MenuItem>& bar) {
  menuBar_ = bar;
  if (open_) showMenuBar();
  if (objc::send<BOOL, "isKeyWindow">(window_)) installMenuBar();
}

// The window's own bar wins over the application's; null when there is neither.
std::shared_ptr<MenuItem> Window::shownMenuBar() const {
  if (menuBar_ || Application::Current() == nullptr) return menuBar_;
  return Application::Current()->MenuBar();
}

// GNUstep keeps the frame and moves the content below a new bar: the content keeps its place.
void Window::showMenuBar() {
  std::shared_ptr<MenuItem> bar = shownMenuBar();
  // Measured before the bar changes, since the content may have moved afterwards.
  const int left = Left(), top = Top(), width = Width(), height = Height();
  if (appkit::showMenuBar(window_, bar ? bar->SubmenuHandle() : nullptr)) setContentFrame(left, top, width, height);
}

// The key window's bar is the main menu; the windows keep the bars they show.
void Window::installMenuBar() {
  std::shared_ptr<MenuItem> bar = shownMenuBar();
  // With no bar to offer, the current main menu stays.
  if (!bar) return;
  appkit::setMainMenu(bar->SubmenuHandle());
}

// Ordering out posts no close notification, so open_ and the list of open windows stay as they
// are.
void Window::Hide() { objc::send<void, "orderOut:">(window_, static_cast<id>(nullptr)); }

bool Window::Visible() const { return objc::send<BOOL, "isVisible">(window_) != 0; }

namespace {

// The frame without title bar and borders; the position and size getters all start from it.
appkit::Rect contentRect(id window) {
  return objc::send<appkit::Rect, "contentRectForFrameRect:">(window, objc::send<appkit::Rect, "frame">(window));
}

}  // namespace

int Window::Left() const { return rounded(contentRect(window_).origin.x); }
int Window::Width() const { return rounded(contentRect(window_).size.width); }
int Window::Height() const { return rounded(contentRect(window_).size.height); }
int Window::Top() const {
  appkit::Rect content = contentRect(window_);
  return rounded(screenHeight() - content.origin.y - content.size.height);
}

// Takes the top edge and derives AppKit's bottom one: on a screen 1080 high, top 50 and height 400
// give y = 630.
void Window::setContentFrame(int left, int top, int width, int height) {
  appkit::Rect content{{double(left), screenHeight() - top - height}, {double(width), double(height)}};
  appkit::Rect frame = objc::send<appkit::Rect, "frameRectForContentRect:">(window_, content);
  objc::send<void, "setFrame:display:">(window_, frame, appkit::yes);
}

void Window::Left(int left) { setContentFrame(left, Top(), Width(), Height()); }
void Window::Top(int top) { setContentFrame(Left(), top, Width(), Height()); }
void Window::Width(int width) { setContentFrame(Left(), Top(), width, Height()); }
// As the top is passed on unchanged, the window grows downwards; changing only the height in
// AppKit would move the top edge.
void Window::Height(int height) { setContentFrame(Left(), Top(), Width(), height); }

std::string Window::Title() const { return objc::text(objc::send<id, "title">(window_)); }
void Window::Title(const std::string& title) { objc::send<void, "setTitle:">(window_, objc::string(title)); }

// Changes one bit and leaves the other style bits as they are.
void Window::setStyleBit(unsigned long bit, bool on) {
  const auto bits = objc::send<unsigned long, "styleMask">(window_);
  appkit::setStyleMask(window_, on ? (bits | bit) : (bits & ~bit));
}

bool Window::Resizeable() const { return (objc::send<unsigned long, "styleMask">(window_) & appkit::kResizable) != 0; }
void Window::Resizeable(bool resizeable) { setStyleBit(appkit::kResizable, resizeable); }
bool Window::CloseButton() const { return (objc::send<unsigned long, "styleMask">(window_) & appkit::kClosable) != 0; }
void Window::CloseButton(bool closeButton) { setStyleBit(appkit::kClosable, closeButton); }
bool Window::MinimizeButton() const {
  return (objc::send<unsigned long, "styleMask">(window_) & appkit::kMiniaturizable) != 0;
}
void Window::MinimizeButton(bool minimizeButton) { setStyleBit(appkit::kMiniaturizable, minimizeButton); }

int Window::MinWidth() const { return rounded(objc::send<appkit::Size, "contentMinSize">(window_).width); }
int Window::MinHeight() const { return rounded(objc::send<appkit::Size, "contentMinSize">(window_).height); }
int Window::MaxWidth() const { return rounded(objc::send<appkit::Size, "contentMaxSize">(window_).width); }
int Window::MaxHeight() const { return rounded(objc::send<appkit::Size, "contentMaxSize">(window_).height); }
// AppKit takes both limits as one size, so each of these setters reads the other dimension back
// and passes it along.
void Window::MinWidth(int width) {
  objc::send<void, "setContentMinSize:">(window_, appkit::Size{double(width), double(MinHeight())});
}
void Window::MinHeight(int height) {
  objc::send<void, "setContentMinSize:">(window_, appkit::Size{double(MinWidth()), double(height)});
}
void Window::MaxWidth(int width) {
  objc::send<void, "setContentMaxSize:">(window_, appkit::Size{double(width), double(MaxHeight())});
}
void Window::MaxHeight(int height) {
  objc::send<void, "setContentMaxSize:">(window_, appkit::Size{double(MaxWidth()), double(height)});
}

// The control is attached before its Open event, so the handler can reach its window. In a window
// not yet open, Show raises the event later.
void Window::registerControl(const std::shared_ptr<::Control>& control) {
  controls_.push_back(control);
  control->attachToWindow(this);
  if (open_) control->Event_Open();
}

// A control belongs to one window at most. Only a RectControl is placed in the content view;
// others are just registered.
void Window::AddControl(const std::shared_ptr<::Control>& control) {
  if (!control) throw NilObjectException("no control to add");
  if (control->Window() != nullptr) throw InvalidParentException("the control is in a window already");
  if (auto rect = std::dynamic_pointer_cast<RectControl>(control))
    rect->placeIn(objc::send<id, "contentView">(window_));
  registerControl(control);
}

std::shared_ptr<::Control> Window::Control(int index) const {
  if (index < 0 || index >= ControlCount()) throw OutOfBoundsException("control index out of range");
  return controls_[static_cast<std::size_t>(index)];
}

int WindowCount() { return static_cast<int>(openWindows().size()); }

// Index 0 is the frontmost window; indexes shift as windows open, close or come forward.
std::shared_ptr<Window> WindowAt(int index) {
  if (index < 0 || index >= WindowCount()) throw OutOfBoundsException("window index out of range");
  return openWindows()[static_cast<std::size_t>(index)];
}

void Window::AddMenuHandler(const std::string& name, std::function<bool()> handler) {
  menuHandlers_[name] = std::move(handler);
}

// An empty handler counts as none, since calling an empty std::function would throw. False also
// means that the handler ran and declined.
bool Window::HandleMenu(const std::string& name) {
  auto found = menuHandlers_.find(name);
  return found != menuHandlers_.end() && found->second && found->second();
}
