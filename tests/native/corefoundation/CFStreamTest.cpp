/*
 * Exercises the read and write stream wrappers over files, memory blocks and sockets, together
 * with the status and property rules of their common base. File and block tests follow one stream
 * from construction through Open to its end, checking how many bytes each call reports. The socket
 * tests build a pair or single streams, open them, and mostly share one ping and pong exchange
 * with a peer descriptor. Throughout, an empty text from a successful Read marks the end of the
 * data, and the read loops here depend on that.
 */
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFReadStream.h"
#include "native/corefoundation/CFSocketSignature.h"
#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CFWriteStream.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/platform/cf/SocketListener.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

using CoreFoundation::CFReadStream;
using CoreFoundation::CFStream;
using CoreFoundation::CFURL;
using CoreFoundation::CFWriteStream;
namespace fs = std::filesystem;

// GetProperty and SetProperty take their keys as text, so the platform's string constants are
// converted first.
std::string key(CFStringRef constant) { return CoreFoundation::NotRetainedStringValue(constant); }

// The name becomes a folder and the file inside is always called "file", so tests with different
// names do not touch each other's content. The unnamed ofstream is destroyed at the end of its
// statement, which flushes and closes the file before a stream opens it.
fs::path fileWith(const std::string& name, const std::string& content) {
  const fs::path file = testing_support::Sandbox::current().makeFolder(name) / "file";
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::shared_ptr<CFURL> urlOf(const fs::path& file) { return CFURL::CreateFromPOSIXPath(file.string(), false); }

// A stream of the base class whose status the test sets.
class StatusStream : public CFStream {
 public:
  // The base receives a null reference, so whatever the predicates report can only come from the
  // overridden GetStatus.
  explicit StatusStream(std::int64_t status) : CFStream(nullptr, true, 0), status_(status) {}

 protected:
  std::int64_t GetStatus() const override { return status_; }

 private:
  std::int64_t status_;
};

TEST(CFStream, PredicatesReadTheStatusOfTheKind) {
  struct Case {
    std::int64_t status;
    bool open, atEnd, error;
  };
  // The numbers are those of CFStreamStatus, from 0 for not open to 7 for error. A stream counts
  // as open from 2 to 5 and as at its end from 5 upwards, so 5 is both, while 7 alone is an error.
  for (const Case& c : {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, true, false, false},
                        Case{3, true, false, false}, Case{4, true, false, false}, Case{5, true, true, false},
                        Case{6, false, true, false}, Case{7, false, true, true}}) {
    StatusStream stream(c.status);
    EXPECT_EQ(stream.Status(), c.status);
    EXPECT_EQ(stream.IsOpen(), c.open) << c.status;
    EXPECT_EQ(stream.IsAtEnd(), c.atEnd) << c.status;
    EXPECT_EQ(stream.HadError(), c.error) << c.status;
  }
  // The base itself opens nothing and holds no properties.
  StatusStream base(kCFStreamStatusOpen);
  EXPECT_FALSE(base.Open());
  EXPECT_EQ(base.GetProperty(key(kCFStreamPropertyDataWritten)), nullptr);
  EXPECT_FALSE(base.SetProperty(key(kCFStreamPropertyDataWritten), CoreFoundation::CFBoolean::GetTrue()));
}

TEST(CFStream, PropertyKeysAreThePlatformsConstants) {
  // This key is compared by its text. The ones below are compared by pointer, so an equal string
  // that is not the platform's own constant would fail.
  EXPECT_EQ(key(CFStream::kPropertyAppendToFile()), "kCFStreamPropertyAppendToFile");
  EXPECT_EQ(CFStream::kPropertyDataWritten(), kCFStreamPropertyDataWritten);
  EXPECT_EQ(CFStream::kPropertyFileCurrentOffset(), kCFStreamPropertyFileCurrentOffset);
  EXPECT_EQ(CFStream::kPropertySocketNativeHandle(), kCFStreamPropertySocketNativeHandle);
  EXPECT_EQ(CFStream::kPropertySocketRemoteHostName(), kCFStreamPropertySocketRemoteHostName);
  EXPECT_EQ(CFStream::kPropertySocketRemotePortNumber(), kCFStreamPropertySocketRemotePortNumber);
}

TEST(CFReadStream, ReadsAFileInCountedStepsToTheEnd) {
  auto url = urlOf(fileWith("read file", "0123456789"));
  CFReadStream stream(url.get());
  std::string text = "before";
  EXPECT_EQ(stream.Status(), kCFStreamStatusNotOpen);
  // A failed read also empties the text, so earlier content cannot be mistaken for data.
  EXPECT_FALSE(stream.Read(4, text));
  EXPECT_EQ(text, "");
  ASSERT_TRUE(stream.Open());
  EXPECT_TRUE(stream.IsOpen());
  EXPECT_TRUE(stream.HasDataAvailable());
  std::string all;
  // Counts below one read a single byte. 0 and -5 therefore give one byte each, and the two reads
  // of four bring the total to 1 + 1 + 4 + 4 = 10, the whole file.
  for (std::int64_t count : {0LL, -5LL, 4LL, 4LL}) {
    ASSERT_TRUE(stream.Read(count, text));
    EXPECT_EQ(text.size(), count < 1 ? 1u : 4u) << count;
    all += text;
  }
  EXPECT_EQ(all, "0123456789");
  text = "left over";
  // At the end Read still returns true but with empty text, so a loop has to stop on the empty
  // text as well as on false.
  EXPECT_TRUE(stream.Read(4, text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(stream.IsAtEnd());
  stream.Close();
  EXPECT_EQ(stream.Status(), kCFStreamStatusClosed);
}

// A count no block can hold raises the out-of-memory error, the stream read nothing meanwhile.
TEST(CFReadStream, ACountNoBlockCanHoldRaisesAndReadsNothing) {
  auto url = urlOf(fileWith("huge count", "0123"));
  CFReadStream stream(url.get());
  ASSERT_TRUE(stream.Open());
  std::string text;
  // The low 32 bits of 2^32 are zero, so a count that was cut to 32 bits would slip through here
  // without raising. The read of four afterwards shows that the position is still at the start.
  for (const std::int64_t count : {std::int64_t{1} << 32, std::numeric_limits<std::int64_t>::max()})
    EXPECT_THROW(stream.Read(count, text), OutOfMemoryException) << count;
  ASSERT_TRUE(stream.Read(4, text));
  EXPECT_EQ(text, "0123");
}

TEST(CFReadStream, AMissingFileOrANonFileURLFails) {
  auto missing = urlOf(testing_support::Sandbox::current().root() / "no such file");
  // Construction succeeds for a missing file, and the failure appears only at Open.
  CFReadStream absent(missing.get());
  EXPECT_FALSE(absent.Open());
  EXPECT_TRUE(absent.HadError());
  std::string text = "kept?";
  EXPECT_FALSE(absent.Read(3, text));
  EXPECT_EQ(text, "");

  CFURL web("http://example.org/file");
  // A web address yields a wrapper without a stream. Its calls answer false, 0 or an empty wrapper
  // instead of raising, so the caller has to check IsNULL or the result of Open.
  CFReadStream none(&web);
  EXPECT_TRUE(none.IsNULL());
  EXPECT_FALSE(none.Open());
  EXPECT_EQ(none.Status(), 0);
  EXPECT_FALSE(none.HasDataAvailable());
  EXPECT_TRUE(none.GetProperty(key(kCFStreamPropertyFileCurrentOffset))->IsNULL());
}

TEST(CFReadStream, ReadsACopyOfTheBlockThatOutlivesChangesToIt) {
  auto block = std::make_shared<MemoryBlock>(std::string("abcdefghij"));
  // The bytes are copied during construction, so neither the cut to one byte nor the changed first
  // byte below reaches the stream.
  CFReadStream stream(block);
  block->Size(1);  // reallocates the caller's bytes
  block->Byte(0, 'Z');
  ASSERT_TRUE(stream.Open());
  std::string all;
  // Read returns true at the end as well, so the test for empty text is what ends this loop after
  // pieces of 4, 4 and 2 bytes or smaller ones.
  for (std::string text; stream.Read(4, text) && !text.empty();) {
    EXPECT_LE(text.size(), 4u);
    all += text;
  }
  EXPECT_EQ(all, "abcdefghij");
}

TEST(CFWriteStream, WritesIntoABlockNoFurtherThanItsSize) {
  auto block = std::make_shared<MemoryBlock>(std::string("----"));
  CFWriteStream stream(block);
  ASSERT_TRUE(stream.Open());
  EXPECT_TRUE(stream.IsReady());
  EXPECT_EQ(stream.Write(""), 0);
  // Only four of the ten bytes fit, and the return value says so. Once the block is full, a
  // further write reports 0.
  EXPECT_EQ(stream.Write("0123456789"), 4);
  EXPECT_EQ(block->ToString(), "0123");
  EXPECT_FALSE(stream.IsReady());
  EXPECT_EQ(stream.Write("x"), 0);
  auto written = std::dynamic_pointer_cast<CoreFoundation::CFData>(stream.GetProperty(key(kCFStreamPropertyDataWritten)));
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Data()->ToString(), "0123");
}

TEST(CFWriteStream, ABlockResizedWhileTheStreamWritesGetsWhatStillFits) {
  auto block = std::make_shared<MemoryBlock>(std::string("......"));
  CFWriteStream stream(block);
  ASSERT_TRUE(stream.Open());
  EXPECT_EQ(stream.Write("ab"), 2);
  // The stream keeps its first capacity of six and its own position. "cd" is therefore reported as
  // two bytes written, although only "c" fits at offset 2 and "d" is dropped.
  block->Size(3);
  EXPECT_EQ(stream.Write("cd"), 2);
  EXPECT_EQ(block->ToString(), "abc");
  block->Size(8);
  // Growing the block does not raise the capacity: four of six bytes are used, so only "ef" is
  // taken, at offsets 4 and 5. Offset 3 stays zero because "d" was dropped while the block was
  // short, and offsets 6 and 7 are the zeros added by growing.
  EXPECT_EQ(stream.Write("efgh"), 2);
  EXPECT_EQ(block->ToString(), std::string("abc") + '\0' + "ef" + std::string(2, '\0'));
}

TEST(CFWriteStream, AppendIsSetBeforeOpening) {
  struct Case {
    bool append;
    const char* result;
  };
  for (const Case& c : {Case{true, "oldnew"}, Case{false, "new"}}) {
    const fs::path file = fileWith(c.append ? "append" : "replace", "old");
    auto url = urlOf(file);
    // The append choice is passed to the constructor and can be read back as a property before
    // Open.
    CFWriteStream stream(url.get(), c.append);
    auto appending = std::dynamic_pointer_cast<CoreFoundation::CFBoolean>(
        stream.GetProperty(key(CFStream::kPropertyAppendToFile())));
    ASSERT_NE(appending, nullptr);
    EXPECT_EQ(appending->BooleanValue(), c.append);
    ASSERT_TRUE(stream.Open());
    EXPECT_EQ(stream.Write("new"), 3);
    stream.Close();
    // The stream is closed before the file is read, so the comparison sees the finished content.
    EXPECT_EQ(testing_support::readFile(file), c.result);
  }
}

TEST(CFWriteStream, PropertiesAndNilArguments) {
  auto block = std::make_shared<MemoryBlock>(4);
  CFWriteStream stream(block);
  const CoreFoundation::CFType& asRoot = stream;
  EXPECT_EQ(asRoot.Event_ClassID(), CFWriteStreamGetTypeID());
  CFReadStream reader(block);
  EXPECT_EQ(static_cast<const CoreFoundation::CFType&>(reader).Event_ClassID(), CFReadStreamGetTypeID());
  // For an unknown key this returns an empty wrapper, whereas the bare base stream returns a null
  // pointer. Callers that may hold either need both checks.
  auto unknown = stream.GetProperty("no such key");
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->IsNULL());
  EXPECT_FALSE(stream.SetProperty("no such key", CoreFoundation::CFBoolean::GetTrue()));
  EXPECT_THROW(stream.SetProperty(key(kCFStreamPropertyAppendToFile), nullptr), NilObjectException);
  // The cast selects the URL constructor, since a bare nullptr could also convert to a shared
  // block pointer.
  EXPECT_THROW(CFWriteStream(static_cast<const CFURL*>(nullptr), false), NilObjectException);
  const std::shared_ptr<MemoryBlock> noBlock;
  // The braces matter: with parentheses the statement would declare a new variable called noBlock
  // instead of calling the constructor.
  EXPECT_THROW(CFWriteStream{noBlock}, NilObjectException);
  EXPECT_THROW(CFReadStream(static_cast<const CFURL*>(nullptr)), NilObjectException);
  EXPECT_THROW(CFReadStream{noBlock}, NilObjectException);
  std::shared_ptr<CFReadStream> in;
  std::shared_ptr<CFWriteStream> out;
  EXPECT_THROW(CFStream::NewBoundPairFromSocket(nullptr, in, out), NilObjectException);
}

// Writes through the pair, answers from the peer, and reads that answer to the end.
void exchange(CFReadStream& in, CFWriteStream& out, int peer) {
  // A failed ASSERT here returns from this helper only, and the calling test goes on.
  ASSERT_GE(peer, 0);
  EXPECT_EQ(out.Write("ping"), 4);
  char got[8] = {};
  // MSG_WAITALL waits for all four bytes even if they arrive in pieces. The buffer is zero-filled
  // and larger than the message, so the text stays terminated for the comparison.
  EXPECT_EQ(::recv(peer, got, 4, MSG_WAITALL), 4);
  EXPECT_STREQ(got, "ping");
  // MSG_NOSIGNAL turns a broken connection into an error return, where a SIGPIPE would end the
  // whole test process.
  ASSERT_EQ(::send(peer, "pong", 4, MSG_NOSIGNAL), 4);
  ::close(peer);
  std::string answer;
  // Closing the peer is what lets this loop finish: the stream then reports its end as empty text,
  // while with an open peer the last read would go on waiting.
  for (std::string text; in.Read(16, text) && !text.empty();) answer += text;
  EXPECT_EQ(answer, "pong");
  EXPECT_TRUE(in.IsAtEnd());
}

TEST(CFStreamPairs, AHostPairReplacesBothArgumentsAndPassesTheLow32BitsOfThePort) {
  cftest::SocketListener listener(AF_INET);
  const unsigned port = listener.listenOnLoopback();
  auto block = std::make_shared<MemoryBlock>(2);
  // Both arguments start out as usable block streams, and the reader is even opened. Finding it
  // not open after the call proves that it was replaced.
  auto in = std::make_shared<CFReadStream>(block);
  auto out = std::make_shared<CFWriteStream>(block);
  ASSERT_TRUE(in->Open());
  // Adding 2^32 leaves the low 32 bits equal to the listener's port, which the remote port
  // property confirms below.
  CFStream::NewBoundPairFromHostAddress("127.0.0.1", (std::int64_t{1} << 32) + port, in, out);
  ASSERT_FALSE(in->IsNULL());
  ASSERT_FALSE(out->IsNULL());
  EXPECT_EQ(in->Status(), kCFStreamStatusNotOpen);
  ASSERT_TRUE(out->Open());
  ASSERT_TRUE(in->Open());
  auto remotePort = std::dynamic_pointer_cast<CoreFoundation::CFNumber>(
      in->GetProperty(key(CFStream::kPropertySocketRemotePortNumber())));
  ASSERT_NE(remotePort, nullptr);
  EXPECT_EQ(remotePort->IntegerValue(), static_cast<std::int64_t>(port));
  // A listening socket queues the connection, so both streams can open before accept is called on
  // the same thread. The exchange closes the accepted descriptor.
  exchange(*in, *out, listener.accept());
}

TEST(CFStreamPairs, ALocalSignaturePairReachesItsPeer) {
  const testing_support::ScratchFolder folder("local peer");
  const std::string path = (folder.path() / "socket").string();
  cftest::SocketListener listener(AF_UNIX);
  // The listener must be bound to the path before the streams open, because connecting needs an
  // existing socket there.
  listener.listenOn(cftest::SocketListener::localAddress(path));
  std::shared_ptr<CFReadStream> in;
  std::shared_ptr<CFWriteStream> out;
  CFStream::NewBoundPairFromSocket(std::make_shared<CoreFoundation::CFSocketSignature>(path), in, out);
  ASSERT_TRUE(out->Open());
  ASSERT_TRUE(in->Open());
  exchange(*in, *out, listener.accept());
}

TEST(CFStreamPairs, ANativeSocketPairAndTheSingleKinds) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  std::shared_ptr<CFReadStream> in;
  std::shared_ptr<CFWriteStream> out;
  // Both streams share the descriptor ends[0]. The exchange closes ends[1], which leaves only
  // ends[0] for this test to close.
  CFStream::NewBoundPairFromNativeSocket(CoreFoundation::CFSocketNativeHandle{ends[0]}, in, out);
  ASSERT_TRUE(out->Open());
  ASSERT_TRUE(in->Open());
  exchange(*in, *out, ends[1]);
  ::close(ends[0]);

  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  // Each single stream gets one end of a new pair, so what is written at ends[0] arrives at
  // ends[1].
  CFWriteStream writer(CoreFoundation::CFSocketNativeHandle{ends[0]});
  CFReadStream reader(CoreFoundation::CFSocketNativeHandle{ends[1]});
  ASSERT_TRUE(writer.Open());
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(writer.Write("one way"), 7);
  std::string text;
  // Asking for 16 bytes returns the seven that are there and does not wait for more.
  EXPECT_TRUE(reader.Read(16, text));
  EXPECT_EQ(text, "one way");
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
