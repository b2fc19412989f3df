// A Unix-domain socket in a private folder through which a later process of the same user asks the
// process listening there for something: one line of request, one line of answer, each at most
// kLongestLine bytes. Only the user's own processes are answered. Requests are read from the run
// loop without blocking, on the main thread; a connection that sends a longer line, or more than
// kMostConnections at once, is closed unanswered.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace objc {
class DescriptorWatcher;
}

class RequestSocket {
 public:
  static constexpr std::size_t kLongestLine = 64;
  static constexpr std::size_t kMostConnections = 8;

  // The answer to one request (its line without the line end); a line end in it ends it early.
  using Answer = std::function<std::string(const std::string& request)>;

  // Listens at `path`, in place of a socket that an ended process left there: the caller makes sure
  // no other process listens there (by a lock it holds). Listens not when the path is too long for a
  // socket's address or the folder refuses it.
  RequestSocket(const std::filesystem::path& path, Answer answer);
  // Stops listening and removes the socket.
  ~RequestSocket();
  RequestSocket(const RequestSocket&) = delete;
  RequestSocket& operator=(const RequestSocket&) = delete;

  bool Listening() const { return listener_ >= 0; }

  // The answer of the process listening at `path` to `request`; nothing when none listens there, it
  // is another user's, or it answers not within `timeoutMilliseconds`.
  static std::optional<std::string> Ask(const std::filesystem::path& path, const std::string& request,
                                        int timeoutMilliseconds);

 private:
  struct Connection;
  void accept();
  void read(Connection& connection);

  std::filesystem::path path_;
  Answer answer_;
  int listener_ = -1;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
  std::vector<std::unique_ptr<Connection>> connections_;
};
