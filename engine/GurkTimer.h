// The repeating check timer: every firing runs a check. It measures its period with the monotonic
// clock, so that setting the clock back does not hold the checks back.
#pragma once

#include "platform/framework/loop/Timer.h"

class GurkTimer : public Core::Timer {
 public:
  GurkTimer();
};
