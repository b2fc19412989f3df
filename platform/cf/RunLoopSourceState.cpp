/*
 * Turns signals into calls of a source's perform callback by way of an eventfd. add() records a
 * place and has the run loop watch the descriptor there; signal() makes it readable, and the run
 * loop then calls readable(), which empties it and performs. The list of places holds modes as the
 * caller named them, while the watching is done in the concrete modes behind them. invalidate()
 * ends all this for good.
 */
#include "platform/cf/RunLoopSourceState.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

extern "C" {
extern id NSDefaultRunLoopMode;
extern id NSModalPanelRunLoopMode;
extern id NSEventTrackingRunLoopMode;
extern id NSRunLoopCommonModes;
}

namespace cf {

namespace {

constexpr unsigned kReadableDescriptor = 0;  // ET_RDESC

unsigned long& performedCount() {
  static unsigned long count = 0;
  return count;
}

// GNUstep's own object for a mode it knows, so its run loop finds the mode it runs in.
id modeObject(const std::string& mode) {
  // Modes are compared by text, but the known object itself is handed on.
  for (id known : {NSDefaultRunLoopMode, NSModalPanelRunLoopMode, NSEventTrackingRunLoopMode, NSRunLoopCommonModes})
    if (objc::text(known) == mode) return known;
  return objc::string(mode);
}

}  // namespace

RunLoopSourceState::RunLoopSourceState(id source, const CFRunLoopSourceContext& context)
    : source_(source), context_(context), wakeUp_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  // From here on the info is whatever retain returned, and the destructor releases that one.
  if (context_.retain != nullptr) context_.info = const_cast<void*>(context_.retain(context_.info));
}

RunLoopSourceState::~RunLoopSourceState() {
  if (context_.release != nullptr) context_.release(context_.info);
  if (wakeUp_ >= 0) ::close(wakeUp_);
}

std::vector<std::string> RunLoopSourceState::concreteModes(const std::string& mode) {
  if (mode != objc::text(NSRunLoopCommonModes)) return {mode};
  return {objc::text(NSDefaultRunLoopMode), objc::text(NSModalPanelRunLoopMode), objc::text(NSEventTrackingRunLoopMode)};
}

bool RunLoopSourceState::isIn(id runLoop, const std::string& mode) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& entry) {
    if (entry.first != runLoop) return false;
    const auto modes = concreteModes(entry.second);
    // The first test answers for the common modes themselves, which concreteModes never lists.
    return entry.second == mode || std::find(modes.begin(), modes.end(), mode) != modes.end();
  });
}

bool RunLoopSourceState::add(id runLoop, const std::string& mode) {
  // A place counts as the same only when run loop and mode name both match, so the default mode
  // and the common modes are separate entries.
  if (!valid_ || std::find(scheduled_.begin(), scheduled_.end(), std::make_pair(runLoop, mode)) != scheduled_.end())
    return false;
  scheduled_.emplace_back(runLoop, mode);
  watch(runLoop, mode, true);
  return true;
}

bool RunLoopSourceState::remove(id runLoop, const std::string& mode) {
  auto found = std::find(scheduled_.begin(), scheduled_.end(), std::make_pair(runLoop, mode));
  if (found == scheduled_.end()) return false;
  scheduled_.erase(found);
  watch(runLoop, mode, false);
  return true;
}

void RunLoopSourceState::watch(id runLoop, const std::string& mode, bool on) {
  void* data = reinterpret_cast<void*>(static_cast<std::intptr_t>(wakeUp_));
  for (const std::string& concrete : concreteModes(mode)) {
    if (on) {
      objc::send<void, "addEvent:type:watcher:forMode:">(runLoop, data, kReadableDescriptor, source_,
                                                         modeObject(concrete));
    } else {
      objc::send<void, "removeEvent:type:forMode:all:">(runLoop, data, kReadableDescriptor, modeObject(concrete),
                                                        static_cast<BOOL>(0));
    }
  }
  // The client hears once per place, with the mode as it was named, even when three concrete modes
  // were watched.
  auto callback = on ? context_.schedule : context_.cancel;
  if (callback != nullptr) {
    objc::guard([&] {
      callback(context_.info, reinterpret_cast<CFRunLoopRef>(runLoop), reinterpret_cast<CFStringRef>(modeObject(mode)));
    });
  }
}

void RunLoopSourceState::signal() {
  const std::uint64_t one = 1;
  // Each write adds one to the counter. A failed write needs no handling when the counter is full,
  // as the descriptor is then readable already.
  if (valid_ && ::write(wakeUp_, &one, sizeof one) < 0) return;
}

std::size_t RunLoopSourceState::invalidate() {
  // Cleared first, so that a cancel callback cannot add the source again and keep the loop below
  // going.
  valid_ = false;
  const std::size_t places = scheduled_.size();
  while (!scheduled_.empty()) {
    // A copy, not a reference: remove() erases the entry and still uses the mode afterwards.
    const auto [runLoop, mode] = scheduled_.back();
    remove(runLoop, mode);
  }
  return places;
}

void RunLoopSourceState::readable() {
  std::uint64_t signals = 0;
  // Reading resets the counter, so three signals give one perform, and a signal sent during
  // perform wakes the loop again. If another run loop emptied it first, the non-blocking read
  // fails and nothing is performed.
  if (::read(wakeUp_, &signals, sizeof signals) != sizeof signals || !valid_) return;
  ++performedCount();
  objc::guard([this] { context_.perform(context_.info); });
}

unsigned long RunLoopSourceState::performed() { return performedCount(); }

}  // namespace cf
