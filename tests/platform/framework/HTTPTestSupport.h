// Helpers of the HTTP socket tests: running the run loop until something happened, a raw server
// for answers the scripted server cannot give, and an address where nothing listens.
#pragma once

#include "platform/framework/net/TransferEngine.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace http_test {

// Bytes of heap memory in use now.
inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the run loop until `done` answers true or `seconds` passed; answers `done()`.
inline bool runUntil(const std::function<bool()>& done, double seconds = 10) {
  const auto start = Clock::now();
  while (!done() && secondsSince(start) < seconds) Net::TransferEngine::runOnce(true, 0.05);
  return done();
}

inline void runFor(double seconds) {
  runUntil([] { return false; }, seconds);
}

inline int listeningSocket(int& port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  listen(listener, 8);
  return listener;
}

// An address on 127.0.0.1 where nothing listens. Its port stays bound, and never listens, for the
// life of the process, so that no other program can take it up.
inline std::string refusedURL() {
  static const int port = [] {
    const int reserved = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (reserved < 0 || bind(reserved, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(reserved, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot reserve a port");
    return static_cast<int>(ntohs(address.sin_port));
  }();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// Answers every request with a Content-Length of `length`, then sends `sent` bytes one at a time
// every `interval`, then closes the connection.
class TrickleServer {
 public:
  TrickleServer(int length, int sent, std::chrono::milliseconds interval)
      : listener_(listeningSocket(port_)), thread_([=, this] { serve(length, sent, interval); }) {}
  ~TrickleServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/trickle"; }

 private:
  bool wait(int descriptor) {
    pollfd watched{descriptor, POLLIN, 0};
    while (!stopping_) {
      if (poll(&watched, 1, 50) > 0) return true;
    }
    return false;
  }

  void serve(int length, int sent, std::chrono::milliseconds interval) {
    while (wait(listener_)) {
      const int connection = accept(listener_, nullptr, nullptr);
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos && wait(connection)) {
        const ssize_t n = read(connection, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
      bool open = send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
      for (int i = 0; open && i < sent && !stopping_; ++i) {
        std::this_thread::sleep_for(interval);
        open = send(connection, "x", 1, MSG_NOSIGNAL) == 1;
      }
      close(connection);
    }
  }

  int port_ = 0;
  int listener_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace http_test
