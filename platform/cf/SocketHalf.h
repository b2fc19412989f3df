// One direction of a socket stream pair (not part of the C API).
#pragma once

#include "platform/cf/SocketConnection.h"
#include "platform/cf/StreamState.h"

#include <memory>

namespace cf {

class SocketHalf : public StreamState {
 public:
  SocketHalf(std::shared_ptr<SocketConnection> connection, bool reading)
      : connection_(std::move(connection)), reading_(reading) {}

  // The native handle, remote host name and remote port number.
  id copyProperty(id key) override;

 protected:
  bool doOpen() override { return connection_->connect(); }
  // Closing the writing half ends what the peer reads.
  bool doClose() override;
  CFIndex doRead(uint8_t* buffer, CFIndex length) override;
  CFIndex doWrite(const uint8_t* buffer, CFIndex length) override;
  bool doHasBytesAvailable() override;
  bool doCanAcceptBytes() override;

 private:
  std::shared_ptr<SocketConnection> connection_;
  bool reading_;
};

}  // namespace cf
