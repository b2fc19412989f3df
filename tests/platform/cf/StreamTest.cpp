/*
 * Drives CFReadStream and CFWriteStream over files, memory and sockets, mostly through readSome
 * and write, which turn the byte calls into strings and counts. A stream has to be opened before
 * it moves bytes, and the tests check the status it reports at the end, after closing and after a
 * failure. The socket tests run client and server on one thread: a SocketListener listens first,
 * then exchange opens the pair, accepts the peer and passes data both ways.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/platform/cf/SocketListener.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using cftest::own;
using cftest::Owned;
using cftest::SocketListener;
using cftest::string;

// Keeps three outcomes apart: a negative count becomes "<error>", zero becomes the empty string,
// and a short read is cut to the bytes that arrived.
std::string readSome(CFReadStreamRef stream, CFIndex count) {
  std::string buffer(static_cast<std::size_t>(count), '\0');
  const CFIndex got = CFReadStreamRead(stream, reinterpret_cast<uint8_t*>(buffer.data()), count);
  return got < 0 ? "<error>" : buffer.substr(0, static_cast<std::size_t>(got));
}

CFIndex write(CFWriteStreamRef stream, const std::string& text) {
  return CFWriteStreamWrite(stream, reinterpret_cast<const uint8_t*>(text.data()), static_cast<CFIndex>(text.size()));
}

TEST(CFReadStream, ReadsAFileFromTheOffsetSetBeforeOpening) {
  const testing_support::ScratchFolder folder("read stream");
  const auto file = folder / "ten";
  std::ofstream(file) << "0123456789";
  auto url = own(CFURLCreateWithFileSystemPath(nullptr, string(file.string()).get(), kCFURLPOSIXPathStyle, false));
  auto stream = own(CFReadStreamCreateWithFile(nullptr, url.get()));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(CFGetTypeID(stream.get()), CFReadStreamGetTypeID());
  // Reading before opening is an error, not an empty read.
  EXPECT_EQ(readSome(stream.get(), 4), "<error>");
  auto six = cftest::number(kCFNumberSInt64Type, 6LL);
  EXPECT_TRUE(CFReadStreamSetProperty(stream.get(), kCFStreamPropertyFileCurrentOffset, six.get()));
  ASSERT_TRUE(CFReadStreamOpen(stream.get()));
  // A stream opens once; the second attempt is refused and the stream stays readable.
  EXPECT_FALSE(CFReadStreamOpen(stream.get()));
  EXPECT_TRUE(CFReadStreamHasBytesAvailable(stream.get()));
  // Offset 6 skips "012345", so three bytes give "678" and the offset moves to 6 + 3 = 9.
  EXPECT_EQ(readSome(stream.get(), 3), "678");
  auto offset = own(CFReadStreamCopyProperty(stream.get(), kCFStreamPropertyFileCurrentOffset));
  long long at = 0;
  ASSERT_TRUE(CFNumberGetValue(static_cast<CFNumberRef>(offset.get()), kCFNumberSInt64Type, &at));
  EXPECT_EQ(at, 9);
  EXPECT_EQ(readSome(stream.get(), 3), "9");
  // The short read of "9" is not yet the end as readSome shows it; this read of zero bytes is.
  EXPECT_EQ(readSome(stream.get(), 3), "");
  EXPECT_EQ(CFReadStreamGetStatus(stream.get()), kCFStreamStatusAtEnd);
  CFReadStreamClose(stream.get());
  EXPECT_EQ(CFReadStreamGetStatus(stream.get()), kCFStreamStatusClosed);
  // After closing, a read gives an error, where at the end of the file it gave an empty string.
  EXPECT_EQ(readSome(stream.get(), 3), "<error>");
}

TEST(CFReadStream, AMissingFileFailsToOpen) {
  auto url = own(CFURLCreateWithFileSystemPath(nullptr, string("/nonexistent/file").get(), kCFURLPOSIXPathStyle, false));
  auto stream = own(CFReadStreamCreateWithFile(nullptr, url.get()));
  EXPECT_FALSE(CFReadStreamOpen(stream.get()));
  EXPECT_EQ(CFReadStreamGetStatus(stream.get()), kCFStreamStatusError);
  EXPECT_EQ(readSome(stream.get(), 1), "<error>");
}

TEST(CFReadStream, ReadsBytesInPlaceAndFreesThemWhenAsked) {
  const char text[] = "abcdef";
  // kCFAllocatorNull as the last argument means the stream never frees the bytes, which a stack
  // array requires. The length 6 leaves out the terminating zero.
  auto borrowed = own(CFReadStreamCreateWithBytesNoCopy(nullptr, reinterpret_cast<const uint8_t*>(text), 6, kCFAllocatorNull));
  ASSERT_TRUE(CFReadStreamOpen(borrowed.get()));
  EXPECT_EQ(readSome(borrowed.get(), 4), "abcd");
  EXPECT_EQ(readSome(borrowed.get(), 4), "ef");
  EXPECT_EQ(readSome(borrowed.get(), 4), "");
  // Freed with the stream (AddressSanitizer reports a leak otherwise).
  auto* owned = static_cast<uint8_t*>(std::malloc(3));
  std::memcpy(owned, "xyz", 3);
  // The stream takes over the block here, so the test must not free it. It comes from malloc to
  // suit the default allocator that releases it.
  auto adopted = own(CFReadStreamCreateWithBytesNoCopy(nullptr, owned, 3, kCFAllocatorDefault));
  ASSERT_TRUE(CFReadStreamOpen(adopted.get()));
  EXPECT_EQ(readSome(adopted.get(), 8), "xyz");
  EXPECT_EQ(CFReadStreamCreateWithBytesNoCopy(nullptr, nullptr, 2, kCFAllocatorNull), nullptr);
}

TEST(CFWriteStreamOnBuffer, NeverWritesPastTheBuffer) {
  // The stream is given only 4 bytes; the fifth, '!', is a guard that shows a write beyond them.
  char buffer[5] = {'-', '-', '-', '-', '!'};
  auto stream = own(CFWriteStreamCreateWithBuffer(nullptr, reinterpret_cast<uint8_t*>(buffer), 4));
  ASSERT_TRUE(CFWriteStreamOpen(stream.get()));
  EXPECT_TRUE(CFWriteStreamCanAcceptBytes(stream.get()));
  EXPECT_EQ(write(stream.get(), "ab"), 2);
  // Two of the four bytes are taken, so only "cd" fits and the result is 2. The rest is dropped
  // without an error.
  EXPECT_EQ(write(stream.get(), "cdefgh"), 2);
  EXPECT_FALSE(CFWriteStreamCanAcceptBytes(stream.get()));
  // A full buffer answers 0 rather than a negative count, and the status becomes AtEnd.
  EXPECT_EQ(write(stream.get(), "ij"), 0);
  EXPECT_EQ(CFWriteStreamGetStatus(stream.get()), kCFStreamStatusAtEnd);
  EXPECT_EQ(std::string(buffer, 5), "abcd!");
  auto written = own(static_cast<CFDataRef>(CFWriteStreamCopyProperty(stream.get(), kCFStreamPropertyDataWritten)));
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(CFDataGetBytePtr(written.get())), 4), "abcd");
}

// Writes through the pair, reads the peer's answer, and sees the end when the peer closes.
void exchange(CFReadStreamRef in, CFWriteStreamRef out, const SocketListener& listener) {
  // A failed ASSERT in this helper returns from the helper only; the calling test carries on.
  ASSERT_TRUE(CFWriteStreamOpen(out));
  ASSERT_TRUE(CFReadStreamOpen(in));
  // Both streams can open before this call on the same thread because the kernel completes the
  // connection in the listener's backlog.
  const int peer = listener.accept();
  ASSERT_GE(peer, 0);
  EXPECT_EQ(write(out, "hello"), 5);
  // Sixteen zeroed bytes leave a terminator after the five received, as EXPECT_STREQ needs.
  // MSG_WAITALL waits for all five, since a stream socket may deliver them in pieces.
  char got[16] = {};
  EXPECT_EQ(::recv(peer, got, 5, MSG_WAITALL), 5);
  EXPECT_STREQ(got, "hello");
  // Has to come before the send, while the peer has written nothing.
  EXPECT_FALSE(CFReadStreamHasBytesAvailable(in));
  ASSERT_EQ(::send(peer, "world", 5, 0), 5);
  ::close(peer);
  std::string answer;
  // Joins the parts because "world" may arrive in more than one read. The peer's close lets the
  // queued bytes through first and then gives the empty read that ends the loop.
  for (std::string part; (part = readSome(in, 16)) != "";) answer += part;
  EXPECT_EQ(answer, "world");
  EXPECT_EQ(CFReadStreamGetStatus(in), kCFStreamStatusAtEnd);
}

TEST(CFStreamPairs, ConnectToAHostAndPort) {
  SocketListener listener(AF_INET);
  const unsigned port = listener.listenOnLoopback();
  CFReadStreamRef in = nullptr;
  CFWriteStreamRef out = nullptr;
  CFStreamCreatePairWithSocketToHost(nullptr, string("127.0.0.1").get(), port, &in, &out);
  // Ownership is taken before the ASSERTs, so an early return still releases both streams.
  auto ownIn = own(in);
  auto ownOut = own(out);
  ASSERT_NE(in, nullptr);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(CFGetTypeID(in), CFReadStreamGetTypeID());
  exchange(in, out, listener);
  auto portNumber = own(static_cast<CFNumberRef>(CFReadStreamCopyProperty(in, kCFStreamPropertySocketRemotePortNumber)));
  int reported = 0;
  ASSERT_NE(portNumber, nullptr);
  CFNumberGetValue(portNumber.get(), kCFNumberIntType, &reported);
  EXPECT_EQ(reported, static_cast<int>(port));
  auto handle = own(static_cast<CFDataRef>(CFWriteStreamCopyProperty(out, kCFStreamPropertySocketNativeHandle)));
  ASSERT_NE(handle, nullptr);
  // The property is a CFData holding the descriptor itself, hence the length of one native handle.
  EXPECT_EQ(CFDataGetLength(handle.get()), static_cast<CFIndex>(sizeof(CFSocketNativeHandle)));
}

TEST(CFStreamPairs, AClosedPortFailsToOpen) {
  unsigned port = 0;
  {
    // The inner scope closes the listener, which leaves a port number nobody listens on, so the
    // connection is refused.
    SocketListener gone(AF_INET);
    port = gone.listenOnLoopback();
  }
  CFReadStreamRef in = nullptr;
  // Either half of the pair may be left out by passing null for it.
  CFStreamCreatePairWithSocketToHost(nullptr, string("127.0.0.1").get(), port, &in, nullptr);
  auto ownIn = own(in);
  EXPECT_FALSE(CFReadStreamOpen(in));
  EXPECT_EQ(CFReadStreamGetStatus(in), kCFStreamStatusError);
}

TEST(CFStreamPairs, ConnectToALocalPeerBySignature) {
  const testing_support::ScratchFolder folder("socket");
  const auto path = folder / "peer";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds, so the zeroed structure keeps its
  // terminator.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  SocketListener listener(AF_UNIX);
  listener.listenOn(address);
  // Counts the bytes before the path, the path and its zero, not the whole structure. With the
  // path starting at byte 2, a path of 20 characters gives 2 + 20 + 1 = 23.
  const CFIndex length = static_cast<CFIndex>(offsetof(sockaddr_un, sun_path) + path.string().size() + 1);
  auto bytes = own(CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>(&address), length));
  // The signature only points at the data, so bytes has to stay alive until the pair is created.
  CFSocketSignature signature{AF_UNIX, SOCK_STREAM, 0, bytes.get()};
  CFReadStreamRef in = nullptr;
  CFWriteStreamRef out = nullptr;
  CFStreamCreatePairWithPeerSocketSignature(nullptr, &signature, &in, &out);
  auto ownIn = own(in);
  auto ownOut = own(out);
  ASSERT_NE(in, nullptr);
  exchange(in, out, listener);
}

TEST(CFStreamPairs, RefusesAddressesThatDoNotFitTheirFamily) {
  sockaddr_un unterminated{};
  unterminated.sun_family = AF_UNIX;
  // Fills the path to its last byte, leaving no terminating zero.
  std::memset(unterminated.sun_path, 'p', sizeof unterminated.sun_path);
  auto full = own(CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>(&unterminated), sizeof unterminated));
  auto oneByte = own(CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>("x"), 1));
  // In order: a path without its zero, a local address labelled AF_INET, data too short to hold
  // even the family, and no address at all.
  for (const CFSocketSignature& signature :
       {CFSocketSignature{AF_UNIX, SOCK_STREAM, 0, full.get()}, CFSocketSignature{AF_INET, SOCK_STREAM, 0, full.get()},
        CFSocketSignature{AF_UNIX, SOCK_STREAM, 0, oneByte.get()}, CFSocketSignature{AF_UNIX, SOCK_STREAM, 0, nullptr}}) {
    // Starting from a non-null dummy proves that the call itself stores null. The dummy must never
    // be used or released as a stream.
    CFReadStreamRef in = reinterpret_cast<CFReadStreamRef>(1);
    CFWriteStreamRef out = reinterpret_cast<CFWriteStreamRef>(1);
    CFStreamCreatePairWithPeerSocketSignature(nullptr, &signature, &in, &out);
    EXPECT_EQ(in, nullptr);
    EXPECT_EQ(out, nullptr);
  }
}

}  // namespace
