/*
 * Checks the blocking socket against local servers that record each request: cache headers, the
 * choice of TLS, answers to Basic challenges and the search for the end of a redirect chain. A
 * route given as a list answers its entries in turn, which lets a challenge be followed by the
 * real page. The tests judge both the returned text or address and what the server was sent, since
 * a credential leak or a needless request shows only there.
 */
#include "platform/framework/runtime/EncodingFunctions.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "update/HTTPSSocket.h"

#include <gtest/gtest.h>

namespace {

using testing_support::HttpServer;

// A plain search in the recorded request text, so the case and the spacing of a header have to
// match exactly.
bool sent(const std::string& request, const std::string& field) { return request.find(field) != std::string::npos; }

TEST(HTTPSSocket, AsksForAnUncachedAnswer) {
  HttpServer server(R"({"/feed": {"body": "data"}})");
  Tide::HTTPSSocket socket;
  EXPECT_EQ(socket.Get(server.url("/feed"), 5), "data");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_TRUE(sent(server.requests()[0], "Cache-Control: private, no-cache, max-age=0"));
  EXPECT_TRUE(sent(server.requests()[0], "Pragma: no-cache"));
}

// Post is the base's: it sends the content without the preparation of the other requests.
TEST(HTTPSSocket, PostIsSentWithoutThePreparation) {
  // The echo route answers with the content it received, so the returned text shows what was sent.
  HttpServer server(R"({"/feed": {"echo": true}})");
  Tide::HTTPSSocket socket;
  socket.SetRequestContent("report", "text/plain");
  EXPECT_EQ(socket.Post(server.url("/feed"), 5), "report");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(sent(server.requests()[0], "Pragma")) << server.requests()[0];
  EXPECT_FALSE(sent(server.requests()[0], "Cache-Control")) << server.requests()[0];
  EXPECT_FALSE(socket.Secure);
  EXPECT_EQ(socket.Get(server.url("/feed"), 5), "report") << "the content goes with every request";
  EXPECT_TRUE(sent(server.requests()[1], "Pragma: no-cache"));
}

TEST(HTTPSSocket, ChoosesTLSFromTheScheme) {
  struct Case {
    const char* url;
    bool force;
    bool secure;
  };
  // The scheme is recognised in any case and after leading blanks. ForceSecure turns TLS on for an
  // http address, while the last plain case shows that the flag is needed for that.
  const Case cases[] = {{"HTTPS://127.0.0.1:1/x", false, true},
                        {"hTtPs://127.0.0.1:1/x", false, true},
                        {"  https://127.0.0.1:1/x", false, true},
                        {"http://127.0.0.1:1/x", false, false},
                        {"http://127.0.0.1:1/x", true, true}};
  for (const auto& c : cases) {
    Tide::HTTPSSocket socket;
    socket.ForceSecure = c.force;
    // The result is ignored: the test reads only the settings that Get leaves on the socket, and
    // these must be in place even when the connection fails.
    socket.Get(c.url, 1);
    EXPECT_EQ(socket.Secure, c.secure) << c.url;
    // The addresses name port 1, yet Port holds 443 or 80, so it follows Secure and not the port
    // in the address.
    EXPECT_EQ(socket.Port, c.secure ? 443 : 80) << c.url;
  }
}

TEST(HTTPSSocket, AnswersAChallengeWithTheCredentialsOfTheAddress) {
  // Name and password are percent-decoded before they are used, so "p%40ss" is sent as "p@ss". An
  // empty password is still an answer: "user:" is encoded with its colon.
  const std::pair<const char*, const char*> cases[] = {{"user:p%40ss@", "user:p@ss"}, {"user:@", "user:"}};
  for (const auto& [credentials, decoded] : cases) {
    HttpServer server(R"({"/feed": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"updates\""}},
                                    {"body": "data"}]})");
    const std::string url = "http://" + std::string(credentials) + server.url("/feed").substr(7);
    Tide::HTTPSSocket socket;
    EXPECT_EQ(socket.Get(url, 5), "data") << credentials;
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(sent(requests[0], "Authorization"));  // not sent before the server asks
    EXPECT_TRUE(sent(requests[1], "Authorization: Basic " + EncodeBase64(decoded, 0))) << requests[1];
  }
}

TEST(HTTPSSocket, AnAddressWithoutCredentialsAnswersNoChallenge) {
  HttpServer server(R"({"/feed": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"r\""}, "body": "no"},
                                  {"body": "data"}]})");
  Tide::HTTPSSocket socket;
  const std::string withCredentials = "http://user:pw@" + server.url("/elsewhere").substr(7);
  socket.Get(withCredentials, 5);  // takes credentials, then a request without any drops them
  // The feed would give "data" to a second request. Getting "no" means that the challenge was left
  // unanswered, and the count of two below is one request for each Get.
  EXPECT_EQ(socket.Get(server.url("/feed"), 5), "no");
  EXPECT_EQ(socket.HTTPStatusCode(), 401);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST(HTTPSSocket, AHandlerAnswersTheChallengeFirst) {
  HttpServer server(R"({"/feed": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"updates\""}},
                                  {"body": "data"}]})");
  Tide::HTTPSSocket socket;
  std::string realm;
  socket.Events.AuthenticationRequired = [&](Tide::HTTPSSocket&, const std::string& asked, const InternetHeaders&,
                                             std::string& name, std::string& password) {
    realm = asked;
    name = "handler";
    password = "pw";
    // True accepts the name and password filled in here. They win over "user:x" from the address,
    // which would have been usable as well.
    return true;
  };
  EXPECT_EQ(socket.Get("http://user:x@" + server.url("/feed").substr(7), 5), "data");
  EXPECT_EQ(realm, "updates");
  EXPECT_TRUE(sent(server.requests()[1], "Authorization: Basic " + EncodeBase64("handler:pw", 0)));
}

TEST(GetRedirectAddress, FollowsAtMostTheHopLimit) {
  HttpServer server(R"({"/r1": {"redirect": "/r2"}, "/r2": {"redirect": "r3", "status": 301},
      "/r3": {"redirect": "/r4", "status": 307}, "/r4": {"redirect": "/r5"}, "/r5": {"redirect": "/r6"},
      "/r6": {"redirect": "/r7"}, "/r7": {"body": "end"}})");
  Tide::HTTPSSocket socket;
  // The hops go r1 to r2, r3, r4, r5 and r6, which makes five requests. The limit is then used up,
  // so /r6 is returned without being asked, though it would redirect again. The relative "r3" is
  // resolved against the address that sent it.
  EXPECT_EQ(socket.GetRedirectAddress(server.url("/r1"), 5, 5), server.url("/r6"));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 5u);
  // The server's record starts with the method, a tab and the path. HEAD is enough here, since
  // only the headers are of interest.
  for (const auto& request : requests) EXPECT_EQ(request.rfind("HEAD\t/r", 0), 0u) << request;
  // From /r5 the chain ends within the limit: /r7 answers with a page and is itself the result.
  EXPECT_EQ(socket.GetRedirectAddress(server.url("/r5"), 5, 5), server.url("/r7"));  // the chain's end
}

TEST(GetRedirectAddress, StopsWhereNoRedirectLeads) {
  HttpServer server(R"({"/plain": {"body": "x"}, "/located": {"status": 200, "headers": {"Location": "/other"}},
      "/ftp": {"redirect": "ftp://127.0.0.1/file"}, "/file": {"redirect": "file:///etc/passwd"},
      "/gone": {"status": 404, "headers": {"Location": "/other"}}})");
  Tide::HTTPSSocket socket;
  // An empty address comes back at once, without a request.
  EXPECT_EQ(socket.GetRedirectAddress("", 5, 5), "");
  EXPECT_TRUE(server.requests().empty());
  // Blanks around the address are not part of the result: the two added here are gone.
  EXPECT_EQ(socket.GetRedirectAddress(server.url("/plain") + "  ", 5, 5), server.url("/plain"));
  // A Location header counts only with a redirect status, so 200 and 404 are not followed.
  // Redirects to ftp and file are refused, and the result is then the address that sent them.
  for (const char* path : {"/located", "/ftp", "/file", "/gone"})
    EXPECT_EQ(socket.GetRedirectAddress(server.url(path), 5, 5), server.url(path)) << path;
  // A refused connection is no error for the caller either: the address comes back as it was
  // given.
  EXPECT_EQ(socket.GetRedirectAddress(http_test::refusedURL() + "feed", 1, 5), http_test::refusedURL() + "feed");
}

// Answers the https addresses from the plain local server, as if it spoke TLS.
class PlainForSecure : public Tide::HTTPSSocket {
 public:
  // Only the request is lowered to http. The caller keeps the https address it passed in, so its
  // comparison of schemes works as with a real TLS server.
  InternetHeaders GetHeaders(const std::string& url, int timeout) override {
    const bool secure = url.rfind("https://", 0) == 0;
    return Tide::HTTPSSocket::GetHeaders(secure ? "http://" + url.substr(8) : url, timeout);
  }
};

TEST(GetRedirectAddress, NeverLeavesHttpsForHttp) {
  HttpServer target(R"({"/end": {"body": "end"}})");
  const auto secured = [](const std::string& url) { return "https://" + url.substr(7); };
  const std::string plainEnd = target.url("/end"), secureEnd = secured(plainEnd);
  HttpServer routes(R"({"/down": {"redirect": ")" + plainEnd + R"("}, "/up": {"redirect": ")" + secureEnd + R"("}})");
  PlainForSecure socket;
  EXPECT_EQ(socket.GetRedirectAddress(secured(routes.url("/down")), 5, 5), secured(routes.url("/down"))) << "lowered";
  // Has to be checked before the next calls, which do reach this server. The refused target must
  // not even be asked.
  EXPECT_TRUE(target.requests().empty());
  EXPECT_EQ(socket.GetRedirectAddress(secured(routes.url("/up")), 5, 5), secureEnd) << "https to https";
  EXPECT_EQ(socket.GetRedirectAddress(routes.url("/up"), 5, 5), secureEnd) << "http to https";
}

TEST(GetRedirectAddress, CredentialsNeverReachAnotherHost) {
  HttpServer other(R"({"/feed": {"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"r\""}}})");
  // Written with localhost instead of taken from url(), so that the redirect leads to a
  // differently named host.
  const std::string elsewhere = "http://localhost:" + std::to_string(other.port()) + "/feed";
  HttpServer first(R"({"/start": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"r\""}},
                                  {"redirect": ")" + elsewhere + R"("}]})");
  Tide::HTTPSSocket socket;
  const std::string start = "http://user:secret@" + first.url("/start").substr(7);
  const std::string address = socket.GetRedirectAddress(start, 5, 5);
  // The returned address carries no user or password, although the starting one did.
  EXPECT_EQ(address, elsewhere);
  EXPECT_TRUE(sent(first.requests().back(), "Authorization: Basic " + EncodeBase64("user:secret", 0)));
  // The same socket is used again on purpose: credentials it still remembered from the first host
  // would be sent in answer to this challenge.
  socket.Get(address, 5);
  EXPECT_EQ(socket.HTTPStatusCode(), 401);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(other.requests().empty());
  for (const auto& request : other.requests()) EXPECT_FALSE(sent(request, "Authorization")) << request;
}

}  // namespace
