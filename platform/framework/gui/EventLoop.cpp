#include "platform/framework/gui/EventLoop.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/loop/RunLoop.h"
#include "platform/framework/mends/CommandKey.h"
#include "platform/framework/mends/EventModifiers.h"
#include "platform/framework/mends/KeyStateModifiers.h"
#include "platform/framework/mends/QueuedEvents.h"
#include "platform/framework/mends/WindowManagerMinimize.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/DescriptorWatcher.h"
#include "platform/objc/Process.h"

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

extern "C" {
extern id NSApp;
}

namespace {

constexpr unsigned long kAnyEvent = ~0UL;
const auto processStart = std::chrono::steady_clock::now();

// A pipe the run loop watches: a byte written to it is input that ends the loop's wait.
class Waker {
 public:
  Waker() {
    if (pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    watcher_ = std::make_unique<objc::DescriptorWatcher>(ends_[0], [this] {
      char drained[64];
      while (read(ends_[0], drained, sizeof drained) > 0) {
      }
    });
  }
  void wake() const {
    if (!watcher_) return;
    char byte = 1;
    [[maybe_unused]] ssize_t written = write(ends_[1], &byte, 1);
  }

 private:
  int ends_[2] = {-1, -1};
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
};

}  // namespace

id appkit::application() {
  // The display server reads its modifier keys and who shows minimized windows once, as the
  // application is made.
  static const bool registered = (registerCommandKeyDefaults(), WindowManagerMinimize::LeaveToTheWindowManager(), true);
  (void)registered;
  id shared = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
  // Making it installs GNUstep's handler of uncaught exceptions, a modal panel, in place of ours.
  static const bool served =
      (objc::keepUncaughtHandler(), serveQueuedEvents(), EventModifiers::Take(), KeyStateModifiers::Take(), true);
  (void)served;
  return shared;
}

void appkit::finishLaunching() {
  static const bool launched = (objc::send<void, "finishLaunching">(application()), true);
  (void)launched;
}

// The waker lives as long as the process: the run loop may watch it until the end.
void appkit::wakeRunLoop() {
  static const Waker* waker = new Waker;
  waker->wake();
}

void appkit::wakeEventLoop() {
  id event = objc::send<id, "otherEventWithType:location:modifierFlags:timestamp:windowNumber:context:subtype:data1:data2:">(
      objc::cls<"NSEvent">(), kApplicationDefined, Point{}, 0UL, 0.0, 0L, static_cast<id>(nullptr),
      static_cast<short>(0), 0L, 0L);
  objc::send<void, "postEvent:atStart:">(application(), event, no);
  wakeRunLoop();
}

void DoEvents(int maximumWaitMilliseconds) {
  objc::AutoreleasePool pool;
  double seconds = maximumWaitMilliseconds > 0 ? maximumWaitMilliseconds / 1000.0 : 0.0;
  id limit = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  if (NSApp != nullptr) {
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(NSApp, kAnyEvent, limit,
                                                                                runloop::defaultMode(),
                                                                                static_cast<BOOL>(1));
    if (event != nullptr) objc::send<void, "sendEvent:">(NSApp, event);
  } else {
    objc::send<BOOL, "runMode:beforeDate:">(runloop::current(), runloop::defaultMode(), limit);
  }
}

std::int64_t Ticks() {
  return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 60>>>(
             std::chrono::steady_clock::now() - processStart)
      .count();
}

