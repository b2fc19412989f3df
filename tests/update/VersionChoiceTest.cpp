/*
 * Checks which records of a feed the checker offers to a program of version 1.0, and with what
 * result. Records are signed, served under one address a case and fetched by a new checker, whose
 * settings a case may change first. The fixture notes the versions shown and the number of window
 * calls. Unreadable data and the dry run, which needs no server, have tests of their own.
 */
#include "tests/update/CheckerTesting.h"

#include <functional>

namespace {

using testing_support::HttpServer;
using Tide::UpdateChecker;
using update_testing::Record;

class VersionChoice : public update_testing::CheckerTest {};

// Runs against version 1.0: the records of each case are served signed and checked once.
TEST_F(VersionChoice, OffersNewerVersionsForThisSystem) {
  // Each of these four records lacks one thing an offer needs: an archive for Linux, a digest, an
  // http address or an executable name. All are version 2.0, so age is not what rules them out.
  const std::string macOnly =
      R"({"Security Token":"t","AppName":"G","Version":"2.0","MacBinary":{"URL":"https://x/a.zip","Hash":"h"}})";
  const std::string noHash =
      R"({"Security Token":"t","Version":"2.0","LinuxBinary64bit":{"URL":"https://x/a.zip","ExecutableName":"G"}})";
  const std::string fileAddress =
      R"({"Security Token":"t","Version":"2.0","LinuxBinary64bit":{"URL":"file:///etc/a.zip","Hash":"h","ExecutableName":"G"}})";
  const std::string noExecutable =
      R"({"Security Token":"t","Version":"2.0","LinuxBinary64bit":{"URL":"https://x/a.zip","Hash":"h"}})";
  struct Case {
    const char* name;
    std::string records;
    std::function<void(UpdateChecker&)> configure;
    int result;
    std::vector<std::string> shown;
  };
  auto none = [](UpdateChecker&) {};
  auto ignore2 = [](UpdateChecker& checker) { checker.IgnoreVersion("2.0"); };
  // A beta passes with AllowedStage 2 but not with 3. A minimum of 1.5 is above the running 1.0,
  // so the update is required and shown even though 2.0 is ignored; a minimum of 1.0 is met and
  // leaves an ordinary offer. Versions are neither sorted nor freed of repeats. With
  // AllowedInteraction 0 the result is still reported, but no window opens.
  const Case cases[] = {
      {"empty", "", none, UpdateChecker::NoUpdates, {}},
      {"the running version", Record("1.0"), none, UpdateChecker::NoUpdates, {}},
      {"newer by build number", Record("1.0 (1)"), none, UpdateChecker::UpdatesAvailable, {"1.0 (1)"}},
      {"older", Record("0.9"), none, UpdateChecker::NoUpdates, {}},
      {"beta below the allowed stage", Record("2.0b1"), [](UpdateChecker& c) { c.AllowedStage = 3; },
       UpdateChecker::NoUpdates, {}},
      {"beta allowed", Record("2.0b1"), [](UpdateChecker& c) { c.AllowedStage = 2; }, UpdateChecker::UpdatesAvailable,
       {"2.0b1"}},
      {"no archive for this system", macOnly, none, UpdateChecker::NoUpdates, {}},
      {"archive without digest", noHash, none, UpdateChecker::NoUpdates, {}},
      {"archive outside http", fileAddress, none, UpdateChecker::NoUpdates, {}},
      {"archive without executable", noExecutable, none, UpdateChecker::NoUpdates, {}},
      {"ignored", Record("2.0"), ignore2, UpdateChecker::UpdatesIgnored, {}},
      {"ignored, letter case aside", Record("2.0B1"), [](UpdateChecker& c) { c.IgnoreVersion("2.0b1"); },
       UpdateChecker::UpdatesIgnored, {}},
      {"ignore list not honoured", Record("2.0"),
       [](UpdateChecker& c) {
         c.IgnoreVersion("2.0");
         c.HonorIgnored = false;
       },
       UpdateChecker::UpdatesAvailable, {"2.0"}},
      {"required though ignored", Record("2.0", R"(,"MinimumRequiredVersion":"1.5")"), ignore2,
       UpdateChecker::RequiredUpdate, {"2.0"}},
      {"minimum met", Record("2.0", R"(,"MinimumRequiredVersion":"1.0")"), none, UpdateChecker::UpdatesAvailable,
       {"2.0"}},
      {"one ignored, one offered", Record("2.0") + "," + Record("2.1"), ignore2, UpdateChecker::UpdatesAvailable,
       {"2.1"}},
      {"every record in its order", Record("2.1") + "," + Record("2.0") + "," + Record("2.1"), none,
       UpdateChecker::UpdatesAvailable, {"2.1", "2.0", "2.1"}},
      {"no window allowed", Record("2.0", R"(,"MinimumRequiredVersion":"3.0")"),
       [](UpdateChecker& c) { c.AllowedInteraction = 0; }, UpdateChecker::RequiredUpdate, {}},
  };
  std::string routes = "{";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    routes += (i ? "," : "") + route("/feed" + std::to_string(i), key_.Packet("[" + cases[i].records + "]"));
  HttpServer server(routes + "}");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // Ignored versions are saved to this file at once. Left in place, the 2.0 ignored in one case
    // would be missing from the offers of the next, so it goes before the new checker is made.
    std::filesystem::remove(prefs_ / "Tide_Preferences");
    auto checker = makeChecker();
    c.configure(*checker);
    checker->UpdateURL = server.url("/feed" + std::to_string(i));
    windowCalls_ = 0;
    // A case without a window doesn't touch the list, which would still hold the versions of the
    // case before.
    shown_.clear();
    checker->Execute();
    EXPECT_EQ(checker->Result(), c.result) << c.name;
    EXPECT_EQ(shown_, c.shown) << c.name;
    // All versions go to the window in a single call: three records shown still count as 1.
    EXPECT_EQ(windowCalls_, c.shown.empty() ? 0 : 1) << c.name;
  }
}

TEST_F(VersionChoice, UnreadableDataFailsTheWholeCheck) {
  struct Case {
    const char* name;
    std::string data;
    std::string explanation;
  };
  // The first case puts a sound 2.0 before the bad record, and still nothing is offered. In the
  // last three only the common start of the message is compared, as the rest depends on the kind
  // of damage.
  const Case cases[] = {
      {"no security token", "[" + Record("2.0") + R"(,{"Version":"2.1"}])",
       "The update data cannot be read. - Missing security token"},
      {"empty security token", R"([{"Security Token":"","Version":"2.1"}])",
       "The update data cannot be read. - Missing security token"},
      {"bad version", "[" + Record("2.x") + "]",
       "The update data cannot be read. - Version is not properly formatted: 2.x"},
      {"not JSON", "[{]", "The update data cannot be read. - "},
      {"an object", "{}", "The update data cannot be read. - "},
      {"an element that is no object", R"([1])", "The update data cannot be read. - "},
  };
  std::string routes = "{";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    routes += (i ? "," : "") + route("/feed" + std::to_string(i), key_.Packet(cases[i].data));
  HttpServer server(routes + "}");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto checker = makeChecker();
    checker->UpdateURL = server.url("/feed" + std::to_string(i));
    checker->Execute();
    EXPECT_EQ(checker->Result(), UpdateChecker::ErrorTryLater) << cases[i].name;
    EXPECT_NE(lastLogged().find(cases[i].explanation), std::string::npos) << cases[i].name << ": " << lastLogged();
  }
  // Not reset in the loop, so this covers all the cases together.
  EXPECT_EQ(windowCalls_, 0);
}

TEST_F(VersionChoice, ADryRunOffersEveryRecordForThisSystem) {
  auto checker = makeChecker();
  EXPECT_FALSE(checker->DryRun());
  // The records go in directly, without packet or signature. Versions 0.5 and 1.0 are not newer
  // than the running 1.0, yet both are shown. The minimum of 0.1 has long been met but still makes
  // the update required, so in a dry run having a minimum is enough.
  checker->TestUpdate("[" + Record("0.5") + "," + Record("1.0", R"(,"MinimumRequiredVersion":"0.1")") + "]");
  EXPECT_TRUE(checker->DryRun());
  EXPECT_EQ(checker->Result(), UpdateChecker::RequiredUpdate);
  EXPECT_EQ(shown_, (std::vector<std::string>{"0.5", "1.0"}));
  // The result is worked out anew on each call: without a minimum it falls back to an ordinary
  // offer.
  checker->TestUpdate("[" + Record("0.5") + "]");
  EXPECT_EQ(checker->Result(), UpdateChecker::UpdatesAvailable);
}

}  // namespace
