// The socket a pair of socket streams share (not part of the C API). It connects when the first of
// them opens; no wait, for the connection or for data, lasts longer than kCFStreamSocketWaitSeconds.
#pragma once

#include "platform/cf/CFStream.h"

#include <sys/socket.h>

#include <string>

namespace cf {

class SocketConnection {
 public:
  // To a host and port by name: the connection owns its socket.
  SocketConnection(std::string host, unsigned port) : host_(std::move(host)), port_(port) {}
  // To a peer address: the connection owns its socket.
  SocketConnection(int family, int type, int protocol, const sockaddr_storage& address, socklen_t length);
  // On a connected socket, which stays open.
  explicit SocketConnection(int descriptor) : descriptor_(descriptor), owned_(false), tried_(true) {}
  SocketConnection(const SocketConnection&) = delete;
  SocketConnection& operator=(const SocketConnection&) = delete;
  ~SocketConnection();

  // Whether the socket is connected; only the first call connects.
  bool connect();
  // Waits for `events` (POLLIN, POLLOUT) up to `milliseconds`; false on time-out or error.
  bool wait(short events, int milliseconds) const;
  // Ends sending: the peer reads the end.
  void shutdownSending() const;

  int descriptor() const { return descriptor_; }
  const std::string& host() const { return host_; }
  unsigned port() const { return port_; }

 private:
  bool connectTo(const sockaddr* address, socklen_t length, int family, int type, int protocol);

  std::string host_;
  unsigned port_ = 0;
  int family_ = 0, type_ = 0, protocol_ = 0;
  sockaddr_storage peer_{};
  socklen_t peerLength_ = 0;
  int descriptor_ = -1;
  bool owned_ = true;
  bool tried_ = false;
};

}  // namespace cf
