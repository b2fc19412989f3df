/*
 * Exercises Net::HTTPSocket, whose Send returns before the answer arrives; the events come later,
 * while runUntil waits. Recorder overrides the event methods and keeps each event as a short text,
 * so a test can compare order, number and outcome in one list. A page, file or error entry ends an
 * exchange, and finished() looks for one of these. An answer with an HTTP error status still ends
 * as a page or file, while the error entry stands for an exchange that failed or was refused.
 */
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/net/NetHTTPSocket.h"
#include "platform/objc/CallbackGuard.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

using http_test::runUntil;
using testing_support::HttpServer;

// /chain1 takes three hops to /ok, each with another form of redirect, and its own body "moved"
// must never reach the caller. The two /secret routes are separate because a list's answers are
// used up in turn and one test needs a first 401 twice from the same server.
const char* kRoutes = R"({
  "/ok": {"body": "hello", "headers": {"X-Test": "yes"}},
  "/upload": {"status": 201, "body": "stored"},
  "/missing": {"status": 404, "body": "no such page"},
  "/broken": {"status": 500, "body": "oops"},
  "/chunked": {"size": 5000, "chunked": true},
  "/big": {"size": 300000},
  "/chain1": {"redirect": "/chain2", "body": "moved"},
  "/chain2": {"redirect": "chain3", "status": 301},
  "/chain3": {"redirect": "/ok", "status": 307},
  "/loop": {"redirect": "/loop"},
  "/escape": {"redirect": "file:///etc/passwd"},
  "/slow": {"delay": 0.3, "body": "slow"},
  "/slower": {"delay": 1, "body": "slow"},
  "/drop": {"drop": true},
  "/drip": {"body": "a page that never seems to end", "drip": 0.2},
  "/secret-a": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"vault\""}, "body": "denied"},
                {"body": "welcome"}],
  "/secret-b": [{"status": 401, "headers": {"WWW-Authenticate": "Basic realm=\"vault\""}, "body": "denied"},
                {"body": "welcome"}]
})";

// Records the events of one socket as short texts ("headers 200", "progress", "page 200", ...);
// consecutive progress events count as one entry.
class Recorder : public Net::HTTPSocket {
 public:
  std::vector<std::string> events;
  std::string content;
  std::string url;
  int status = 0;
  int error = 0;
  // Bytes of the current answer's body so far, as the socket last reported them.
  std::int64_t received = 0;
  // The body's expected size from the last progress event, or -1 when the server declares no
  // length.
  std::int64_t total = 0;
  std::int64_t newBytes = 0;
  // What AuthenticationRequired returns: true sends the credentials, false declines the challenge.
  bool answer = false;
  std::vector<std::string> realms;

  // Looks only at the last entry. After a second Send on the same Recorder it stays true until the
  // new exchange's first event, so a test that sends again has to wait for a number of events
  // instead.
  bool finished() const {
    return !events.empty() && (events.back().rfind("page", 0) == 0 || events.back().rfind("file", 0) == 0 ||
                               events.back().rfind("error", 0) == 0);
  }

 protected:
  bool AuthenticationRequired(const std::string& realm, std::string& name, std::string& password) override {
    realms.push_back(realm);
    // Filled in even when the challenge is declined, so the test shows that the return value
    // decides, not whether a name was given.
    name = "user";
    password = "pw";
    return answer;
  }
  void Error(const RuntimeException& e) override {
    error = e.ErrorNumber();
    // Checked here so that each failure in these tests, whatever its number, must also carry a
    // message.
    EXPECT_FALSE(e.Message().empty());
    events.push_back("error " + std::to_string(error));
  }
  void FileReceived(const std::string& u, int s, const std::filesystem::path&) override {
    url = u;
    status = s;
    events.push_back("file " + std::to_string(s));
  }
  void HeadersReceived(const std::string&, int s) override {
    // A new answer counts from zero. Without this, the first progress of a second exchange could
    // fail the check in ReceiveProgress that the count grows.
    received = newBytes = 0;
    events.push_back("headers " + std::to_string(s));
  }
  void PageReceived(const std::string& u, int s, const std::string& c) override {
    url = u;
    status = s;
    content = c;
    events.push_back("page " + std::to_string(s));
  }
  void ReceiveProgress(std::int64_t r, std::int64_t t, const std::string& data) override {
    // The count has to rise with each event, so a repeated or empty report fails.
    EXPECT_GT(r, received);
    received = r;
    total = t;
    newBytes += static_cast<std::int64_t>(data.size());
    // How many pieces a body arrives in depends on timing. Folding a run of them into one entry
    // lets tests compare the whole list exactly.
    if (events.empty() || events.back() != "progress") events.push_back("progress");
  }
};

// Keeps the bytes ReceiveProgress is handed, in order.
class Collector : public Recorder {
 public:
  std::string passed;

 protected:
  void ReceiveProgress(std::int64_t r, std::int64_t t, const std::string& data) override {
    // The base keeps the counters and checks up to date; without this call, `received` and `total`
    // would stay at zero.
    Recorder::ReceiveProgress(r, t, data);
    passed += data;
  }
};

class NetHTTPSocketTest : public testing::Test {
 protected:
  // A path is completed with the server's address, while anything containing "://" is sent as it
  // stands, which lets tests use other schemes and hosts. The wait uses EXPECT because
  // GoogleTest's ASSERT macros need a function returning void, so a socket can come back
  // unfinished after a recorded failure.
  std::shared_ptr<Recorder> fetch(const std::string& path) {
    auto socket = std::make_shared<Recorder>();
    socket->Send("GET", path.find("://") == std::string::npos ? server.url(path) : path);
    EXPECT_TRUE(runUntil([&] { return socket->finished(); })) << path;
    return socket;
  }
  std::shared_ptr<Recorder> download(const std::string& path, const std::filesystem::path& file) {
    auto socket = std::make_shared<Recorder>();
    socket->Send("GET", server.url(path), file);
    EXPECT_TRUE(runUntil([&] { return socket->finished(); })) << path;
    return socket;
  }
  // Answers "" for an absent file as well as for an empty one, so it cannot show that a file
  // exists.
  static std::string contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }

  HttpServer server{kRoutes};
  testing_support::ScratchFolder scratch{"downloads"};
  std::filesystem::path folder = scratch.path();
};

TEST_F(NetHTTPSocketTest, PagesArriveWithStatusBodyAndEventsInOrder) {
  struct Case {
    std::string path;
    int status;
    std::string body;
  };
  // Statuses 404 and 500 come with their bodies as ordinary pages, not through Error. The three
  // hops of /chain1 must look just like a direct fetch of /ok.
  const Case cases[] = {
      {"/ok", 200, "hello"},
      {"/missing", 404, "no such page"},
      {"/broken", 500, "oops"},
      {"/chunked", 200, std::string(5000, 'x')},
      {"/chain1", 200, "hello"},  // three hops: absolute path, relative name, 307
  };
  for (const auto& c : cases) {
    const auto socket = fetch(c.path);
    EXPECT_EQ(socket->content, c.body) << c.path;
    EXPECT_EQ(socket->url, server.url(c.path)) << "the address as requested";
    // A single headers entry also shows that the redirects on the way are not reported, only the
    // answer at the end.
    const std::vector<std::string> expected{"headers " + std::to_string(c.status), "progress",
                                            "page " + std::to_string(c.status)};
    EXPECT_EQ(socket->events, expected) << c.path;
    EXPECT_EQ(socket->ResponseHeader("Location"), "") << "the headers are the last answer's";
  }
}

TEST_F(NetHTTPSocketTest, RequestAndResponseHeaders) {
  auto socket = std::make_shared<Recorder>();
  // The names differ only in case, so the second call replaces the first value instead of adding a
  // header. The log is searched for "first" to show that it was not sent as well.
  socket->RequestHeader("X-Asked", "first");
  socket->RequestHeader("x-asked", "second");
  socket->RequestHeader("Cache-Control", "no-cache");
  EXPECT_EQ(socket->RequestHeader("X-ASKED"), "second");
  socket->Send("GET", server.url("/ok"));
  ASSERT_TRUE(runUntil([&] { return socket->finished(); }));
  EXPECT_EQ(socket->ResponseHeader("x-test"), "yes");
  EXPECT_EQ(socket->ResponseHeader("X-Absent"), "");
  const auto request = server.requests().back();
  EXPECT_NE(request.find("X-Asked: second"), std::string::npos) << request;
  EXPECT_EQ(request.find("first"), std::string::npos) << request;
  EXPECT_NE(request.find("Cache-Control: no-cache"), std::string::npos) << request;

  socket->ClearRequestHeaders();
  socket->Send("GET", server.url("/ok"));
  // Each exchange records headers, progress and page, so two make 6 entries. finished() would be
  // true at once here, from the first exchange.
  ASSERT_TRUE(runUntil([&] { return socket->events.size() == 6; }));
  EXPECT_EQ(server.requests().back().find("X-Asked"), std::string::npos);
}

TEST_F(NetHTTPSocketTest, FailuresReportTheirErrorNumbers) {
  struct Case {
    std::string url;
    int error;
  };
  const Case cases[] = {
      {server.url("/loop"), -1007},
      {server.url("/escape"), -1002},  // a redirect out of http and https is refused
      {server.url("/drop"), -1005},
      {http_test::refusedURL(), -1004},
      {"ftp://127.0.0.1/file", -1002},
      {"file:///etc/passwd", -1002},
      {"http://", -1000},
      {"http://no-such-host.invalid/", -1003},
      {"https://127.0.0.1:" + std::to_string(server.port()) + "/ok", -1200},  // TLS to a plain server
  };
  for (const auto& c : cases) {
    const auto socket = fetch(c.url);
    EXPECT_EQ(socket->error, c.error) << c.url;
    EXPECT_EQ(socket->events.back(), "error " + std::to_string(c.error)) << c.url;
  }
}

TEST_F(NetHTTPSocketTest, RedirectLimitIsTheCallers) {
  auto socket = std::make_shared<Recorder>();
  // Two redirects lead as far as /chain3; the one from there to /ok would be the third.
  socket->MaximumRedirects = 2;
  socket->Send("GET", server.url("/chain1"));
  ASSERT_TRUE(runUntil([&] { return socket->finished(); }));
  EXPECT_EQ(socket->error, -1007) << "three hops exceed two";

  // A new Recorder, since the old one already counts as finished. With a limit of 0 the redirect
  // itself is the answer, so status 302 and its Location reach the caller and no error is raised.
  socket = std::make_shared<Recorder>();
  socket->MaximumRedirects = 0;
  socket->Send("GET", server.url("/chain1"));
  ASSERT_TRUE(runUntil([&] { return socket->finished(); }));
  EXPECT_EQ(socket->status, 302);
  EXPECT_EQ(socket->ResponseHeader("Location"), "/chain2");
}

TEST_F(NetHTTPSocketTest, SecureRedirectsOnlyKeepsAnHttpsExchangeOnHttps) {
  // Three servers take part: `tls` redirects either down to the plain fixture server or up to this
  // second TLS server, so the two runs with the rule on differ only in the scheme they are sent
  // to.
  HttpServer secureEnd = HttpServer::Secure(R"({"/ok": {"body": "secure"}})");
  HttpServer tls = HttpServer::Secure(R"({"/down": {"redirect": ")" + server.url("/ok") + R"("},
      "/up": {"redirect": ")" + secureEnd.url("/ok") + R"("}})");
  const auto run = [&](const std::string& url, bool secureOnly) {
    auto socket = std::make_shared<Recorder>();
    socket->ValidateCertificates = false;  // the test servers' own certificates
    socket->SecureRedirectsOnly = secureOnly;
    socket->Send("GET", url);
    EXPECT_TRUE(runUntil([&] { return socket->finished(); })) << url;
    return socket;
  };
  // Comparing the log's size before and after shows that the refusal came before any request went
  // out. The run that does reach the plain server has to stay after that check.
  const std::size_t before = server.requests().size();
  EXPECT_EQ(run(tls.url("/down"), true)->error, -1022) << "https to http refused as an insecure redirect";
  EXPECT_EQ(server.requests().size(), before) << "the plain server was never asked";
  EXPECT_EQ(run(tls.url("/up"), true)->content, "secure") << "https to https followed";
  EXPECT_EQ(run(tls.url("/down"), false)->content, "hello") << "without the rule the redirect is followed";
}

TEST_F(NetHTTPSocketTest, DownloadsKeepOnlyWholeSuccessfulFiles) {
  struct Case {
    std::string path;
    std::string last;
    bool kept;
  };
  // A 404 download ends with a file event carrying its status, yet keeps no file. Callers
  // therefore have to look at the status and not only at which event came.
  const Case cases[] = {
      {"/big", "file 200", true},
      {"/missing", "file 404", false},
      {"/drop", "error -1005", false},
      {"/loop", "error -1007", false},
  };
  for (const auto& c : cases) {
    // Each case gets its own target, such as "targetbig", so the count at the end covers what all
    // four left behind.
    const auto file = folder / ("target" + c.path.substr(1));
    const auto socket = download(c.path, file);
    EXPECT_EQ(socket->events.back(), c.last) << c.path;
    EXPECT_EQ(std::filesystem::exists(file), c.kept) << c.path;
    if (c.kept) {
      EXPECT_EQ(contents(file), std::string(300000, 'x'));
    }
  }
  // Only the /big download may remain.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(NetHTTPSocketTest, DownloadReplacesAnExistingFileOnlyOnSuccess) {
  const auto file = folder / "existing";
  std::ofstream(file) << "old";
  // A failed download must leave the old contents alone, so the target may be replaced only after
  // the whole answer has come with a good status.
  download("/missing", file);
  EXPECT_EQ(contents(file), "old");
  download("/ok", file);
  EXPECT_EQ(contents(file), "hello");
}

TEST_F(NetHTTPSocketTest, DownloadIntoAMissingFolderThrowsAtOnce) {
  // The folder is looked at within Send itself: the failure is thrown to the caller and does not
  // wait for an Error event, so this test never runs the loop.
  Recorder socket;
  EXPECT_THROW(socket.Send("GET", server.url("/ok"), folder / "absent" / "file"), IOException);
}

TEST_F(NetHTTPSocketTest, ProgressCountsEveryByteAndPassesThemWhenAsked) {
  // Numbers along the body: a piece passed twice, left out or out of order shows. Sent whole, or in
  // small chunks that arrive over many passes of the loop.
  std::string body;
  // Stops at the first number that reaches 3,000,000 bytes, so the length can lie slightly above
  // that. The checks below use body.size() for this reason.
  for (int i = 0; body.size() < 3'000'000; ++i) body += std::to_string(i) + ',';
  const auto source = folder / "numbers";
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // server is asked for it.
  std::ofstream(source, std::ios::binary) << body;
  HttpServer numbers(R"({"/whole": {"file": ")" + source.string() + R"("},
                         "/chunked": {"file": ")" + source.string() + R"(", "chunked": true}})");
  const auto size = static_cast<std::int64_t>(body.size());
  const struct {
    // A chunked answer declares no length, so its total is reported as -1 while the received count
    // still reaches the full size.
    std::string path;
    std::int64_t total;
  } routes[] = {{"/whole", size}, {"/chunked", -1}};
  for (const auto& route : routes) {
    for (bool pass : {true, false}) {
      for (bool toFile : {false, true}) {
        SCOPED_TRACE(route.path + (pass ? ", bytes passed" : ", bytes only counted") + (toFile ? ", into a file" : ", a page"));
        auto socket = std::make_shared<Collector>();
        socket->PassNewData = pass;
        // The same name serves each download in turn; contents() then reads what the latest one
        // put in its place.
        const auto file = folder / "received";
        if (toFile) {
          socket->Send("GET", numbers.url(route.path), file);
        } else {
          socket->Send("GET", numbers.url(route.path));
        }
        ASSERT_TRUE(runUntil([&] { return socket->finished(); }, 30));
        EXPECT_EQ(socket->received, size);
        EXPECT_EQ(socket->total, route.total);
        // Compared inside EXPECT_TRUE so that a failure prints a byte count and not two texts of 3
        // MB. With passing off, the handler gets empty data although the bytes are still counted.
        EXPECT_TRUE(socket->passed == (pass ? body : "")) << socket->passed.size() << " bytes passed";
        EXPECT_TRUE((toFile ? contents(file) : socket->content) == body) << "the body itself is whole either way";
      }
    }
  }
}

TEST_F(NetHTTPSocketTest, ContentIsSentWithSendProgress) {
  auto socket = std::make_shared<Recorder>();
  std::vector<std::pair<std::int64_t, std::int64_t>> sent;
  // Recorder has no override for sending, so the progress is taken through the On handler.
  socket->On.SendProgress = [&](Net::HTTPSocket&, std::int64_t bytesSent, std::int64_t bytesLeft) {
    sent.emplace_back(bytesSent, bytesLeft);
  };
  socket->SetRequestContent(std::string(200000, 'u'), "application/octet-stream");
  socket->Send("PUT", server.url("/upload"));
  ASSERT_TRUE(runUntil([&] { return socket->finished(); }));
  EXPECT_EQ(socket->status, 201);
  EXPECT_EQ(socket->content, "stored");
  ASSERT_FALSE(sent.empty());
  // Only the last report is fixed: everything sent and nothing left. How many come before it
  // depends on how the content is split up.
  EXPECT_EQ(sent.back(), std::make_pair(std::int64_t{200000}, std::int64_t{0}));
  const auto request = server.requests().back();
  EXPECT_EQ(request.rfind("PUT\t/upload", 0), 0u) << request;
  EXPECT_NE(request.find("Content-Type: application/octet-stream"), std::string::npos) << request;
  EXPECT_NE(request.find("Content-Length: 200000"), std::string::npos) << request;
}

TEST_F(NetHTTPSocketTest, LargeDownloadIsStreamedToTheFile) {
  constexpr long kSize = 100'000'000;
  HttpServer large(R"({"/large": {"size": 100000000}})");
  // Taken after the server starts and before the socket exists, so the difference below leaves out
  // what the server's start had already allocated here.
  const std::size_t before = http_test::heapInUse();
  std::size_t peak = before;
  auto socket = std::make_shared<Recorder>();
  const auto file = folder / "large";
  socket->Send("GET", large.url("/large"), file);
  ASSERT_TRUE(runUntil([&] {
    // Sampled each time runUntil tests its condition, which catches growth during the transfer
    // that would be gone by its end.
    peak = std::max(peak, http_test::heapInUse());
    return socket->finished();
  }, 60));
  EXPECT_EQ(socket->events.back(), "file 200");
  EXPECT_EQ(socket->received, kSize);
  EXPECT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(kSize));
  // The bound is 16,777,216 bytes, about a sixth of the body, so a socket that gathered the whole
  // answer in memory would exceed it. `peak` starts at `before`, so the unsigned difference cannot
  // wrap.
  EXPECT_LT(peak - before, 16u << 20) << "bytes of heap in use at the peak";
}

TEST_F(NetHTTPSocketTest, PagesKeptInMemoryEndPastSixteenMegabytes) {
  constexpr long kLimit = 16 << 20;
  HttpServer pages(R"({"/limit": {"size": 16777216}, "/declared": {"size": 16777217},
                       "/chunked": {"size": 50000000, "chunked": true}})");
  const struct {
    // The limit is 16 << 20 = 16,777,216 bytes and is inclusive: /limit has exactly that many,
    // /declared one more. /chunked names no size in advance, so it can only be stopped by counting
    // what arrives.
    std::string path, last;
  } cases[] = {{"/limit", "page 200"}, {"/declared", "error -1103"}, {"/chunked", "error -1103"}};
  for (const auto& c : cases) {
    auto socket = std::make_shared<Recorder>();
    socket->Send("GET", pages.url(c.path));
    ASSERT_TRUE(runUntil([&] { return socket->finished(); }, 60)) << c.path;
    EXPECT_EQ(socket->events.back(), c.last) << c.path;
    EXPECT_LE(socket->received, kLimit) << c.path;
  }
  auto whole = std::make_shared<Recorder>();
  const auto file = folder / "declared";
  whole->Send("GET", pages.url("/declared"), file);
  ASSERT_TRUE(runUntil([&] { return whole->finished(); }, 60));
  EXPECT_EQ(whole->events.back(), "file 200") << "a download into a file has no limit";
  EXPECT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(kLimit + 1));
}

// A page that keeps sending a byte now and then ends at its overall limit; a download has none,
// and ends past its size cap instead, leaving no file.
TEST_F(NetHTTPSocketTest, PagesEndAtTheirTimeLimitAndDownloadsAtTheirSizeCap) {
  // The 30-byte body at 0.2 s a byte takes about 6 s, so a limit of 1 s ends it partway.
  auto page = std::make_shared<Recorder>();
  page->PageSeconds = 1;
  page->Send("GET", server.url("/drip"));
  ASSERT_TRUE(runUntil([&] { return page->finished(); }, 30));
  EXPECT_EQ(page->events.back(), "error -1001");
  EXPECT_LT(page->received, 30) << "it ended before the whole page came";

  // /big has 300,000 bytes: a cap of 299,999 refuses it and one of 300,000 lets it through. A cap
  // of 0 means no cap, and the /drip download runs to its end although PageSeconds is 1 here too.
  const struct {
    std::string path;
    std::int64_t cap;
    std::string last;
  } cases[] = {{"/big", 1000, "error -1103"},
               {"/big", 299999, "error -1103"},
               {"/big", 300000, "file 200"},
               {"/drip", 0, "file 200"}};
  for (const auto& c : cases) {
    // Bytes passed to a handler or not: the two read the body in pieces of different sizes.
    for (bool pass : {true, false}) {
      auto socket = std::make_shared<Recorder>();
      socket->PageSeconds = 1;
      socket->MaximumFileBytes = c.cap;
      socket->PassNewData = pass;
      const auto file = folder / "capped";
      // An earlier case may have left its file under this name, which would spoil the check that a
      // refused download leaves none.
      std::filesystem::remove(file);
      socket->Send("GET", server.url(c.path), file);
      ASSERT_TRUE(runUntil([&] { return socket->finished(); }, 30)) << c.path;
      EXPECT_EQ(socket->events.back(), c.last) << c.path << " " << c.cap << " " << pass;
      EXPECT_EQ(std::filesystem::exists(file), c.last == "file 200") << c.path << " " << c.cap << " " << pass;
      if (c.cap > 0) {
        // The count may not pass the cap even by part of a piece, whichever way the body is read.
        EXPECT_LE(socket->received, c.cap) << c.path << " " << pass;
      }
    }
  }
}

TEST_F(NetHTTPSocketTest, AuthenticationChallengeAnsweredOrDeclined) {
  struct Case {
    std::string path;
    bool answer;
    int status;
    std::string body;
    bool credentialsSent;
  };
  // Answering leads to the route's second reply; declining hands over the 401 with its body as a
  // normal page.
  const Case cases[] = {
      {"/secret-a", true, 200, "welcome", true},
      {"/secret-b", false, 401, "denied", false},
  };
  for (const auto& c : cases) {
    auto socket = std::make_shared<Recorder>();
    socket->answer = c.answer;
    socket->Send("GET", server.url(c.path));
    ASSERT_TRUE(runUntil([&] { return socket->finished(); })) << c.path;
    // Exactly one entry: the handler is asked once per challenge and not again after its answer
    // was accepted or declined.
    EXPECT_EQ(socket->realms, std::vector<std::string>{"vault"}) << c.path;
    EXPECT_EQ(socket->status, c.status) << c.path;
    EXPECT_EQ(socket->content, c.body) << c.path;
    EXPECT_EQ(socket->events.front(), "headers " + std::to_string(c.status)) << "a challenge answered is not reported";
    const auto request = server.requests().back();
    EXPECT_EQ(request.find("Authorization: Basic dXNlcjpwdw==") != std::string::npos, c.credentialsSent) << request;
  }
}

TEST_F(NetHTTPSocketTest, CredentialsInTheAddressStayWithItsHost) {
  HttpServer hop("{\"/hop\": {\"redirect\": \"http://localhost:" + std::to_string(server.port()) + "/ok\"}}");
  const auto socket = fetch("http://user:pw@127.0.0.1:" + std::to_string(hop.port()) + "/hop");
  EXPECT_EQ(socket->content, "hello");
  // One request is enough, so the credentials went along at once and were not held back for a
  // challenge. ASSERT, because the next line indexes the log.
  ASSERT_EQ(hop.requests().size(), 1u);
  EXPECT_NE(hop.requests()[0].find("Authorization: Basic"), std::string::npos);
  EXPECT_EQ(server.requests().back().find("Authorization"), std::string::npos) << server.requests().back();
}

TEST_F(NetHTTPSocketTest, DisconnectAndResendDropTheRunningExchange) {
  auto dropped = std::make_shared<Recorder>();
  dropped->Send("GET", server.url("/slow"));
  dropped->Disconnect();

  auto replaced = std::make_shared<Recorder>();
  replaced->Send("GET", server.url("/slow"));
  // A Send on a busy socket replaces the exchange that is running, so only the /ok answer may be
  // reported.
  replaced->Send("GET", server.url("/ok"));
  ASSERT_TRUE(runUntil([&] { return replaced->finished(); }));
  // /slow answers after 0.3 s, so a further 0.6 s gives both dropped answers time to show up if
  // they were still being followed.
  http_test::runFor(0.6);
  EXPECT_TRUE(dropped->events.empty());
  // The headers, progress and page of /ok alone.
  EXPECT_EQ(replaced->events.size(), 3u);
  EXPECT_EQ(replaced->content, "hello");
}

TEST_F(NetHTTPSocketTest, SocketKeepsItselfAliveUntilItsLastEvent) {
  std::vector<std::string> seen;
  {
    // The block's end drops the test's only reference while the answer is still 0.3 s away, so the
    // event can come only if the socket holds itself until then. `seen` is declared outside
    // because the handler runs after the block.
    auto socket = std::make_shared<Net::HTTPSocket>();
    socket->On.PageReceived = [&](Net::HTTPSocket&, const std::string&, int status, const std::string& content) {
      seen.push_back(std::to_string(status) + " " + content);
    };
    socket->Send("GET", server.url("/slow"));
  }
  ASSERT_TRUE(runUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, std::vector<std::string>{"200 slow"});
}

TEST_F(NetHTTPSocketTest, ThrowingHandlerReachesTheUnhandledHandlerAndTheSocketGoesOn) {
  std::vector<std::string> unhandled;
  const auto previous = objc::setUnhandledHandler([&](std::exception_ptr failure) {
    // An exception_ptr gives no direct access to its message, so it is thrown again here to read
    // it.
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      unhandled.push_back(e.what());
    }
  });
  auto socket = std::make_shared<Net::HTTPSocket>();
  int pages = 0;
  socket->On.PageReceived = [&](Net::HTTPSocket&, const std::string&, int, const std::string&) {
    // Counted before the throw, so the wait for the first page ends even though the handler fails.
    if (++pages == 1) throw std::runtime_error("handler failed");
  };
  socket->Send("GET", server.url("/ok"));
  runUntil([&] { return pages == 1; });
  socket->Send("GET", server.url("/ok"));
  runUntil([&] { return pages == 2; });
  // Put back before `unhandled`, which the lambda refers to, goes out of scope. The waits above
  // ignore their results; a page that never came shows in the final count.
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, std::vector<std::string>{"handler failed"});
  EXPECT_EQ(pages, 2);
}

TEST_F(NetHTTPSocketTest, FiftyConcurrentRequestsOnOneLoop) {
  std::vector<std::shared_ptr<Recorder>> sockets;
  const auto start = http_test::Clock::now();
  for (int i = 0; i < 50; ++i) {
    sockets.push_back(std::make_shared<Recorder>());
    // Odd numbers take the answer delayed by 1 s and even ones the 300,000 bytes, 25 of each.
    // Waiting and busy transfers are thus mixed on the one loop.
    sockets.back()->Send("GET", server.url(i % 2 ? "/slower" : "/big"));
  }
  ASSERT_TRUE(runUntil([&] {
    return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) { return s->finished(); });
  }, 30));
  // One after another, the delays alone would add up to 25 s, so finishing within 12 s is possible
  // only if the exchanges overlap.
  EXPECT_LT(http_test::secondsSince(start), 12.0) << "twenty-five answers delayed 1 s each came concurrently";
  for (int i = 0; i < 50; ++i) {
    // Each socket must have its own full sequence and the body of its own route, so events
    // delivered to the wrong socket would show.
    const std::vector<std::string> expected{"headers 200", "progress", "page 200"};
    EXPECT_EQ(sockets[i]->events, expected) << i;
    EXPECT_EQ(sockets[i]->content.size(), i % 2 ? 4u : 300000u) << i;
  }
}

}  // namespace
