/*
 * Answers one-line requests on a Unix-domain socket and, in Ask, plays the asking side. Watchers
 * drive the serving side: the listener's calls accept, which gives each connection a watcher of
 * its own; that one calls read, which gathers bytes until a line is complete, sends one answer and
 * closes. A finished connection stays in the list with descriptor -1 until the next accept erases
 * it, so no watcher is destroyed inside its own handler. Both sides deal only with a process of
 * the same user.
 */
#include "platform/framework/files/RequestSocket.h"

#include "platform/objc/DescriptorWatcher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kBacklog = 16;

// The socket address of `path`; false when it does not fit in one.
bool addressOf(const std::filesystem::path& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // ">=" leaves room for the closing zero: in a sun_path of 108 bytes, a path of 107 fits and one
  // of 108 does not.
  if (text.empty() || text.size() >= sizeof(address.sun_path) || text.find('\0') != std::string::npos) return false;
  std::memcpy(address.sun_path, text.data(), text.size());
  return true;
}

const sockaddr* asAddress(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

// Whether the process at the other end of `descriptor` runs as this process's user.
bool sameUser(int descriptor) {
  // SO_PEERCRED answers what the kernel recorded about the peer, not something the peer sends.
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == geteuid();
}

// A socket that an ended process left at `path`; anything else there stays.
void removeSocket(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) unlink(path.c_str());
}

// The line `descriptor` sends within `timeoutMilliseconds`, without its end.
std::optional<std::string> readLine(int descriptor, int timeoutMilliseconds) {
  // One deadline covers the whole line, so a peer that sends byte by byte cannot stretch the wait:
  // of 1000 ms with 300 gone, poll gets 700.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  std::string received;
  while (received.size() <= RequestSocket::kLongestLine) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{descriptor, POLLIN, 0};
    // Once the deadline has passed the time left is negative, which poll would take as waiting
    // forever; 0 makes it look once and return.
    const int ready = poll(&watched, 1, static_cast<int>(std::max<long>(0, left.count())));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buffer[RequestSocket::kLongestLine + 1];
    const ssize_t count = recv(descriptor, buffer, sizeof(buffer), 0);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A count of 0 means that the peer closed before its line was complete.
    if (count <= 0) return std::nullopt;
    received.append(buffer, static_cast<std::size_t>(count));
    if (const auto end = received.find('\n'); end != std::string::npos) return received.substr(0, end);
  }
  return std::nullopt;
}

}  // namespace

struct RequestSocket::Connection {
  int descriptor;
  std::string received;
  std::unique_ptr<objc::DescriptorWatcher> watcher;
};

RequestSocket::RequestSocket(const std::filesystem::path& path, Answer answer)
    : path_(path), answer_(std::move(answer)) {
  sockaddr_un address;
  if (!addressOf(path, address)) return;
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return;
  // bind refuses a path that exists, so a leftover socket must go first; an item of another kind
  // stays and makes bind fail.
  removeSocket(path);
  // The mode is narrowed before listen: until then the system refuses connections, so none gets in
  // under the wider mode bind may give.
  if (bind(descriptor, asAddress(address), sizeof(address)) != 0 || chmod(path.c_str(), 0600) != 0 ||
      listen(descriptor, kBacklog) != 0) {
    close(descriptor);
    return;
  }
  listener_ = descriptor;
  watcher_ = std::make_unique<objc::DescriptorWatcher>(listener_, [this] { accept(); });
}

RequestSocket::~RequestSocket() {
  for (const auto& connection : connections_) {
    if (connection->descriptor < 0) continue;
    // The watcher stops before the close, because the system may give the same descriptor number
    // to the next file opened.
    connection->watcher->Stop();
    close(connection->descriptor);
  }
  if (listener_ < 0) return;
  watcher_->Stop();
  close(listener_);
  removeSocket(path_);
}

void RequestSocket::accept() {
  // Those answered go here, outside their own handlers.
  std::erase_if(connections_, [](const auto& connection) { return connection->descriptor < 0; });
  for (;;) {
    const int descriptor = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) return;  // none waits; the next is taken when the listener is readable again
    // Unwanted connections are accepted and closed, since leaving them queued would keep the
    // listener readable.
    if (!sameUser(descriptor) || connections_.size() >= kMostConnections) {
      close(descriptor);
      continue;
    }
    // The handler below keeps a plain pointer to the connection. It stays valid when the list
    // grows or loses others, because each connection is allocated on its own.
    Connection* made = connections_.emplace_back(std::make_unique<Connection>(Connection{descriptor, {}, nullptr})).get();
    made->watcher = std::make_unique<objc::DescriptorWatcher>(descriptor, [this, made] { read(*made); });
  }
}

void RequestSocket::read(Connection& connection) {
  char buffer[kLongestLine + 1];
  const ssize_t count = recv(connection.descriptor, buffer, sizeof(buffer), 0);
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (count > 0) connection.received.append(buffer, static_cast<std::size_t>(count));
  const auto end = connection.received.find('\n');
  // Waits for more only while the line is incomplete, the peer is still sending and the length is
  // within the limit. An early end, an error or an overlong line goes on to the close without an
  // answer.
  if (end == std::string::npos && count > 0 && connection.received.size() <= kLongestLine) return;
  // Answered once: what the answer does (a window that runs the loop) meets no second read of it.
  connection.watcher->Stop();
  if (end != std::string::npos && end <= kLongestLine) {
    // The descriptor is not yet -1 while the answer runs, so an accept in the meantime does not
    // erase this connection.
    std::string answer = answer_(connection.received.substr(0, end));
    // Cuts the answer to one line within the limit: "ok" followed by a newline and more text is
    // sent as "ok" and a newline.
    answer = answer.substr(0, std::min(answer.find('\n'), kLongestLine)) + "\n";
    // Tries once without waiting; MSG_NOSIGNAL keeps a peer that has already gone from raising
    // SIGPIPE, which would end the process.
    send(connection.descriptor, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  close(connection.descriptor);
  connection.descriptor = -1;
}

std::optional<std::string> RequestSocket::Ask(const std::filesystem::path& path, const std::string& request,
                                              int timeoutMilliseconds) {
  sockaddr_un address;
  // A newline inside the request would end it early on the other side.
  if (!addressOf(path, address) || request.size() > kLongestLine || request.find('\n') != std::string::npos)
    return std::nullopt;
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return std::nullopt;
  const std::string line = request + "\n";
  // Stays empty unless the connection, the user check and a send of the whole line all succeed.
  std::optional<std::string> answer;
  // A listener whose queue is full answers EAGAIN at once: it counts as none.
  if (connect(descriptor, asAddress(address), sizeof(address)) == 0 && sameUser(descriptor) &&
      send(descriptor, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size()))
    answer = readLine(descriptor, timeoutMilliseconds);
  close(descriptor);
  return answer;
}
