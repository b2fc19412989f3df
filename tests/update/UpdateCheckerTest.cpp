/*
 * Runs update checks, mainly against a scripted local HTTP server, and judges them by the
 * checker's result code, the requests the server recorded and the text last logged. The usual path
 * is to set the address and options on a checker from makeChecker(), call Execute() and then read
 * Result(). Good packets are signed with the fixture's key_; other bodies count as damaged. A test
 * that expects a dialog queues the button press before it calls Execute().
 */
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/loop/Timer.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Unprivileged.h"
#include "tests/update/CheckerTesting.h"
#include "tests/update/UpdateFixtures.h"
#include "update/TideException.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

using testing_support::HttpServer;
using Tide::UpdateChecker;
using update_testing::Record;

class Checker : public update_testing::CheckerTest {};

TEST_F(Checker, ANewCheckerHasNotChecked) {
  EXPECT_EQ(makeChecker()->Result(), UpdateChecker::NotChecked);
  EXPECT_FALSE(makeChecker()->DryRun());
}

TEST_F(Checker, AnOpenUpdateWindowStopsTheCheckBeforeAnything) {
  // The feed is valid and reachable, so the empty request list at the end shows that the check
  // stopped by itself and not for want of a server.
  HttpServer server("{" + route("/feed", key_.Packet("[]")) + "}");
  auto checker = makeChecker();
  checker->UpdateURL = server.url("/feed");
  checker->TestUpdate("[]");
  windowOpen_ = true;
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::AlreadyInProgress);
  // The refused check does not use up the dry run: the flag that TestUpdate() set is still there.
  EXPECT_TRUE(checker->DryRun());
  checker->TestUpdate("[" + Record("2.0") + "]");
  EXPECT_EQ(checker->Result(), UpdateChecker::AlreadyInProgress);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(windowCalls_, 0);
}

TEST_F(Checker, ABlankAddressIsAnError) {
  auto checker = makeChecker();
  checker->TestUpdate("[]");
  checker->UpdateURL = " \t ";
  try {
    checker->Execute();
    ADD_FAILURE() << "no error";
  } catch (const Tide::TideException& error) {
    EXPECT_EQ(error.Message(), "The update URL is missing.");
    EXPECT_EQ(error.Stack().back(), "Tide.UpdateChecker.Precheck");
  }
  EXPECT_EQ(checker->Result(), UpdateChecker::NoUpdates);  // left as the dry run set it
  // Execute() clears the dry-run flag even when it ends in an exception, unlike the refusal for an
  // open window, which leaves it set.
  EXPECT_FALSE(checker->DryRun());
}

TEST_F(Checker, FollowsRedirectsOnceThenFetches) {
  HttpServer server(R"({"/start": {"redirect": "/moved"}, "/moved": {"redirect": "/feed"}, )" +
                    route("/feed", key_.Packet("[" + Record("2.0") + "]")) + "}");
  auto checker = makeChecker();
  // The address is padded on both sides, so the server is reached only if the blanks are dropped
  // first.
  checker->UpdateURL = "  " + server.url("/start") + " ";
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::UpdatesAvailable);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 4u);
  // With position 0, rfind can match only at the very start, so each line asks whether the request
  // begins with that method and path. Three HEADs walk from start to moved to feed, and the one
  // GET goes straight to the last address.
  EXPECT_EQ(requests[0].rfind("HEAD\t/start", 0), 0u);
  EXPECT_EQ(requests[1].rfind("HEAD\t/moved", 0), 0u);
  EXPECT_EQ(requests[2].rfind("HEAD\t/feed", 0), 0u);
  EXPECT_EQ(requests[3].rfind("GET\t/feed", 0), 0u);
}

TEST_F(Checker, AFeedThatIsNotThereEndsWithoutADialog) {
  // The address itself answers; only the target of its redirect has no route.
  HttpServer server(R"({"/start": {"redirect": "/nothing"}})");
  auto checker = makeChecker();
  checker->AllowedInteraction = 65535;  // a dialog would wait for a press that never comes
  checker->UpdateURL = server.url("/start");
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::FeedNotFound);
}

TEST_F(Checker, WithoutDialogsADamagedPacketEndsTheCheck) {
  // Shaped like a real packet, but the signature is a single byte where a 2048-bit key gives 256,
  // so it cannot verify.
  HttpServer server(R"({"/feed": {"body": "TIDE 00\n[]"}})");
  auto checker = makeChecker();
  checker->AllowedInteraction = 0;
  checker->UpdateURL = server.url("/feed");
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater);
  EXPECT_EQ(server.requests().size(), 2u);  // the redirect lookup and one fetch
}

// While the application's check waits for a server that does not answer, the event loop runs: a
// timer set to fire on the next pass fires during the wait, and a second check it starts is
// refused at once.
TEST_F(Checker, TheEventLoopRunsWhileTheCheckWaitsForTheServer) {
  const Application app;
  HttpServer server(R"({"/feed": {"body": "never read", "delay": 60}})");
  auto checker = makeChecker();
  checker->AllowedInteraction = 0;
  // Without the redirect lookup the fetch is the only request. The count of one at the end
  // therefore also shows that the refused second check sent nothing.
  checker->AllowRedirection = false;
  checker->UpdateURL = server.url("/feed");
  bool running = false, fired = false;
  int during = UpdateChecker::NotChecked;
  Timer timer;
  timer.Period(0);
  // `running` is true only around the outer Execute(), so `fired` tells whether the timer went off
  // inside it and not before or after. The nested result has to be copied here, because the outer
  // check replaces it with its own when it ends.
  timer.Action = [&] {
    fired = running;
    checker->Execute();
    during = checker->Result();
  };
  timer.Mode(Timer::Modes::Single);
  running = true;
  checker->Execute();
  running = false;
  timer.Mode(Timer::Modes::Off);
  EXPECT_TRUE(fired) << "no event was handled during the check";
  EXPECT_EQ(during, UpdateChecker::AlreadyInProgress) << "a second check was started inside the first";
  EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater);
  EXPECT_EQ(server.requests().size(), 1u);
}

// What the error dialog explains when no update information came (logged as the dialog shows it).
TEST_F(Checker, WhenNothingComesTheErrorSaysWhy) {
  const std::string nothing = "No update data was available. ";
  HttpServer server(R"({"/broken": {"status": 500, "body": "oops"}, "/huge": {"size": 17000000}})");
  // This certificate is not among the system's trusted ones, so the connection breaks off in the
  // TLS handshake, before any HTTP request is sent.
  auto secure = HttpServer::Secure("{" + route("/feed", key_.Packet("[]")) + "}");
  struct Case {
    std::string url, explained;
  };
  for (const Case& c : {Case{server.url("/broken"), nothing + "The server answered with HTTP status 500."},
                        Case{server.url("/huge"), nothing + "The update information is larger than it may be."},
                        Case{secure.url("/feed"), nothing + "The server\u2019s certificate is not trusted by this system."},
                        Case{http_test::refusedURL() + "feed", nothing + "Could not connect to the server."}}) {
    // A new checker for each case keeps the result of one from passing for the result of the next.
    auto checker = makeChecker();
    checker->AllowedInteraction = 0;
    checker->UpdateURL = c.url;
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater) << c.url;
    EXPECT_NE(lastLogged().find("Tide.UpdateChecker: " + c.explained), std::string::npos) << lastLogged();
  }
  EXPECT_TRUE(secure.requests().empty()) << "nothing is sent to a server that is not trusted";
}

class CheckerInAFreshProcess : public update_testing::CheckerTest {};

// An https address that redirects to http is refused, whether the redirects are looked up first or
// the fetch meets the redirect itself, and the error says so. The check runs in a process of its
// own, which trusts the secure test server from its first secure request on.
TEST_F(CheckerInAFreshProcess, ARedirectFromHttpsToHttpIsRefusedAndTheErrorSaysWhy) {
  // The probing mount is a temporary that is gone again before the next statement; it only tells
  // whether mounting works.
  if (!testing_support::PrivateMount(folder_.Root()).mounted()) GTEST_SKIP() << "this process may not mount";
  // Only the process in which this returns true goes on; in the other the test ends here.
  if (!testing_support::inAFreshProcess()) return;
  HttpServer plain("{" + route("/feed", key_.Packet("[]")) + "}");
  // The plain server has to exist first, because its address is written into this server's
  // redirect.
  auto secure = HttpServer::Secure(R"({"/down": {"redirect": ")" + plain.url("/feed") + R"("},
      "/feed": {"body": )" + update_testing::JSONQuoted(key_.Packet("[]")) + "}}");
  // Lays the test server's certificate over the system's list of trusted ones. The object has a
  // name so that the mount lasts until the test ends; a temporary would be undone at once.
  const testing_support::PrivateMount trusted("/etc/ssl/certs/ca-certificates.crt",
                                              testing_support::PrivateMount::Bind{secure.certificate()});
  ASSERT_TRUE(trusted.mounted());
  auto checker = makeChecker();
  checker->AllowedInteraction = 0;
  checker->UpdateURL = secure.url("/feed");
  checker->Execute();
  // A control run: once the secure server is known to be trusted, the errors below cannot come
  // from its certificate.
  ASSERT_EQ(checker->Result(), UpdateChecker::NoUpdates) << "the secure server is trusted: " << lastLogged();
  // With true the redirect is met in the lookup, with false in the fetch itself.
  for (const bool resolved : {true, false}) {
    checker->AllowRedirection = resolved;
    checker->UpdateURL = secure.url("/down");
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater) << resolved;
    EXPECT_NE(lastLogged().find("Tide.UpdateChecker: No update data was available. The server redirected to an "
                                "insecure address, which was refused."),
              std::string::npos)
        << lastLogged();
  }
  EXPECT_TRUE(plain.requests().empty()) << "nothing is asked of the plain server";
}

TEST_F(Checker, TryAgainFetchesAgainFromTheResolvedAddress) {
  // The three /feed bodies are used up one per request, the HEAD included. The lookup takes the
  // first, the first GET gets the second and fails, and the GET after Try Again gets the signed
  // packet.
  HttpServer server(R"({"/start": {"redirect": "/feed"}, "/feed": [{"body": "damaged"}, {"body": "damaged"}, {"body": )" +
                    update_testing::JSONQuoted(key_.Packet("[" + Record("2.0") + "]")) + "}]}");
  auto checker = makeChecker();
  checker->AllowedInteraction = UpdateChecker::InteractionErrorDialog | UpdateChecker::InteractionUpdateWindow;
  checker->UpdateURL = server.url("/start");
  // Queued before Execute(), which does not return while the dialog waits for a button.
  gui_testing::pressLater("Try Again");
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::UpdatesAvailable);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 4u);  // the redirects are looked up once
  EXPECT_EQ(requests[1].rfind("HEAD\t/feed", 0), 0u);
  EXPECT_EQ(requests[2].rfind("GET\t/feed", 0), 0u);
  EXPECT_EQ(requests[3].rfind("GET\t/feed", 0), 0u);
}

TEST_F(Checker, LaterEndsTheCheck) {
  HttpServer server(R"({"/feed": {"body": "damaged"}})");
  auto checker = makeChecker();
  checker->AllowedInteraction = UpdateChecker::InteractionErrorDialog;
  checker->UpdateURL = server.url("/feed");
  // The route gives the damaged body to every request, so another try could not succeed and the
  // check has to end through this button.
  gui_testing::pressLater("Later");
  checker->Execute();
  EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater);
}

TEST_F(Checker, SlowServersEndWithinTheCap) {
  // One path falls silent and the other keeps sending a little at a time, so a limit that started
  // afresh with each piece received would not end the second.
  HttpServer server(R"({"/stalled": {"stall": 60, "body": "x"}, "/dripping": {"drip": 0.5, "size": 200}})");
  for (const char* path : {"/stalled", "/dripping"}) {
    auto checker = makeChecker();
    checker->AllowRedirection = false;
    checker->RequestTimeLimit = 3;
    checker->UpdateURL = server.url(path);
    const auto start = std::chrono::steady_clock::now();
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater) << path;
    // Ten times the limit set above, which leaves room for a slow machine and still fails if the
    // check waits for the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << path;
  }
}

TEST_F(Checker, NeedsToWriteTheBundleAndWhatItHolds) {
  HttpServer server("{" + route("/feed", key_.Packet("[]")) + "}");
  // Root is not held back by permission bits, so the refusals below show only for an ordinary
  // user. The bundle and the support folder are made anew inside that user's folder.
  const testing_support::Unprivileged user;
  user.run([&] {
    bundle_ = update_testing::UseBundleOfVersion("1.0", user.folder());
    prefs_ = user.folder() / "support";
    std::filesystem::create_directory(prefs_);
    const auto parent = bundle_.parent_path();
    std::filesystem::create_directories(bundle_ / "Resources/deep");
    const auto locked = bundle_ / "Resources/deep/locked";
    std::ofstream(locked) << "x";
    // One read-only file deep in the bundle is enough to refuse the check.
    chmod(locked.c_str(), 0444);
    auto checker = makeChecker();
    checker->UpdateURL = server.url("/feed");
    checker->TestUpdate("[]");
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::NoWritePermission);
    EXPECT_TRUE(checker->DryRun());
    chmod(locked.c_str(), 0644);
    // The file is writable again, so only the folder around the bundle is locked now. Replacing
    // the bundle means changing that folder's entries, which mode 0555 forbids.
    chmod(parent.c_str(), 0555);
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::NoWritePermission);
    chmod(parent.c_str(), 0755);
    // With both obstacles gone the check runs, and only now is the dry-run flag cleared.
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::NoUpdates);
    EXPECT_FALSE(checker->DryRun());
  });
  EXPECT_EQ(server.requests().size(), 2u);  // only the last check fetched
}

TEST_F(Checker, WithoutTheInstallersToolsThisSystemIsNotSupported) {
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string path = std::getenv("PATH");
  EXPECT_TRUE(UpdateChecker::OSIsSupported());
  const auto installerTools = folder_.Make("installer-tools");
  // These scripts do nothing; they only have to be found as executables while PATH names this
  // folder alone.
  for (const char* tool : {"bash", "flock"}) update_testing::WriteFile(installerTools / tool, "#!/bin/sh\n", 0755);
  setenv("PATH", installerTools.c_str(), 1);
  const bool supportedWithTheInstallersTools = UpdateChecker::OSIsSupported();
  setenv("PATH", folder_.Make("no-tools").c_str(), 1);
  auto checker = makeChecker();
  // Filled in so that a missing address cannot be what ends the check.
  checker->UpdateURL = "http://127.0.0.1:1/feed";
  checker->Execute();
  const bool supported = UpdateChecker::OSIsSupported();
  // PATH belongs to the whole process, so the outcomes are kept in variables and it is put back
  // before they are judged.
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(supportedWithTheInstallersTools) << "bash and flock are all the installer runs by name";
  EXPECT_FALSE(supported);
  EXPECT_EQ(checker->Result(), UpdateChecker::OSNotSupported);
}

}  // namespace
