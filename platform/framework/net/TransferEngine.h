// The one curl multi handle of the process, driven by GNUstep's run loop on the main thread.
// curl's sockets are watched as run-loop descriptor events and its timer is a timerfd watched
// the same way (an eventfd when it asks to be called at once), in the default, modal-panel and
// event-tracking modes and in a private mode that blocking calls run when they do not yield. With
// no transfer under way nothing is watched but the disarmed timer and the idle eventfd, so the
// loop never wakes for them.
//
// curl's callbacks only record what arrived. Clients are told about changes after curl has
// returned, from the run loop, so their handlers may start or drop transfers and run the loop.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Net {

class Transfer;

class TransferEngine {
 public:
  static TransferEngine& shared();

  void add(Transfer& transfer);
  // Stops the transfer if it runs; the engine forgets it.
  void remove(Transfer& transfer);
  // The transfer has news for its client.
  void notify(Transfer& transfer);

  // One pass of the run loop, waiting at most `seconds`: in the default mode (timers, sockets and
  // queued application events are served) when `yield`, else in the transfers' private mode.
  static void runOnce(bool yield, double seconds);

  // From the run-loop watcher.
  void descriptorReady(int descriptor, unsigned eventType);

 private:
  struct Interest {
    bool read = false;
    bool write = false;
  };

  TransferEngine();
  static int socketChanged(void* easy, int descriptor, int what, void* engine, void*);
  static int timerChanged(void* multi, long milliseconds, void* engine);
  void watch(int descriptor, Interest wanted);
  void act(int descriptor, int mask);
  void collectFinished();
  void dispatch();

  void* multi_;
  int timer_;
  int wake_;
  void* watcher_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<int, Interest> sockets_;
  std::unordered_map<std::uint64_t, Transfer*> transfers_;
  std::vector<std::uint64_t> pending_;
};

}  // namespace Net
