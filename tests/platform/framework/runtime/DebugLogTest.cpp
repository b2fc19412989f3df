#include "platform/framework/runtime/DebugLog.h"

#include "platform/framework/runtime/RedactURL.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DebugLog, HandsEachTextWholeAndInOrderToTheInstalledSink) {
  std::vector<std::string> lines;
  auto previous = System::SetLogSink([&](const std::string& text) { lines.push_back(text); });
  System::DebugLog("first %s %n line");
  System::DebugLog("second\nwith a line end");
  auto mine = System::SetLogSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"first %s %n line", "second\nwith a line end"}));
  mine("third");
  EXPECT_EQ(lines.size(), 3u);
  System::DebugLog("format directives %s %n %x reach the system log as text");
  EXPECT_EQ(lines.size(), 3u);
}

TEST(DebugLog, RedactURLRemovesCredentialsQueriesAndFragments) {
  const struct {
    const char* url;
    const char* expected;
  } cases[] = {
      {"https://user:secret@example.com/feed.xml?token=abc#top", "https://example.com/feed.xml"},
      {"http://user@example.com:8080/a@b", "http://example.com:8080/a@b"},
      {"https://me:p%40ss@host?x=1", "https://host"},
      {"http://us%40er:p@ss@host", "http://host"},
      {"http://host/path/with@sign?x=1", "http://host/path/with@sign"},
      {"https://example.com/plain", "https://example.com/plain"},
      {"https://host/feed#token=abc", "https://host/feed"},
      {"https://user:pw@host/feed#frag?x=1", "https://host/feed"},
      {"magnet:?xt=urn:btih:0123", "magnet:"},
      {"", ""},
  };
  for (const auto& test : cases) EXPECT_EQ(RedactURL(test.url), test.expected) << test.url;
}

}  // namespace
