/*
 * Serves update packets from a local HTTP server and checks that the checker reads only those
 * whose signature fits its key. Every packet has an address of its own, from which a new checker
 * fetches it. The tests then compare the checker's result, the reason it logged and what reached
 * the window, which the fixture records in place of a user.
 */
#include "platform/framework/runtime/EncodingFunctions.h"
#include "tests/update/CheckerTesting.h"

namespace {

using testing_support::HttpServer;
using Tide::UpdateChecker;

class UpdatePacket : public update_testing::CheckerTest {};

TEST_F(UpdatePacket, OnlyAPacketSignedByTheKeyIsRead) {
  const std::string lf = "[" + update_testing::Record("2.0") + ",\n" + update_testing::Record("2.1") + "]\n";
  std::string crlf = lf;
  // Stepping by 2 passes the inserted "\r" and the "\n" behind it; a step of 1 would find the same
  // "\n" again without end.
  for (std::size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2) crlf.insert(at, "\r");
  std::string tampered = lf;
  // Turns the version 2.1 into 3.1. The data is still well formed, so only the signature can give
  // the change away.
  tampered[tampered.find("2.1")] = '3';
  const std::string signature = EncodeHex(key_.Sign(lf));
  update_testing::SigningKey other;
  struct Case {
    const char* name;
    std::string packet;
    int result;
    const char* error;  // logged reason of a refused packet
  };
  // The kind of line end may change between signing and sending, but a line end may not be
  // missing: signing the text without its last "\n" makes the signature fail. Blanks around the
  // digits are allowed, while the marker must be exactly "TIDE" followed by a space.
  const Case cases[] = {
      {"good", key_.Packet(lf), UpdateChecker::UpdatesAvailable, nullptr},
      {"blanks around the signature", "TIDE    " + signature + " \t\n" + lf, UpdateChecker::UpdatesAvailable, nullptr},
      {"signed LF, sent CRLF", key_.Packet(lf, crlf, "\r\n"), UpdateChecker::UpdatesAvailable, nullptr},
      {"signed CRLF, sent LF", key_.Packet(crlf, lf), UpdateChecker::UpdatesAvailable, nullptr},
      {"signed CRLF, sent CR", key_.Packet(crlf, lf, "\r"), UpdateChecker::UpdatesAvailable, nullptr},
      {"tampered byte", key_.Packet(lf, tampered), UpdateChecker::ErrorTryLater, "cannot be verified"},
      {"other key", other.Packet(lf), UpdateChecker::ErrorTryLater, "cannot be verified"},
      {"SHA-1", "TIDE " + EncodeHex(key_.Sign(lf, "sha1")) + "\n" + lf, UpdateChecker::ErrorTryLater,
       "cannot be verified"},
      {"final line end not signed", key_.Packet(lf.substr(0, lf.size() - 1), lf), UpdateChecker::ErrorTryLater,
       "cannot be verified"},
      {"truncated", key_.Packet(lf).substr(0, key_.Packet(lf).size() - 12), UpdateChecker::ErrorTryLater,
       "cannot be verified"},
      {"no line break", "TIDE " + signature, UpdateChecker::ErrorTryLater, "cannot be verified"},
      {"odd digit count", "TIDE " + signature.substr(1) + "\n" + lf, UpdateChecker::ErrorTryLater,
       "cannot be verified"},
      {"not hexadecimal", "TIDE " + signature.substr(0, 10) + "zz" + signature.substr(12) + "\n" + lf,
       UpdateChecker::ErrorTryLater, "cannot be verified"},
      {"lower-case marker", "tide " + signature + "\n" + lf, UpdateChecker::ErrorTryLater, "marker was incorrect"},
      {"no space after marker", "TIDE" + signature + "\n" + lf, UpdateChecker::ErrorTryLater, "marker was incorrect"},
      {"empty", "", UpdateChecker::ErrorTryLater, "No update data was available."},
  };
  std::string routes = "{";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    routes += (i ? "," : "") + route("/feed" + std::to_string(i), cases[i].packet);
  HttpServer server(routes + "}");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    auto checker = makeChecker();
    checker->UpdateURL = server.url("/feed" + std::to_string(i));
    // The count runs on in the fixture, so the windows of earlier good packets must not be charged
    // to a refused one.
    windowCalls_ = 0;
    checker->Execute();
    EXPECT_EQ(checker->Result(), c.result) << c.name;
    if (c.error) {
      EXPECT_NE(lastLogged().find(c.error), std::string::npos) << c.name << ": " << lastLogged();
      EXPECT_EQ(windowCalls_, 0) << c.name;
    } else {
      EXPECT_EQ(shown_, (std::vector<std::string>{"2.0", "2.1"})) << c.name;
    }
  }
}

TEST_F(UpdatePacket, AMissingOrDamagedKeyVerifiesNothing) {
  const std::string data = "[" + update_testing::Record("2.0") + "]";
  HttpServer server("{" + route("/feed", key_.Packet(data)) + "}");
  // The packet itself is signed correctly, so the key alone is at fault: empty, not hexadecimal,
  // short of its first byte, or one byte too long.
  for (const std::string& key : {std::string(), std::string("zz"), key_.PublicKeyHex().substr(2),
                                 key_.PublicKeyHex() + "00"}) {
    auto checker = makeChecker();
    checker->ServerPublicRSAKey = key;
    checker->UpdateURL = server.url("/feed");
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater) << key.size();
  }
  EXPECT_EQ(windowCalls_, 0);
}

}  // namespace
