/*
 * Answers both questions about an encoding from one table, so an encoding added there is known to
 * both functions. An encoding without a row gets 0 from each.
 */
#include "platform/cf/StringEncoding.h"

#include <array>

namespace cf {

namespace {

struct Encoding {
  CFStringEncoding ours;
  objc::NativeEnum native;
  // An upper bound for one UTF-16 unit, not for a character: in UTF-8 a single unit takes up to 3
  // bytes, while a surrogate pair takes 4 for its two units.
  long bytesPerUnit;
};

constexpr std::array<Encoding, 13> kEncodings{{
    {kCFStringEncodingMacRoman, 30, 1},
    {kCFStringEncodingWindowsLatin1, 12, 1},
    {kCFStringEncodingISOLatin1, 5, 1},
    {kCFStringEncodingNextStepLatin, 2, 1},
    {kCFStringEncodingASCII, 1, 1},
    {kCFStringEncodingUTF16, 10, 2},
    {kCFStringEncodingUTF8, 4, 3},
    {kCFStringEncodingNonLossyASCII, 7, 6},
    {kCFStringEncodingUTF16BE, 0x90000100, 2},
    {kCFStringEncodingUTF16LE, 0x94000100, 2},
    {kCFStringEncodingUTF32, 0x8c000100, 4},
    {kCFStringEncodingUTF32BE, 0x98000100, 4},
    {kCFStringEncodingUTF32LE, 0x9c000100, 4},
}};

// The pointer is into the constant table, so it stays valid.
const Encoding* lookUp(CFStringEncoding encoding) {
  for (const Encoding& known : kEncodings)
    if (known.ours == encoding) return &known;
  return nullptr;
}

}  // namespace

objc::NativeEnum nativeEncoding(CFStringEncoding encoding) {
  const Encoding* known = lookUp(encoding);
  return known ? known->native : 0;
}

long maximumBytesPerUnit(CFStringEncoding encoding) {
  const Encoding* known = lookUp(encoding);
  return known ? known->bytesPerUnit : 0;
}

}  // namespace cf
