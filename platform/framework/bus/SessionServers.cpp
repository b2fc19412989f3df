#include "platform/framework/bus/SessionServers.h"

#include "platform/framework/files/Spawn.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr const char* kPasteboardName = "GNUstepGSPasteboardServer";

// Whether the pasteboard server Start started may not have registered its name yet.
bool pasteboardStarting = false;

// Whether a daemon serves `name` through the port name server GNUstep's clients ask.
bool registered(const std::string& name) {
  objc::AutoreleasePool pool;
  id names = objc::send<id, "systemDefaultPortNameServer">(objc::cls<"NSPortNameServer">());
  return objc::send<id, "portForName:">(names, objc::string(name)) != nullptr;
}

}  // namespace

void SessionServers::Start() {
  if (!registered("GDNCServer")) spawning::startDetached({"gdnc"});
  if (!pasteboardStarting && !registered(kPasteboardName)) pasteboardStarting = spawning::startDetached({"gpbs"});
}

void SessionServers::AwaitPasteboard() {
  if (!pasteboardStarting) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!registered(kPasteboardName) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  pasteboardStarting = false;
}
