// A small HTTP/1.1 server on 127.0.0.1 for the benchmarks: one epoll thread, keep-alive
// connections, bodies from a handler. It counts its requests and the CPU time of its thread, so
// that a benchmark can take the server's own cost out of what it measured.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace bench {

class BenchServer {
 public:
  struct Response {
    int status = 404;
    std::string contentType;
    std::shared_ptr<const std::string> body;
  };
  // Answers a path; called on the server's thread.
  using Handler = std::function<Response(const std::string& path)>;

  explicit BenchServer(Handler handler);
  ~BenchServer();
  BenchServer(const BenchServer&) = delete;
  BenchServer& operator=(const BenchServer&) = delete;

  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  long requests() const { return requests_.load(); }
  // CPU seconds the server's thread has used so far.
  double cpuSeconds() const;

 private:
  void serve();

  Handler handler_;
  int listener_ = -1;
  int wake_ = -1;
  int port_ = 0;
  std::atomic<long> requests_{0};
  std::thread thread_;
};

}  // namespace bench
