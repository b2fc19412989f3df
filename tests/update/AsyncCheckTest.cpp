/*
 * Runs the update checker's asynchronous path against a local HTTP server. A test sets the
 * checker's address and allowed dialogs, calls ExecuteAsync() and then runs the event loop,
 * because the outcome and the completion callback arrive only there. The last test covers calls
 * that are turned down on the spot, before any request is sent.
 */
#include "platform/framework/runtime/Exceptions.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/update/CheckerTesting.h"
#include "update/TideException.h"

namespace {

using testing_support::HttpServer;
using Tide::UpdateChecker;
using update_testing::Record;

class AsyncCheck : public update_testing::CheckerTest {};

TEST_F(AsyncCheck, RaisesItsCompletionOnceWithTheOutcome) {
  HttpServer server("{" + route("/feed", key_.Packet("[" + Record("2.0") + "]")) + R"(, "/gone": {"status": 404}})");
  const std::pair<const char*, int> cases[] = {{"/feed", UpdateChecker::UpdatesAvailable},
                                               {"/gone", UpdateChecker::FeedNotFound}};
  for (const auto& [path, result] : cases) {
    auto checker = makeChecker();
    checker->AllowedInteraction = 65535;  // neither outcome shows a dialog
    checker->UpdateURL = server.url(path);
    int completions = 0;
    checker->ExecuteAsyncComplete = [&](UpdateChecker&) { ++completions; };
    checker->ExecuteAsync();
    // Read before the event loop has run, so the check can't have finished yet, however fast the
    // server is.
    EXPECT_EQ(checker->Result(), UpdateChecker::CheckRunning) << path;
    ASSERT_TRUE(http_test::runUntil([&] { return completions > 0; })) << path;
    EXPECT_EQ(checker->Result(), result) << path;
    // A later exchange as a fence: no second completion comes before it.
    auto fence = makeChecker();
    fence->UpdateURL = server.url("/gone");
    bool fenced = false;
    fence->ExecuteAsyncComplete = [&](UpdateChecker&) { fenced = true; };
    fence->ExecuteAsync();
    ASSERT_TRUE(http_test::runUntil([&] { return fenced; }));
    EXPECT_EQ(completions, 1) << path;
  }
}

TEST_F(AsyncCheck, ASocketErrorIsKeptInLastError) {
  auto checker = makeChecker();
  checker->AllowedInteraction = 0;
  checker->UpdateURL = http_test::refusedURL();
  int completions = 0;
  checker->ExecuteAsyncComplete = [&](UpdateChecker&) { ++completions; };
  checker->ExecuteAsync();
  ASSERT_TRUE(http_test::runUntil([&] { return completions > 0; }));
  EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater);
  ASSERT_TRUE(checker->LastError);
  EXPECT_FALSE(checker->LastError->Message().empty());
  // The cast succeeds only if the error kept its own class; a copy made as the base exception
  // would give null.
  EXPECT_NE(dynamic_cast<const NetworkException*>(checker->LastError.get()), nullptr) << "kept as the socket's kind";
  checker->UpdateURL = "";
  EXPECT_THROW(checker->ExecuteAsync(), Tide::TideException);
  EXPECT_FALSE(checker->LastError);  // cleared before the address was found blank
}

TEST_F(AsyncCheck, TryAgainSendsANewRequest) {
  // The feed answers from a list: damaged data first, then a valid empty one, so only a second
  // request can end in NoUpdates.
  HttpServer server(R"({"/feed": [{"body": "damaged"}, {"body": )" + update_testing::JSONQuoted(key_.Packet("[]")) + "}]}");
  auto checker = makeChecker();
  checker->AllowedInteraction = UpdateChecker::InteractionErrorDialog;
  checker->UpdateURL = server.url("/feed");
  int completions = 0;
  checker->ExecuteAsyncComplete = [&](UpdateChecker&) { ++completions; };
  // Arranged before the check starts, because the error dialog comes up while the loop below is
  // running and has to be answered from there.
  gui_testing::pressLater("Try Again");
  checker->ExecuteAsync();
  ASSERT_TRUE(http_test::runUntil([&] { return completions > 0; }));
  EXPECT_EQ(checker->Result(), UpdateChecker::NoUpdates);
  // The failed first try must not complete on its own: two requests, but one completion.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(AsyncCheck, RequiresRedirectionAndAClosedWindow) {
  HttpServer server("{" + route("/feed", key_.Packet("[]")) + "}");
  auto checker = makeChecker();
  checker->UpdateURL = server.url("/feed");
  checker->AllowRedirection = false;
  // Gives the refused call something to clear, which DryRun() shows after the exception.
  checker->TestUpdate("[]");
  try {
    checker->ExecuteAsync();
    ADD_FAILURE() << "no error";
  } catch (const Tide::TideException& error) {
    EXPECT_EQ(error.Message(), "AllowRedirection must be set to True when using asynchrous operations");
    EXPECT_EQ(error.Stack().back(), "Tide.UpdateChecker.FetchAsync");
  }
  EXPECT_FALSE(checker->DryRun());  // the checks ran first
  checker->AllowRedirection = true;
  windowOpen_ = true;
  bool completed = false;
  checker->ExecuteAsyncComplete = [&](UpdateChecker&) { completed = true; };
  checker->ExecuteAsync();
  // No event loop runs here, as this result is set during the call itself, with neither a
  // completion nor a request.
  EXPECT_EQ(checker->Result(), UpdateChecker::AlreadyInProgress);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
