/*
 * Answers version queries from fixed constants; a null response pointer is accepted, so a caller
 * can learn from the result code alone whether a selector is known.
 */
#include "platform/carbon/Gestalt.h"

namespace Carbon {

namespace {
constexpr std::int32_t compatibleMajor = 10, compatibleMinor = 9, compatibleBugFix = 5;
}

std::int16_t Gestalt(std::uint32_t selector, std::int32_t* response) {
  std::int32_t value = 0;
  switch (selector) {
    case gestaltSystemVersionMajor: value = compatibleMajor; break;
    case gestaltSystemVersionMinor: value = compatibleMinor; break;
    case gestaltSystemVersionBugFix: value = compatibleBugFix; break;
    default: return gestaltUndefSelectorErr;
  }
  if (response != nullptr) *response = value;
  return noErr;
}

}  // namespace Carbon
