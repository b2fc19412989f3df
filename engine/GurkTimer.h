// The repeating check timer: every firing runs a check.
#pragma once

#include "platform/framework/Timer.h"

class GurkTimer : public Core::Timer {
 public:
  GurkTimer();
};
