// Signed update information: a signature check never answers "valid" for bytes that were not
// signed with the key. Input: a signature, a NUL byte, then the signed data.
#include "platform/framework/runtime/Crypto.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::bytes(data, size);
  const std::size_t split = input.find('\0');
  const std::string signature = input.substr(0, split), signedData = split == std::string::npos ? "" : input.substr(split + 1);
  fuzzing::require(!Crypto::RSAVerifySignature(signedData, signature, GULLRAKE_UPDATE_PUBLIC_KEY),
                   "junk is never a valid signature");
  return 0;
}
