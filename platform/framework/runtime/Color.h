// The framework's colour: red, green, blue and transparency, each 0-255 (transparency 0 is opaque).
#pragma once

#include <cstdint>

struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 0;

  // From a value written as &hRRGGBB (transparency 0).
  static constexpr Color FromHex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 0};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};
