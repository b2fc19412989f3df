// Watches a file descriptor for reading from GNUstep's run loop (in the default, modal-panel and
// event-tracking modes, so it is served while a menu or a modal window is open). The handler runs
// guarded on the main thread; nothing wakes while the descriptor stays quiet.
#pragma once

#include "platform/objc/Message.h"

#include <functional>

namespace objc {

class DescriptorWatcher {
 public:
  DescriptorWatcher(int descriptor, std::function<void()> readable);
  ~DescriptorWatcher();
  DescriptorWatcher(const DescriptorWatcher&) = delete;
  DescriptorWatcher& operator=(const DescriptorWatcher&) = delete;

  // Stops watching at once, also from inside the handler; the descriptor may be closed then. The
  // run loop keeps one watch per descriptor number: one closed while watched passes its number to
  // the next descriptor opened, whose watcher the run loop then takes for this one.
  void Stop();

 private:
  bool watching_ = true;
  int descriptor_;
  std::function<void()> readable_;
  id watcher_;
};

}  // namespace objc
