// An MD5 digest fed in pieces, for data too large to hold at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class MD5Digest {
 public:
  MD5Digest();
  ~MD5Digest();
  MD5Digest(const MD5Digest&) = delete;
  MD5Digest& operator=(const MD5Digest&) = delete;

  // A failure raises and starts the digest afresh.
  void Process(std::string_view bytes);
  // The 16 bytes of the digest of everything processed; the digest starts afresh afterwards.
  std::string Value();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};
