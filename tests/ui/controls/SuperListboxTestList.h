// A list of the controls' tests whose type-ahead clock and modifier keys the test sets.
#pragma once

#include "ui/controls/SuperListbox.h"

#include <cstdint>

class TestList : public SuperListbox {
 public:
  std::int64_t now = 1000;
  bool commandHeld = false;

  // Types `key` at tick `at`.
  bool type(const std::string& key, std::int64_t at) {
    now = at;
    return Event_KeyDown(key);
  }

 protected:
  std::int64_t ticks() const override { return now; }
  bool commandKeyHeld() const override { return commandHeld; }
};
