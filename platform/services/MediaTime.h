// Core Media's time value: value / timescale seconds, with flags (1 valid, 4 positive infinity,
// 8 negative infinity, 16 indefinite).
#pragma once

#include <cstdint>

namespace services {

struct MediaTime {
  std::int64_t value = 0;
  std::int32_t timescale = 0;
  std::uint32_t flags = 0;
  std::int64_t epoch = 0;
};

// NaN for an invalid or indefinite time (an all-zero one included), ±infinity for the infinite
// ones, else value / timescale.
double MediaTimeInSeconds(MediaTime time);

}  // namespace services
