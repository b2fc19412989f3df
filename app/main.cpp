// Start-up: GNUstep's application handles events until SIGTERM, SIGINT or the menu's Quit.
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/DescriptorWatcher.h"
#include "platform/objc/Process.h"
#include "platform/objc/Strings.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

namespace {

struct Point {
  double x, y;
};

constexpr unsigned long kApplicationDefinedEvent = 15;
constexpr unsigned long kAnyEvent = ~0UL;

int stopPipe[2] = {-1, -1};
bool stopRequested = false;

void requestStop(int) {
  char byte = 1;
  [[maybe_unused]] ssize_t written = write(stopPipe[1], &byte, 1);
}

void announce(const char* message) {
  syslog(LOG_NOTICE, "%s", message);
  std::printf("%s\n", message);
  std::fflush(stdout);
}

id makeDefaults() {
  id yes = objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), static_cast<BOOL>(1));
  return objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), yes,
                                                        objc::string("GSSuppressAppIcon"));
}

void installMainMenu(id app) {
  id menu = objc::send<id, "initWithTitle:">(objc::send<id, "alloc">(objc::cls<"NSMenu">()), objc::string("Gullrake"));
  id quit = objc::send<id, "addItemWithTitle:action:keyEquivalent:">(menu, objc::string("Quit Gullrake"),
                                                                     objc::sel<"terminate:">(), objc::string("q"));
  objc::send<void, "setTarget:">(quit, app);
  objc::send<void, "setMainMenu:">(app, menu);
  objc::send<void, "release">(menu);
}

// The event loop notices the request once it wakes: post an event to wake it.
void stop(id app) {
  char drained[16];
  [[maybe_unused]] ssize_t read_ = read(stopPipe[0], drained, sizeof drained);
  stopRequested = true;
  id wake = objc::send<id, "otherEventWithType:location:modifierFlags:timestamp:windowNumber:context:subtype:data1:data2:">(
      objc::cls<"NSEvent">(), kApplicationDefinedEvent, Point{0, 0}, 0UL, 0.0, 0L, static_cast<id>(nullptr),
      static_cast<short>(0), 0L, 0L);
  objc::send<void, "postEvent:atStart:">(app, wake, static_cast<BOOL>(1));
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  openlog("Gullrake", LOG_PID, LOG_USER);
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  objc::send<void, "registerDefaults:">(defaults, makeDefaults());

  id app = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
  // After the application exists: it installs signal handlers of its own.
  if (pipe2(stopPipe, O_CLOEXEC) != 0) return 1;
  std::signal(SIGTERM, requestStop);
  std::signal(SIGINT, requestStop);
  installMainMenu(app);
  objc::DescriptorWatcher stopWatcher(stopPipe[0], [app] { stop(app); });

  objc::send<void, "finishLaunching">(app);
  announce("Gullrake started");
  id untilDate = objc::send<id, "distantFuture">(objc::cls<"NSDate">());
  id mode = objc::string("NSDefaultRunLoopMode");
  while (!stopRequested) {
    objc::AutoreleasePool pool;
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app, kAnyEvent, untilDate, mode,
                                                                                static_cast<BOOL>(1));
    if (event != nullptr) objc::send<void, "sendEvent:">(app, event);
  }
  announce("Gullrake quit");
  return 0;
}
