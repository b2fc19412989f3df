// The state of a run-loop source (not part of the C API): its context, whether it is signalled, and
// where it is scheduled. A signal wakes the run loops it is in through a descriptor they watch.
#pragma once

#include "platform/cf/CFRunLoop.h"
#include "platform/objc/Message.h"

#include <string>
#include <utility>
#include <vector>

namespace cf {

class RunLoopSourceState {
 public:
  RunLoopSourceState(id source, const CFRunLoopSourceContext& context);
  RunLoopSourceState(const RunLoopSourceState&) = delete;
  RunLoopSourceState& operator=(const RunLoopSourceState&) = delete;
  ~RunLoopSourceState();

  bool isValid() const { return valid_; }
  // Whether the source was added to the run loop in the mode (or in the common modes, for a mode
  // they stand for).
  bool isIn(id runLoop, const std::string& mode) const;
  // False when it was there already.
  bool add(id runLoop, const std::string& mode);
  // False when it was not there.
  bool remove(id runLoop, const std::string& mode);
  void signal();
  // Takes the source out of every run loop; answers how many places it left.
  std::size_t invalidate();
  // Called by the run loop when the descriptor is readable: performs once for the signals since.
  void readable();

  // How many sources have performed in this process, for CFRunLoopRunInMode.
  static unsigned long performed();

 private:
  // The concrete modes a mode stands for.
  static std::vector<std::string> concreteModes(const std::string& mode);
  void watch(id runLoop, const std::string& mode, bool on);

  id source_;
  CFRunLoopSourceContext context_;
  int wakeUp_ = -1;
  bool valid_ = true;
  std::vector<std::pair<id, std::string>> scheduled_;
};

}  // namespace cf
