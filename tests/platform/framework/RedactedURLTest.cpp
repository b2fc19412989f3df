#include "platform/framework/RedactedURL.h"

#include <gtest/gtest.h>

namespace {

TEST(RedactedURL, DropsCredentialsQueryAndFragment) {
  struct Case {
    std::string url;
    std::string redacted;
  };
  const Case cases[] = {
      {"https://user:secret@host.example/feed.xml?token=abc#top", "https://host.example/feed.xml"},
      {"http://user@host:8080/a/b", "http://host:8080/a/b"},
      {"http://host/path/with@sign?x=1", "http://host/path/with@sign"},
      {"http://us%40er:p@ss@host", "http://host"},
      {"magnet:?xt=urn:btih:abc", "magnet:"},
      {"http://host/plain", "http://host/plain"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Net::RedactedURL(c.url), c.redacted) << c.url;
}

}  // namespace
