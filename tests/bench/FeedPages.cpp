/*
 * Builds whole feed documents in memory by joining strings, without any XML or JSON library. Each
 * page function writes a header, loops from the highest item number down to 1 and closes the
 * document, so zero items still gives a complete, empty feed. Links and dates come from two shared
 * helpers. Nothing is escaped on the way, so `base` must hold no character special to XML or JSON.
 */
#include "tests/bench/FeedPages.h"

#include <ctime>

namespace bench {

namespace {

// Pasted raw into CDATA and into a JSON string, so it must hold no "]]>", double quote, backslash
// or line break. The &amp; belongs to the HTML inside.
const std::string kText =
    "An episode of the benchmark feed with a description long enough to look like the ones real feeds "
    "carry: a few sentences about what it holds, who made it &amp; where it was shown first.";

std::string stamp(int ageDays, int item, const char* format, std::time_t now = 0) {
  // Zero means the current clock. With ageDays 2 and item 3 the moment lies 2 * 86400 + 3 * 60 =
  // 172980 seconds back.
  std::time_t moment = (now != 0 ? now : std::time(nullptr)) - static_cast<std::time_t>(ageDays) * 86400 - item * 60;
  std::tm parts{};
  // UTC, because the callers' formats end in a literal +0000 or Z.
  gmtime_r(&moment, &parts);
  char text[64];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

std::string link(const std::string& base, int feed, int item) {
  return base + "/d/" + std::to_string(feed) + "/" + std::to_string(item) + ".torrent";
}

}  // namespace

std::string RSSPage(const std::string& base, int feed, int items, int ageDays, std::time_t now) {
  std::string name = "Feed " + std::to_string(feed);
  std::string page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n<title>" + name +
                     "</title>\n<link>" + base + "</link>\n<description>" + name + "</description>\n";
  for (int item = items; item >= 1; --item) {
    std::string title = name + " episode " + std::to_string(item);
    page += "<item>\n  <title>" + title + "</title>\n  <link>" + link(base, feed, item) + "</link>\n  <guid>" +
            std::to_string(feed) + "-" + std::to_string(item) + "</guid>\n  <pubDate>" +
            stamp(ageDays, item, "%a, %d %b %Y %H:%M:%S +0000", now) + "</pubDate>\n  <category>Shows</category>\n" +
            "  <description><![CDATA[<p>" + title + ". " + kText + "</p>]]></description>\n  <enclosure url=\"" +
            link(base, feed, item) + "\" length=\"4096\" type=\"application/x-bittorrent\"/>\n</item>\n";
  }
  return page + "</channel>\n</rss>\n";
}

std::string UndatedRSSPage(const std::string& base, int feed, int items) {
  std::string page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n<title>Feed " +
                     std::to_string(feed) + "</title>\n";
  for (int item = items; item >= 1; --item)
    page += "<item><title>Episode " + std::to_string(item) + "</title><link>" + link(base, feed, item) +
            "</link><guid>" + std::to_string(feed) + "-" + std::to_string(item) + "</guid></item>\n";
  return page + "</channel>\n</rss>\n";
}

std::string JSONPage(const std::string& base, int feed, int items, int ageDays) {
  std::string name = "Feed " + std::to_string(feed);
  std::string page = "{\"version\": \"https://jsonfeed.org/version/1\", \"title\": \"" + name + "\", \"items\": [\n";
  for (int item = items; item >= 1; --item) {
    std::string title = name + " episode " + std::to_string(item);
    // The comma goes before each item but the first written, as JSON allows none after the last.
    page += std::string(item == items ? "" : ",\n") + "  {\"id\": \"" + std::to_string(feed) + "-" +
            std::to_string(item) + "\", \"title\": \"" + title + "\", \"url\": \"" + link(base, feed, item) +
            "\", \"date_published\": \"" + stamp(ageDays, item, "%Y-%m-%dT%H:%M:%SZ") +
            "\", \"content_html\": \"<p>" + title + ". " + kText + "</p>\", \"attachment\": {\"url\": \"" +
            link(base, feed, item) + "\", \"mime_type\": \"application/x-bittorrent\"}}";
  }
  return page + "\n]}\n";
}

}  // namespace bench
