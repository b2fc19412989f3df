/*
 * Computes an MD5 digest from data that arrives in pieces of any size. Process mixes complete
 * 64-byte blocks into the four state words and keeps the remainder in block_; the length modulo 64
 * tells how much is held there. Value sends the padding through Process as well, reads the digest
 * from the state and resets the object for the next one.
 */
#include "platform/framework/runtime/MD5Digest.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace {

// The additive constants of the 64 steps and the left rotations of each round's four steps.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations per round: step 17 is in round 1 at place 1, so it uses entry 5, which is 9.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
constexpr std::array<std::uint32_t, 4> kStart = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// Put together by shifts, so the result does not depend on the machine's byte order.
std::uint32_t littleEndian(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// One of the 64 steps, its function, word and rotation fixed by its number; the four values turn
// by one place, so that a run of steps needs no moves.
template <std::size_t Step>
[[gnu::always_inline]] inline void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                                       const std::array<std::uint32_t, 16>& words) {
  constexpr std::size_t round = Step / 16;
  // The order in which a round reads the block's words: step 17 takes word (5 * 17 + 1) % 16 = 6.
  constexpr std::size_t word = round == 0   ? Step
                               : round == 1 ? (5 * Step + 1) % 16
                               : round == 2 ? (3 * Step + 5) % 16
                                            : 7 * Step % 16;
  std::uint32_t mixed;
  if constexpr (round == 0) mixed = (b & c) | (~b & d);
  else if constexpr (round == 1) mixed = (d & b) | (~d & c);
  else if constexpr (round == 2) mixed = b ^ c ^ d;
  else mixed = c ^ (b | ~d);
  // Sums wrap modulo 2^32, as MD5 requires.
  mixed += a + kSines[Step] + words[word];
  // The order matters: a is already used up in `mixed`, and c must take the old b before b
  // changes.
  a = d;
  d = c;
  c = b;
  b += std::rotl(mixed, kShifts[round * 4 + Step % 4]);
}

template <std::size_t... Steps>
void mixAll(std::array<std::uint32_t, 4>& state, const std::array<std::uint32_t, 16>& words,
            std::index_sequence<Steps...>) {
  // Works on copies, because the old state is added to the result afterwards. The fold over the
  // comma runs the steps strictly from 0 to 63.
  auto [a, b, c, d] = state;
  (mix<Steps>(a, b, c, d, words), ...);
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

MD5Digest::MD5Digest() : state_(kStart) {}

void MD5Digest::transform(const unsigned char* block) {
  std::array<std::uint32_t, 16> words;
  for (std::size_t at = 0; at < 16; ++at) words[at] = littleEndian(block + 4 * at);
  mixAll(state_, words, std::make_index_sequence<64>());
}

void MD5Digest::Process(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  // Taken before length_ grows, since it describes what block_ holds from earlier calls.
  std::size_t held = length_ % 64;
  length_ += left;
  if (held != 0) {
    // With 60 bytes held and 10 arriving, 4 complete the block and 6 are left for the end.
    const std::size_t taken = std::min(left, 64 - held);
    std::memcpy(block_.data() + held, data, taken);
    data += taken;
    left -= taken;
    if (held + taken < 64) return;
    transform(block_.data());
  }
  // Whole blocks are mixed straight from the input, without a copy through block_.
  for (; left >= 64; data += 64, left -= 64) transform(data);
  std::memcpy(block_.data(), data, left);
}

std::string MD5Digest::Value() {
  // Taken before the padding goes in, because Process counts those bytes too.
  const std::uint64_t bits = length_ * 8;
  // A one bit, zeros up to 8 bytes short of a block, then the length in bits.
  std::array<unsigned char, 72> padding{0x80};
  const std::size_t held = length_ % 64;
  // This count includes the 0x80 byte. With 3 bytes held it is 53, and 3 + 53 + 8 fills one block;
  // with 60 it is 60, and the padding ends a second block. The most is 64, at 56 held, which with
  // the length fills the array of 72.
  const std::size_t zeros = held < 56 ? 56 - held : 120 - held;
  for (std::size_t at = 0; at < 8; ++at) padding[zeros + at] = static_cast<unsigned char>(bits >> (8 * at));
  Process(std::string_view(reinterpret_cast<const char*>(padding.data()), zeros + 8));
  std::string digest(16, '\0');
  // The state words are written lowest byte first.
  for (std::size_t at = 0; at < 16; ++at) digest[at] = static_cast<char>(state_[at / 4] >> (8 * (at % 4)));
  state_ = kStart;
  // A length of 0 also marks block_ as empty, so its old bytes need no clearing.
  length_ = 0;
  return digest;
}
