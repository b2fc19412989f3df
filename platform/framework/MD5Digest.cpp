/*
 * Computes MD5 digests through OpenSSL's EVP interface. The context is started on construction,
 * Process feeds it, and Value finishes it and starts it again, so one object can serve digest
 * after digest.
 */
#include "platform/framework/MD5Digest.h"

#include "platform/framework/RuntimeException.h"

#include <openssl/evp.h>

namespace {

// The digest's implementation, fetched once: a context started with EVP_md5() fetches it anew
// at every start.
const EVP_MD* md5() {
  static const EVP_MD* const md = EVP_MD_fetch(nullptr, "MD5", nullptr);
  if (md == nullptr) throw RuntimeException("The MD5 digest could not be started");
  return md;
}

}  // namespace

struct MD5Digest::Context {
  Context() : md(EVP_MD_CTX_new()) {
    if (md == nullptr || EVP_DigestInit_ex(md, md5(), nullptr) != 1) {
      // The destructor does not run for a constructor that throws, so the context is freed here;
      // freeing null is allowed.
      EVP_MD_CTX_free(md);
      throw RuntimeException("The MD5 digest could not be started");
    }
  }
  ~Context() { EVP_MD_CTX_free(md); }
  EVP_MD_CTX* md;
};

MD5Digest::MD5Digest() : context_(std::make_unique<Context>()) {}

MD5Digest::~MD5Digest() = default;

void MD5Digest::Process(std::string_view bytes) {
  if (EVP_DigestUpdate(context_->md, bytes.data(), bytes.size()) != 1) {
    EVP_DigestInit_ex(context_->md, md5(), nullptr);
    throw RuntimeException("The MD5 digest could not be computed");
  }
}

std::string MD5Digest::Value() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const bool done = EVP_DigestFinal_ex(context_->md, digest, &length) == 1;
  // The restart comes before the test of the result, so that a failed finish also leads to a fresh
  // start.
  if (EVP_DigestInit_ex(context_->md, md5(), nullptr) != 1 || !done)
    throw RuntimeException("The MD5 digest could not be computed");
  return std::string(reinterpret_cast<const char*>(digest), length);
}
