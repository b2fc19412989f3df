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
  // The same over HTTPS, with a new self-signed certificate for 127.0.0.1 that nobody trusts.
  static HttpServer Secure(const std::string& routes);

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;  // "https://..." for a secure server
  // The PEM file of a secure server's certificate, for a client that is to trust it; "" for a plain one.
  const std::string& certificate() const { return certificate_; }
  // One line per request received so far: METHOD, path and headers separated by tabs.
  std::vector<std::string> requests() const;

 private:
  HttpServer(const std::string& routes, const std::string& certificate);

  std::string scheme_ = "http";
  std::string certificate_;
  std::string log_;
  ChildProcess process_;
  int port_;
};

}  // namespace testing_support
