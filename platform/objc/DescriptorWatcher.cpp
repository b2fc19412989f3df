/*
 * Registers a descriptor with the current NSRunLoop through a native watcher object whose
 * receivedEvent method calls back into C++. A table leads from that object to the handler: the
 * constructor fills it before adding the events, and Stop removes the entry. Construct and stop on
 * one thread, as both use the calling thread's run loop and the table has no lock.
 */
#include "platform/objc/DescriptorWatcher.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

extern "C" {
extern id NSDefaultRunLoopMode;
extern id NSModalPanelRunLoopMode;
extern id NSEventTrackingRunLoopMode;
}

namespace objc {

namespace {

constexpr unsigned kReadableDescriptor = 0;  // ET_RDESC

// Never destroyed: a watcher held by a static may go at exit, after it.
std::unordered_map<id, std::function<void()>*>& handlers() {
  static auto& map = *new std::unordered_map<id, std::function<void()>*>;
  return map;
}

void receivedEvent(id self, SEL, void*, unsigned, void*, id) {
  guard([self] {
    auto found = handlers().find(self);
    // An event delivered after Stop finds no entry and is dropped. The table points at the
    // watcher's own function, so the handler may call Stop but must not destroy its watcher while
    // it runs.
    if (found != handlers().end()) (*found->second)();
  });
}

Class watcherClass() {
  // Registered once, as ClassBuilder throws for a name that exists. The encoding reads: void
  // result, self, selector, then pointer, unsigned int, pointer and object.
  static Class made = ClassBuilder("GRDescriptorWatcher", "NSObject")
                          .method("receivedEvent:type:extra:forMode:", implementation(receivedEvent),
                                  "v@:^vI^v@")
                          .registerClass();
  return made;
}

template <class F>
void forEachMode(F&& f) {
  for (id mode : {NSDefaultRunLoopMode, NSModalPanelRunLoopMode, NSEventTrackingRunLoopMode}) f(mode);
}

id currentRunLoop() { return send<id, "currentRunLoop">(cls<"NSRunLoop">()); }

// The number itself travels in the pointer, which is never dereferenced: descriptor 5 becomes
// address 5.
void* asData(int descriptor) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)); }

}  // namespace

DescriptorWatcher::DescriptorWatcher(int descriptor, std::function<void()> readable)
    : descriptor_(descriptor), readable_(std::move(readable)), watcher_(send<id, "new">(watcherClass())) {
  handlers()[watcher_] = &readable_;
  forEachMode([this](id mode) {
    send<void, "addEvent:type:watcher:forMode:">(currentRunLoop(), asData(descriptor_), kReadableDescriptor,
                                                 watcher_, mode);
  });
}

DescriptorWatcher::~DescriptorWatcher() {
  Stop();
  send<void, "release">(watcher_);
}

void DescriptorWatcher::Stop() {
  // Makes a second Stop, such as the destructor's, do nothing: by then the descriptor number may
  // belong to another watcher.
  if (!std::exchange(watching_, false)) return;
  forEachMode([this](id mode) {
    send<void, "removeEvent:type:forMode:all:">(currentRunLoop(), asData(descriptor_), kReadableDescriptor, mode,
                                                static_cast<BOOL>(1));
  });
  handlers().erase(watcher_);
}

}  // namespace objc
