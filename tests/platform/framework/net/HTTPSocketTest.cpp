/*
 * Drives HTTPSocket and HTTPSecureSocket against local servers. A call given a timeout blocks and
 * hands back its answer, while one without a timeout returns at once and reports through the On
 * handlers as runUntil waits. A blocking call that fails answers empty or false, and LastErrorCode
 * then tells why; status and headers are read from the socket afterwards. The server's request log
 * lets a test check what was sent as well as what came back.
 */
#include "platform/framework/net/HTTPSecureSocket.h"
#include "platform/framework/net/HTTPSocket.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

using http_test::Clock;
using http_test::runUntil;
using http_test::secondsSince;
using testing_support::HttpServer;

// A route holding a list gives its answers in turn: /secret denies the first request and welcomes
// the second, so it can challenge only one exchange per server. /chain1 reaches /ok in two hops,
// and /loop never leaves itself.
const char* kRoutes = R"({
  "/ok": {"body": "hello", "headers": {"X-Test": "yes"}},
  "/echo": {"echo": true},
  "/missing": {"status": 404, "body": "no such page"},
  "/big": {"size": 300000},
  "/chain1": {"redirect": "/chain2"},
  "/chain2": {"redirect": "/ok"},
  "/loop": {"redirect": "/loop"},
  "/mute": {"delay": 30, "body": "late"},
  "/stall": {"stall": 30, "size": 10},
  "/slower": {"delay": 1, "body": "slow"},
  "/secret": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"vault\""}, "body": "denied"},
              {"body": "welcome"}]
})";

// GoogleTest builds a new fixture for each test, so the request log, the /secret sequence and the
// folder start fresh. `folder` is initialized from `scratch` and has to stay declared after it.
class HTTPSocketTest : public testing::Test {
 protected:
  HttpServer server{kRoutes};
  testing_support::ScratchFolder scratch{"downloads"};
  std::filesystem::path folder = scratch.path();
};

TEST_F(HTTPSocketTest, BlockingGetAnswersBodyStatusAndHeaders) {
  struct Case {
    std::string path;
    int redirects;
    int status;
    std::string body;
    std::string header;
    std::string value;
  };
  // Header lookup ignores case ("x-test" finds "X-Test") and answers "" for a header the answer
  // lacks. A 404 is an answer like a 200: its body is returned and the error code stays 0.
  const Case cases[] = {
      {"/ok", 0, 200, "hello", "x-test", "yes"},
      {"/missing", 0, 404, "no such page", "X-Test", ""},
      {"/chain1", 0, 302, "", "Location", "/chain2"},  // a redirect is an answer unless following is allowed
      {"/chain1", 5, 200, "hello", "X-Test", "yes"},
  };
  for (const auto& c : cases) {
    HTTPSocket socket;
    socket.MaximumRedirects = c.redirects;
    EXPECT_EQ(socket.Get(server.url(c.path), 5), c.body) << c.path;
    EXPECT_EQ(socket.HTTPStatusCode(), c.status) << c.path;
    EXPECT_EQ(socket.LastErrorCode(), 0) << c.path;
    EXPECT_EQ(socket.PageHeaders().Value(c.header), c.value) << c.path;
  }
}

TEST_F(HTTPSocketTest, BlockingGetFailuresAnswerEmptyWithTheirCode) {
  // This server's connection ends before the body is whole, which must give -1005 and an empty
  // result, not the part that arrived.
  http_test::TrickleServer dropping(100, 10, std::chrono::milliseconds(10));
  struct Case {
    std::string url;
    int redirects;
    int code;
  };
  // /loop needs a redirect limit above 0 to fail: with 0 its first redirect would be the answer,
  // as /chain1 shows in the test above, and no -1007 would come.
  const Case cases[] = {
      {server.url("/loop"), 5, -1007},
      {http_test::refusedURL(), 0, -1004},
      {dropping.url(), 0, -1005},
      {"gopher://127.0.0.1/", 0, -1002},
  };
  for (const auto& c : cases) {
    HTTPSocket socket;
    socket.MaximumRedirects = c.redirects;
    EXPECT_EQ(socket.Get(c.url, 5), "") << c.url;
    // The empty string alone does not mark a failure, since an unfollowed redirect also has an
    // empty body with code 0. The code tells the two apart.
    EXPECT_EQ(socket.LastErrorCode(), c.code) << c.url;
  }
}

TEST_F(HTTPSocketTest, SilentServerEndsTheBlockingGetAtTheTimeOut) {
  for (const std::string path : {"/mute", "/stall"}) {  // before the headers and after them
    HTTPSocket socket;
    const auto start = Clock::now();
    EXPECT_EQ(socket.Get(server.url(path), 1), "") << path;
    const double elapsed = secondsSince(start);
    EXPECT_EQ(socket.LastErrorCode(), -1001) << path;
    // The lower bound shows that the 1 s limit was really waited for, with a little room for clock
    // rounding. The upper one leaves a slow machine plenty of time and still lies well under the
    // server's 30 s.
    EXPECT_GE(elapsed, 0.9) << path;
    EXPECT_LT(elapsed, 15.0) << path << ": waited for the server's 30 s";
  }
}

TEST_F(HTTPSocketTest, DrippingServerEndsTheBlockingGetAtTheOverallCap) {
  // 1000 pieces at 200 ms make 200 s. Data keeps coming every 0.2 s, so the 5 s limit on silence
  // never runs out and only MaximumBlockingSeconds can end the call.
  http_test::TrickleServer dripping(1000, 1000, std::chrono::milliseconds(200));
  HTTPSocket socket;
  socket.MaximumBlockingSeconds = 2;
  const auto start = Clock::now();
  EXPECT_EQ(socket.Get(dripping.url(), 5), "");  // the inactivity limit stays far off
  const double elapsed = secondsSince(start);
  EXPECT_EQ(socket.LastErrorCode(), -1001);
  EXPECT_GE(elapsed, 1.9);
  EXPECT_LT(elapsed, 30.0) << "waited for the whole 200 s trickle";
}

TEST_F(HTTPSocketTest, BlockingDownloadKeepsOnlyWholeSuccessfulFiles) {
  http_test::TrickleServer dropping(100, 10, std::chrono::milliseconds(10));
  struct Case {
    std::string url;
    bool result;
    int code;
    int status;
  };
  // The two failures differ in kind: /missing arrives whole but with an unwanted status, while the
  // dropped transfer has status 200 and breaks off in the body. Neither may leave a file, and the
  // status stays readable after both.
  const Case cases[] = {
      {server.url("/big"), true, 0, 200},
      {server.url("/missing"), false, HTTPSocket::kUnwantedStatus, 404},
      {dropping.url(), false, -1005, 200},
  };
  for (const auto& c : cases) {
    HTTPSocket socket;
    const auto file = folder / "target";
    EXPECT_EQ(socket.Get(c.url, file, 5), c.result) << c.url;
    EXPECT_EQ(socket.LastErrorCode(), c.code) << c.url;
    EXPECT_EQ(socket.HTTPStatusCode(), c.status) << c.url;
    EXPECT_EQ(std::filesystem::exists(file), c.result) << c.url;
    if (c.result) {
      EXPECT_EQ(std::filesystem::file_size(file), 300000u);
      // The cases share one target name, so a file left here would make the next case's existence
      // check fail.
      std::filesystem::remove(file);
    }
    // An empty folder says more than an absent target: a partial file under some other name would
    // show here too.
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.url;
  }
}

// At namespace scope because the method below is a plain function, which cannot capture a test's
// local counter.
std::atomic<int> ticks{0};

// The parameters follow the "v@:@" encoding given at registration: the receiver, the selector and
// one object, which is the timer that fires. The three must change together.
void tick(id, SEL, id) { ++ticks; }

TEST_F(HTTPSocketTest, TimersFireDuringABlockingGetOnlyWhenItYields) {
  // The Objective-C runtime takes a class name only once per process, so the static keeps a
  // repeated run of this test from registering it again.
  static Class ticker = objc::ClassBuilder("GRTestTicker", "NSObject")
                            .method("tick:", objc::implementation(tick), "v@:@")
                            .registerClass();
  for (const bool yield : {true, false}) {
    id target = objc::send<id, "new">(ticker);
    // A scheduled timer fires only while its thread's run loop runs. Ticks during the blocking
    // call therefore prove that the socket ran the loop while it waited, and no ticks prove that
    // it did not.
    id timer = objc::send<id, "scheduledTimerWithTimeInterval:target:selector:userInfo:repeats:">(
        objc::cls<"NSTimer">(), 0.05, target, objc::sel<"tick:">(), static_cast<id>(nullptr), static_cast<BOOL>(1));
    ticks = 0;
    HTTPSocket socket;
    socket.Yield = yield;
    EXPECT_EQ(socket.Get(server.url("/slower"), 5), "slow");
    if (yield) {
      // A 1 s wait has room for about 20 ticks of 50 ms; asking for 8 tolerates a busy machine.
      EXPECT_GE(ticks.load(), 8) << "a timer of 50 ms during a wait of 1 s";
    } else {
      EXPECT_EQ(ticks.load(), 0);
    }
    // The repeating timer stays in the run loop until it is invalidated, and would go on adding
    // ticks in the pass that expects none. The release balances the `new` above.
    objc::send<void, "invalidate">(timer);
    objc::send<void, "release">(target);
  }
}

TEST_F(HTTPSocketTest, RequestHeadersAreSentUntilCleared) {
  HTTPSocket socket;
  socket.SetRequestHeader("Pragma", "no-cache");
  socket.Get(server.url("/ok"), 5);
  EXPECT_NE(server.requests().back().find("Pragma: no-cache"), std::string::npos);
  socket.ClearRequestHeaders();
  socket.Get(server.url("/ok"), 5);
  EXPECT_EQ(server.requests().back().find("Pragma"), std::string::npos);
}

// Each form of Post sends the request content with its type; the answer arrives as Get's does.
TEST_F(HTTPSocketTest, PostSendsTheRequestContentInEachForm) {
  auto socket = std::make_shared<HTTPSocket>();
  socket->SetRequestContent("name=x&value=1", "application/x-www-form-urlencoded");
  EXPECT_EQ(socket->Post(server.url("/echo"), 5), "name=x&value=1");
  EXPECT_EQ(socket->HTTPStatusCode(), 200);
  // Copied, because later requests change what back() refers to. An entry begins with the method,
  // a tab and the path, so rfind(..., 0) == 0 tests for that beginning.
  const std::string first = server.requests().back();
  EXPECT_EQ(first.rfind("POST\t/echo", 0), 0u) << first;
  EXPECT_NE(first.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos) << first;
  // "name=x&value=1" is 14 bytes long.
  EXPECT_NE(first.find("Content-Length: 14"), std::string::npos) << first;

  // The content stays set from one Post to the next: this JSON is also what the two posts without
  // a timeout send further down, with no further call to SetRequestContent.
  socket->SetRequestContent("{\"a\": 1}", "application/json");
  const auto file = folder / "answer";
  EXPECT_TRUE(socket->Post(server.url("/echo"), file, 5));
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"a\": 1}");
  EXPECT_FALSE(socket->Post(server.url("/missing"), folder / "missing", 5)) << "a 404 leaves no file";
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  EXPECT_EQ(socket->Post(http_test::refusedURL(), 5), "");
  EXPECT_EQ(socket->LastErrorCode(), -1004);

  std::vector<std::string> events;
  // Set only after the blocking calls, so the list starts with the first post that runs without a
  // timeout.
  socket->On.PageReceived = [&](HTTPSocket&, const std::string&, int status, const InternetHeaders&,
                                const std::string& content) { events.push_back(std::to_string(status) + " " + content); };
  socket->On.DownloadComplete = [&](HTTPSocket&, const std::string&, int status, const InternetHeaders&,
                                    const std::filesystem::path& to) {
    events.push_back(std::to_string(status) + " file " + std::to_string(std::filesystem::file_size(to)));
  };
  socket->Post(server.url("/echo"));
  // Waiting for the first answer before the second Post keeps the order of the two entries fixed.
  ASSERT_TRUE(runUntil([&] { return events.size() == 1; }));
  socket->Post(server.url("/echo"), folder / "later");
  ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
  // The file holds the echoed {"a": 1}, which is 8 bytes.
  EXPECT_EQ(events, (std::vector<std::string>{"200 {\"a\": 1}", "200 file 8"}));
  EXPECT_EQ(server.requests().back().rfind("POST\t/echo", 0), 0u);
}

TEST_F(HTTPSocketTest, GetHeadersSendsAHeadRequest) {
  HTTPSocket socket;
  const InternetHeaders headers = socket.GetHeaders(server.url("/chain1"), 5);
  // The Location is /chain1's own, so with the default settings the redirect is not followed;
  // following it would have ended at /ok, which sends none.
  EXPECT_EQ(headers.Value("location"), "/chain2");
  EXPECT_EQ(server.requests().back().rfind("HEAD\t/chain1", 0), 0u);
  // A failed request gives an empty collection, not the headers of the request before it.
  EXPECT_EQ(socket.GetHeaders(http_test::refusedURL(), 5).Count(), 0);
}

TEST_F(HTTPSocketTest, BlockingGetAnswersAChallengeThroughItsHandler) {
  HTTPSocket socket;
  std::string realm;
  // Returning true makes the socket repeat the request with the name and password filled in here.
  // The repeat takes the second answer of /secret, so "welcome" appears only if it was sent.
  socket.On.AuthenticationRequired = [&](HTTPSocket&, const std::string& r, const InternetHeaders& headers,
                                         std::string& name, std::string& password) {
    realm = r;
    EXPECT_EQ(headers.Value("WWW-Authenticate"), "Basic realm=\"vault\"");
    name = "user";
    password = "pw";
    return true;
  };
  EXPECT_EQ(socket.Get(server.url("/secret"), 5), "welcome");
  EXPECT_EQ(realm, "vault");
  EXPECT_NE(server.requests().back().find("Authorization: Basic dXNlcjpwdw=="), std::string::npos);
}

// Header names and the scheme of a challenge compare without regard to case in every locale, also
// where i and I are not each other's case (Turkish). The C library's strcasecmp follows LC_CTYPE;
// AddressSanitizer's stand-in for it knows ASCII alone, so a build without sanitizers shows that.
TEST_F(HTTPSocketTest, NamesInCapitalsMatchInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  InternetHeaders headers;
  headers.AppendHeader("Content-Disposition", "attachment");
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    EXPECT_EQ(headers.Value("CONTENT-DISPOSITION"), "attachment");
    EXPECT_EQ(headers.Value("content-disposition"), "attachment");
    // One letter short of the stored name: the comparison ignores case but still needs the whole
    // name.
    EXPECT_EQ(headers.Value("Content-Dispositio"), "");
    // A new server for each locale, because the first one's 401 is used up by the first exchange
    // and later locales would meet no challenge.
    HttpServer shouting{R"({"/secret": [{"status": 401, "headers": {"WWW-AUTHENTICATE": "BASIC REALM=\"vault\""}},
                                       {"body": "welcome"}]})"};
    HTTPSocket socket;
    socket.On.AuthenticationRequired = [](HTTPSocket&, const std::string&, const InternetHeaders&, std::string& name,
                                          std::string& password) {
      name = "user";
      password = "pw";
      return true;
    };
    // Both spellings name one header. The second call replaces the value but keeps the spelling
    // first used, so "X-Digit: 2" is sent and neither "X-DIGIT" nor the value 1.
    socket.SetRequestHeader("X-Digit", "1");
    socket.SetRequestHeader("X-DIGIT", "2");
    EXPECT_EQ(socket.Get(shouting.url("/secret"), 5), "welcome");
    const std::string request = shouting.requests().back();
    EXPECT_NE(request.find("Authorization: Basic dXNlcjpwdw=="), std::string::npos)
        << "Basic credentials go with the answer to the challenge: " << request;
    EXPECT_NE(request.find("X-Digit: 2"), std::string::npos) << request;
    EXPECT_EQ(request.find("X-DIGIT"), std::string::npos) << request;
    EXPECT_EQ(request.find("X-Digit: 1"), std::string::npos) << request;
  }
}

TEST_F(HTTPSocketTest, HandlerThatThrowsFailsTheBlockingCall) {
  int unhandled = 0;
  // The lambda refers to the local counter, so the previous handler has to be back before this
  // test returns.
  const auto previous = objc::setUnhandledHandler([&](std::exception_ptr) { ++unhandled; });
  HTTPSocket socket;
  // The exception does not come out of Get. It goes to the unhandled handler once, and the call
  // ends as cancelled, with false and no file.
  socket.On.AuthenticationRequired = [](HTTPSocket&, const std::string&, const InternetHeaders&, std::string&,
                                        std::string&) -> bool { throw std::runtime_error("no answer"); };
  const auto file = folder / "secret";
  EXPECT_FALSE(socket.Get(server.url("/secret"), file, 5));
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, 1);
  EXPECT_EQ(socket.LastErrorCode(), HTTPSocket::kCancelled);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(HTTPSocketTest, AsynchronousGetReportsThroughEvents) {
  auto socket = std::make_shared<HTTPSocket>();
  std::vector<std::string> events;
  socket->On.HeadersReceived = [&](HTTPSocket&, const InternetHeaders& headers, int status) {
    events.push_back("headers " + std::to_string(status) + " " + headers.Value("X-Test"));
  };
  socket->On.PageReceived = [&](HTTPSocket&, const std::string& url, int status, const InternetHeaders&,
                                const std::string& content) {
    events.push_back("page " + std::to_string(status) + " " + content + " " + url);
  };
  socket->On.DownloadComplete = [&](HTTPSocket&, const std::string&, int status, const InternetHeaders&,
                                    const std::filesystem::path& file) {
    events.push_back("file " + std::to_string(status) + " " + std::to_string(std::filesystem::file_size(file)));
  };
  socket->On.Error = [&](HTTPSocket&, int code) { events.push_back("error " + std::to_string(code)); };

  socket->Get(server.url("/ok"));
  // Each exchange that gets an answer adds two entries, its headers and then its page or file. The
  // refused connection adds only its error, which makes the counts 2, 4 and 5.
  ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
  socket->Get(server.url("/big"), folder / "big");
  ASSERT_TRUE(runUntil([&] { return events.size() == 4; }));
  socket->Get(http_test::refusedURL());
  ASSERT_TRUE(runUntil([&] { return events.size() == 5; }));
  // "headers 200 " ends in a blank because /big sends no X-Test, and the lookup adds an empty
  // string.
  const std::vector<std::string> expected{"headers 200 yes", "page 200 hello " + server.url("/ok"), "headers 200 ",
                                          "file 200 300000", "error -1004"};
  EXPECT_EQ(events, expected);
}

// The using-declaration makes Prepared public here, so the address can be checked without sending
// a request.
class PreparedSocket : public HTTPSecureSocket {
 public:
  using HTTPSecureSocket::Prepared;
};

TEST(HTTPSecureSocket, SecureAndPortShapeTheAddress) {
  struct Case {
    bool secure;
    int port;
    std::string url;
    std::string prepared;
  };
  const Case cases[] = {
      {false, 80, "http://host/feed?x=1", "http://host/feed?x=1"},
      {true, 443, "http://host/feed", "https://host/feed"},
      {true, 443, "HTTPS://host/feed", "https://host/feed"},
      {false, 8080, "http://host/feed", "http://host:8080/feed"},
      {true, 443, "http://host:8080/feed", "https://host:8080/feed"},
      {true, 443, "ftp://host/file", "ftp://host/file"},
  };
  for (const auto& c : cases) {
    PreparedSocket socket;
    socket.Secure = c.secure;
    socket.Port = c.port;
    EXPECT_EQ(socket.Prepared(c.url), c.prepared) << c.url;
  }
}

TEST_F(HTTPSocketTest, SecureSocketSpeaksTLS) {
  // The same socket is used for both calls, so the second also shows that a failed handshake
  // leaves nothing behind that hinders the next request.
  HTTPSecureSocket socket;
  socket.Secure = true;
  EXPECT_EQ(socket.Get(server.url("/ok"), 5), "");
  EXPECT_EQ(socket.LastErrorCode(), -1200) << "TLS offered to a plain server";
  socket.Secure = false;
  EXPECT_EQ(socket.Get(server.url("/ok"), 5), "hello");
}

}  // namespace
