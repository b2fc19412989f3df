/*
 * Checks signature verification against keys and signatures made by the openssl tool, and MD5
 * against fixed digests. The signature tests share a fixture that builds fresh files in a scratch
 * folder for each test, then passes raw data, a raw signature and a hexadecimal key to the
 * verifier. The MD5 tests run one table through both the single call and the incremental digest,
 * so the two must agree.
 */
#include "platform/framework/runtime/Crypto.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/MD5Digest.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using testing_support::readFile;

// Keys made and data signed by the openssl command line tool in the sandbox.
class RSASignature : public ::testing::Test {
 protected:
  // The order matters: the data file and key.pem must exist before the signing step. The temporary
  // stream closes at the end of its statement, so the data is on disk when openssl reads it, and
  // binary mode keeps its bytes equal to data_.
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

  // A failed ASSERT leaves only this function, so SetUp carries on with the next command;
  // GoogleTest then skips the test body because SetUp had a fatal failure.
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
  // The same public key in its two DER encodings: the bare RSA structure here, the one wrapped
  // with an algorithm identifier above.
  EXPECT_TRUE(Crypto::RSAVerifySignature(data_, signature_, EncodeHex(readFile(folder_ / "pkcs1.der"))));
  EXPECT_TRUE(Crypto::RSAVerifySignature(data_, signature_, ascii::lowered(spkiHex_)));
}

TEST_F(RSASignature, RefusesChangedDataOrSignatureAndOtherKeys) {
  std::string changedData = data_;
  // Flips one bit, turning the V of "Version" into W while the length stays the same.
  changedData[3] ^= 0x01;
  std::string changedSignature = signature_;
  // A 2048-bit key gives a signature of 256 bytes, so index 100 is within it.
  changedSignature[100] ^= 0x01;
  EXPECT_FALSE(Crypto::RSAVerifySignature(changedData, signature_, spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_.substr(0, data_.size() - 1), signature_, spkiHex_));  // line end dropped
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, changedSignature, spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_.substr(1), spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, "", spkiHex_));
  EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_, EncodeHex(readFile(folder_ / "other.der"))));
}

TEST_F(RSASignature, FailsClosedOnBadKeys) {
  // Some cases fail as hexadecimal, others only as a key: 200 digits decode to 100 whole bytes but
  // end inside the structure, and the added "00" leaves a complete key followed by one byte too
  // many.
  const std::string cases[] = {
      "",                                      // empty
      spkiHex_ + "G",                          // not hexadecimal
      spkiHex_.substr(0, spkiHex_.size() - 1), // odd number of digits
      spkiHex_.substr(0, 200),                 // cut short
      spkiHex_ + "00",                         // trailing bytes after the structure
      "3000",                                  // an empty sequence
      EncodeHex("not a key at all"),
  };
  // Bad keys must give false, not an exception, which would fail the test as well.
  for (const std::string& key : cases) EXPECT_FALSE(Crypto::RSAVerifySignature(data_, signature_, key)) << key;
}

struct DigestCase {
  // MD5 appends at least one padding byte and an eight-byte length: 55 + 1 + 8 fills one block of
  // 64 exactly, while 56 needs a second.
  std::string text;
  const char* hex;
};
// Known digests, with the lengths around a block's end where the padding spills into a second block.
const DigestCase kDigests[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"a", "0CC175B9C0F1B6A831C399E269772661"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
    {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
    {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
    {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"}};

TEST(MD5, GivesTheSixteenRawBytes) {
  for (const DigestCase& c : kDigests) {
    const std::string digest = MD5(c.text);
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(EncodeHex(digest), c.hex) << c.text;
  }
}

TEST(MD5Digest, GivesTheSameDigestWhateverThePiecesAndStartsAfreshAfterEach) {
  // One object serves all cases, so Value must also reset it, or the next digest would include
  // earlier text.
  MD5Digest digest;
  for (const DigestCase& c : kDigests) {
    // Pieces of every size from one byte to the whole text, the last one shorter.
    for (std::size_t piece = 1; piece <= std::max<std::size_t>(c.text.size(), 1); ++piece) {
      // substr shortens the last piece: 80 bytes in pieces of 30 go in as 30, 30 and 20. Empty
      // text gets one round in which Process is not called at all.
      for (std::size_t at = 0; at < c.text.size(); at += piece) digest.Process(std::string_view(c.text).substr(at, piece));
      ASSERT_EQ(EncodeHex(digest.Value()), c.hex) << c.text << " in pieces of " << piece;
    }
  }
}

}  // namespace
