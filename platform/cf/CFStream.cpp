/*
 * Creates read and write streams that share one socket connection, from a host and port, an
 * existing descriptor or a peer signature. Each entry point checks its arguments and builds the
 * connection, or passes null, and makePair turns that into the streams the caller asked for.
 */
#include "platform/cf/CFStream.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/SocketHalf.h"
#include "platform/objc/Strings.h"

#include <sys/un.h>

#include <cstring>
#include <memory>

namespace {

// Either slot may be null to ask for one direction only. The halves share ownership, so the
// connection lasts until the last of them lets go. Without a connection, each slot given is set to
// null.
void makePair(const std::shared_ptr<cf::SocketConnection>& connection, CFReadStreamRef* readStream,
              CFWriteStreamRef* writeStream) {
  if (readStream != nullptr) *readStream = connection ? cf::newReadStream(new cf::SocketHalf(connection, true)) : nullptr;
  if (writeStream != nullptr)
    *writeStream = connection ? cf::newWriteStream(new cf::SocketHalf(connection, false)) : nullptr;
}

// The signature's address as the system's structure; nothing when it does not fit its family.
std::shared_ptr<cf::SocketConnection> peerOf(const CFSocketSignature& signature) {
  if (signature.address == nullptr) return nullptr;
  const CFIndex length = CFDataGetLength(signature.address);
  // The lower bound makes sure the family can be read, the upper one that the copy fits the
  // structure.
  if (length < static_cast<CFIndex>(sizeof(sa_family_t)) || length > static_cast<CFIndex>(sizeof(sockaddr_storage)))
    return nullptr;
  sockaddr_storage address{};
  std::memcpy(&address, CFDataGetBytePtr(signature.address), static_cast<std::size_t>(length));
  if (address.ss_family != signature.protocolFamily) return nullptr;
  if (address.ss_family == AF_UNIX) {
    const auto* local = reinterpret_cast<const sockaddr_un*>(&address);
    const std::size_t room = static_cast<std::size_t>(length) - offsetof(sockaddr_un, sun_path);
    // The path must end with a NUL inside the given length. With the path at offset 2, a length of
    // 12 leaves room for 10 bytes: 9 characters and a NUL pass, 10 characters without one are
    // refused.
    if (length > static_cast<CFIndex>(sizeof(sockaddr_un)) || ::strnlen(local->sun_path, room) >= room) return nullptr;
  }
  const int type = signature.socketType == 0 ? SOCK_STREAM : signature.socketType;
  return std::make_shared<cf::SocketConnection>(signature.protocolFamily, type, signature.protocol, address,
                                                static_cast<socklen_t>(length));
}

}  // namespace

extern "C" {

void CFStreamCreatePairWithSocketToHost(CFAllocatorRef, CFStringRef host, UInt32 port, CFReadStreamRef* readStream,
                                        CFWriteStreamRef* writeStream) {
  // A null host becomes an empty name, and both give null streams.
  const std::string name = host == nullptr ? "" : objc::text(cf::object(host));
  makePair(name.empty() ? nullptr : std::make_shared<cf::SocketConnection>(name, port), readStream, writeStream);
}

void CFStreamCreatePairWithSocket(CFAllocatorRef, CFSocketNativeHandle sock, CFReadStreamRef* readStream,
                                  CFWriteStreamRef* writeStream) {
  // Descriptor 0 is valid, so only negative ones are refused.
  makePair(sock < 0 ? nullptr : std::make_shared<cf::SocketConnection>(sock), readStream, writeStream);
}

void CFStreamCreatePairWithPeerSocketSignature(CFAllocatorRef, const CFSocketSignature* signature,
                                               CFReadStreamRef* readStream, CFWriteStreamRef* writeStream) {
  makePair(signature == nullptr ? nullptr : peerOf(*signature), readStream, writeStream);
}

}  // extern "C"
