/*
 * Checks how Net::ErrorForTransfer turns a libcurl result, the system's errno and the
 * secure-redirects flag into a number and a message. No transfer runs: one table supplies the
 * inputs by hand and both fields of each answer are compared.
 */
#include "platform/framework/net/HTTPError.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The cases a local server cannot produce; the others are met by the socket tests.
TEST(HTTPError, UnreachableNetworkIsNotConnected) {
  struct Case {
    CURLcode result;
    long osError;
    int number;
    std::string message;
    bool secureRedirectsOnly = false;
  };
  // The same libcurl result appears with different companions because they decide the answer:
  // CURLE_COULDNT_CONNECT gives -1009 with ENETUNREACH but -1004 with ECONNREFUSED. The flag turns
  // an unsupported protocol from -1002 into -1022, yet leaves a refused connection at -1004.
  const Case cases[] = {
      {CURLE_COULDNT_CONNECT, ENETUNREACH, -1009, "The Internet connection appears to be offline."},
      {CURLE_COULDNT_CONNECT, ECONNREFUSED, -1004, "Could not connect to the server."},
      {CURLE_PEER_FAILED_VERIFICATION, 0, -1202, "The certificate for this server is invalid."},
      {CURLE_OUT_OF_MEMORY, 0, -1, "An unknown error occurred."},
      {CURLE_OK, 0, 0, ""},
      {CURLE_UNSUPPORTED_PROTOCOL, 0, -1002, "unsupported URL"},
      {CURLE_UNSUPPORTED_PROTOCOL, 0, -1022, "The server redirected to an insecure address, which was refused.", true},
      {CURLE_COULDNT_CONNECT, ECONNREFUSED, -1004, "Could not connect to the server.", true},
      {CURLE_WRITE_ERROR, EDQUOT, 640, "The file could not be written: the disk is full."},
      {CURLE_WRITE_ERROR, EACCES, -3003, "The file could not be written."},
  };
  for (const auto& c : cases) {
    const auto error = Net::ErrorForTransfer(c.result, c.osError, c.secureRedirectsOnly);
    EXPECT_EQ(error.number, c.number) << c.result;
    EXPECT_EQ(error.message, c.message) << c.result;
  }
}

}  // namespace
