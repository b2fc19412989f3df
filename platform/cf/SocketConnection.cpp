/*
 * Makes or adopts one socket and waits on it with a time limit. connect() does its work once and
 * remembers the outcome in the descriptor, which is negative while there is no connection. Sockets
 * made here are non-blocking, so users call wait() before they read or write.
 */
#include "platform/cf/SocketConnection.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace cf {

namespace {

constexpr int kWaitMilliseconds = kCFStreamSocketWaitSeconds * 1000;

}  // namespace

SocketConnection::SocketConnection(int family, int type, int protocol, const sockaddr_storage& address,
                                   socklen_t length)
    : family_(family), type_(type), protocol_(protocol), peer_(address), peerLength_(length) {}

SocketConnection::~SocketConnection() {
  // An adopted socket is left to whoever supplied it.
  if (owned_ && descriptor_ >= 0) ::close(descriptor_);
}

bool SocketConnection::connect() {
  if (tried_) return descriptor_ >= 0;
  tried_ = true;
  // Only the constructor that takes an address sets a length; otherwise the host is looked up.
  if (peerLength_ > 0) return connectTo(reinterpret_cast<const sockaddr*>(&peer_), peerLength_, family_, type_, protocol_);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host_.c_str(), std::to_string(port_).c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  // Addresses are tried in the resolver's order until one connects, each with its own full wait.
  for (addrinfo* at = found; at != nullptr && !connected; at = at->ai_next)
    connected = connectTo(at->ai_addr, at->ai_addrlen, at->ai_family, at->ai_socktype, at->ai_protocol);
  ::freeaddrinfo(found);
  return connected;
}

bool SocketConnection::connectTo(const sockaddr* address, socklen_t length, int family, int type, int protocol) {
  const int made = ::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
  if (made < 0) return false;
  // Set before the outcome is known because wait() polls this member; a failure below resets it.
  descriptor_ = made;
  int error = 0;
  socklen_t size = sizeof error;
  const bool connected =
      ::connect(made, address, length) == 0 ||
      (errno == EINPROGRESS && wait(POLLOUT, kWaitMilliseconds) &&
       ::getsockopt(made, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
  if (!connected) {
    ::close(made);
    descriptor_ = -1;
  }
  return connected;
}

bool SocketConnection::wait(short events, int milliseconds) const {
  if (descriptor_ < 0) return false;
  pollfd watched{descriptor_, events, 0};
  // The deadline is fixed once, so interruptions by signals do not lengthen the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Clamped at 0 because poll takes a negative time as no limit. A wait of 0 just looks.
    const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    // A hang-up or error counts as ready, so the caller's next socket call reports it.
    if (ready > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
    if (ready == 0 || errno != EINTR) return false;
  }
}

void SocketConnection::shutdownSending() const {
  if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_WR);
}

}  // namespace cf
