// The system's answers to Gestalt queries. The system version is a fixed compatibility version,
// 10.9.5, so that version gates open for what this platform provides; it is not the Linux version.
#pragma once

#include <cstdint>

namespace Carbon {

constexpr std::uint32_t gestaltSystemVersionMajor = 0x73797331;  // 'sys1'
constexpr std::uint32_t gestaltSystemVersionMinor = 0x73797332;  // 'sys2'
constexpr std::uint32_t gestaltSystemVersionBugFix = 0x73797333; // 'sys3'
constexpr std::int16_t noErr = 0;
constexpr std::int16_t gestaltUndefSelectorErr = -5551;

// Answers the value of `selector` in `response`; gestaltUndefSelectorErr (response untouched) for
// a selector this platform does not answer.
std::int16_t Gestalt(std::uint32_t selector, std::int32_t* response);

}  // namespace Carbon
