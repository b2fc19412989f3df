/*
 * Drives the release notes and the picture of an update record against local HTTP servers. A case
 * builds a fresh record, hooks its arrival event to a counter, sets the notes or reads the
 * picture, and lets http_test::runUntil turn until the counter shows that the answer came in.
 * Until a page arrives the display falls back to the text stored in the record. Whether a fetch
 * happened at all is read from the server's list of requests, which grows over the cases that
 * share a server and is therefore compared with a running count.
 */
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/gui/Picture.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/update/TestFolder.h"
#include "update/UpdateInformation.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testing_support::HttpServer;
using Tide::UpdateInformation;

// Stands in for notes that were set but hold only blanks, nothing, or nothing beyond the address
// that was taken off.
constexpr char kNoInfo[] = "<b>NO UPDATE INFORMATION</b>";

TEST(ReleaseNotes, ALeadingAddressIsFetchedAndTheRestStored) {
  HttpServer server(R"({"/notes": {"body": "<p>page</p>"}})");
  const std::string url = server.url("/notes");
  // Swaps the first four letters for capitals, so the case built from it shows that the scheme is
  // matched without regard to case.
  const std::string upper = "HTTP" + url.substr(4);
  struct Case {
    std::string notes;
    std::string stored;
    bool fetched;
  };
  // An address counts only when a line break ends its line and it stands alone there, apart from
  // spaces around it or a comment wrapped round it. Other words, a leading tab or another scheme
  // leave the notes stored exactly as they came.
  const Case cases[] = {
      {url + "\n<p>a</p>\n", "<p>a</p>", true},
      {"   " + url + "   \r\n<p>a</p>", "<p>a</p>", true},
      {upper + "\n<p>a</p>", "<p>a</p>", true},
      {"<!-- " + url + " -->\n<p>b</p>", "<p>b</p>", true},
      {url + "\n", kNoInfo, true},
      {url, url, false},  // no line break: the address is the notes
      {url + " and more\n<p>a</p>", url + " and more\n<p>a</p>", false},
      {"\t" + url + "\n<p>a</p>", "\t" + url + "\n<p>a</p>", false},
      {"ftp://127.0.0.1/notes\n<p>a</p>", "ftp://127.0.0.1/notes\n<p>a</p>", false},
      {"<!-- see " + url + " -->\n<p>c</p>", "<!-- see " + url + " -->\n<p>c</p>", false},
      {"   ", kNoInfo, false},
      {"", kNoInfo, false},
  };
  std::size_t expectedRequests = 0;
  for (const auto& c : cases) {
    UpdateInformation record;
    int arrived = 0;
    record.Events.ReleaseNotesReceived = [&](UpdateInformation&) { ++arrived; };
    record.ReleaseNotes(c.notes);
    EXPECT_EQ(record.ReleaseNotes(), c.stored) << c.notes;
    EXPECT_EQ(record.DisplayReleaseNotes(), c.stored) << c.notes;
    if (c.fetched) {
      ++expectedRequests;
      ASSERT_TRUE(http_test::runUntil([&] { return arrived == 1; })) << c.notes;
      // The page replaces the display alone: ReleaseNotes still returns what was stored when the
      // notes were set.
      EXPECT_EQ(record.DisplayReleaseNotes(), "<p>page</p>");
      EXPECT_EQ(record.ReleaseNotes(), c.stored);
    }
    EXPECT_EQ(server.requests().size(), expectedRequests) << c.notes;
  }
}

TEST(ReleaseNotes, ARecordWithoutNotesNeverSetsThem) {
  // The result is the empty string and not kNoInfo, because that text appears only once notes have
  // been set, even if set to an empty string.
  UpdateInformation record(JSONItem(R"({"Version":"1.0"})"));
  EXPECT_EQ(record.DisplayReleaseNotes(), "");
}

TEST(ReleaseNotes, PagesAreReadInTheirDeclaredCharacterSet) {
  const update_testing::TestFolder test;
  const auto folder = test.Make("charsets");
  // Here each of the two accented letters is one byte, in the next page two. The literals are
  // split before the e because the hex escape would otherwise swallow it as one more digit.
  const std::string latin = "<meta charset=\"iso-8859-1\"><p>Gr\xfc\xdf" "e</p>";
  const std::string unquoted = "<meta charset=iso-8859-1><p>Gr\xc3\xbc\xc3\x9f" "e</p>";
  std::ofstream(folder / "latin") << latin;
  std::ofstream(folder / "unquoted") << unquoted;
  HttpServer pages(R"({"/missing": {"status": 404, "body": "<p>lost</p>"}, "/empty": {"body": "  \n"},
      "/broken": {"status": 500, "body": "<p>server error</p>"},
      "/latin": {"file": ")" + (folder / "latin").string() + R"("},
      "/unquoted": {"file": ")" + (folder / "unquoted").string() + R"("}, "/fence": {"delay": 1, "body": "fence"}})");
  struct Case {
    const char* path;
    std::string shown;  // "" when the page is refused
  };
  // A 404 or a blank body leaves the inline notes on display, while a 500 with a body is shown
  // like a page. The latin page comes back as UTF-8, its byte fc turned into c3 bc; the unquoted
  // declaration changes nothing.
  const Case cases[] = {{"/missing", ""},
                        {"/empty", ""},
                        {"/broken", "<p>server error</p>"},
                        {"/latin", "<meta charset=\"iso-8859-1\"><p>Gr\xc3\xbc\xc3\x9f" "e</p>"},
                        {"/unquoted", unquoted}};
  for (const auto& c : cases) {
    UpdateInformation record;
    int arrived = 0;
    record.Events.ReleaseNotesReceived = [&](UpdateInformation&) { ++arrived; };
    record.ReleaseNotes(pages.url(c.path) + "\n<p>inline</p>");
    if (c.shown.empty()) {
      UpdateInformation fence;  // a later, slower page: by its arrival the refused one was handled
      int fenced = 0;
      fence.Events.ReleaseNotesReceived = [&](UpdateInformation&) { ++fenced; };
      fence.ReleaseNotes(pages.url("/fence") + "\n");
      ASSERT_TRUE(http_test::runUntil([&] { return fenced == 1; }));
      EXPECT_EQ(arrived, 0) << c.path;
      EXPECT_EQ(record.DisplayReleaseNotes(), "<p>inline</p>") << c.path;
    } else {
      ASSERT_TRUE(http_test::runUntil([&] { return arrived == 1; })) << c.path;
      EXPECT_EQ(record.DisplayReleaseNotes(), c.shown) << c.path;
    }
  }
}

TEST(ReleaseNotesImage, IsFetchedOnFirstReadAndScaledToPoints) {
  const update_testing::TestFolder test;
  const auto folder = test.Make("pictures");
  Picture(200, 100).Save(folder / "wide.png");
  Picture(100, 100).Save(folder / "square.png");
  std::ofstream(folder / "broken.png") << "no picture";
  HttpServer server(R"({"/wide.png": {"file": ")" + (folder / "wide.png").string() + R"("},
      "/square.png": {"file": ")" + (folder / "square.png").string() + R"("},
      "/broken.png": {"file": ")" + (folder / "broken.png").string() + R"("}})");
  struct Case {
    const char* path;
    int scale;
    int width, height;
  };
  // Both sides are divided by the scale: 200 by 100 at 2 gives 100 by 50, and 100 at 3 gives 33.
  // Scales of 0 and -1 act like 1.
  const Case cases[] = {{"/wide.png", 2, 100, 50}, {"/square.png", 3, 33, 33}, {"/wide.png", 0, 200, 100},
                        {"/wide.png", -1, 200, 100}, {"/wide.png", 1, 200, 100}};
  for (const auto& c : cases) {
    UpdateInformation record;
    record.ImageURL = "  " + server.url(c.path) + " ";
    record.ImageScale = c.scale;
    int arrived = 0;
    record.Events.ImageReceived = [&](UpdateInformation&) { ++arrived; };
    // The first read starts the request and finds nothing yet; ImageReceived tells when a second
    // read is worthwhile.
    EXPECT_FALSE(record.Image());
    ASSERT_TRUE(http_test::runUntil([&] { return arrived == 1; })) << c.path;
    const auto picture = record.Image();
    ASSERT_TRUE(picture) << c.path;
    EXPECT_EQ(picture->Width(), c.width) << c.path << " " << c.scale;
    EXPECT_EQ(picture->Height(), c.height) << c.path << " " << c.scale;
  }
  const auto requests = server.requests().size();

  UpdateInformation broken;
  broken.ImageURL = server.url("/broken.png");
  int arrived = 0;
  // The event comes for a body that is no picture too, so a caller who waits learns that the fetch
  // is over.
  broken.Events.ImageReceived = [&](UpdateInformation&) { ++arrived; };
  broken.Image();
  ASSERT_TRUE(http_test::runUntil([&] { return arrived == 1; }));
  EXPECT_FALSE(broken.Image());  // and it is not asked for again
  EXPECT_EQ(server.requests().size(), requests + 1);

  UpdateInformation blank;
  blank.ImageURL = "   ";
  EXPECT_FALSE(blank.Image());
  EXPECT_EQ(server.requests().size(), requests + 1);
}

}  // namespace
