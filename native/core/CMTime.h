// A media time as native code answers it; the program only hands it back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Cocoa {

struct CMTime {
  std::int64_t value = 0;
  std::int32_t timescale = 0;
  std::uint32_t flags = 0;
  std::int64_t epoch = 0;
};
static_assert(sizeof(CMTime) == 24 && offsetof(CMTime, epoch) == 16);

// Core Media's CMTimeGetSeconds, resolved at every call; FunctionNotFoundException without it.
double CMTimeGetSeconds(CMTime time);

}  // namespace Cocoa
