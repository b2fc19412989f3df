#include "common/DebugReportModule.h"
#include "common/Helpers.h"
#include "platform/framework/runtime/DebugLog.h"
#include "tests/common/TimeZone.h"

#include "common/RegExExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HelpersLogTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = System::SetLogSink([this](const std::string& text) { systemLog.push_back(text); });
  }
  void TearDown() override {
    System::SetLogSink(previous_);
    Helpers::SetExperimentalMode(false);
  }
  std::vector<std::string> systemLog;

 private:
  System::LogSink previous_;
};

TEST_F(HelpersLogTest, LineIsPrefixLocalTimeStampAndMessage) {
  const struct {
    const char* zone;
    int level;
    const char* pattern;
  } cases[] = {
      {"UTC0", 0, R"(<debug>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"UTC0", 1, R"(<notice>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"UTC0", 2, R"(<error>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"UTC0", 3, R"(<runtime>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"UTC0", 7, R"(<unknown>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"UTC0", -1, R"(<unknown>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] Finished!)"},
      {"<+0530>-5:30", 0, R"(<debug>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:30\] Finished!)"},
      {"<-0330>3:30", 0, R"(<debug>   \[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d-03:30\] Finished!)"},
  };
  for (const auto& c : cases) {
    common_test::TimeZone zone(c.zone);
    Helpers::Log("Finished!", c.level);
    ASSERT_FALSE(systemLog.empty());
    EXPECT_TRUE(RegExExtensions::MatchWhole(systemLog.back(), c.pattern)) << systemLog.back();
    EXPECT_EQ(Helpers::LogMessages().back(), systemLog.back());
  }
}

TEST_F(HelpersLogTest, KeepsTheLast52LinesOldestFirst) {
  for (int i = 1; i <= 53; ++i) Helpers::Log("line " + std::to_string(i), 0);
  const auto& lines = Helpers::LogMessages();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_TRUE(lines.front().ends_with("] line 2"));
  EXPECT_TRUE(lines.back().ends_with("] line 53"));
}

TEST_F(HelpersLogTest, EmptyMessageAndLineEnds) {
  Helpers::Log("", 0);
  EXPECT_TRUE(Helpers::LogMessages().back().ends_with("] "));
  Helpers::Log("first\nforged <error>   [line\r", 0);
  ASSERT_EQ(systemLog.size(), 2u);
  EXPECT_TRUE(systemLog[1].ends_with("] first\\nforged <error>   [line\\r")) << systemLog[1];
  EXPECT_TRUE(Helpers::LogMessages().back().ends_with("] first\nforged <error>   [line\r"));
}

TEST_F(HelpersLogTest, ExceptionFormPutsNumberAndMessageFirst) {
  const struct {
    int number;
    const char* message;
    const char* expected;
  } cases[] = {
      {0, "", "] (0)  ::: App.UnhandledException"},
      {-12, "No such key", "] (-12) No such key ::: App.UnhandledException"},
  };
  for (const auto& c : cases) {
    Helpers::Log("App.UnhandledException", RuntimeException(c.message, c.number), Helpers::kRuntime);
    EXPECT_TRUE(Helpers::LogMessages().back().starts_with("<runtime>   ["));
    EXPECT_TRUE(Helpers::LogMessages().back().ends_with(c.expected)) << Helpers::LogMessages().back();
  }
}

TEST_F(HelpersLogTest, URLsLoseCredentialsAndQuery) {
  const struct {
    std::string message, expected;
  } cases[] = {
      {"No history file found for https://me:pass@tracker.example/rss?passkey=abc#x, retrying",
       "No history file found for https://tracker.example/rss, retrying"},
      {"https://o'neil:secret@host.example/feed?token=abc", "https://host.example/feed"},
      {"cannot open 'https://me:pw@host.example/a'", "cannot open 'https://host.example/a'"},
      {"fetching https://host.example/feed#token=abc now", "fetching https://host.example/feed now"},
      {"bad page \xE8 at http://u:p@h.example/x?k=1", "bad page \xEF\xBF\xBD at http://h.example/x"},
  };
  for (const auto& c : cases) {
    Helpers::Log(c.message, 0);
    EXPECT_TRUE(Helpers::LogMessages().back().ends_with("] " + c.expected)) << Helpers::LogMessages().back();
    EXPECT_EQ(systemLog.back(), Helpers::LogMessages().back());
  }
}

TEST_F(HelpersLogTest, ExperimentalModeKeepsLinesButWritesNoSystemLog) {
  Helpers::SetExperimentalMode(true);
  Helpers::Log("to the hooks", 2);
  EXPECT_TRUE(systemLog.empty());
  EXPECT_TRUE(Helpers::LogMessages().back().ends_with("] to the hooks"));
}

TEST(DebugReportModule, EachLevelHasItsHook) {
  const struct {
    int level;
    DebugReportModule::Hook hook;
  } cases[] = {
      {0, DebugReportModule::DReportDebug}, {1, DebugReportModule::DReportNotification},
      {2, DebugReportModule::DReportError}, {3, DebugReportModule::DReportError},
      {4, DebugReportModule::DReport},      {-1, DebugReportModule::DReport},
  };
  for (const auto& c : cases) EXPECT_EQ(DebugReportModule::HookFor(c.level), c.hook) << c.level;
}

}  // namespace
