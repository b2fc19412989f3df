// Only web addresses of the settings reach the opener.
#include "ui/menus/OpenWebPage.h"

#include "tests/ui/DesktopTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Points OpenWebPage at a small shell script through an environment variable and checks which
// addresses come out the other end. Refused and accepted addresses go in first, judged by the
// return value, and then the file written by the script is read back. As the script runs apart
// from the test, the file is polled before it is compared.
class OpenWebPageTest : public ui_testing::DesktopTest {};

std::string contentsOf(const std::filesystem::path& path) {
  // A file that does not exist yet gives an empty string, so polling can start before the first
  // opener has written.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(OpenWebPageTest, HandsOnlyHttpAndHttpsAddressesToTheOpener) {
  // The opener appends its argument to a file, one a line.
  const auto& root = ui_testing::testFolder();
  const auto opened = root / "opened";
  const auto opener = root / "opener.sh";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  setenv("GULLRAKE_OPENER", opener.c_str(), 1);
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://example.org/gullrake", true}, Case{"file:///etc/passwd", false},
                        Case{"mailto:someone@example.org", false}, Case{"javascript:alert(1)", false},
                        Case{"httpx://example.org", false}, Case{"/usr/bin/xterm", false}, Case{"", false}}) {
    EXPECT_EQ(OpenWebPage(c.url), c.opens) << c.url;
  }
  // The scheme is matched without regard to case, and the address is handed on as it was spelled.
  EXPECT_TRUE(OpenWebPage("HTTP://example.org/"));
  const std::string expected = "https://example.org/gullrake\nHTTP://example.org/\n";
  // The wait ends at 49 bytes, 29 for the first line and 20 for the second, whichever comes first,
  // or after ten seconds.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (contentsOf(opened).size() < expected.size() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The openers run side by side: compare the lines in order of their text.
  std::vector<std::string> lines;
  std::stringstream records(contentsOf(opened));
  for (std::string line; std::getline(records, line);) lines.push_back(line);
  // Capitals sort before small letters, so the HTTP line comes first.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"HTTP://example.org/", "https://example.org/gullrake"}))
      << "the two web addresses, nothing else";
}

}  // namespace
