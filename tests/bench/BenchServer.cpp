/*
 * Answers HTTP requests on the loopback address from one background thread. The constructor opens
 * the listening socket and starts serve(), which waits on epoll, collects each client's bytes in a
 * Connection, lets answer() turn complete requests into response text and flush() send it. The
 * handler runs on that thread, so whatever it shares with other threads needs its own protection.
 * The destructor stops the loop through an eventfd and joins the thread before closing the
 * descriptors it uses.
 */
#include "tests/bench/BenchServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

// `in` holds bytes not yet answered, possibly part of a request. `sent` counts the bytes of `out`
// already handed to the kernel and never exceeds its size.
struct Connection {
  std::string in;
  std::string out;
  std::size_t sent = 0;
  bool closeAfter = false;
};

const char* reason(int status) { return status == 200 ? "OK" : "Not Found"; }

// Appends the answers to every complete request in `connection.in`; answers how many there were.
long answer(Connection& connection, const BenchServer::Handler& handler) {
  long answered = 0;
  for (std::size_t end; (end = connection.in.find("\r\n\r\n")) != std::string::npos;) {
    const std::string head = connection.in.substr(0, end);
    // What follows the blank line is taken as the start of the next request, so pipelined requests
    // work, but requests must have no body.
    connection.in.erase(0, end + 4);
    // For "GET /feed HTTP/1.1" the first space is at 3, so the path starts at 4; the next space is
    // at 9, which gives 5 characters, "/feed".
    const std::size_t pathStart = head.find(' ') + 1;
    const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    if (head.find("\r\nConnection: close") != std::string::npos) connection.closeAfter = true;
    BenchServer::Response response = handler(path);
    // The length is sent even when there is no body, since on a connection kept open it tells the
    // client where the answer ends.
    const std::size_t length = response.body ? response.body->size() : 0;
    connection.out += "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) +
                      "\r\nContent-Length: " + std::to_string(length) + "\r\nContent-Type: " +
                      (response.contentType.empty() ? "text/plain" : response.contentType) + "\r\n\r\n";
    if (response.body) connection.out += *response.body;
    ++answered;
  }
  return answered;
}

// Writes what the connection has to send; false once it is to be closed.
bool flush(int fd, Connection& connection) {
  while (connection.sent < connection.out.size()) {
    // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would
    // end the process.
    ssize_t written = ::send(fd, connection.out.data() + connection.sent, connection.out.size() - connection.sent,
                             MSG_NOSIGNAL);
    // A full socket buffer is no failure: `sent` keeps the position, and the next writable event
    // resumes from there.
    if (written < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    connection.sent += static_cast<std::size_t>(written);
  }
  connection.out.clear();
  connection.sent = 0;
  return !connection.closeAfter;
}

}  // namespace

BenchServer::BenchServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is left at 0, so the kernel picks a free one and getsockname reads it back.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 4096) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("the benchmark server cannot listen");
  port_ = ntohs(address.sin_port);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Started last, because serve() uses both the listener and the eventfd.
  thread_ = std::thread([this] { serve(); });
}

BenchServer::~BenchServer() {
  // An eventfd takes writes of 8 bytes; any nonzero value makes it readable and wakes the loop,
  // which otherwise waits without a timeout.
  std::uint64_t one = 1;
  if (::write(wake_, &one, sizeof one) < 0) std::terminate();
  thread_.join();
  ::close(wake_);
  ::close(listener_);
}

std::string BenchServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

double BenchServer::cpuSeconds() const {
  clockid_t clock;
  timespec used{};
  // Reads the CPU clock of the server's thread, so its cost can be told apart from the rest of the
  // process.
  pthread_getcpuclockid(const_cast<std::thread&>(thread_).native_handle(), &clock);
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void BenchServer::serve() {
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = listener_;
  epoll_ctl(poller, EPOLL_CTL_ADD, listener_, &event);
  event.data.fd = wake_;
  epoll_ctl(poller, EPOLL_CTL_ADD, wake_, &event);
  std::map<int, Connection> connections;
  // Erases the Connection too, so a reference to it must not be used afterwards.
  auto drop = [&](int fd) {
    epoll_ctl(poller, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    connections.erase(fd);
  };
  epoll_event ready[256];
  for (bool running = true; running;) {
    const int count = epoll_wait(poller, ready, 256, -1);
    for (int index = 0; index < count; ++index) {
      const int fd = ready[index].data.fd;
      if (fd == wake_) {
        running = false;
      } else if (fd == listener_) {
        // Takes all waiting clients; the nonblocking listener ends the loop with an error once
        // none is left.
        for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
          // Edge-triggered events report changes only, so reading and sending must go on until the
          // socket would block, or leftover data might bring no further event.
          event.events = EPOLLIN | EPOLLOUT | EPOLLET;
          event.data.fd = client;
          epoll_ctl(poller, EPOLL_CTL_ADD, client, &event);
          connections[client];
        }
      } else {
        Connection& connection = connections[fd];
        char buffer[16384];
        bool open = true;
        for (ssize_t got; open;) {
          got = ::recv(fd, buffer, sizeof buffer, 0);
          if (got > 0) connection.in.append(buffer, static_cast<std::size_t>(got));
          else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) open = false;
          else break;
        }
        requests_ += answer(connection, handler_);
        // A client that has finished sending still gets its outstanding answers; the connection
        // goes once `out` is empty.
        if (!flush(fd, connection) || (!open && connection.out.empty())) drop(fd);
      }
    }
  }
  for (const auto& [fd, connection] : connections) ::close(fd);
  ::close(poller);
}

}  // namespace bench
