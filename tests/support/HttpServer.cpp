/*
 * Runs a scripted Python server as a child process. The routes reach it in a file, the first line
 * it prints is its port, and requests() reads back the log file it was given. A Sandbox must exist
 * first, because the files are made under its root.
 */
#include "tests/support/HttpServer.h"

#include "tests/support/Sandbox.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {

namespace {

std::string scriptPath() {
  const char* source = std::getenv("GULLRAKE_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/support/http_server.py";
}

// The counter is shared by all stems: the first plain server of a process gets requests-1 and
// routes-2.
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

// Members are initialised in the order of their declaration: log_ has its name before process_
// passes it on, and port_ waits for a line from the running process.
HttpServer::HttpServer(const std::string& routes)
    : log_(freshName("requests-")),
      // Debian's interpreter itself: a version manager's shim on PATH starts slowly under load.
      process_({"/usr/bin/python3", scriptPath(), writeRoutes(routes), log_}),
      port_(std::stoi(process_.readLine(30))) {}

HttpServer::HttpServer(const std::string& routes, const std::string& certificate)
    : scheme_("https"),
      certificate_(certificate + ".crt"),
      log_(freshName("requests-")),
      process_({"/usr/bin/python3", scriptPath(), "--tls", certificate, writeRoutes(routes), log_}),
      port_(std::stoi(process_.readLine(30))) {}

HttpServer HttpServer::Secure(const std::string& routes) {
  // The .pem ends up with the key followed by the certificate, for the server; the .crt holds the
  // certificate alone, for clients.
  const std::string pem = freshName("certificate-") + ".pem";
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                              "-addext subjectAltName=IP:127.0.0.1 -keyout '" + pem + "' -out '" + pem + ".crt' "
                              "2>/dev/null && cat '" + pem + ".crt' >> '" + pem + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
  return HttpServer(routes, pem);
}

std::string HttpServer::url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::requests() const {
  std::vector<std::string> lines;
  std::ifstream log(log_);
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

}  // namespace testing_support
