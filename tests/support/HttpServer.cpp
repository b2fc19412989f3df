#include "tests/support/HttpServer.h"

#include "tests/support/Sandbox.h"

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace testing_support {

namespace {

std::string scriptPath() {
  const char* source = std::getenv("GULLRAKE_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/support/http_server.py";
}

std::string freshName(const std::string& stem) {
  static std::atomic<int> counter{0};
  return (Sandbox::current().root() / (stem + std::to_string(++counter))).string();
}

std::string writeRoutes(const std::string& routes) {
  std::string path = freshName("routes-");
  std::ofstream(path) << routes;
  return path;
}

}  // namespace

HttpServer::HttpServer(const std::string& routes)
    : log_(freshName("requests-")),
      // Debian's interpreter itself: a version manager's shim on PATH starts slowly under load.
      process_({"/usr/bin/python3", scriptPath(), writeRoutes(routes), log_}),
      port_(std::stoi(process_.readLine(30))) {}

std::string HttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::requests() const {
  std::vector<std::string> lines;
  std::ifstream log(log_);
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

}  // namespace testing_support
