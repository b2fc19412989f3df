/*
 * The tests hand byte strings, written inline or read from fixtures, to FeedPage's static
 * ProcessPage, DecodePage and PageKeys together with a Content-Type, and compare what comes back.
 * ProcessPage returns a dictionary of items keyed by the MD5 of an item's link in RSS or its id in
 * JSON, so lookups here go through the same hash. Many tests run a table of cases in a loop, with
 * a trace or message naming the row that failed. Tests about logging share the process-wide log
 * and open a LoggedSince before the call, so that lines logged earlier are not counted.
 */
#include "engine/FeedPage.h"

#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "tests/common/LoggedSince.h"
#include "tests/engine/EngineTesting.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode hands the bytes over unchanged, which the charset tests depend on: the fixture must
// reach the decoder exactly as stored. A file that can't be opened gives an empty string rather
// than an error here, so a wrong name only shows in the caller's expectations.
std::string fixture(const std::string& name) {
  std::ifstream in(fs::path(GULLRAKE_ENGINE_FIXTURES) / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Hashes the key as ProcessPage does, so `key` must match the stored link or id to the byte, white
// space included. The pointer is empty when no item has that key; assert it before dereferencing,
// or a missing item ends the run instead of failing one test.
std::shared_ptr<Dictionary> itemOf(const Dictionary& items, const std::string& key) {
  return items.Lookup(StringLib::StringMD5(key), nullptr).As<Dictionary>();
}

// The default tells a field that was never stored from one stored empty. The two differ in the
// tests below: a title whose first child is an empty element is stored as an empty string, while a
// title with no children at all is not stored.
std::string text(const Dictionary& item, const std::string& key) { return item.Lookup(key, "<none>").StringValue(); }

// Whether the last log line holds `part`.
bool lastLogHolds(const std::string& part) {
  // The emptiness check has to come first, since calling back() on an empty list is undefined.
  const auto& lines = Helpers::LogMessages();
  return !lines.empty() && lines.back().find(part) != std::string::npos;
}

TEST(FeedPageTest, ReadsTheItemsOfTheFirstChannel) {
  auto items = FeedPage::ProcessPage("http://feeds.example/rss", fixture("torrents.rss"), "text/xml");
  // The duplicate link replaces the first item; prefixed and nested links are dropped.
  ASSERT_EQ(items->Count(), 2);
  auto first = itemOf(*items, "http://feeds.example/one.torrent");
  ASSERT_TRUE(first);
  EXPECT_EQ(text(*first, "title"), "Duplicate of the first, later");
  // The replaced item and its successor are not merged: a description carried over from the
  // earlier one would show up here.
  EXPECT_EQ(text(*first, "description"), "<none>");
  auto second = itemOf(*items, "http://feeds.example/two.torrent");
  ASSERT_TRUE(second);
  // The stored key keeps the page's own spelling, TITLE, yet the next line finds it as "title", so
  // the dictionary must go on comparing keys without regard to case.
  EXPECT_EQ(second->Key(0).StringValue(), "TITLE");
  EXPECT_EQ(text(*second, "title"), "Second");
  EXPECT_EQ(text(*second, "magnetURI"), "magnet:?xt=urn:btih:abc");
  EXPECT_FALSE(second->HasKey("pubDate")) << "an unreadable date leaves the item undated";
}

// Each row puts its date into the same item, so the title, enclosure and type checks are repeated
// for every date, including those that can't be read: a bad date must cost the item its pubDate
// and nothing else.
TEST(FeedPageTest, ReadsEnclosuresMarkersAndDates) {
  const struct {
    std::string pubDate;
    // The expected instant in UTC. 09:04:05 at +0200 is 07:04:05 UTC, hence 1493622245, which is
    // 7200 less than the 1493629445 of the GMT row. A date without a zone is taken as UTC, as the
    // third row shows by sharing the GMT value.
    double unixTime;  // 0: no date stored
  } cases[] = {
      {"Mon, 01 May 2017 09:04:05 +0200", 1493622245},
      {"Mon, 01 May 2017 09:04:05 GMT", 1493629445},
      {"Mon, 01 May 2017 09:04:05", 1493629445},
      {"\n        Mon, 01 May 2017 09:04:05 +0200\n      ", 1493622245},
      {"Mon, 01 May 2017 09:04:05\t+0200", 1493622245},
      {"2004-07-08 23:56:58.0", 1089331018},
      {"Mon, 01 May 2017 09:04:05 XYZ", 0},
      {"yesterday", 0},
  };
  for (const auto& c : cases) {
    // The title's CDATA markers are escaped, so the XML parser sees plain text and they survive
    // into the value; they must be stripped afterwards to give "A b c". Of the three enclosures
    // the last one with a url wins, and its type has to come from that same element, not from the
    // first or from the one that has only a type.
    std::string page = "<rss><channel><item><title>A &lt;![CDATA[b]]&gt; c</title><link> http://x/a\n</link>"
                       "<enclosure url=\"http://x/1.mp3\" type=\"audio/x-first\"/><enclosure type=\"none\"/>"
                       "<enclosure url=\"http://x/2.mp3\" type=\"audio/mpeg\"/>"
                       "<pubDate>" + c.pubDate + "</pubDate></item></channel></rss>";
    auto items = FeedPage::ProcessPage("http://x/feed", page, "");
    auto item = itemOf(*items, " http://x/a\n");
    ASSERT_TRUE(item) << "the link keeps its white space, and so does its key";
    EXPECT_EQ(text(*item, "title"), "A b c");
    EXPECT_EQ(text(*item, "enclosure"), "http://x/2.mp3");
    EXPECT_EQ(text(*item, "enclosure_type"), "audio/mpeg") << "the type of the enclosure that counts";
    if (c.unixTime == 0) {
      EXPECT_FALSE(item->HasKey("pubDate")) << c.pubDate;
    } else {
      DatePro stored;
      stored.ISO8601(text(*item, "pubDate"));
      // Subtracting the offset, given in hours, makes the check independent of the zone the date
      // is stored in. If the first row were stored as 09:04:05 at +2, the wall clock would count
      // 1493629445, and taking off 2 * 3600 gives the expected 1493622245.
      EXPECT_EQ(stored.UnixEpoch() - stored.GMTOffset() * 3600, c.unixTime) << c.pubDate << " stored as " << text(*item, "pubDate");
    }
  }
}

// Its first child other than blank text: a text, CDATA (adjacent sections are one), comment or
// instruction gives its own value, an element the text of all its descendant text and CDATA.
TEST(FeedPageTest, AFieldIsReadFromItsFirstChild) {
  // In the third row the blank text is skipped and the first child is the b element: "bo", the
  // section "l" and the nested "d" join to "bold", while the comment inside it and the tail after
  // it are left out. In the row with three titles the nested one is ignored and the later direct
  // child replaces the earlier, giving "two".
  const struct {
    std::string fields;
    std::string title;
  } cases[] = {
      {"<title>A &amp; B</title>", "A & B"},
      {"<title>  <!-- note -->text</title>", " note "},
      {"<title>\n  <b>bo<![CDATA[l]]><!--x--><i>d</i></b> tail</title>", "bold"},
      {"<title><![CDATA[a]]><![CDATA[b]]>c</title>", "ab"},
      {"<title><?pi data?>text</title>", "data"},
      {"<title><b/>x</title>", ""},
      {"<title/>", "<none>"},
      {"<title> \n </title>", "<none>"},
      {"<x:title xmlns:x=\"urn:x\">prefixed</x:title>", "<none>"},
      {"<title>one</title><guid><title>nested</title></guid><title>two</title>", "two"},
      {"<item><title>an inner item is a field</title></item>", "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    auto items = FeedPage::ProcessPage(
        "http://x/feed", "<rss><channel><item><link>http://x/1</link>" + c.fields + "</item></channel></rss>", "");
    // One item is expected in every row, so the row with an inner item also proves that it isn't
    // counted as an item of its own.
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(text(*itemOf(*items, "http://x/1"), "title"), c.title);
  }
  auto dated = itemOf(*FeedPage::ProcessPage("http://x/feed",
                                             "<rss><channel><item><link>http://x/1</link><pubDate><d>Mon, 01 May 2017 "
                                             "09:04:05 GMT</d></pubDate></item></channel></rss>",
                                             ""),
                      "http://x/1");
  ASSERT_TRUE(dated);
  EXPECT_TRUE(dated->HasKey("pubDate")) << "the date read from the element's text";
}

TEST(FeedPageTest, DecodesPagesByTheirCharset) {
  // The first row expects Latin-1 text although its Content-Type says utf-8, so the header doesn't
  // have the last word. The third row names no charset in the header, and each of the three bytes
  // that are not UTF-8 turns into one replacement character instead of failing the page.
  const struct {
    std::string file;
    std::string contentType;
    std::string link;
    std::string title;
  } cases[] = {
      {"latin1.rss", "text/xml; charset=utf-8", "http://feeds.example/caf\u00e9", "Caf\u00e9 cr\u00e8me"},
      {"windows1252.rss", "application/rss+xml; charset=\"windows-1252\"", "http://feeds.example/w",
       "\u201cQuoted\u201d \u20ac"},
      {"windows1252.rss", "text/xml", "http://feeds.example/w", "\ufffdQuoted\ufffd \ufffd"},
      // Pages labelled Latin-1 or ASCII are written in windows-1252.
      {"windows1252.rss", "text/xml; charset=ISO-8859-1", "http://feeds.example/w", "\u201cQuoted\u201d \u20ac"},
      {"windows1252.rss", "text/xml; charset=latin1", "http://feeds.example/w", "\u201cQuoted\u201d \u20ac"},
      {"windows1252.rss", "text/xml; charset=US-ASCII", "http://feeds.example/w", "\u201cQuoted\u201d \u20ac"},
  };
  for (const auto& c : cases) {
    auto items = FeedPage::ProcessPage("http://feeds.example/rss", fixture(c.file), c.contentType);
    // The key is the hash of the decoded link, so a wrong charset for the first row loses the item
    // altogether, before its title is compared.
    auto item = itemOf(*items, c.link);
    ASSERT_TRUE(item) << c.file << " " << c.contentType;
    EXPECT_EQ(text(*item, "title"), c.title) << c.file << " " << c.contentType;
  }
}

// Valid UTF-8 is read as it stands only where its declaration and Content-Type let it be UTF-8.
TEST(FeedPageTest, ValidUTF8BytesAreDecodedByTheCharsetTheyName) {
  const std::string json = "{\"items\":[{\"id\":\"1\",\"title\":\"caf\xC3\xA9\"}]}";
  // The link is "1" to match the id in the JSON page, so a single lookup serves both kinds of
  // page.
  const std::string rss = "<rss><channel><item><title>caf\xC3\xA9</title><link>1</link></item></channel></rss>";
  // The bytes C3 A9 are one letter in UTF-8 and two in Latin-1, so the title alone tells which
  // decoding was used.
  const std::string utf8 = "caf\u00e9", latin1 = "caf\u00c3\u00a9";
  // Where the XML declaration and the Content-Type disagree, the declaration wins: the fourth row
  // is read as UTF-8 despite its ISO-8859-1 header. In the last row the bytes 93, 94 and 96 come
  // out as curly quotes and a dash, so a declared iso-8859-1 is read as windows-1252 too. Its
  // literal is split after \x93 because the hex escape would otherwise swallow the "caf" that
  // follows.
  const struct {
    std::string page, contentType, title;
  } cases[] = {
      {json, "application/json", utf8},
      {json, "application/json; charset=ISO-8859-1", latin1},
      {rss, "text/xml; charset=ISO-8859-1", latin1},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + rss, "text/xml; charset=ISO-8859-1", utf8},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + rss, "text/xml", latin1},
      {"<?xml version='1.0' encoding='utf-8'?>" + rss, "text/xml", utf8},
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>" + ReplaceAll(rss, "caf\xC3\xA9", "\x93" "caf\xE9\x94 \x96"),
       "text/xml", "\u201ccaf\u00e9\u201d \u2013"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page.substr(0, 40) + " / " + c.contentType);
    auto item = itemOf(*FeedPage::ProcessPage("http://feeds.example/charset", c.page, c.contentType), "1");
    ASSERT_TRUE(item);
    EXPECT_EQ(text(*item, "title"), c.title);
  }
}

TEST(FeedPageTest, EveryDecodedPageIsValidUTF8WhateverItsCharset) {
  // F4 90 80 80 has the shape of a four-byte UTF-8 sequence but would encode U+110000, one past
  // the last code point, so it must be replaced even when the page is labelled UTF-8. The second
  // item shows that the rest of the page is still read.
  const std::string rss = "<rss><channel><item><title>a\xF4\x90\x80\x80</title><link>http://x/1</link></item>"
                          "<item><title>b</title><link>http://x/2</link></item></channel></rss>";
  std::string ucs4;
  // Widens each ASCII character to four bytes, high byte first: "<" becomes 00 00 00 3C. The
  // explicit length 3 is needed because the zero bytes would otherwise end the literal at once.
  for (unsigned char c : std::string("<rss><channel><item><title>")) ucs4 += std::string("\0\0\0", 3) + static_cast<char>(c);
  // A four-byte unit of 7FFFFFFF, far above U+10FFFF, which a UCS-4 decoder could otherwise turn
  // into bytes that are not valid UTF-8.
  ucs4 += "\x7F\xFF\xFF\xFF";
  const struct {
    std::string contentType, page;
    int items;  // -1: not counted
  } cases[] = {
      {"text/xml; charset=utf8", rss, 2},
      {"text/xml; charset=Utf_8", rss, 2},
      {"text/xml; charset=UTF-8", rss, 2},
      {"application/json; charset=utf8", "{\"items\":[{\"id\":\"1\",\"title\":\"\xF4\x90\x80\x80\"}]}", 1},
      {"text/xml; charset=UCS-4", ucs4, -1},
      {"application/json; charset=utf\xC0" "8", "{\"items\":[{\"id\":\"\xFF\xFF\x9D\"}]}", 1},
      {"application/json", "{\xC3\xA9}", 0},
      {"pon", "{\x94}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contentType);
    const std::string text = FeedPage::DecodePage(c.page, c.contentType);
    // Decoding valid UTF-8 once more changes nothing, so equality shows that no bad sequence is
    // left in the text.
    EXPECT_EQ(TextEncoding::UTF8.Decode(text), text);
    // The UCS-4 page stops inside its title and is no complete document, so only its decoding is
    // checked.
    if (c.items < 0) continue;
    // Declared outside the macro because the assignment happens in the macro's own block and the
    // count is needed after it.
    std::shared_ptr<Dictionary> items;
    ASSERT_NO_THROW(items = FeedPage::ProcessPage("http://feeds.example/charset", c.page, c.contentType));
    EXPECT_EQ(items->Count(), c.items);
  }
}

TEST(FeedPageTest, ReadsJSONFeedsByTheirPrecedenceRules) {
  auto items = FeedPage::ProcessPage("http://feeds.example/json", fixture("enclosures.json"), "application/json");
  ASSERT_EQ(items->Count(), 3);
  auto first = itemOf(*items, "1");
  ASSERT_TRUE(first);
  EXPECT_EQ(text(*first, "description"), "s");
  EXPECT_EQ(text(*first, "pubDate"), "2017-05-02T10:00:00Z") << "JSON dates are kept as written";
  EXPECT_EQ(text(*first, "link"), "http://feeds.example/1");
  EXPECT_EQ(text(*first, "enclosure"), "http://feeds.example/1.mp3");
  EXPECT_EQ(text(*first, "enclosure_type"), "audio/mpeg");
  auto second = itemOf(*items, "2");
  ASSERT_TRUE(second);
  // The id stays numeric inside the item although the item was found by hashing the text "2": the
  // key is made from the number's string form.
  EXPECT_TRUE(second->Value("id").IsNumeric()) << "a number stays a number";
  EXPECT_EQ(text(*second, "description"), "Hello\nworld");
  EXPECT_EQ(text(*second, "enclosure"), "http://feeds.example/2.mkv");
  // An entry's "url" is kept under its own name and doesn't fill "link", as the check after this
  // one confirms.
  EXPECT_EQ(text(*second, "url"), "http://elsewhere.example/2");
  EXPECT_FALSE(second->HasKey("link"));
  auto unnamed = itemOf(*items, "");
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(text(*unnamed, "title"), "No id B") << "entries without id share one key, the later wins";
  EXPECT_FALSE(unnamed->HasKey("enclosure")) << "attachments in an array are not read";
  // Fields stand in the order they were first copied: a description made from the markup after it.
  const auto names = [](const Dictionary& item) {
    std::vector<std::string> keys;
    for (const Variant& key : item.Keys()) keys.push_back(key.StringValue());
    return keys;
  };
  EXPECT_EQ(names(*first), (std::vector<std::string>{"id", "title", "pubDate", "description", "link", "enclosure",
                                                      "enclosure_type"}));
  EXPECT_EQ(names(*second), (std::vector<std::string>{"id", "title", "description_html", "description", "url", "enclosure"}));
}

TEST(FeedPageTest, JSONFeedAttachmentsGiveTheTorrentAmongThemElseTheFirst) {
  // Within an attachments list the first torrent wins, known by its MIME type or by a .torrent
  // name in any letter case, with a query string allowed after it: b.TORRENT?passkey=1 is taken
  // over the a.mp3 before it and the c.torrent after it. Without a torrent the first entry that
  // has a url is used, so the bare text and the object without a url are passed over.
  const std::string page = R"({"version": "https://jsonfeed.org/version/1.1", "items": [
    {"id": "torrent by type", "attachments": [
      {"url": "http://x/a.mp3", "mime_type": "audio/mpeg"},
      {"url": "http://x/get?id=1", "mime_type": "application/x-bittorrent", "size_in_bytes": 900}]},
    {"id": "torrent by name", "attachments": [
      {"url": "http://x/a.mp3"}, {"url": "http://x/b.TORRENT?passkey=1"}, {"url": "http://x/c.torrent"}]},
    {"id": "the first", "attachments": ["text", {"mime_type": "audio/mpeg"}, {"url": "http://x/a.mp3",
      "mime_type": "audio/mpeg"}, {"url": "http://x/b.mkv", "mime_type": "video/x-matroska"}]},
    {"id": "the single attachment wins", "attachments": [{"url": "http://x/a.torrent"}],
     "attachment": {"url": "http://x/one.mp3"}},
    {"id": "none", "attachments": {"url": "http://x/not-a-list.mp3"}},
    {"id": "empty", "attachments": []}
  ]})";
  auto items = FeedPage::ProcessPage("http://feeds.example/json", page, "application/feed+json");
  // The type always belongs to the chosen attachment: where that one has no mime_type, none is
  // stored, even if a sibling has one. A single "attachment" object beats the list although the
  // list holds a torrent, and an "attachments" value that is not an array gives no enclosure.
  const struct {
    std::string id;
    std::string enclosure;
    std::string type;
  } cases[] = {
      {"torrent by type", "http://x/get?id=1", "application/x-bittorrent"},
      {"torrent by name", "http://x/b.TORRENT?passkey=1", "<none>"},
      {"the first", "http://x/a.mp3", "audio/mpeg"},
      {"the single attachment wins", "http://x/one.mp3", "<none>"},
      {"none", "<none>", "<none>"},
      {"empty", "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    auto item = itemOf(*items, c.id);
    ASSERT_TRUE(item) << c.id;
    EXPECT_EQ(text(*item, "enclosure"), c.enclosure) << c.id;
    EXPECT_EQ(text(*item, "enclosure_type"), c.type) << c.id;
  }
}

TEST(FeedPageTest, PagesThatAreNoFeedsYieldNothingAndMalformedXMLRaises) {
  // Quiet gives an empty result and logs nothing; NotAFeed gives an empty result and ends the log
  // with the Invalid XML line; BadJSON gives an empty result and logs a line naming the feed;
  // Malformed throws XmlException and logs nothing, leaving the report to the caller.
  enum Outcome { Quiet, NotAFeed, BadJSON, Malformed };
  // The last row is well-formed JSON, yet the rss tag inside its content sends the page to the XML
  // parser, where it fails. Such a page raises; it isn't retried as JSON.
  const struct {
    std::string name;
    std::string page;
    Outcome outcome;
  } cases[] = {
      {"atom", fixture("atom.xml"), Quiet},
      {"items not an array", "{\"items\": {\"id\": 1}}", Quiet},
      {"html", fixture("page.html"), NotAFeed},
      {"empty", "", NotAFeed},
      {"json array", "[{\"id\": 1}]", NotAFeed},
      {"invalid json", "{\"items\": [ {\"id\": 1}, }", BadJSON},
      {"invalid json at a letter beyond ASCII", "{\"items\": [\u00E9]}", BadJSON},
      {"malformed xml", "<rss><channel><item><link>http://x/1</link></item>", Malformed},
      {"json mentioning rss", "{\"items\": [{\"id\": 1, \"content_html\": \"<RSS>\"}]}", Malformed},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A URL of its own for each row, so that the address found in the last log line can only come
    // from this row's call.
    std::string feed = "http://feeds.example/page" + std::to_string(++index);
    const common_test::LoggedSince log;
    if (c.outcome == Malformed) {
      EXPECT_THROW(FeedPage::ProcessPage(feed, c.page, ""), XmlException);
    } else {
      EXPECT_EQ(FeedPage::ProcessPage(feed, c.page, "")->Count(), 0);
    }
    const bool logged = !log.lines().empty();
    EXPECT_EQ(logged, c.outcome == NotAFeed || c.outcome == BadJSON);
    if (c.outcome == NotAFeed) {
      EXPECT_TRUE(Helpers::LogMessages().back().ends_with("GurkSocket.ProcessPage :: Invalid XML"));
    } else if (c.outcome == BadJSON) {
      EXPECT_TRUE(lastLogHolds(feed));
    }
  }
}

TEST(FeedPageTest, AMalformedPageIsToldByTheParsersFirstError) {
  const std::string page = "<?xml version=\"1.0\"?>\n<rss><channel>\n<item><title>a\x01b</title></item>\n"
                           "<item><title>c</title><description>d ]]> e</description></item>\n</channel></rss>\n";
  try {
    FeedPage::ProcessPage("http://feeds.example/rss", page, "application/rss+xml");
    // Reached only when nothing was thrown; without it a page read without complaint would pass
    // the test.
    ADD_FAILURE() << "the page was read";
  } catch (const XmlException& error) {
    EXPECT_EQ(error.Line(), 3) << error.Message();
    EXPECT_NE(error.Message().find("Char"), std::string::npos) << error.Message();
  }
}

TEST(FeedPageTest, AJSONPageMayStandBetweenSpacesOfAnyKind) {
  const std::string feed = R"({"items": [{"id": 1, "title": "one"}]})";
  // The no-break, em and ideographic spaces are not white space in JSON's grammar, so they have to
  // be trimmed before parsing. Anything else outside the braces, even one letter before or after
  // them, makes the page yield no items.
  const struct {
    std::string page;
    int items;
  } cases[] = {
      {feed, 1},
      {" \t\r\n" + feed + "\n\n", 1},
      {"\u00A0\u2003" + feed + "\u3000\u00A0", 1},
      {"x" + feed, 0},
      {feed + " x", 0},
      {feed + "\u00E9", 0},
      {"\u00A0 \u2003", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(FeedPage::ProcessPage("http://feeds.example/json", c.page, "application/json")->Count(), c.items);
  }
}

TEST(FeedPageTest, WithoutAChannelTheFirstChildOfTheRootStandsInForIt) {
  // The list element is the root's first child, so its two items are read. The third item is a
  // direct child of the root, beside the list, and isn't. The XML declaration doesn't count as a
  // child, or the list would not be found here.
  auto items = FeedPage::ProcessPage("http://x/feed",
                                     "<?xml version=\"1.0\"?><rss><list><item><link>http://x/1</link></item>"
                                     "<item><link>http://x/2</link></item></list><item><link>http://x/3</link></item></rss>",
                                     "");
  EXPECT_EQ(items->Count(), 2);
  EXPECT_TRUE(itemOf(*items, "http://x/1"));
  EXPECT_TRUE(itemOf(*items, "http://x/2"));
  EXPECT_EQ(FeedPage::ProcessPage("http://x/feed", "<rss/>", "")->Count(), 0) << "a root without children";
  EXPECT_EQ(FeedPage::ProcessPage("http://x/feed", "<!-- c --><rss><list><item><link>http://x/1</link></item></list></rss>", "")
                ->Count(),
            0)
      << "the document's first child is the comment";
}

TEST(FeedPageTest, TheFirstUnprefixedChannelInDocumentOrderIsRead) {
  auto item = [](int n) { return "<item><link>http://x/" + std::to_string(n) + "</link></item>"; };
  const struct {
    std::string name;
    std::string page;
    std::vector<int> links;
  } cases[] = {
      {"nested before a later one", "<rss><head><channel>" + item(1) + "</channel></head><channel>" + item(2) + "</channel></rss>", {1}},
      {"the root itself", "<channel>" + item(1) + "</channel>", {1}},
      {"two in a row", "<rss><channel>" + item(1) + "</channel><channel>" + item(2) + "</channel></rss>", {1}},
      {"after comments", "<!-- c --><rss><!-- d --><channel>" + item(3) + "</channel></rss>", {3}},
      {"in the root's default namespace",
       "<rss version=\"2.0\" xmlns=\"http://www.w3.org/2005/Atom\"><channel><title>t</title>" + item(1) +
           item(2) + "</channel></rss>",
       {1, 2}},
      {"in a default namespace after another element", "<rdf xmlns=\"urn:x\"><info/><channel>" + item(1) + "</channel></rdf>", {1}},
      {"a prefixed one is none", "<rss xmlns:x=\"urn:x\"><info/><x:channel>" + item(1) + "</x:channel></rss>", {}},
      {"a plain one after a prefixed one",
       "<rdf xmlns:a=\"urn:a\"><a:channel>" + item(1) + "</a:channel><x><channel>" + item(2) + "</channel></x></rdf>", {2}},
      {"after the items of the root's first child", "<rss><list>" + item(1) + "</list><channel>" + item(2) + "</channel></rss>", {2}},
      {"inside an item of the root's first child",
       "<rss><list><item><channel>" + item(4) + "</channel><link>http://x/5</link></item>" + item(6) + "</list></rss>", {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto items = FeedPage::ProcessPage("http://x/feed", "<?xml version=\"1.0\"?>" + c.page, "");
    // The count is compared first, so items from the wrong channel fail the row even when the
    // expected links are present as well.
    ASSERT_EQ(items->Count(), static_cast<std::int64_t>(c.links.size()));
    for (int n : c.links) EXPECT_TRUE(itemOf(*items, "http://x/" + std::to_string(n)));
  }
}

TEST(FeedPageTest, AHostileFeedFetchesAndReadsNothing) {
  const common_test::LoggedSince log;
  // Both targets really exist, a page on a local server and a file on disk, so an entity that was
  // resolved would leave a trace: a recorded request, or the word "secret" in the error or the
  // log.
  testing_support::HttpServer server(R"({"/evil": {"body": "remote secret"}})");
  const testing_support::ScratchFolder secrets("secrets");
  fs::path secret = secrets.path() / "secret.txt";
  // The temporary stream is closed at the end of this statement, so the file is fully written
  // before the page is processed.
  std::ofstream(secret) << "local secret";
  std::string page = ReplaceAll(ReplaceAll(fixture("hostile.rss"), "@SECRET@", "file://" + secret.string()), "@SERVER@",
                                server.url("/evil"));
  try {
    FeedPage::ProcessPage("http://feeds.example/hostile", page, "");
    ADD_FAILURE() << "a page declaring entities is refused as malformed XML";
  } catch (const XmlException& error) {
    EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
  }
  EXPECT_TRUE(server.requests().empty());
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(FeedPageTest, EntitiesThePageDeclaresItselfAreExpanded) {
  // Entities with literal values in the page's own DTD are resolved in text and in attributes
  // alike, and before the link is hashed: the item is found under its full address, not under the
  // reference.
  const std::string page = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n  <!ENTITY nbsp \"&#160;\">\n"
                           "  <!ENTITY site \"http://feeds.example\">\n]>\n<rss version=\"2.0\"><channel><item>"
                           "<title>One&nbsp;Two</title><link>&site;/1</link><enclosure url=\"&site;/1.torrent\"/>"
                           "</item></channel></rss>";
  auto item = itemOf(*FeedPage::ProcessPage("http://feeds.example/rss", page, "text/xml"), "http://feeds.example/1");
  ASSERT_TRUE(item);
  EXPECT_EQ(text(*item, "title"), "One\u00a0Two");
  EXPECT_EQ(text(*item, "enclosure"), "http://feeds.example/1.torrent");
  // One entity of 1000 letters referenced 1000 times would grow about 3 kilobytes of references
  // into a million characters. Such growth has to end in XmlException, although expansion as such
  // is allowed above.
  std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"" + std::string(1000, 'a') +
                     "\">]><rss><channel><item><link>http://x/1</link><title>";
  for (int i = 0; i < 1000; ++i) bomb += "&a;";
  EXPECT_THROW(FeedPage::ProcessPage("http://feeds.example/rss", bomb + "</title></item></channel></rss>", ""),
               XmlException);
}

// The page comes to more than 1.2 million bytes of literal text, so whatever limits entity
// expansion must not limit the plain size of a page. The links are all different, which keeps
// duplicates from lowering the count.
TEST(FeedPageTest, AHugePageIsReadWhole) {
  std::string page = "<rss><channel>";
  for (int index = 0; index < 5000; ++index)
    page += "<item><title>" + std::string(200, 'x') + "</title><link>http://x/" + std::to_string(index) + "</link></item>";
  page += "</channel></rss>";
  EXPECT_EQ(FeedPage::ProcessPage("http://x/feed", page, "")->Count(), 5000);
}

TEST(FeedPageTest, TheKeysReadAloneAreThoseOfTheItemsInTheirOrder) {
  auto item = [](const std::string& fields) { return "<item>" + fields + "</item>"; };
  std::string thousands;
  for (int index = 0; index < 3000; ++index) thousands += item("<link>http://x/" + std::to_string(index) + "</link>");
  const struct {
    std::string name;
    std::string page;
    std::string contentType;
    std::size_t keys;
  } cases[] = {
      {"duplicates, prefixed and nested links", fixture("torrents.rss"), "text/xml", 2},
      {"a link met again among thousands",
       "<rss><channel>" + thousands + item("<link>http://x/5</link>") + "</channel></rss>", "", 3000},
      {"a link met again keeps its first place",
       "<rss><channel>" + item("<link>http://x/1</link>") + item("<link>http://x/2</link>") +
           item("<title>t</title><link>http://x/1</link>") + "</channel></rss>",
       "", 2},
      {"the last link of an item counts, read from its first child",
       "<rss><channel>" + item("<link>http://x/1</link><link><a>http://x/<b>2</b></a></link>") +
           item("<link><![CDATA[http://x/3]]></link><link/>") + item("<LINK> http://x/4\n</LINK>") +
           item("<link> \n </link>") + item("<title>no link</title>") + "</channel></rss>",
       "", 3},
      {"markers left by decoding", "<rss><channel>" + item("<link>http://x/&lt;![CDATA[5]]&gt;</link>") + "</channel></rss>",
       "", 1},
      {"the stand-in for a channel, then a channel",
       "<rss><list>" + item("<link>http://x/1</link>") + "</list><channel>" + item("<link>http://x/2</link>") +
           "</channel></rss>",
       "", 1},
      {"the stand-in for a channel alone", "<rss><list>" + item("<link>http://x/1</link>") + "</list></rss>", "", 1},
      {"an inner item is a field", "<rss><channel>" + item("<link>http://x/1</link>" + item("<link>http://x/2</link>")) +
                                       "</channel></rss>",
       "", 1},
      {"decoded by the charset", fixture("latin1.rss"), "text/xml", 1},
      {"sections of other fields, of links and outside the items",
       "<?xml version=\"1.0\"?><rss><![CDATA[x]]><channel><!-- <![CDATA[ --><?pi <![CDATA[ ?>" +
           item("<description><![CDATA[<link>http://x/0</link>]]></description><link>http://x/1</link>") +
           item("<guid a='x' b=\"/>\"><![CDATA[]]]]></guid><Link><b><![CDATA[http://x/]]></b><![CDATA[2]]></Link>") +
           item("<link a=\"/\"><![CDATA[http://x/3]]><![CDATA[]]></link><enclosure url=\"u\"/><![CDATA[\t\r\n\xC2\x85]]>") +
           item("<link><![CDATA[http://x/\r\n\r4\r]]><![CDATA[\n]]></link>") +
           "</channel></rss>",
       "", 4},
      {"entities the page declares",
       "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY site \"http://x\">]><rss><channel>" +
           item("<link>&site;/1</link>") + "</channel></rss>",
       "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto keys = FeedPage::PageKeys(c.page, c.contentType);
    ASSERT_TRUE(keys);
    const auto items = engine_testing::keyDigests(*FeedPage::ProcessPage("http://x/feed", c.page, c.contentType));
    // PageKeys must agree with ProcessPage in content and order. The fixed number checked next
    // catches the case where both go wrong in the same way.
    EXPECT_EQ(*keys, items);
    EXPECT_EQ(keys->size(), c.keys);
  }
  EXPECT_FALSE(FeedPage::PageKeys(R"({"items": [{"id": 1}]})", "application/json")) << "JSON is read with its items";
  EXPECT_FALSE(FeedPage::PageKeys(fixture("page.html"), "text/html"));
  // In each page the link is complete before the error comes, so PageKeys can't stop at the keys
  // it has found: it must check the rest and return nothing. The errors are an unclosed channel, a
  // control character in a section, a section that never ends, and U+FFFE, which XML forbids. The
  // second literal is split because the hex escape would take in the "b".
  for (const std::string& malformed : std::vector<std::string>{"<rss><channel><item><link>http://x/1</link></item>",
                                       "<rss><channel><item><link>http://x/1</link><description><![CDATA[a\x01" "b]]>"
                                       "</description></item></channel></rss>",
                                       "<rss><channel><item><link>http://x/1</link><description><![CDATA[a"
                                       "</description></item></channel></rss>",
                                       "<rss><channel><item><link>http://x/1</link><description><![CDATA[\xEF\xBF\xBE]]>"
                                       "</description></item></channel></rss>"}) {
    SCOPED_TRACE(malformed);
    EXPECT_FALSE(FeedPage::PageKeys(malformed, "")) << "malformed XML is told by the items read whole";
    EXPECT_THROW(FeedPage::ProcessPage("http://x/feed", malformed, ""), XmlException);
  }
}

}  // namespace
