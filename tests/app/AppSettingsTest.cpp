#include "app/AppSettings.h"

#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "platform/objc/Strings.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/AppVersion.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/files/SpecialFolder.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/gui/Window.h"
#include "tests/common/CentreScope.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Daemons.h"
#include "tests/support/FreshDefaults.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "ui/feedback/wndFeedback.h"
#include "update/TideUpdateWindow.h"
#include "update/UpdateChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// A settings file that cannot be read is set aside at start, where it is kept, and the user is told.
TEST(AppSettings, AnUnreadableSettingsFileIsKeptAsideAndTheUserIsTold) {
  id process = objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">());
  const auto file = testing_support::Sandbox::current().defaults() /
                    (objc::text(objc::send<id, "processName">(process)) + ".plist");
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer server;
  const common_test::CentreScope centre;
  NotificationCenter::Register();
  // Junk, and a file cut short where GNUstep's own parser would ask for SIZE_MAX bytes.
  const std::string cases[] = {"\x89PNG not settings",
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i]);
    const std::string aside = file.string() + (i == 0 ? ".bad" : ".bad-" + std::to_string(i + 1));
    std::ofstream(file, std::ios::binary) << cases[i];
    AppSettings::TellOfUnreadableSettings();
    auto call = server.nextCall();
    EXPECT_EQ(call->Value("summary").StringValue(), "Settings could not be read");
    EXPECT_NE(call->Value("body").StringValue().find(aside), std::string::npos);
    EXPECT_EQ(testing_support::readFile(aside), cases[i]);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  AppSettings::TellOfUnreadableSettings();
  EXPECT_EQ(NotificationCenter::m()->DeliveredNotifications().size(), std::size(cases)) << "nothing more to tell";
  for (const char* aside : {".bad", ".bad-2"}) std::filesystem::remove(file.string() + aside);
}

// A settings folder that cannot be written is told of at start, with the folder and the cause, and
// nothing is set aside.
TEST(AppSettings, ASettingsFolderThatCannotBeWrittenIsToldOf) {
  const auto folder = testing_support::Sandbox::current().defaults();
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer server;
  const common_test::CentreScope centre;
  NotificationCenter::Register();
  testing_support::PrivateMount readOnly(folder);
  if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";
  AppSettings::TellOfUnreadableSettings();
  auto call = server.nextCall();
  EXPECT_EQ(call->Value("summary").StringValue(), "Settings cannot be kept");
  EXPECT_NE(call->Value("body").StringValue().find(folder.string() + " cannot be written: Read-only file system."),
            std::string::npos)
      << call->Value("body").StringValue();
  EXPECT_EQ(NotificationCenter::m()->DeliveredNotifications().size(), 1u);
  readOnly.unmount();
  AppSettings::TellOfUnreadableSettings();
  EXPECT_EQ(NotificationCenter::m()->DeliveredNotifications().size(), 1u) << "nothing more to tell";
}

TEST(AppSettings, VersionTextFollowsTheStage) {
  struct Case {
    int major, minor, bug, stage, nonRelease;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{{1, 2, 0, AppVersion::kFinal, 0, "1.2"},
                                                   {1, 2, 3, AppVersion::kFinal, 0, "1.2.3"},
                                                   {2, 0, 0, AppVersion::kBeta, 4, "2.0b4"},
                                                   {1, 5, 0, AppVersion::kDevelopment, 12, "1.5dev12"},
                                                   {3, 0, 1, AppVersion::kAlpha, 2, "3.0.1a2"},
                                                   {3, 0, 0, AppVersion::kFinal, 7, "3.0"}}) {
    AppVersion version;
    version.MajorVersion = c.major, version.MinorVersion = c.minor, version.BugVersion = c.bug;
    version.StageCode = c.stage, version.NonReleaseVersion = c.nonRelease;
    EXPECT_EQ(AppSettings::VersionText(version), c.text);
  }
}

// What a check's result says, and whether a box shows it: failures and unknown codes are shown,
// the outcomes of a check only logged.
TEST(AppSettings, UpdateResultsGiveTheirTextAndBox) {
  struct Case {
    int result;
    const char* text;
    bool shown;
  };
  const Case cases[] = {
      {-100, "Update already in progress", true},  // an update window is already open
      {-70, "This OS is not supported (missing required tools)", true},
      {-50, "Aborted (no write permission)", true},
      {-1, "Error, user chose to try later", false},
      {0, "No updates available", false},
      {1, "Updates available, but ignored", false},  // every newer version skipped
      {2, "Updates available", false},
      {3, "Required update available", false},
      // A missing update feed says so, where other codes are unknown.
      {404, "The update information was not found on the server (HTTP status 404)", true},
      {4, "UNKNOWN RESULT", true},
      {-2, "UNKNOWN RESULT", true},
      {500, "UNKNOWN RESULT", true},
      {Tide::UpdateChecker::NotChecked, "UNKNOWN RESULT", true},
  };
  for (const Case& c : cases) {
    bool shown = !c.shown;
    EXPECT_EQ(AppSettings::UpdateResultText(c.result, shown), c.text) << c.result;
    EXPECT_EQ(shown, c.shown) << c.result;
  }
}

// The support folder is kept from the first call for the life of the process: only a process that
// has not asked for it yet makes it.
TEST(AppSettingsInAFreshProcess, SupportFolderIsMadeOnceInApplicationData) {
  if (!testing_support::inAFreshProcess()) return;
  auto expected = SpecialFolder::ApplicationData()->Child("Gullrake");
  ASSERT_FALSE(expected->Exists());
  auto folder = AppSettings::SupportFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->NativePath(), expected->NativePath());
  EXPECT_TRUE(expected->Directory());
  expected->Delete();
  EXPECT_EQ(AppSettings::SupportFolder(), folder);  // cached: not made again
  EXPECT_FALSE(expected->Exists());
}

class InfoValues : public testing::Test {
 protected:
  void SetUp() override { System::SetBundleFolder(GULLRAKE_BUNDLE_DIR); }
  void TearDown() override {
    // A found update's window stays open, and with it the check counts as in progress: it is
    // answered "later", as the user would.
    for (int index = WindowCount() - 1; index >= 0; --index)
      if (auto* update = dynamic_cast<TideUpdateWindow*>(WindowAt(index).get())) update->Cancel();
    System::SetBundleFolder({});
  }

  testing_support::FreshDefaults settings_;
};

TEST_F(InfoValues, ComeFromTheBundleUnlessThePreferencesOverrideThem) {
  EXPECT_EQ(AppSettings::InfoValue("UpdateURL"), "https://www.kestly.com/gullrake/updates/appcast.json");
  EXPECT_EQ(AppSettings::InfoValue("NoSuchKey"), "");
  AppSettings::Prefs().Value("UpdateURL") = "http://127.0.0.1:8080/appcast.json";
  EXPECT_EQ(AppSettings::InfoValue("UpdateURL"), "http://127.0.0.1:8080/appcast.json");
}

TEST_F(InfoValues, ConfigureTheUpdateChecker) {
  AppSettings::InitializeTide();
  auto checker = AppSettings::UpdateChecker;
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->UpdateURL, AppSettings::InfoValue("UpdateURL"));
  EXPECT_EQ(checker->ServerPublicRSAKey.size(), 588u);
  EXPECT_EQ(checker->AllowedInteraction, 136u);
  EXPECT_TRUE(checker->AllowRedirection);
  EXPECT_EQ(checker->AllowedStage, AppVersion::kFinal);  // earlier stages only when the user opts in
  AppSettings::Prefs().Value("TUAllowedStage") = AppVersion::kBeta;
  AppSettings::InitializeTide();
  EXPECT_EQ(checker->AllowedStage, AppVersion::kBeta);
  EXPECT_EQ(AppSettings::UpdateChecker, checker);  // made once
}

TEST_F(InfoValues, CheckForUpdatesChecksTheConfiguredFeed) {
  update_testing::TestFolder folder;  // where the key is made
  update_testing::SigningKey key;
  const std::string newer = "[" + update_testing::Record("99.0") + "]";
  testing_support::HttpServer server(R"({"/none": {"body": )" + update_testing::JSONQuoted(key.Packet("[]")) +
                                     R"(}, "/newer": {"body": )" + update_testing::JSONQuoted(key.Packet(newer)) + "}}");
  AppSettings::Prefs().Value("UpdatePublicKey") = key.PublicKeyHex();
  const std::pair<const char*, const char*> cases[] = {{"/none", "Tide.CheckForUpdates :: No updates available"},
                                                       {"/newer", "Tide.CheckForUpdates :: Updates available"}};
  for (const auto& [path, outcome] : cases) {
    AppSettings::Prefs().Value("UpdateURL") = server.url(path);
    AppSettings::InitializeTide();
    AppSettings::CheckForUpdates(true);
    const auto& lines = Helpers::LogMessages();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(outcome), std::string::npos) << lines.back();
    EXPECT_EQ(lines.back().rfind("<debug>", 0), 0u);
  }
  EXPECT_EQ(server.requests().size(), 4u);  // a redirect lookup and a fetch each
}

// Asked for while a check waits for the server (the event loop runs meanwhile), a second check is
// refused with the box that says one is under way; the first goes on to its own outcome.
TEST_F(InfoValues, ASecondCheckDuringACheckIsToldOneIsInProgress) {
  const Application app;
  update_testing::TestFolder folder;  // where the key is made
  update_testing::SigningKey key;
  // The redirect lookup's first answer comes 2 s late; the update information then at once.
  testing_support::HttpServer server(R"({"/feed": [{"redirect": "/feed", "delay": 2}, {"body": )" +
                                     update_testing::JSONQuoted(key.Packet("[]")) + "}]}");
  AppSettings::Prefs().Value("UpdatePublicKey") = key.PublicKeyHex();
  AppSettings::Prefs().Value("UpdateURL") = server.url("/feed");
  AppSettings::InitializeTide();
  std::string box;
  Timer second;
  second.Period(0);
  second.Action = [&] {
    gui_testing::readModalAndPressOK(box);
    AppSettings::CheckForUpdates(true);
  };
  second.Mode(Timer::Modes::Single);
  AppSettings::CheckForUpdates(true);
  second.Mode(Timer::Modes::Off);
  EXPECT_NE(box.find("Update already in progress"), std::string::npos) << box;
  std::vector<std::string> outcomes;
  for (const auto& line : Helpers::LogMessages())
    if (const auto at = line.find("Tide.CheckForUpdates :: "); at != std::string::npos) outcomes.push_back(line.substr(at));
  ASSERT_GE(outcomes.size(), 2u);
  // The two last: each check logs its outcome as it ends.
  EXPECT_EQ(std::vector(outcomes.end() - 2, outcomes.end()),
            (std::vector<std::string>{"Tide.CheckForUpdates :: Update already in progress",
                                      "Tide.CheckForUpdates :: No updates available"}));
}

// Closes the modal feedback window once it is up, keeping its report, then presses `press` in the
// next modal window.
void closeModalThenPress(std::string& report, const std::string& press, int attempts = 100) {
  gui_testing::after(0.1, [&report, press, attempts] {
    auto* modal = dynamic_cast<wndFeedback*>(Window::FromHandle(objc::send<id, "modalWindow">(gui_testing::app())));
    if (modal == nullptr) {
      if (attempts > 1) return closeModalThenPress(report, press, attempts - 1);
      ADD_FAILURE() << "no modal feedback window";
      return;
    }
    report = modal->edtErrorLog()->Text();
    gui_testing::pressLater(press);
    modal->Close();
  });
}

// The unexpected-error path with the feedback window closed and `press` pressed in the dialog.
bool handleAndAnswer(const std::string& press, std::string& report) {
  closeModalThenPress(report, press);
  return AppSettings::HandleError(RuntimeException("the feed went away", 42), "Unknown (caught at app level)");
}

TEST(HandleError, LogsShowsTheReportAndContinues) {
  Application app;
  std::string report;
  EXPECT_TRUE(handleAndAnswer("Continue", report));
  EXPECT_NE(report.find("Error: 42\nMessage: the feed went away\nReason: the feed went away\n"
                        "Location: Unknown (caught at app level)"),
            std::string::npos)
      << report;
  EXPECT_FALSE(app.Quitting());
  const auto& lines = Helpers::LogMessages();
  auto logged = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("(42) the feed went away ::: Unknown (caught at app level)") != std::string::npos;
  });
  ASSERT_NE(logged, lines.end());
  EXPECT_EQ(logged->rfind("<runtime>", 0), 0u);
}

TEST(HandleError, QuitsWhenAsked) {
  Application app;
  std::string report;
  EXPECT_TRUE(handleAndAnswer("Quit", report));
  EXPECT_TRUE(app.Quitting());
}

}  // namespace
