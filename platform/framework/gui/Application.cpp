#include "platform/framework/gui/Application.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Theme.h"
#include "platform/framework/gui/Window.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/mends/DisplayLoss.h"
#include "platform/framework/mends/EventModifiers.h"
#include "platform/framework/mends/Mends.h"
#include "platform/framework/mends/WindowMenuBar.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/DescriptorWatcher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

Application* current = nullptr;
int signalPipe = -1;
// Set as soon as a quit is asked for, though the event loop may not see it until its pass ends.
volatile std::sig_atomic_t quitAsked = 0;

void requestQuit(int) {
  quitAsked = 1;
  char byte = 1;
  [[maybe_unused]] ssize_t written = write(signalPipe, &byte, 1);
}

// A quit a signal asks for ends the process within this, also while the main thread cannot get to
// it (waiting on a display server that stopped answering, in a loop that never returns).
constexpr unsigned kSignalledQuitSeconds = 30;
volatile std::sig_atomic_t signalledQuitTimed = 0;

void tell(const char* text) { [[maybe_unused]] ssize_t written = write(STDERR_FILENO, text, std::strlen(text)); }

void endOverdueQuit(int) {
  tell(program_invocation_short_name);
  tell(" did not end in time after a signal asked it to quit: it ends now.\n");
  _exit(128 + SIGTERM);
}

void requestSignalledQuit(int signal) {
  if (signalledQuitTimed == 0) {
    signalledQuitTimed = 1;
    alarm(kSignalledQuitSeconds);
  }
  requestQuit(signal);
}

// SIGTERM and SIGINT (Ctrl+C in a terminal) quit as Quit does, within a bound.
void takeSignals(void (*handler)(int)) {
  for (int signal : {SIGTERM, SIGINT}) std::signal(signal, handler);
}

constexpr double kRewakeSeconds = 0.1;

void registerDefaults() {
  if (std::string theme = System::BundleInfoText("GSTheme"); !theme.empty())
    appkit::useTheme(System::ResourcesFolder() / theme);
  id yes = objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), appkit::yes);
  id keys[] = {objc::string("GSSuppressAppIcon"), objc::string("NSMenuInterfaceStyle")};
  id values[] = {yes, objc::string("NSWindows95InterfaceStyle")};
  id defaults = objc::send<id, "dictionaryWithObjects:forKeys:count:">(objc::cls<"NSDictionary">(), values, keys, 2UL);
  objc::send<void, "registerDefaults:">(objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), defaults);
}

RuntimeException asRuntimeException(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RuntimeException& e) {
    return e;
  } catch (const std::exception& e) {
    return RuntimeException(e.what());
  } catch (...) {
    return RuntimeException("unknown error");
  }
}

bool isCommandKey(id event) {
  return objc::send<unsigned long, "type">(event) == appkit::kKeyDown &&
         (objc::send<unsigned long, "modifierFlags">(event) & appkit::kCommandKeyMask) != 0;
}

}  // namespace

Application* Application::Current() { return current; }

bool appkit::quitting() { return current != nullptr && current->Quitting(); }

Application::Application() {
  if (current != nullptr) throw UnsupportedOperationException("there is an application already");
  registerDefaults();
  // Made as every window's application is, with what the display server reads as it is made.
  app_ = appkit::application();
  mends::install();
  appkit::endOnDisplayLoss();
  quitAsked = 0;
  current = this;
  previousHandler_ = objc::setUnhandledHandler([this](std::exception_ptr failure) { handleUnhandled(failure); });
  // After sharedApplication, which installs signal handlers of its own.
  if (pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
    signalPipe = stopPipe_[1];
    stopWatcher_ = std::make_unique<objc::DescriptorWatcher>(stopPipe_[0], [this] {
      char drained[16];
      while (read(stopPipe_[0], drained, sizeof drained) > 0) {
      }
      stop();
    });
    std::signal(SIGALRM, endOverdueQuit);
    takeSignals(requestSignalledQuit);
  }
}

Application::~Application() {
  rewake_.reset();
  takeSignals(SIG_DFL);
  alarm(0);
  std::signal(SIGALRM, SIG_DFL);
  signalledQuitTimed = 0;
  stopWatcher_.reset();
  signalPipe = -1;
  for (int fd : stopPipe_)
    if (fd >= 0) close(fd);
  if (menuBar_) appkit::setMainMenu(nullptr);
  objc::setUnhandledHandler(previousHandler_);
  current = nullptr;
}

void Application::handleUnhandled(std::exception_ptr failure) {
  RuntimeException error = asRuntimeException(failure);
  bool handled = false;
  try {
    handled = Event_UnhandledException(error);
  } catch (...) {
    error = asRuntimeException(std::current_exception());
  }
  if (handled) return;
  std::fprintf(stderr, "Unhandled exception: %s\n", error.Message().c_str());
  Quit();
}

bool Application::Quitting() const { return quitting_ || quitAsked != 0; }

void Application::Run() {
  quitting_ = false;
  quitAsked = 0;
  appkit::finishLaunching();
  // GNUstep's back end takes SIGINT for itself while launching.
  if (signalPipe >= 0) takeSignals(requestSignalledQuit);
  objc::guard([this] { Event_Open(); });
  id untilDate = objc::send<id, "distantFuture">(objc::cls<"NSDate">());
  id mode = objc::string("NSDefaultRunLoopMode");
  while (!quitting_) {
    objc::AutoreleasePool pool;
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app_, ~0UL, untilDate, mode, appkit::yes);
    if (event == nullptr) continue;
    if (isCommandKey(event))
      if (auto bar = shownMenuBar())
        objc::guard([this, &bar, event] {
          const EventModifiers handling(event);
          UpdateMenus(*bar);
        });
    objc::guard([this, event] { objc::send<void, "sendEvent:">(app_, event); });
  }
  if (rewake_) rewake_->cancel();
  // Every open window closes as it would by itself, its own clean-up included.
  std::vector<std::shared_ptr<Window>> open;
  for (int i = 0; i < WindowCount(); ++i) open.push_back(WindowAt(i));
  for (const auto& window : open) objc::guard([&window] { window->Close(); });
  objc::guard([this] { Event_Close(); });
}

// A timer's callback does not end a wait for events: the pipe wakes the loop, and its watcher posts
// the event that ends nextEventMatchingMask.
void Application::Quit() {
  quitting_ = true;
  requestQuit(0);
}

// A loop nested inside the application's own may take the wake-up (GNUstep's while it activates the
// application, say): it is posted again until the application's loop has ended.
void Application::stop() {
  quitting_ = true;
  if (objc::send<id, "modalWindow">(app_) != nullptr) objc::send<void, "stopModal">(app_);
  appkit::endMenuTracking();
  appkit::wakeEventLoop();
  if (!rewake_) rewake_ = std::make_unique<RunLoopTimer>([] { appkit::wakeEventLoop(); });
  rewake_->schedule(kRewakeSeconds, true);
}

void Application::MenuBar(const std::shared_ptr<MenuItem>& bar) {
  menuBar_ = bar;
  appkit::setMainMenu(bar ? bar->SubmenuHandle() : nullptr);
  for (int i = 0; i < WindowCount(); ++i) WindowAt(i)->nativeMenuBarChanged();
}

std::shared_ptr<MenuItem> Application::shownMenuBar() const {
  if (WindowCount() > 0 && WindowAt(0)->MenuBar()) return WindowAt(0)->MenuBar();
  return menuBar_;
}

void Application::UpdateMenus(MenuItem& menu) {
  Event_EnableMenuItems();
  if (WindowCount() > 0) WindowAt(0)->Event_EnableMenuItems();
  menu.RunEnableMenu();
}
