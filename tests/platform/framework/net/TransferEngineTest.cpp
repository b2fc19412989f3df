/*
 * Compares the processor time used by the whole process before and after a second without
 * transfers, so a transfer loop that spins shows up as time spent.
 */
#include "platform/framework/net/NetHTTPSocket.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <memory>

namespace {

// User and system time are added, since a loop that keeps calling into the kernel spends much of
// its time there.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// After its transfers the loop sleeps, also when the server then closes the connections curl keeps.
TEST(TransferEngine, LoopSleepsOnceTransfersEnded) {
  int pages = 0;
  {
    // Leaving this block destroys the sockets and then the server, in reverse order of
    // declaration.
    testing_support::HttpServer server(R"({"/ok": {"body": "hello"}})");
    std::vector<std::shared_ptr<Net::HTTPSocket>> sockets;
    for (int i = 0; i < 5; ++i) {
      sockets.push_back(std::make_shared<Net::HTTPSocket>());
      sockets.back()->On.PageReceived = [&](Net::HTTPSocket&, const std::string&, int, const std::string&) { ++pages; };
      sockets.back()->Send("GET", server.url("/ok"));
    }
    // Stops here unless all five pages arrive, so unfinished transfers aren't measured as idle
    // time.
    ASSERT_TRUE(http_test::runUntil([&] { return pages == 5; }));
    const double before = cpuSeconds();
    http_test::runFor(1);
    EXPECT_LT(cpuSeconds() - before, 0.2) << "idle with connections kept open";
  }
  const double before = cpuSeconds();
  http_test::runFor(1);
  EXPECT_LT(cpuSeconds() - before, 0.2) << "idle after the server closed the connections";
}

}  // namespace
