/*
 * Makes signed update packets by running the openssl tool and the project's signing script, and
 * builds the small bundle and the JSON records that go with them. Each key owns a folder where its
 * private key stays, and every signing step passes its input and output through files there. A
 * packet is either put together here from Sign(), which allows mismatched data, or written by the
 * script.
 */
#include "tests/update/UpdateFeed.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "tests/support/Sandbox.h"
#include "tests/update/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace update_testing {

namespace {

using testing_support::readFile;

// The folder is put in single quotes and so must not contain one, while the command goes in as it
// is, so that it can use quotes and redirections of its own. A failing cd skips the command and
// throws as well.
void run(const std::filesystem::path& folder, const std::string& command) {
  const std::string line = "cd '" + folder.string() + "' && " + command + " 2>/dev/null";
  if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

SigningKey::SigningKey() {
  // Counts the keys made in this process, which gives each its own folder: key1, key2 and so on.
  static int made = 0;
  folder_ = TestFolder::Current().Make("key" + std::to_string(++made));
  run(folder_, "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out key.pem");
  run(folder_, "openssl pkey -in key.pem -pubout -outform DER -out public.der");
  publicHex_ = EncodeHex(readFile(folder_ / "public.der"));
}

std::string SigningKey::Sign(const std::string& data, const std::string& digest) const {
  // The unnamed stream is closed at the end of the statement, so the data is on disk before
  // openssl reads it. The file names are fixed, and each call overwrites the files of the last.
  std::ofstream(folder_ / "data", std::ios::binary) << data;
  run(folder_, "openssl dgst -" + digest + " -sign key.pem -out data.sig data");
  return readFile(folder_ / "data.sig");
}

std::string SigningKey::Packet(const std::string& signedData, const std::string& sentData,
                               const std::string& lineEnd) const {
  // Only `signedData` is signed. Passing "[]" and "[1]" gives a well-formed packet of 512
  // hexadecimal digits whose signature does not fit its body.
  return "TIDE " + EncodeHex(Sign(signedData)) + lineEnd + sentData;
}

std::string SigningKey::Packet(const std::string& data) const {
  std::ofstream(folder_ / "versions.json", std::ios::binary) << data;
  const char* source = std::getenv("GULLRAKE_SOURCE_DIR");
  if (source == nullptr) throw std::runtime_error("GULLRAKE_SOURCE_DIR is not set");
  const std::string script = std::string(source) + "/scripts/sign-update-information";
  // Runs in the key's folder, so the file names are relative and the script's standard output
  // becomes the packet.
  run(folder_, "'" + script + "' key.pem versions.json > packet");
  return readFile(folder_ / "packet");
}

std::filesystem::path UseBundleOfVersion(const std::string& version) {
  static int made = 0;
  return UseBundleOfVersion(version, TestFolder::Current().Make("apps" + std::to_string(++made)));
}

std::filesystem::path UseBundleOfVersion(const std::string& version, const std::filesystem::path& parent) {
  const auto bundle = parent / "Gullrake.app";
  std::filesystem::create_directories(bundle / "Resources");
  std::ofstream(bundle / "Resources/Info-gnustep.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      << "<key>CFBundleShortVersionString</key><string>" << version << "</string></dict></plist>\n";
  std::ofstream(bundle / "Gullrake") << "#!/bin/sh\n";
  // The setting is global: the bundle made last is the running one.
  System::SetBundleFolder(bundle);
  return bundle;
}

std::string Record(const std::string& version, const std::string& extra) {
  std::string inURL;
  // Only the space is escaped, and only for the address: "2.0 b1" stays so in Version and becomes
  // "2.0%20b1" in the URL.
  for (char c : version) inURL += c == ' ' ? std::string("%20") : std::string(1, c);
  return R"({"Security Token":"t","AppName":"Gullrake","Version":")" + version +
         R"(","LinuxBinary64bit":{"URL":"https://example.com/Gullrake-)" + inURL +
         R"(.zip","Hash":"00112233445566778899aabbccddeeff","ExecutableName":"Gullrake"})" + extra + "}";
}

std::string JSONQuoted(const std::string& text) {
  std::string out = "\"";
  // Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative and send them
  // into the branch for control characters.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace update_testing
