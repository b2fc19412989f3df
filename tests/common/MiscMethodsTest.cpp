#include "common/MiscMethods.h"

#include <gtest/gtest.h>

namespace {

TEST(MiscMethods, URLHost) {
  const struct {
    const char* url;
    const char* host;
    const char* withScheme;
  } cases[] = {
      {"", "", ""},
      {"https://www.example.com/feed.xml", "example.com", "https://www.example.com"},
      {"HTTPS://WWW.Example.COM/feed", "Example.COM", "HTTPS://WWW.Example.COM"},
      {"http://example.com/www.rss", "example.com", "http://example.com"},
      {"https://awww.example.com/", "awww.example.com", "https://awww.example.com"},
      {"https://user:passkey@tracker.example:8443/rss?key=1", "tracker.example:8443", "https://tracker.example:8443"},
      {"feed://example.org/rss", "example.org", "feed://example.org"},
      {"http://example.net", "example.net", "http://example.net"},
      {"example.net/path", "example.net", "example.net"},
      {"https://example.com?x=/y", "example.com", "https://example.com"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MiscMethods::URLHost(c.url, false), c.host) << c.url;
    EXPECT_EQ(MiscMethods::URLHost(c.url, true), c.withScheme) << c.url;
  }
}

}  // namespace
