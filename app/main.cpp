// Start-up: the framework's application runs until its menu's Quit or SIGTERM.
#include "platform/framework/Application.h"
#include "platform/framework/MenuItem.h"
#include "platform/objc/Process.h"

#include <cstdio>
#include <memory>
#include <syslog.h>

namespace {

void announce(const char* message) {
  syslog(LOG_NOTICE, "%s", message);
  std::printf("%s\n", message);
  std::fflush(stdout);
}

std::shared_ptr<MenuItem> menuBar(Application& app) {
  auto quit = std::make_shared<MenuItem>("Quit Gullrake");
  quit->KeyboardShortcut("Q");
  quit->Action = [&app] {
    app.Quit();
    return true;
  };
  auto menu = std::make_shared<MenuItem>("Gullrake");
  menu->Append(quit);
  auto bar = std::make_shared<MenuItem>();
  bar->Append(menu);
  return bar;
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  openlog("Gullrake", LOG_PID, LOG_USER);
  Application app;
  app.MenuBar(menuBar(app));
  app.Open = [] { announce("Gullrake started"); };
  app.Run();
  announce("Gullrake quit");
  return 0;
}
