/*
 * Serves one direction of a shared SocketConnection to StreamState. Opening either half connects
 * the socket for both; reads and writes first wait for the descriptor and then make one transfer.
 * A call for the wrong direction fails, and the socket outlives a half for as long as the other
 * holds the connection.
 */
#include "platform/cf/SocketHalf.h"

#include "platform/objc/Strings.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace cf {

namespace {

constexpr int kWaitMilliseconds = kCFStreamSocketWaitSeconds * 1000;

}  // namespace

bool SocketHalf::doClose() {
  // Only sending is ended, so the reading half can still receive the peer's answer.
  if (!reading_) connection_->shutdownSending();
  return true;
}

CFIndex SocketHalf::doRead(uint8_t* buffer, CFIndex length) {
  // A time-out is a failure too, and StreamState then puts the stream in error.
  if (!reading_ || !connection_->wait(POLLIN, kWaitMilliseconds)) return -1;
  for (;;) {
    const ssize_t got = ::recv(connection_->descriptor(), buffer, static_cast<std::size_t>(length), 0);
    if (got >= 0 || errno != EINTR) return got;
  }
}

CFIndex SocketHalf::doWrite(const uint8_t* buffer, CFIndex length) {
  if (reading_ || !connection_->wait(POLLOUT, kWaitMilliseconds)) return -1;
  for (;;) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that could
    // end the process. Fewer bytes than asked may be sent.
    const ssize_t sent = ::send(connection_->descriptor(), buffer, static_cast<std::size_t>(length), MSG_NOSIGNAL);
    if (sent >= 0 || errno != EINTR) return sent;
  }
}

bool SocketHalf::doHasBytesAvailable() { return reading_ && connection_->wait(POLLIN, 0); }

bool SocketHalf::doCanAcceptBytes() { return !reading_ && connection_->wait(POLLOUT, 0); }

id SocketHalf::copyProperty(id key) {
  if (isKey(key, kCFStreamPropertySocketNativeHandle)) {
    const CFSocketNativeHandle handle = connection_->descriptor();
    // There is no handle before a connection is made or after it failed.
    if (handle < 0) return nullptr;
    return objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(&handle),
                                                   static_cast<unsigned long>(sizeof handle));
  }
  if (isKey(key, kCFStreamPropertySocketRemoteHostName))
    return connection_->host().empty() ? nullptr : objc::string(connection_->host());
  if (isKey(key, kCFStreamPropertySocketRemotePortNumber))
    return connection_->host().empty() ? nullptr : numberValue(connection_->port());
  return nullptr;
}

}  // namespace cf
