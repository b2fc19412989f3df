// The socket through which a later process asks the running one: lines answered from the run loop,
// what cannot be read safely or comes from another user left unanswered, the socket file's place.
#include "platform/framework/files/RequestSocket.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ServeUntil.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::serveUntil;

// What the listener is asked, and answers "got " and the request.
struct Listener {
  explicit Listener(const fs::path& path)
      : socket(path, [this](const std::string& request) {
          requests.push_back(request);
          return "got " + request;
        }) {}
  std::vector<std::string> requests;
  RequestSocket socket;
};

// RequestSocket::Ask from another thread, while this one serves the run loop.
std::optional<std::string> askWhileServing(const fs::path& path, const std::string& request) {
  std::optional<std::string> answer;
  std::atomic<bool> done = false;
  std::thread asker([&] {
    answer = RequestSocket::Ask(path, request, 10000);
    done = true;
  });
  EXPECT_TRUE(serveUntil([&] { return done.load(); }, 20));
  asker.join();
  return answer;
}

// `act` (connect or bind) on a new socket at `path`; the socket, or -1 when `act` failed.
template <class Act>
int socketAt(const fs::path& path, Act act) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (act(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

// A socket connected to `path`, or -1.
int connectTo(const fs::path& path) { return socketAt(path, connect); }

// A socket bound (not yet listening) at `path`.
int boundAt(const fs::path& path) {
  const int descriptor = socketAt(path, bind);
  EXPECT_NE(descriptor, -1) << path;
  return descriptor;
}

// What the listener sends back on `descriptor` until it closes the connection, read while serving.
std::string answerUntilClosed(int descriptor) {
  std::string received;
  bool closed = false;
  EXPECT_TRUE(serveUntil([&] {
    char buffer[256];
    const ssize_t count = recv(descriptor, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
    // Closed with a request left unread, it resets the connection.
    closed = count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    return closed;
  }, 10)) << "the connection stayed open";
  return received;
}

TEST(RequestSocket, AnswersEachLineOfTheUsersOwnProcesses) {
  const testing_support::ScratchFolder folder("requests");
  Listener listener(folder / "app.socket");
  ASSERT_TRUE(listener.socket.Listening());
  struct Case {
    std::string request, answer;
  };
  const std::string longest(RequestSocket::kLongestLine, 'x');
  for (const Case& c : {Case{"reopen", "got reopen"}, Case{"", "got "},
                        Case{longest, ("got " + longest).substr(0, RequestSocket::kLongestLine)}}) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(askWhileServing(folder / "app.socket", c.request), c.answer);
  }
  EXPECT_EQ(listener.requests, (std::vector<std::string>{"reopen", "", longest}));
  // Asked nothing it could not send whole.
  EXPECT_EQ(RequestSocket::Ask(folder / "app.socket", longest + "x", 100), std::nullopt);
  EXPECT_EQ(RequestSocket::Ask(folder / "app.socket", "two\nlines", 100), std::nullopt);
  EXPECT_EQ(listener.requests.size(), 3u);
}

// A line longer than the longest, one that never ends, and connections beyond the most at once are
// closed unanswered; the listener answers the next one as before.
TEST(RequestSocket, ClosesWhatItCannotReadSafelyUnanswered) {
  const testing_support::ScratchFolder folder("requests");
  const fs::path path = folder / "app.socket";
  Listener listener(path);
  ASSERT_TRUE(listener.socket.Listening());

  const int tooLong = connectTo(path);
  const std::string line(RequestSocket::kLongestLine + 1, 'x');
  ASSERT_EQ(send(tooLong, (line + "\n").data(), line.size() + 1, MSG_NOSIGNAL), static_cast<ssize_t>(line.size() + 1));
  EXPECT_EQ(answerUntilClosed(tooLong), "");
  close(tooLong);

  const int unended = connectTo(path);
  ASSERT_EQ(send(unended, "reopen", 6, MSG_NOSIGNAL), 6);
  shutdown(unended, SHUT_WR);
  EXPECT_EQ(answerUntilClosed(unended), "");
  close(unended);

  std::vector<int> idle;
  for (std::size_t i = 0; i < RequestSocket::kMostConnections; ++i) idle.push_back(connectTo(path));
  const int beyond = connectTo(path);
  ASSERT_NE(beyond, -1);
  EXPECT_EQ(answerUntilClosed(beyond), "");
  close(beyond);
  for (int descriptor : idle) {
    shutdown(descriptor, SHUT_WR);
    EXPECT_EQ(answerUntilClosed(descriptor), "");
    close(descriptor);
  }

  EXPECT_TRUE(listener.requests.empty());
  EXPECT_EQ(askWhileServing(path, "reopen"), "got reopen");
}

// Where the socket's permissions let another user reach it, the listener still answers only its own.
TEST(RequestSocket, AnswersNoOtherUser) {
  const testing_support::Unprivileged stranger;
  if (stranger.user() == geteuid()) GTEST_SKIP() << "no other user to be";
  const fs::path path = stranger.folder() / "app.socket";
  Listener listener(path);
  ASSERT_TRUE(listener.socket.Listening());
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  // Its connection waits in the queue, its request read, when the stranger has gone.
  stranger.run([&] {
    const int descriptor = connectTo(path);
    ASSERT_NE(descriptor, -1);
    ASSERT_EQ(send(descriptor, "stranger\n", 9, MSG_NOSIGNAL), 9);
    close(descriptor);
  });
  // Connections are taken in turn: by the time the user's own is answered, the stranger's was seen.
  EXPECT_EQ(askWhileServing(path, "own"), "got own");
  EXPECT_EQ(listener.requests, std::vector<std::string>{"own"});
}

// A listener of another user gets no request and gives no answer.
TEST(RequestSocket, AskTakesNoAnswerFromAnotherUsersListener) {
  const testing_support::Unprivileged stranger;
  if (stranger.user() == geteuid()) GTEST_SKIP() << "no other user to be";
  const fs::path path = stranger.folder() / "app.socket";
  const int listening = boundAt(path);
  // A socket listens as the user who made it listen.
  stranger.run([&] { ASSERT_EQ(listen(listening, 8), 0); });
  std::string received;
  std::thread answerer([&] {
    const int connection = accept(listening, nullptr, nullptr);
    char buffer[256];
    const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
    if (count > 0) received.assign(buffer, static_cast<std::size_t>(count));
    send(connection, "shown\n", 6, MSG_NOSIGNAL);
    close(connection);
  });
  EXPECT_EQ(RequestSocket::Ask(path, "reopen", 10000), std::nullopt);
  answerer.join();
  EXPECT_EQ(received, "");
  close(listening);
}

TEST(RequestSocket, TakesThePlaceOfAnEndedListenerOnlyAndGoesWithItsSocket) {
  const testing_support::ScratchFolder folder("requests");
  const fs::path path = folder / "app.socket";
  EXPECT_EQ(RequestSocket::Ask(path, "reopen", 1000), std::nullopt) << "nothing there";
  close(boundAt(path));  // what a process that ended leaves
  EXPECT_EQ(RequestSocket::Ask(path, "reopen", 1000), std::nullopt) << "a socket nobody listens at";
  {
    Listener listener(path);
    ASSERT_TRUE(listener.socket.Listening());
    EXPECT_EQ(askWhileServing(path, "reopen"), "got reopen");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
  }
  EXPECT_FALSE(fs::exists(path)) << "left its socket";

  std::ofstream(path) << "kept";
  {
    const Listener listener(path);
    EXPECT_FALSE(listener.socket.Listening());
  }
  std::ifstream kept(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  const Listener far(folder / std::string(120, 'f'));
  EXPECT_FALSE(far.socket.Listening()) << "too long for a socket's address";
}

// A listener that takes no connection: the asker gives up at its time-out.
TEST(RequestSocket, AskGivesUpOnAListenerThatDoesNotAnswer) {
  const testing_support::ScratchFolder folder("requests");
  const int listening = boundAt(folder / "app.socket");
  ASSERT_EQ(listen(listening, 8), 0);
  EXPECT_EQ(RequestSocket::Ask(folder / "app.socket", "reopen", 200), std::nullopt);
  close(listening);
}

}  // namespace
