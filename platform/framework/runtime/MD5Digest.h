// An MD5 digest fed in pieces, for data too large to hold at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class MD5Digest {
 public:
  MD5Digest();

  void Process(std::string_view bytes);
  // The 16 bytes of the digest of everything processed; the digest starts afresh afterwards.
  std::string Value();

 private:
  // Mixes one 64-byte block into the state.
  void transform(const unsigned char* block);

  std::array<std::uint32_t, 4> state_;
  // The bytes processed so far, and those of them not yet mixed in (the length modulo 64).
  std::uint64_t length_ = 0;
  std::array<unsigned char, 64> block_{};
};
