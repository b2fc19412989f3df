/*
 * Checks the socket that works from the event loop: pages, downloads into files, redirects,
 * replaced requests and errors. Get only starts a request. Its outcome comes later through
 * PageReceived, FileReceived or On.Error while runUntil or runFor turns the loop, so the tests
 * start a request, run the loop until something is recorded and then look at the record.
 */
#include "platform/framework/files/FolderItem.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/update/TestFolder.h"
#include "update/HTTPSocketAsync.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using testing_support::HttpServer;

// One PageReceived event, kept by value so that it can be examined after the handler has returned.
struct Page {
  std::string url;
  int status = 0;
  std::string content;
  bool utf8 = false;
};

// The pages a socket reports, in order.
std::vector<Page>& record(Tide::HTTPSocketAsync& socket, std::vector<Page>& pages) {
  // The handler holds a reference to the vector, so the vector must still exist whenever the event
  // loop can deliver a page.
  socket.Events.PageReceived = [&pages](Tide::HTTPSocketAsync&, const std::string& url, int status,
                                        const std::string& content, bool utf8) {
    pages.push_back({url, status, content, utf8});
  };
  return pages;
}

TEST(HTTPSocketAsync, ASecondGetDropsTheFirst) {
  HttpServer server(R"({"/slow": {"delay": 1, "body": "first"}, "/fast": {"body": "second"},
                        "/fence": {"delay": 2, "body": "fence"}})");
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  std::vector<Page> pages;
  record(*socket, pages);
  socket->Get(server.url("/slow"));
  // Started while the slow request is still waiting for its answer. A socket serves one request at
  // a time, and the new one replaces the old.
  socket->Get(server.url("/fast"));
  ASSERT_TRUE(http_test::runUntil([&] { return !pages.empty(); }));
  // A later and slower request on another socket: by its answer the dropped one would have come.
  auto fence = std::make_shared<Tide::HTTPSocketAsync>();
  std::vector<Page> fenced;
  record(*fence, fenced);
  fence->Get(server.url("/fence"));
  ASSERT_TRUE(http_test::runUntil([&] { return !fenced.empty(); }));
  // Counted only after the fence has answered. Checked right after the fast page, a late answer
  // from the first request would go unnoticed.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].content, "second");
}

// A download into a place that cannot be written fails as every download does: through the Error
// event from the event loop, not at once; a Disconnect before it keeps it unreported.
TEST(HTTPSocketAsync, ADownloadThatCannotBeWrittenFailsThroughTheErrorEvent) {
  const update_testing::TestFolder folder;
  HttpServer server(R"({"/file": {"body": "bytes"}})");
  // The parent folder "absent" is not created, so the target file cannot be opened for writing.
  const auto nowhere = std::make_shared<FolderItem>(folder.Make("gone") / "absent" / "file");
  for (const bool disconnected : {false, true}) {
    auto socket = std::make_shared<Tide::HTTPSocketAsync>();
    std::vector<std::string> errors;
    socket->On.Error = [&](Net::HTTPSocket&, const RuntimeException& error) { errors.push_back(error.Message()); };
    EXPECT_NO_THROW(socket->Get(server.url("/file"), nowhere));
    // The loop has not run yet, so an error seen here would have been raised from within Get,
    // before a caller expects it.
    EXPECT_TRUE(errors.empty()) << "reported before Get returned";
    if (disconnected) {
      socket->Disconnect();
      // The loop has to turn for a while, since a pending error could not arrive without it and
      // the check below would hold for no reason.
      http_test::runFor(0.2);
      EXPECT_TRUE(errors.empty()) << "reported after Disconnect";
      continue;
    }
    ASSERT_TRUE(http_test::runUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors.front().find("cannot be written"), std::string::npos) << errors.front();
  }
}

TEST(HTTPSocketAsync, EveryRequestValidatesCertificatesKeepsHttpsAndAsksForAFreshAnswer) {
  HttpServer server(R"({"/page": {"body": "text"}})");
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  std::vector<Page> pages;
  record(*socket, pages);
  // Both protections are switched off and a header is set before the request. Get must restore the
  // first two and drop the last, whatever state the owner left the socket in.
  socket->ValidateCertificates = false;
  socket->SecureRedirectsOnly = false;
  socket->RequestHeader("X-Old", "1");
  socket->Get(server.url("/page"));
  // Read right after Get and before the loop runs: the settings are restored when the request is
  // started, not when it is answered.
  EXPECT_TRUE(socket->ValidateCertificates);
  EXPECT_TRUE(socket->SecureRedirectsOnly) << "a redirect may not lower the scheme";
  ASSERT_TRUE(http_test::runUntil([&] { return !pages.empty(); }));
  const std::string request = server.requests().at(0);
  EXPECT_NE(request.find("Cache-Control: private, no-cache, max-age=0"), std::string::npos);
  EXPECT_NE(request.find("Pragma: no-cache"), std::string::npos);
  EXPECT_EQ(request.find("X-Old"), std::string::npos);
}

TEST(HTTPSocketAsync, PagesComeWithTheirBytesAndWhetherTheyAreText) {
  const update_testing::TestFolder test;
  const auto folder = test.Make("pages");
  // The length is given because the data contains zero bytes, at which a plain C string would end:
  // 8 bytes of signature, 4 of length, 4 of type and 2 more make 18. 0x89 cannot begin a UTF-8
  // character, so the content does not count as text.
  const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
  std::ofstream(folder / "picture.png", std::ios::binary) << picture;
  HttpServer server(R"({"/picture": {"file": ")" + (folder / "picture.png").string() + R"("},
      "/text": {"body": "Grüße"}, "/missing": {"status": 404, "body": "not here"}})");
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  std::vector<Page> pages;
  record(*socket, pages);
  for (const char* path : {"/picture", "/text", "/missing"}) {
    const auto before = pages.size();
    socket->Get(server.url(path));
    // Each page is awaited before the next Get, which would otherwise drop the request under way.
    // It also fixes the order of the indexes used below.
    ASSERT_TRUE(http_test::runUntil([&] { return pages.size() > before; })) << path;
  }
  EXPECT_EQ(pages[0].content, picture);
  EXPECT_FALSE(pages[0].utf8);
  EXPECT_EQ(pages[1].content, "Grüße");
  EXPECT_TRUE(pages[1].utf8);
  // An HTTP error status is still a page, delivered with its content through PageReceived and not
  // through On.Error.
  EXPECT_EQ(pages[2].status, 404);
  EXPECT_EQ(pages[2].content, "not here");
}

TEST(HTTPSocketAsync, DownloadsIntoTheGivenFile) {
  const update_testing::TestFolder test;
  const auto folder = test.Make("downloads");
  HttpServer server(R"({"/archive.zip": {"size": 5000}})");
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  std::shared_ptr<FolderItem> received;
  int status = 0;
  socket->Events.FileReceived = [&](Tide::HTTPSocketAsync&, const std::string&, int answered,
                                    const std::shared_ptr<FolderItem>& file) {
    status = answered;
    received = file;
  };
  const auto target = std::make_shared<FolderItem>(folder / "archive.zip");
  // With a target file the answer is reported by FileReceived, and the bytes are in that file when
  // the event comes.
  socket->Get(server.url("/archive.zip"), target);
  ASSERT_TRUE(http_test::runUntil([&] { return received != nullptr; }));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(received->NativePath(), target->NativePath());
  EXPECT_EQ(received->Length(), 5000);
}

TEST(HTTPSocketAsync, FollowsAFewRedirectsToHttpOnly) {
  HttpServer server(R"({"/r1": {"redirect": "/r2"}, "/r2": {"redirect": "/r3"}, "/r3": {"redirect": "/r4"},
      "/r4": {"redirect": "/r5"}, "/r5": {"redirect": "/r6"}, "/r6": {"redirect": "/page"}, "/page": {"body": "end"},
      "/file": {"redirect": "file:///etc/hostname"}})");
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  std::vector<Page> pages;
  record(*socket, pages);
  int errors = 0;
  socket->On.Error = [&](Net::HTTPSocket&, const RuntimeException&) { ++errors; };
  // From /r2 there are five redirects, to /r3, /r4, /r5, /r6 and /page, and the page arrives. From
  // /r1 there are six, one too many. The single redirect of /file fails because of its scheme.
  const std::pair<const char*, bool> cases[] = {{"/r2", true}, {"/r1", false}, {"/file", false}};
  for (const auto& [path, arrives] : cases) {
    const std::size_t pagesBefore = pages.size();
    const int errorsBefore = errors;
    socket->Get(server.url(path));
    // Waits for either outcome, so that a wrong one fails the comparison below at once instead of
    // running into the time limit.
    ASSERT_TRUE(http_test::runUntil([&] { return pages.size() > pagesBefore || errors > errorsBefore; })) << path;
    EXPECT_EQ(pages.size() > pagesBefore, arrives) << path;
    if (arrives) {
      EXPECT_EQ(pages.back().content, "end");
    }
  }
}

TEST(HTTPSocketAsync, TransportErrorsReachTheOwnersErrorHandler) {
  auto socket = std::make_shared<Tide::HTTPSocketAsync>();
  int errors = 0;
  socket->On.Error = [&](Net::HTTPSocket&, const RuntimeException&) { ++errors; };
  socket->Get(http_test::refusedURL());
  ASSERT_TRUE(http_test::runUntil([&] { return errors > 0; }));
  // The refused connection is reported once, not once for each stage that notices it.
  EXPECT_EQ(errors, 1);
}

}  // namespace
