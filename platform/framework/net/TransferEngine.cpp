#include "platform/framework/net/TransferEngine.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/net/Transfer.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <curl/curl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <utility>

extern "C" {
extern id NSDefaultRunLoopMode;
extern id NSModalPanelRunLoopMode;
extern id NSEventTrackingRunLoopMode;
extern id NSApp;
}

namespace Net {

namespace {

constexpr unsigned kReadable = 0;  // ET_RDESC
constexpr unsigned long long kAnyEvent = ~0ULL;

id privateMode() {
  static id mode = objc::send<id, "retain">(objc::string("GullrakeTransferMode"));
  return mode;
}

template <class F>
void forEachMode(F&& f) {
  for (id mode : {NSDefaultRunLoopMode, NSModalPanelRunLoopMode, NSEventTrackingRunLoopMode, privateMode()}) f(mode);
}

id currentRunLoop() { return objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">()); }

void* asData(int descriptor) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)); }

void receivedEvent(id, SEL, void*, unsigned, void*, id) {
  objc::guard([] { TransferEngine::shared().descriptorsReady(); });
}

Class watcherClass() {
  static Class made = objc::ClassBuilder("GRTransferWatcher", "NSObject")
                          .method("receivedEvent:type:extra:forMode:", objc::implementation(receivedEvent),
                                  "v@:^vI^v@")
                          .registerClass();
  return made;
}

void watchReadable(id watcher, int descriptor) {
  forEachMode([&](id mode) {
    objc::send<void, "addEvent:type:watcher:forMode:">(currentRunLoop(), asData(descriptor), kReadable, watcher, mode);
  });
}

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

TransferEngine& TransferEngine::shared() {
  // Lives as long as the process: transfers may still be dropped during static destruction.
  static TransferEngine* engine = new TransferEngine;
  return *engine;
}

TransferEngine::TransferEngine()
    : multi_((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())),
      timer_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      poller_(epoll_create1(EPOLL_CLOEXEC)),
      watcher_(objc::send<id, "new">(watcherClass())) {
  if (multi_ == nullptr || timer_ < 0 || wake_ < 0 || poller_ < 0)
    throw NetworkException("The transfer engine could not start.");
  curl_multi_setopt(multiOf(multi_), CURLMOPT_SOCKETFUNCTION, &TransferEngine::socketChanged);
  curl_multi_setopt(multiOf(multi_), CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multiOf(multi_), CURLMOPT_TIMERFUNCTION, &TransferEngine::timerChanged);
  curl_multi_setopt(multiOf(multi_), CURLMOPT_TIMERDATA, this);
  watch(timer_, {true, false});
  watch(wake_, {true, false});
  objc::AutoreleasePool pool;
  watchReadable(static_cast<id>(watcher_), poller_);
}

void TransferEngine::add(Transfer& transfer) {
  objc::AutoreleasePool pool;  // curl calls the timer callback from here
  transfer.id_ = nextId_++;
  transfers_[transfer.id_] = &transfer;
  if (curl_multi_add_handle(multiOf(multi_), static_cast<CURL*>(transfer.easy_)) != CURLM_OK) {
    transfers_.erase(transfer.id_);
    throw NetworkException("The transfer could not be started.");
  }
  transfer.running_ = true;
}

void TransferEngine::remove(Transfer& transfer) {
  objc::AutoreleasePool pool;
  transfers_.erase(transfer.id_);
  if (transfer.running_) curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(transfer.easy_));
  transfer.running_ = false;
}

void TransferEngine::notify(Transfer& transfer) {
  if (transfer.notified_) return;
  transfer.notified_ = true;
  pending_.push_back(transfer.id_);
}

int TransferEngine::socketChanged(void*, int descriptor, int what, void* engine, void*) {
  auto& self = *static_cast<TransferEngine*>(engine);
  if (what == CURL_POLL_REMOVE) {
    self.watch(descriptor, {});
    self.sockets_.erase(descriptor);
  } else {
    self.watch(descriptor, {(what & CURL_POLL_IN) != 0, (what & CURL_POLL_OUT) != 0});
  }
  return 0;
}

int TransferEngine::timerChanged(void*, long milliseconds, void* engine) {
  auto& self = *static_cast<TransferEngine*>(engine);
  // The deadline in whole milliseconds of the monotonic clock; curl asks for the one the timer holds
  // again as each transfer ends, and the timer is then left as it is.
  std::int64_t deadline = kDisarmed;
  if (milliseconds > 0) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Rounded up: the timer does not go off before curl asked.
    deadline = static_cast<std::int64_t>(now.tv_sec) * 1000 + (now.tv_nsec + 999999) / 1000000 + milliseconds;
  }
  if (deadline != self.deadline_) {
    itimerspec when{};  // a zero value disarms
    if (deadline != kDisarmed) {
      when.it_value.tv_sec = static_cast<time_t>(deadline / 1000);
      when.it_value.tv_nsec = static_cast<long>(deadline % 1000) * 1000000L;
    }
    timerfd_settime(self.timer_, TFD_TIMER_ABSTIME, &when, nullptr);
    self.deadline_ = deadline;
  }
  // At once: a timerfd armed to expire at once cost some 20 us of CPU in a virtual machine (the
  // clock device programmed and its interrupt taken), a count on the eventfd under one.
  if (milliseconds == 0) {
    const std::uint64_t one = 1;
    const ssize_t written = write(self.wake_, &one, sizeof one);
    static_cast<void>(written);  // fails only with the count at its top: readable already
  }
  return 0;
}

void TransferEngine::watch(int descriptor, Interest wanted) {
  Interest& current = sockets_[descriptor];
  const bool watched = current.read || current.write;
  current = wanted;
  if (!wanted.read && !wanted.write) {
    if (watched) epoll_ctl(poller_, EPOLL_CTL_DEL, descriptor, nullptr);
    return;
  }
  epoll_event event{};
  event.events = (wanted.read ? EPOLLIN : 0U) | (wanted.write ? EPOLLOUT : 0U);
  event.data.fd = descriptor;
  // A descriptor closed and opened again under the same number left the set with its close.
  if (epoll_ctl(poller_, watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, descriptor, &event) != 0)
    epoll_ctl(poller_, errno == ENOENT ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, descriptor, &event);
}

void TransferEngine::descriptorsReady() {
  epoll_event events[kEventsPerPass];
  const int ready = epoll_wait(poller_, events, kEventsPerPass, 0);
  int running = 0;
  for (int index = 0; index < ready; ++index) {
    const int descriptor = events[index].data.fd;
    if (descriptor == timer_ || descriptor == wake_) {
      std::uint64_t count;
      while (read(descriptor, &count, sizeof count) > 0) {
      }
      if (descriptor == timer_) deadline_ = kDisarmed;  // it has gone off
      curl_multi_socket_action(multiOf(multi_), CURL_SOCKET_TIMEOUT, 0, &running);
      continue;
    }
    const std::uint32_t what = events[index].events;
    // A hang-up or an error is read, as a poll reports it readable.
    const int mask = ((what & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0 ? CURL_CSELECT_IN : 0) |
                     ((what & EPOLLOUT) != 0 ? CURL_CSELECT_OUT : 0) | ((what & EPOLLERR) != 0 ? CURL_CSELECT_ERR : 0);
    curl_multi_socket_action(multiOf(multi_), descriptor, mask, &running);
  }
  collectFinished();
  dispatch();
}

void TransferEngine::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(multiOf(multi_), message->easy_handle);
    transfer->running_ = false;
    transfer->finish(result);
    notify(*transfer);
  }
}

void TransferEngine::dispatch() {
  const auto batch = std::exchange(pending_, {});
  for (const auto id : batch) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) continue;
    Transfer& transfer = *found->second;
    transfer.notified_ = false;
    // Each on its own: a handler that throws must not keep the others of the batch from their news.
    objc::guard([&] { transfer.client_.transferChanged(transfer); });
  }
}

void TransferEngine::runOnce(bool yield, double seconds) {
  objc::AutoreleasePool pool;
  id limit = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  const BOOL ran = objc::send<BOOL, "runMode:beforeDate:">(currentRunLoop(), yield ? NSDefaultRunLoopMode : privateMode(),
                                                           limit);
  if (!ran) usleep(1000);  // nothing to watch in that mode: do not spin
  if (!yield || NSApp == nullptr) return;
  id past = objc::send<id, "distantPast">(objc::cls<"NSDate">());
  // Once the program quits, the events wait for the loop that ends on them: the wake-up posted by
  // the quit is what ends the application's own wait.
  while (!appkit::quitting()) {
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(NSApp, kAnyEvent, past,
                                                                               NSDefaultRunLoopMode, static_cast<BOOL>(1));
    if (event == nullptr) break;
    objc::send<void, "sendEvent:">(NSApp, event);
  }
}

}  // namespace Net
