// A range of a string or collection as native messages take and answer it by value
// (two 64-bit unsigned integers natively, handled here as signed).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Cocoa {

struct NSRange {
  std::int64_t location = 0;
  std::int64_t length = 0;
};
static_assert(sizeof(NSRange) == 16 && offsetof(NSRange, length) == 8);

inline NSRange NSMakeRange(std::int64_t location, std::int64_t length) { return NSRange{location, length}; }

}  // namespace Cocoa
