// Whether bytes are a binary property list that can be read safely (not part of the C API).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace cf {

// Limits on what a binary property list may expand to when read.
inline constexpr int kMaximumPropertyListDepth = 512;
inline constexpr std::uint64_t kMaximumPropertyListValues = 1'000'000;

// True when `bytes` are a "bplist00" file whose trailer, offset table and every object lie inside
// the file, whose references name objects that exist, whose dictionary keys are strings, and
// whose tree has no cycle, is at most kMaximumPropertyListDepth deep and holds at most
// kMaximumPropertyListValues values when shared objects are counted at each place they stand.
bool isSoundBinaryPropertyList(std::span<const std::uint8_t> bytes);

}  // namespace cf
