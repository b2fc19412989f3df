// A local HTTP server for one test, serving scripted responses on 127.0.0.1 (see http_server.py).
#pragma once

#include "tests/support/ChildProcess.h"

#include <string>
#include <vector>

namespace testing_support {

class HttpServer {
 public:
  // `routes` is the JSON object of routes that http_server.py describes.
  explicit HttpServer(const std::string& routes);

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  // One line per request received so far: METHOD, path and headers separated by tabs.
  std::vector<std::string> requests() const;

 private:
  std::string log_;
  ChildProcess process_;
  int port_;
};

}  // namespace testing_support
