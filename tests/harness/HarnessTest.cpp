/*
 * Checks the support classes that other tests rely on: a scripted HTTP server, a sandboxed home
 * and a private session bus. The server is tested over a real loopback socket, with fetch
 * returning the raw answer so that status line, headers and body can be searched as one text. The
 * sandbox and bus tests read the environment variables of this process, which is where code under
 * test would look for them.
 */
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The whole answer of the server to a plain HTTP/1.0 GET.
std::string fetch(int port, const std::string& path) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "connect failed";
  // The blank line ends the request. The X-Probe header is there to be found again in the server's
  // request log.
  std::string request = "GET " + path + " HTTP/1.0\r\nX-Probe: 1\r\n\r\n";
  [[maybe_unused]] ssize_t sent = write(s, request.data(), request.size());
  std::string answer;
  char chunk[4096];
  // Reads until the server closes the connection, as the end of the answer is not worked out from
  // its headers. An error also ends the loop, leaving what had arrived so far.
  for (ssize_t n; (n = read(s, chunk, sizeof chunk)) > 0;) answer.append(chunk, static_cast<size_t>(n));
  close(s);
  return answer;
}

TEST(HttpServer, ServesScriptedResponses) {
  testing_support::HttpServer server(R"({
    "/feed": {"status": 200, "headers": {"Content-Type": "application/rss+xml"}, "body": "<rss/>"},
    "/moved": {"redirect": "/feed"},
    "/turns": [{"status": 500}, {"body": "second"}],
    "/big": {"size": 100000, "chunked": true},
    "/gone": {"drop": true}
  })");
  struct Case {
    std::string path;
    std::string contains;
  };
  // The order of rows matters, as each one makes its own request. The three "/turns" rows get the
  // 500, then "second", then "second" again, so the last scripted answer repeats. A "/feed" row
  // must stay first for the log check below.
  for (const Case& c : std::vector<Case>{{"/feed", "HTTP/1.1 200"},
                                          {"/feed", "Content-Type: application/rss+xml"},
                                          {"/feed", "\r\n\r\n<rss/>"},
                                          {"/moved", "Location: /feed"},
                                          {"/turns", "HTTP/1.1 500"},
                                          {"/turns", "second"},
                                          {"/turns", "second"},
                                          {"/big", "Transfer-Encoding: chunked"},
                                          {"/nothing", "HTTP/1.1 404"}})
    EXPECT_NE(fetch(server.port(), c.path).find(c.contains), std::string::npos) << c.path << " " << c.contains;
  // An empty answer means the connection was accepted and then closed without a byte; a refused
  // one would give "connect failed".
  EXPECT_EQ(fetch(server.port(), "/gone"), "");
  auto log = server.requests();
  ASSERT_FALSE(log.empty());
  // Searching backwards from position 0 can match only there, so a result of 0 means the entry
  // starts with this text.
  EXPECT_EQ(log.front().rfind("GET\t/feed\t", 0), 0u) << log.front();
  EXPECT_NE(log.front().find("X-Probe: 1"), std::string::npos);
}

TEST(Sandbox, IsolatesHomeAndGNUstepDefaults) {
  auto& sandbox = testing_support::Sandbox::current();
  EXPECT_EQ(std::getenv("HOME"), sandbox.home().string());
  EXPECT_TRUE(std::filesystem::is_directory(sandbox.documents()));
  // The path must begin with the sandbox root, so the GNUstep configuration is not read from the
  // machine's own.
  EXPECT_EQ(std::string(std::getenv("GNUSTEP_CONFIG_FILE")).rfind(sandbox.root().string(), 0), 0u);
}

TEST(Daemons, StartAPrivateSessionBus) {
  testing_support::Daemons daemons({testing_support::Daemon::SessionBus});
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_NE(address, nullptr);
  // The socket path lies under the sandbox root, which tells this bus from one the desktop session
  // may already have set in the variable.
  EXPECT_NE(std::string(address).find(testing_support::Sandbox::current().root().string()), std::string::npos);
}

}  // namespace
