// A second process for the check timer's test: arms a check timer of two seconds, says "armed",
// and says "fired" when it fires; the test moves its wall clock meanwhile.
#include "engine/GurkTimer.h"
#include "platform/framework/gui/EventLoop.h"
#include "platform/objc/Process.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  GurkTimer timer;
  timer.Action = [] {
    std::puts("fired");
    std::fflush(stdout);
    std::exit(0);
  };
  timer.Period(2000);
  timer.Mode(Timer::Modes::Single);
  std::puts("armed");
  std::fflush(stdout);
  for (;;) DoEvents(50);
}
