// The framework's digests and signature check.
#pragma once

#include <string>

// The 16 bytes of the MD5 digest of the bytes.
std::string MD5(const std::string& bytes);

namespace Crypto {

// Whether `signature` is an RSASSA-PKCS1-v1_5 signature with SHA-256 of `data` under the RSA
// public key written as hexadecimal DER (SubjectPublicKeyInfo or PKCS#1 RSAPublicKey).
// An empty, malformed or non-RSA key answers false, as does any other failure.
bool RSAVerifySignature(const std::string& data, const std::string& signature, const std::string& publicKeyHex);

}  // namespace Crypto
