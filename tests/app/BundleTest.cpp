/*
 * Checks the built bundle from outside: its property list is read as text, and its program is
 * started as a child process and stopped again.
 */
#include "tests/app/AppDomain.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

const std::string bundle = GULLRAKE_BUNDLE_DIR;

TEST(Bundle, HoldsInfoWithTheIdentifier) {
  std::ifstream info(bundle + "/Resources/Info-gnustep.plist");
  ASSERT_TRUE(info.good());
  std::stringstream text;
  text << info.rdbuf();
  EXPECT_NE(text.str().find("<string>com.kestly.gullrake</string>"), std::string::npos);
  // The donation form's query keys in their order, the button's code last; the site's own path.
  EXPECT_NE(text.str().find("/cgi-bin/webscr?cmd=_donations&amp;business=donations%40kestly.com&amp;lc=GB&amp;"
                            "item_name=Support%20Gullrake%20development&amp;currency_code=EUR&amp;bn=PP-DonationsBF<"),
            std::string::npos);
  EXPECT_NE(text.str().find("<string>https://www.kestly.com/gullrake</string>"), std::string::npos);
}

TEST(Bundle, StartsAndQuitsCleanlyOnSigterm) {
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  // Written before the child starts, since the program reads its preferences in its own process.
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  testing_support::ChildProcess app({bundle + "/Gullrake"});
  // Waiting for this line makes sure that the signal meets a program that is up.
  EXPECT_EQ(app.readLine(30), "Gullrake started");
  int status = app.stop();
  // The exit status means something only after a normal exit; a death by signal fails here and
  // prints the raw status.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
