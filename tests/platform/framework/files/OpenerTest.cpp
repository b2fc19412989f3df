#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/Opener.h"
#include "tests/platform/framework/FileFixture.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The opener is a script that records its arguments, one a line; with OPENER_GATE set it first
// waits (up to 30 s) for that file to appear.
class OpenerTest : public FileFixture {
 protected:
  OpenerTest() {
    put("opener", "#!/bin/sh\n"
                  "i=0\n"
                  "while [ -n \"$OPENER_GATE\" ] && [ ! -e \"$OPENER_GATE\" ] && [ $i -lt 600 ]; do\n"
                  "  sleep 0.05; i=$((i + 1))\n"
                  "done\n"
                  "printf '%s\\n' \"$#\" \"$@\" >> \"" +
                      (root / "opened").string() + "\"\n");
    std::filesystem::permissions(root / "opener", std::filesystem::perms(0755));
    setenv("GULLRAKE_OPENER", (root / "opener").c_str(), 1);
  }
  // The environment is the process's: the next test's opener would wait for this test's gate.
  ~OpenerTest() override {
    unsetenv("GULLRAKE_OPENER");
    unsetenv("OPENER_GATE");
  }

  // Every recorded call as "count|argument", sorted (the openers run side by side); waits for `calls` of them.
  std::vector<std::string> opened(std::size_t calls) const {
    auto end = Clock::now() + 10s;
    std::vector<std::string> records;
    do {
      records.clear();
      std::string text = contentsOf(root / "opened");
      text.erase(text.find_last_of('\n') + 1);  // a line still being written is not read
      std::istringstream in(text);
      for (std::string count, argument; std::getline(in, count) && std::getline(in, argument);)
        records.push_back(count + "|" + argument);
      if (records.size() >= calls) break;
      std::this_thread::sleep_for(20ms);
    } while (Clock::now() < end);
    std::sort(records.begin(), records.end());
    return records;
  }
};

TEST_F(OpenerTest, HandsTheURLOverAsOneArgument) {
  const std::string url = "https://example.org/a b?q=1&x=$(id);rm";
  EXPECT_TRUE(ShowURL(url));
  EXPECT_TRUE(ShowURL("mailto:support@example.com?subject=Gullrake 1.0&body=a%20b"));
  EXPECT_EQ(opened(2), (std::vector<std::string>{"1|" + url, "1|mailto:support@example.com?subject=Gullrake 1.0&body=a%20b"}));
}

TEST_F(OpenerTest, RefusesTextsThatAreNotURLs) {
  for (const std::string text : {"", "no scheme here", "-n", "--help=x", "://x", "1http://x", "http://x\ny",
                                 "ht tp://x"})
    EXPECT_FALSE(ShowURL(text)) << text;
  EXPECT_TRUE(ShowURL("x-custom+scheme.1:thing"));
  EXPECT_EQ(opened(1), std::vector<std::string>{"1|x-custom+scheme.1:thing"});
}

// A scheme is ASCII's letters, digits, "+", "-" and ".": in a Latin-1 locale UTF-8's "\xc3\xaa" reads as
// two letters, yet it is no scheme there either.
TEST_F(OpenerTest, SchemesAreAsciiInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  std::vector<std::string> expected;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const std::string text : {"\xc3\xaa:thing", "x\xc3\xba:thing", "\xc2\xaa:thing"}) EXPECT_FALSE(ShowURL(text)) << text;
    EXPECT_TRUE(ShowURL("X-Item+1.0:" + locale));
    expected.push_back("1|X-Item+1.0:" + locale);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(opened(expected.size()), expected);
}

TEST_F(OpenerTest, FeedLinksMustBeWebOrMagnetLinks) {
  struct Case {
    std::string url;
    bool opened;
  } cases[] = {
      {"http://example.org/feed", true},
      {"HTTPS://example.org/item", true},
      {"magnet:?xt=urn:btih:0123456789abcdef&dn=Show", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/file", false},
      {"smb://server/share", false},
      {"httpx://example.org", false},
      {"/home/user/file", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(ShowFeedURL(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back("1|" + c.url);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(opened(expected.size()), expected);
}

TEST_F(OpenerTest, LaunchesFilesWithoutWaiting) {
  // The opener records nothing until the gate opens, which happens only after Launch returned.
  setenv("OPENER_GATE", (root / "gate").c_str(), 1);
  put("it's a file.inetloc", "");
  item("it's a file.inetloc")->Launch();
  EXPECT_FALSE(std::filesystem::exists(root / "opened")) << "Launch waited for the opener";
  put("gate", "");
  EXPECT_EQ(opened(1), std::vector<std::string>{"1|" + (root / "it's a file.inetloc").string()});
  EXPECT_FALSE(LaunchWithDefaultApplication("relative/path"));
}

TEST_F(OpenerTest, AMissingOpenerIsReported) {
  setenv("GULLRAKE_OPENER", "/no/such/opener", 1);
  EXPECT_FALSE(ShowURL("https://example.org"));
  EXPECT_FALSE(LaunchWithDefaultApplication(root.string()));
}

}  // namespace
