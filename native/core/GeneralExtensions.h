// Small extensions of numbers.
#pragma once

namespace GeneralExtensions {

// Both ends included; false when low > high or any operand is NaN.
inline bool InRange(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace GeneralExtensions
