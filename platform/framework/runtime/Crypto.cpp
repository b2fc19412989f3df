/*
 * Computes MD5 digests and checks RSA signatures with OpenSSL. The check decodes the key from
 * hexadecimal to DER, parses that as an RSA key and has OpenSSL hash the data and verify the
 * signature; a failed step makes the answer false. Owning pointers free the key and the context on
 * each way out.
 */
#include "platform/framework/runtime/Crypto.h"

#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/MD5Digest.h"
#include "platform/framework/runtime/RuntimeException.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// The key from DER, only when the DER is one whole structure of either form and the key is RSA.
Key rsaKeyFromDer(const std::string& der) {
  const auto* begin = reinterpret_cast<const unsigned char*>(der.data());
  const auto* end = begin + der.size();
  const long length = static_cast<long>(der.size());
  const unsigned char* p = begin;
  Key key(d2i_PUBKEY(nullptr, &p, length));
  // Parsing advances `p` past what it read, so `p != end` reveals trailing bytes. The second form
  // must start again from `begin`.
  if (!key || p != end) {
    p = begin;
    key.reset(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, length));
  }
  // The first form can also carry other kinds of key, such as elliptic-curve ones, so the type is
  // checked too.
  if (!key || p != end || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return nullptr;
  return key;
}

}  // namespace

std::string MD5(const std::string& bytes) {
  // One digest per thread, started afresh by each value: feed keys are digested by the thousand.
  thread_local MD5Digest digest;
  digest.Process(bytes);
  return digest.Value();
}

namespace Crypto {

bool RSAVerifySignature(const std::string& data, const std::string& signature, const std::string& publicKeyHex) {
  std::string der;
  if (publicKeyHex.empty() || signature.empty() || !TryDecodeHex(publicKeyHex, der) || der.empty()) return false;
  const Key key = rsaKeyFromDer(der);
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  // Belongs to `context` once initialised and must not be freed here.
  EVP_PKEY_CTX* keyContext = nullptr;
  const bool valid = key && context &&
                     EVP_DigestVerifyInit(context.get(), &keyContext, EVP_sha256(), nullptr, key.get()) == 1 &&
                     EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) == 1 &&
                     EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                                      signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                                      data.size()) == 1;
  // Even a valid key in the second form leaves errors from the first parse in the thread's OpenSSL
  // queue, where later calls could take them for their own.
  ERR_clear_error();
  return valid;
}

}  // namespace Crypto
