// The world of one run of the program in a benchmark: a sandbox of its own, its connection test
// answered locally, and an X server of its own with a tray.
#pragma once

#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <memory>
#include <string>

struct BenchSession {
  // The display with its tray; false when either does not come up.
  bool open() { return tray_test::openTrayDisplay(display, trayer); }
  // Where the connection test is answered.
  std::string connectivityURL() const { return server.url("/online"); }

  testing_support::Sandbox sandbox;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer;
};
