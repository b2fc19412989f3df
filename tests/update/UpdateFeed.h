// What the update tests share: RSA key pairs and signatures made by the openssl tool, update
// packets built from them, and a bundle of a given version for the checker to look at.
#pragma once

#include <filesystem>
#include <string>

namespace update_testing {

class SigningKey {
 public:
  // A new 2048-bit key pair in a fresh folder of the test's folder.
  SigningKey();

  // The public key as hexadecimal DER (SubjectPublicKeyInfo).
  const std::string& PublicKeyHex() const { return publicHex_; }
  // The RSASSA-PKCS1-v1_5 SHA-256 signature of `data` (`digest` names another digest).
  std::string Sign(const std::string& data, const std::string& digest = "sha256") const;
  // "TIDE " + the signature of `signedData` in hexadecimal + line end + `sentData`.
  std::string Packet(const std::string& signedData, const std::string& sentData, const std::string& lineEnd = "\n") const;
  // The packet of `data` as the project's signing script writes it.
  std::string Packet(const std::string& data) const;

 private:
  std::filesystem::path folder_;
  std::string publicHex_;
};

// A fresh application bundle of `version` ("1.0") in the test's folder, made the running one.
std::filesystem::path UseBundleOfVersion(const std::string& version);
// The same in the folder `parent`.
std::filesystem::path UseBundleOfVersion(const std::string& version, const std::filesystem::path& parent);

// One JSON version record with a Linux 64-bit archive and a security token; `extra` is added
// inside the object (",\"MinimumRequiredVersion\":\"2.0\"").
std::string Record(const std::string& version, const std::string& extra = "");

// `text` as a JSON string.
std::string JSONQuoted(const std::string& text);

}  // namespace update_testing
