/*
 * Checks RSA signatures over SHA-256 against keys and a signature from the openssl tool, and MD5
 * against known digests. The fixture makes everything anew for each RSA test: one key pair that
 * signs, a second that does not, and the public keys as DER files. The tests then change one input
 * at a time, so a refusal can be put down to that input.
 */
#include "platform/framework/Crypto.h"
#include "platform/framework/EncodingFunctions.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using testing_support::readFile;

// Keys made and data signed by the openssl command line tool in the sandbox.
class RSASignature : public ::testing::Test {
 protected:
  // The order matters: the data and the keys must be on disk before the commands that export or
  // sign them. The temporary stream closes at the end of its statement, so openssl reads the whole
  // file.
  void SetUp() override {
    folder_ = scratch_.path();
    std::ofstream(folder_ / "data.txt", std::ios::binary) << data_;
    run("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out key.pem");
    run("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out other.pem");
    run("openssl pkey -in key.pem -pubout -outform DER -out spki.der");
    run("openssl rsa -in key.pem -RSAPublicKey_out -outform DER -out pkcs1.der");
    run("openssl pkey -in other.pem -pubout -outform DER -out other.der");
    run("openssl dgst -sha256 -sign key.pem -out data.sig data.txt");
    signature_ = readFile(folder_ / "data.sig");
    spkiHex_ = EncodeHex(readFile(folder_ / "spki.der"));
  }

  // Runs in the scratch folder, so the commands can use bare file names; any exit status but 0
  // fails with the command as the message.
  void run(const std::string& command) {
    ASSERT_EQ(std::system(("cd '" + folder_.string() + "' && " + command + " 2>/dev/null").c_str()), 0) << command;
  }

  testing_support::ScratchFolder scratch_{"rsa"};
  std::filesystem::path folder_;
  const std::string data_ = "[{\"Version\":\"1.2.3\"}]\n";
  std::string signature_;
  std::string spkiHex_;
};

TEST_F(RSASignature, AcceptsTheSignatureUnderEitherKeyForm) {
  EXPECT_TRUE(Crypto::RSAVerifySignature(data_, signature_, spkiHex_));
  // The same public key without the wrapper that names its algorithm.
  EXPECT_TRUE(Crypto::RSAVerifySignature(data_, signature_, EncodeHex(readFile(folder_ / "pkcs1.der"))));
  std::string lower = spkiHex_;
  // The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(Crypto::RSAVerifySignature(data_, signature_, lower));
}

TEST_F(RSASignature, RefusesChangedDataOrSignatureAndOtherKeys) {
  std::string changedData = data_;
  changedData[3] ^= 0x01;
  std::string changedSignature = signature_;
  // A 2048-bit key gives a signature of 256 bytes, so index 100 lies well inside it; a single
  // flipped bit must be enough for a refusal.
  changedSignature[100] ^= 0x01;
  EXPECT_FALSE(Crypto::RSAVerifySignature(changedData, signature_, spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_.substr(0, data_.size() - 1), signature_, spkiHex_));  // line end dropped
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, changedSignature, spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_.substr(1), spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, "", spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_, EncodeHex(readFile(folder_ / "other.der"))));
}

TEST_F(RSASignature, FailsClosedOnBadKeys) {
  const std::string cases[] = {
      "",                                      // empty
      spkiHex_ + "G",                          // not hexadecimal
      spkiHex_.substr(0, spkiHex_.size() - 1), // odd number of digits
      spkiHex_.substr(0, 200),                 // cut short
      spkiHex_ + "00",                         // trailing bytes after the structure
      "3000",                                  // an empty sequence
      EncodeHex("not a key at all"),
  };
  // Data and signature are the good ones, so the key alone decides. Each bad key has to answer
  // false, not throw.
  for (const std::string& key : cases) EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_, key)) << key;
}

TEST(MD5, GivesTheSixteenRawBytes) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case cases[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"},
                        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
                        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"}};
  for (const Case& c : cases) {
    // The digest is raw bytes: 16 of them, where hexadecimal text would have 32 characters. The
    // empty text has a digest too.
    const std::string digest = MD5(c.text);
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(EncodeHex(digest), c.hex);
  }
}

}  // namespace
