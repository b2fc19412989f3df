// The one curl multi handle of the process, driven by GNUstep's run loop on the main thread.
// curl's sockets, its timer (a timerfd) and an eventfd for when it asks to be called at once are
// watched by one epoll set, itself the one run-loop descriptor event, in the default, modal-panel
// and event-tracking modes and in a private mode that blocking calls run when they do not yield:
// a socket's change of interest is one system call, and a pass of the loop polls one descriptor
// however many transfers run. With no transfer under way the set holds but the disarmed timer and
// the idle eventfd, so the loop never wakes for them.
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

  // From the run-loop watcher of the set: serves the descriptors it has ready.
  void descriptorsReady();

 private:
  struct Interest {
    bool read = false;
    bool write = false;
  };

  TransferEngine();
  static int socketChanged(void* easy, int descriptor, int what, void* engine, void*);
  static int timerChanged(void* multi, long milliseconds, void* engine);
  // The most ready descriptors one pass serves; the rest keep the set readable for the next.
  static constexpr int kEventsPerPass = 64;
  static constexpr std::int64_t kDisarmed = -1;

  void watch(int descriptor, Interest wanted);
  void collectFinished();
  void dispatch();

  void* multi_;
  int timer_;
  int wake_;
  int poller_;
  void* watcher_;
  // What the timer is armed for (timerChanged), or kDisarmed.
  std::int64_t deadline_ = kDisarmed;
  std::uint64_t nextId_ = 1;
  std::unordered_map<int, Interest> sockets_;
  std::unordered_map<std::uint64_t, Transfer*> transfers_;
  std::vector<std::uint64_t> pending_;
};

}  // namespace Net
