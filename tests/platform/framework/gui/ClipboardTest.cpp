/*
 * Checks that text set through one Clipboard is read back by another, non-ASCII characters
 * included, and that an empty text replaces what was there.
 */
#include "platform/framework/gui/Clipboard.h"

#include "tests/support/Daemons.h"

#include <gtest/gtest.h>

namespace {

TEST(Clipboard, TextGoesThroughThePasteboardServer) {
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  Clipboard clipboard;
  clipboard.Text("https://example.org/feed.xml — ünïcode");
  EXPECT_TRUE(clipboard.TextAvailable());
  EXPECT_EQ(Clipboard().Text(), "https://example.org/feed.xml — ünïcode");
  clipboard.Text("");
  EXPECT_EQ(clipboard.Text(), "");
}

}  // namespace
